#pragma once
// The demo directory's cloze text with its gap contents and the picture it names,
// written by us.

#include <string>

namespace demo {

struct SampleClozeText {
    std::string textFile, text;         // the .vwl file and its bytes
    std::string contentsFile, contents; // the .vld file and its records
    std::string pictureFile, picture;   // the BMP named in the text
};

SampleClozeText sampleClozeText();

} // namespace demo

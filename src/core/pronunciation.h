#pragma once
// What a record says aloud and in which language. The synthesizer knows languages
// by tags ("de", "en-us"); a lesson knows them by codes 1..10 and, for code 7, by
// the name the user typed for the own language.

#include "core/configuration.h"
#include "core/lesson.h"

#include <string>
#include <string_view>

namespace vox {

// The tag of a language named in German ("Russisch", "niederländisch"), case and
// surrounding blanks ignored; empty when the table does not know the name.
std::string_view languageTagOfName(std::string_view germanName);
// The German name of a tag the table knows ("nl": the first of its names), else the tag.
std::string_view languageNameOfTag(std::string_view tag);

// The tag of a lesson language code: 1..6 fixed, 7 by the own-language name of the
// side the code was entered for (`firstSide`), 8 and 10 (short texts, multiple
// choice) the configured first default language, 9 the second. Empty when unknown.
std::string speechLanguage(int code, bool firstSide, const Configuration& config);

enum class SpokenSide { Question, Solution };

struct Utterance {
    std::string text;     // Windows-1252
    std::string language; // a tag; empty when the synthesizer cannot say it
    friend bool operator==(const Utterance&, const Utterance&) = default;
};

// The question speaks the record's shown side (side 1 as the quiz left it) with its
// first `fields` texts that are not empty, joined by ", "; the solution speaks the
// first text of side 2. A record whose sides the quiz exchanged keeps the own-language
// name of the side each code came from. The text is empty when the side has none.
Utterance utteranceFor(const LessonRecord& record, bool sidesSwapped, SpokenSide side, int fields,
                       const Configuration& config);

} // namespace vox

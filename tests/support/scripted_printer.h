#pragma once
// The printer of the scripted platform: every job is recorded with the lines of
// its pages and their positions, so a test reads the printed pages as data.
// Texts are measured as `charWidth` units a byte.

#include "platform/printer.h"

#include <string>
#include <vector>

namespace vox::test {

// The printer a test chooses in the print dialog.
struct PrinterSpec {
    int pageWidth = 1000;
    int charWidth = 10;
    int lineHeight = 20;
    int pageHeight = 100000; // room for every line position a setting can ask for
};

struct PrintedLine {
    int x = 0, y = 0;
    std::string text; // Windows-1252
    friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
};

struct PrintedPage {
    std::vector<PrintedLine> lines; // in the order drawn
};

struct PrintJob {
    std::string document;
    std::vector<PrintedPage> pages; // the pages ended; an aborted page is not among them
    bool ended = false;
    bool aborted = false;
    ui::FontChoice font; // selected when the job started
};

} // namespace vox::test

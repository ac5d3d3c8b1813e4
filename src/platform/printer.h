#pragma once
// Printing: the printer chosen in the print dialog, for one print run. Every page
// is a job of its own (so a run can pause for a paper change between pages).
// Positions and sizes are device units of the printed page at a fixed 300 dots per
// inch, whatever the device, so one configuration gives the same page everywhere.
// Texts are Windows-1252 bytes.

#include "controls.h"

#include <memory>
#include <string>
#include <string_view>

namespace vox::ui {

inline constexpr int printDotsPerInch = 300;

struct PrintDialogOptions {
    // Suggested as the name of the document (and of a PDF file).
    std::string documentName;
    // The device makes the copies the user asks for; otherwise one copy is printed.
    bool deviceCopies = false;
};

class Printer {
public:
    // A run still open at the end is finished: a PDF file is closed.
    virtual ~Printer() = default;

    // The printable width of a page (the width a line may take from the left edge
    // of the printable area).
    virtual int pageWidth() const = 0;
    // The printable height of a page: a line drawn lower is lost.
    virtual int pageHeight() const = 0;
    // The font of what is measured and drawn next; FontChoice{} (no face, no size)
    // is the printer's default font.
    virtual void selectFont(const FontChoice& font) = 0;
    // The height of a line of the selected font.
    virtual int lineHeight() const = 0;
    virtual int textWidth(std::string_view text) const = 0;

    // One job: startJob, then pages (startPage, drawText..., endPage), then endJob;
    // abortJob instead of endJob drops the page being drawn and the job.
    virtual void startJob(std::string_view documentName) = 0;
    virtual void startPage() = 0;
    // Text with its top-left corner at (x, y) of the printable area.
    virtual void drawText(int x, int y, std::string_view text) = 0;
    virtual void endPage() = 0;
    virtual void endJob() = 0;
    virtual void abortJob() = 0;
};

struct PrinterChoice {
    enum class Status { Chosen, Cancelled, Failed };
    Status status = Status::Cancelled;
    std::unique_ptr<Printer> printer; // set when chosen
};

} // namespace vox::ui

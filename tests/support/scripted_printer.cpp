// The scripted print dialog and printer: jobs and their pages recorded as data; a
// call out of order (a page outside a job, text outside a page) fails the test.
#include "scripted_ui.h"

#include <gtest/gtest.h>

namespace vox::test {

class ScriptedPrinter final : public ui::Printer {
public:
    ScriptedPrinter(ScriptedUi& ui, PrinterSpec setup) : ui_(ui), setup_(setup) {}
    ~ScriptedPrinter() override {
        if (job_ && !ui_.failed_) ADD_FAILURE() << "the print run ended inside a job";
    }

    int pageWidth() const override { return setup_.pageWidth; }
    int pageHeight() const override { return setup_.pageHeight; }
    void selectFont(const ui::FontChoice& font) override { font_ = font; }
    int lineHeight() const override { return setup_.lineHeight; }
    int textWidth(std::string_view text) const override {
        return static_cast<int>(text.size()) * setup_.charWidth;
    }

    void startJob(std::string_view documentName) override {
        if (job_) ui_.fail("startJob inside a job");
        PrintJob job;
        job.document = documentName;
        job.font = font_;
        ui_.printJobs_.push_back(std::move(job));
        job_ = true;
    }
    void startPage() override {
        if (!job_ || page_) ui_.fail("startPage outside a job or inside a page");
        page_ = true;
        lines_.clear();
    }
    void drawText(int x, int y, std::string_view text) override {
        if (!page_) ui_.fail("drawText outside a page: " + std::string(text));
        lines_.push_back({x, y, std::string(text)});
    }
    void endPage() override {
        if (!page_) ui_.fail("endPage outside a page");
        page_ = false;
        current().pages.push_back({std::move(lines_)});
        lines_.clear();
    }
    void endJob() override {
        if (!job_ || page_) ui_.fail("endJob outside a job or inside a page");
        current().ended = true;
        job_ = false;
    }
    void abortJob() override {
        if (!job_) ui_.fail("abortJob outside a job");
        current().aborted = true;
        job_ = page_ = false;
        lines_.clear();
    }

private:
    PrintJob& current() { return ui_.printJobs_.back(); }

    ScriptedUi& ui_;
    PrinterSpec setup_;
    ui::FontChoice font_;
    bool job_ = false, page_ = false;
    std::vector<PrintedLine> lines_;
};

ScriptedUi& ScriptedUi::choosePrinter(const PrinterSpec& printer) {
    printers_.push_back({ui::PrinterChoice::Status::Chosen, printer});
    return *this;
}

ScriptedUi& ScriptedUi::cancelPrinter() {
    printers_.push_back({ui::PrinterChoice::Status::Cancelled, {}});
    return *this;
}

ScriptedUi& ScriptedUi::failPrinter() {
    printers_.push_back({ui::PrinterChoice::Status::Failed, {}});
    return *this;
}

ui::PrinterChoice ScriptedUi::choosePrinter(const ui::PrintDialogOptions& options) {
    printRequests_.push_back(options);
    if (printers_.empty()) fail("unexpected print dialog");
    PrinterAnswer answer = printers_.front();
    printers_.pop_front();
    ui::PrinterChoice choice;
    choice.status = answer.status;
    if (answer.status == ui::PrinterChoice::Status::Chosen)
        choice.printer = std::make_unique<ScriptedPrinter>(*this, answer.setup);
    return choice;
}

ScriptedUi& ScriptedUi::defaultPrinterIs(std::optional<PrinterSpec> printer) {
    defaultPrinter_ = printer;
    return *this;
}

std::unique_ptr<ui::Printer> ScriptedUi::defaultPrinter() {
    if (!defaultPrinter_) return nullptr;
    return std::make_unique<ScriptedPrinter>(*this, *defaultPrinter_);
}

} // namespace vox::test

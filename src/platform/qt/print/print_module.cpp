// Printing with Qt's print support: the print dialog offers every printer of the
// desktop and a PDF file. Pages are drawn at 300 dots per inch on every device.
// A page is kept until it ends, so that aborting drops it; on a printer every job
// is a job of the device, into a PDF file the pages of a run all go into the one
// file.
#include "platform/qt/print_support.h"
#include "platform/qt/qt_text.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShowEvent>
#include <algorithm>
#include <optional>
#include <vector>

namespace vox::qt {

using vox::ui::FontChoice;
using vox::ui::PrinterChoice;

namespace {

constexpr int defaultPoints = 12;

// A font description of nothing is the printer's font: a typewriter face.
QFont printFont(const FontChoice& choice) {
    QFont font(choice.face.empty() ? QStringLiteral("Courier New") : fromWin(choice.face));
    if (choice.face.empty()) font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(choice.pointSize > 0 ? choice.pointSize : defaultPoints);
    if (choice.weight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(choice.weight, 1, 1000)));
    font.setItalic(choice.italic);
    font.setUnderline(choice.underline);
    font.setStrikeOut(choice.strikeOut);
    return font;
}

class QtPrinter final : public vox::ui::Printer {
public:
    explicit QtPrinter(std::unique_ptr<QPrinter> printer)
        : printer_(std::move(printer)), toFile_(printer_->outputFormat() == QPrinter::PdfFormat) {
        selectFont({});
    }
    ~QtPrinter() override {
        if (painter_.isActive()) painter_.end();
    }

    int pageWidth() const override { return printer_->width(); }
    int pageHeight() const override { return printer_->height(); }
    void selectFont(const FontChoice& font) override {
        font_ = QFont(printFont(font), printer_.get());
        metrics_.emplace(font_, printer_.get());
    }
    int lineHeight() const override { return metrics_->height(); }
    int textWidth(std::string_view text) const override {
        return metrics_->horizontalAdvance(fromWin(text));
    }

    void startJob(std::string_view documentName) override { jobName_ = fromWin(documentName); }
    void startPage() override { lines_.clear(); }
    void drawText(int x, int y, std::string_view text) override {
        lines_.push_back({x, y, fromWin(text)});
    }
    void endPage() override {
        if (painter_.isActive()) {
            printer_->newPage();
        } else {
            printer_->setDocName(jobName_);
            if (!painter_.begin(printer_.get())) {
                lines_.clear();
                return;
            }
        }
        painter_.setFont(font_);
        const int ascent = QFontMetrics(font_, printer_.get()).ascent();
        for (const Line& line : lines_)
            painter_.drawText(line.x, line.y + ascent, line.text);
        lines_.clear();
    }
    void endJob() override {
        if (!toFile_ && painter_.isActive()) painter_.end();
    }
    void abortJob() override {
        lines_.clear();
        if (!toFile_ && painter_.isActive()) {
            printer_->abort();
            painter_.end();
        }
    }

private:
    struct Line {
        int x, y;
        QString text;
    };

    std::unique_ptr<QPrinter> printer_;
    bool toFile_;
    QPainter painter_;
    QFont font_;
    std::optional<QFontMetrics> metrics_;
    QString jobName_;
    std::vector<Line> lines_;
};

// The print dialog, placed by the backend as it first appears unless moved before.
class PlacedPrintDialog final : public QPrintDialog {
public:
    PlacedPrintDialog(QPrinter* printer, QWidget* owner, void (*place)(QWidget&))
        : QPrintDialog(printer, owner), place_(place) {}

protected:
    void showEvent(QShowEvent* e) override {
        const bool moved = testAttribute(Qt::WA_Moved);
        QPrintDialog::showEvent(e);
        if (!moved && !e->spontaneous() && place_) place_(*this);
    }

private:
    void (*place_)(QWidget&);
};

class QtPrintSupport final : public PrintSupport {
public:
    PrinterChoice choosePrinter(const vox::ui::PrintDialogOptions& options, QWidget* owner,
                                void (*place)(QWidget&)) override {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The dialog suggests a PDF file named after the document.
        printer->setDocName(QFileInfo(fromWin(options.documentName)).fileName());
        PlacedPrintDialog dialog(printer.get(), owner, place);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        if (dialog.exec() != QDialog::Accepted) return {};
        if (!printer->isValid()) return {PrinterChoice::Status::Failed, nullptr};
        printer->setResolution(vox::ui::printDotsPerInch);
        if (!options.deviceCopies) printer->setCopyCount(1);
        return {PrinterChoice::Status::Chosen, std::make_unique<QtPrinter>(std::move(printer))};
    }

    std::unique_ptr<vox::ui::Printer> defaultPrinter() override {
        // The print dialog starts with the same printer: the desktop's default one, or
        // a PDF file on the default paper when there is none.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!printer->isValid()) return nullptr;
        printer->setResolution(vox::ui::printDotsPerInch);
        return std::make_unique<QtPrinter>(std::move(printer));
    }
};

} // namespace
} // namespace vox::qt

extern "C" Q_DECL_EXPORT vox::qt::PrintSupport*
vox_print_create(int version) { // NOLINT(readability-identifier-naming)
    if (version != vox::qt::printInterfaceVersion) return nullptr;
    return new vox::qt::QtPrintSupport;
}

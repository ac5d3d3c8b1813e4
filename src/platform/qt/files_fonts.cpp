// The common file dialog and the font dialog.
#include "qt_text.h"
#include "qt_ui.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QMessageBox>
#include <algorithm>

namespace vox::qt {

using vox::ui::FileChoice;
using vox::ui::FontChoice;

namespace {

// "Vokari für Windows (*.vda *.vgr)" from the description and "*.vda;*.vgr".
QString nameFilter(const vox::ui::FileFilter& filter) {
    QString patterns = fromWin(filter.patterns);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return QStringLiteral("%1 (%2)").arg(fromWin(filter.description), patterns.simplified());
}

QFont toQFont(const FontChoice& choice) {
    QFont font(fromWin(choice.face));
    if (choice.pointSize > 0) font.setPointSize(choice.pointSize);
    // Both scales run from 100 (thin) to 900 (black); 0 means "don't care".
    const int weight = choice.weight <= 0 ? 400 : std::clamp(choice.weight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(choice.italic);
    font.setUnderline(choice.underline);
    font.setStrikeOut(choice.strikeOut);
    // The dialog finds its style by name, and a family whose plain style is
    // called "Book" would otherwise open on its first style (often "Oblique").
    QString bestStyle;
    for (const QString& style : QFontDatabase::styles(font.family())) {
        const QFont candidate = QFontDatabase::font(font.family(), style, font.pointSize());
        if (candidate.weight() != font.weight() || candidate.italic() != font.italic()) continue;
        if (bestStyle.isEmpty() || style.size() < bestStyle.size()) bestStyle = style;
    }
    if (!bestStyle.isEmpty()) font.setStyleName(bestStyle);
    return font;
}

FontChoice fromQFont(const QFont& font) {
    FontChoice choice;
    choice.face = toWin(font.family());
    choice.pointSize = font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
    choice.weight = static_cast<int>(font.weight());
    choice.italic = font.italic();
    choice.underline = font.underline();
    choice.strikeOut = font.strikeOut();
    return choice;
}

// Refuses OK while the chosen size lies outside the allowed range.
class BoundedFontDialog final : public QFontDialog {
public:
    BoundedFontDialog(const QFont& initial, QWidget* owner, int minPoints, int maxPoints)
        : QFontDialog(initial, owner), min_(minPoints), max_(maxPoints) {}

    void done(int result) override {
        const int size = currentFont().pointSize();
        if (result == QDialog::Accepted && min_ > 0 && max_ >= min_ &&
            (size < min_ || size > max_)) {
            QApplication::beep();
            QMessageBox::warning(
                this, windowTitle(),
                QStringLiteral("Die Schriftgröße muss zwischen %1 und %2 Punkt liegen.")
                    .arg(min_)
                    .arg(max_));
            return;
        }
        QFontDialog::done(result);
    }

private:
    int min_, max_;
};

} // namespace

FileChoice QtUi::chooseFile(const vox::ui::FileRequest& request) {
    QFileDialog dialog(activeOwner());
    QStringList filters;
    for (const auto& filter : request.filters)
        filters << nameFilter(filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    dialog.setDirectory(QDir::currentPath());
    if (request.open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    }
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(fromWin(std::string_view(request.defaultExtension).substr(0, 3)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    bool lossless = true;
    std::string path = toWin(QDir::toNativeSeparators(dialog.selectedFiles().first()), &lossless);
    if (!lossless) return {FileChoice::Status::Failed, {}};
    return {FileChoice::Status::Chosen, std::move(path)};
}

std::optional<FontChoice> QtUi::chooseFont(const FontChoice& current, int minPoints,
                                           int maxPoints) {
    BoundedFontDialog dialog(toQFont(current), activeOwner(), minPoints, maxPoints);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return fromQFont(dialog.selectedFont());
}

} // namespace vox::qt

// The common file dialog and the font dialog.
#include "placement.h"
#include "qt_text.h"
#include "qt_ui.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTreeView>
#include <algorithm>

namespace vox::qt {

using vox::ui::FileChoice;
using vox::ui::FontChoice;

namespace {

// "Vokari für Windows (*.vda *.vgr)" from the description and "*.vda;*.vgr".
QString nameFilter(const vox::ui::FileFilter& filter) {
    QString patterns = fromWin(filter.patterns);
    // Qt wants spaces between the patterns; simplified() then removes doubled ones, as "*.vda;
    // *.vgr" would leave.
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return QStringLiteral("%1 (%2)").arg(fromWin(filter.description), patterns.simplified());
}

QFont toQFont(const FontChoice& choice) {
    QFont font(fromWin(choice.face));
    // A size of 0 or less leaves Qt's default size.
    if (choice.pointSize > 0) font.setPointSize(choice.pointSize);
    // Both scales run from 100 (thin) to 900 (black); 0 means "don't care".
    const int weight = choice.weight <= 0 ? 400 : std::clamp(choice.weight, 1, 1000);
    // A weight of 0 or less has become 400, the normal weight. The cast is needed because the enum
    // names only the hundreds, while values between them are valid too.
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
        // Several styles can share weight and slant, such as "Bold" and "Condensed Bold"; the
        // shortest name is taken as the plain one, and the first of equally short names wins.
        if (bestStyle.isEmpty() || style.size() < bestStyle.size()) bestStyle = style;
    }
    // Without a matching style no name is set, and weight and slant alone choose the font.
    if (!bestStyle.isEmpty()) font.setStyleName(bestStyle);
    return font;
}

// The way back from toQFont(). The style name is dropped, since toQFont() finds it again from
// family, weight and slant.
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

// Offers only the sizes in the allowed range, and refuses OK while a typed size
// lies outside it.
class BoundedFontDialog final : public OverOwner<QFontDialog> {
public:
    BoundedFontDialog(const QFont& initial, QWidget* owner, int minPoints, int maxPoints)
        : OverOwner<QFontDialog>(initial, owner), min_(minPoints), max_(maxPoints) {
        // The edits and lists searched for below belong to Qt's own dialog; a native one would not
        // use them.
        setOption(QFontDialog::DontUseNativeDialog);
        // A minimum of 0 or less, or a maximum below the minimum, means no limit. done() has to
        // make the same test.
        if (min_ <= 0 || max_ < min_) return;
        for (auto* edit : findChildren<QLineEdit*>())
            if (qobject_cast<const QIntValidator*>(edit->validator()))
                edit->setValidator(new QIntValidator(min_, max_, edit));
        for (auto* list : findChildren<QListView*>()) {
            // A list that is empty at this moment is passed over for good, as the lists are
            // examined only here.
            if (!list->model() || !isSizeList(*list)) continue;
            // The dialog refills the list for every family and style; hiding rows keeps
            // the indices it selects by.
            hideSizes(*list);
            // A model reset makes the view forget its hidden rows, so they are hidden anew after
            // each refill. The view connected to the signal earlier and has finished its own reset
            // by then.
            connect(list->model(), &QAbstractItemModel::modelReset, list,
                    [this, list] { hideSizes(*list); });
        }
    }

    // The validator alone is not enough: with 8 to 72 allowed, "7" can be typed as the start of
    // "72". OK then arrives here with 7, which is below 8, and is refused. Cancel is not checked.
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
            // Leaving without the base call keeps the dialog open, so the user can correct the
            // size.
            return;
        }
        QFontDialog::done(result);
    }

private:
    // The size list is recognised by its contents: it has rows, and each reads as a whole number.
    // One family or style name among them is enough to rule a list out.
    static bool isSizeList(const QListView& list) {
        const QAbstractItemModel& model = *list.model();
        if (model.rowCount() == 0) return false;
        for (int row = 0; row < model.rowCount(); ++row) {
            bool number = false;
            model.index(row, 0).data().toString().toInt(&number);
            if (!number) return false;
        }
        return true;
    }
    void hideSizes(QListView& list) const {
        const QAbstractItemModel& model = *list.model();
        for (int row = 0; row < model.rowCount(); ++row) {
            const int size = model.index(row, 0).data().toString().toInt();
            // Both limits are included: with 8 to 72, the rows 8 and 72 stay and 6 is hidden.
            // Passing false as well shows rows that were hidden before.
            list.setRowHidden(row, size < min_ || size > max_);
        }
    }

    int min_, max_;
};

// The file system model writes sizes and dates in the system's locale; the program's
// dialogs are German whatever the locale. A file's type is named after its extension:
// guessed from the contents, the same kind of lesson would be text one time and unknown
// the next.
class GermanFileColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        // Only the displayed text of size (1), type (2) and date (3) is replaced; names, icons and
        // sorting data pass through.
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        // The file system model understands only its own indexes, not those of the proxy.
        const QModelIndex source = mapToSource(index);
        const QLocale german(QLocale::German, QLocale::Germany);
        // Handled before the folder test below, so folders get a German date too.
        if (index.column() == 3)
            return german.toString(files->lastModified(source), QStringLiteral("dd.MM.yyyy hh:mm"));
        // For size and type, folders keep the text of the model.
        if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
        if (index.column() == 2) {
            // Only the part after the last dot counts: "kurs.alt.vda" becomes "VDA-Datei", and a
            // name without a dot is just "Datei".
            const QString extension = files->fileInfo(source).suffix();
            return extension.isEmpty() ? QStringLiteral("Datei")
                                       : extension.toUpper() + QStringLiteral("-Datei");
        }
        // Units of 1024 bytes with one decimal: 1536 bytes read "1,5 kB".
        return german.formattedDataSize(files->size(source), 1, QLocale::DataSizeTraditionalFormat);
    }
};

// Room for every column: the name takes what the others leave.
void widenColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>();
    if (!view) return;
    const QFontMetrics metrics = view->fontMetrics();
    const int pad = 3 * metrics.averageCharWidth();
    QHeaderView& header = *view->header();
    // Otherwise the date column would stretch as well and compete with the name for the free
    // width.
    header.setStretchLastSection(false);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
    // The fixed columns are measured with sample texts in the view's own font, plus three average
    // characters of room, so they follow the font size.
    header.resizeSection(1, metrics.horizontalAdvance(QStringLiteral("999,9 kB")) + pad);
    header.resizeSection(2,
                         metrics.horizontalAdvance(QStringLiteral("Einfaches Textdokument")) + pad);
    header.resizeSection(3, metrics.horizontalAdvance(QStringLiteral("88.88.8888 88:88")) + pad);
    // Leaves the name at least about 60 characters beside the fixed columns, and the dialog 28
    // text lines of height. A dialog that is already larger keeps its size.
    dialog.resize(std::max(dialog.width(), 60 * metrics.averageCharWidth() + 4 * pad +
                                               header.sectionSize(1) + header.sectionSize(2) +
                                               header.sectionSize(3)),
                  std::max(dialog.height(), 28 * metrics.height()));
}

} // namespace

FileChoice QtUi::chooseFile(const vox::ui::FileRequest& request) {
    OverOwner<QFileDialog> dialog(activeOwner());
    // Comes first because the proxy model and the column widths take effect only in Qt's own
    // dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog owns the proxy as its parent and puts its file system model beneath it, which is
    // the source model data() asks for.
    dialog.setProxyModel(new GermanFileColumns(&dialog));
    widenColumns(dialog);
    QStringList filters;
    for (const auto& filter : request.filters)
        filters << nameFilter(filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // The dialog opens in the current directory of the process, so changing that directory changes
    // where the next dialog starts.
    dialog.setDirectory(QDir::currentPath());
    if (request.open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt's option is the negative one, hence the inverted flag.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    }
    // At most three characters of the extension are used: "html" would be added as "htm".
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(fromWin(std::string_view(request.defaultExtension).substr(0, 3)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    bool lossless = true;
    std::string path = toWin(QDir::toNativeSeparators(dialog.selectedFiles().first()), &lossless);
    // A path with characters outside Windows-1252 would come out changed and name another file, so
    // it is reported as failed with an empty path.
    if (!lossless) return {FileChoice::Status::Failed, {}};
    return {FileChoice::Status::Chosen, std::move(path)};
}

std::optional<FontChoice> QtUi::chooseFont(const FontChoice& current, int minPoints,
                                           int maxPoints) {
    BoundedFontDialog dialog(toQFont(current), activeOwner(), minPoints, maxPoints);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // selectedFont() is filled in by QFontDialog::done(), which an accepted dialog reaches only
    // with a size inside the limits, if there are any.
    return fromQFont(dialog.selectedFont());
}

} // namespace vox::qt

// The common file dialog and the font dialog, answered like a user would.
#include "platform/qt/qt_ui.h"
#include "qt_test_support.h"

#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace vox::qt {
namespace {

using vox::ui::FileChoice;

// Gives each test an empty temporary directory as the current one, so the file dialog starts in a
// known place and leaves nothing behind.
class ChooseFileTest : public ::testing::Test {
protected:
    // The current directory belongs to the whole process, so the old one is remembered for later
    // tests.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
    // Runs before the members are destroyed, so the process has left the temporary directory by
    // the time dir_ deletes it.
    void TearDown() override { QDir::setCurrent(previous_); }

    // Types `name` into the dialog and accepts it, or cancels when empty.
    FileChoice choose(const vox::ui::FileRequest& request, const QString& name) {
        // Set up before chooseFile, which blocks until the dialog is answered. The dialog's
        // settings are noted before the answer, so they can be checked after a cancel too.
        test::whenModal<QFileDialog>([&](QFileDialog* dialog) {
            filters_ = dialog->nameFilters();
            mode_ = dialog->fileMode();
            directory_ = dialog->directory().absolutePath();
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            // selectFile leaves a name field that has the focus alone.
            if (QWidget* focus = dialog->focusWidget()) focus->clearFocus();
            dialog->selectFile(name);
            // accept is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        return ui_.chooseFile(request);
    }

    QtUi ui_{"voxlern"};
    QTemporaryDir dir_;
    QString previous_;
    // This and the two fields after the directory names describe the last dialog that choose
    // answered.
    QStringList filters_;
    QFileDialog::FileMode mode_ = QFileDialog::AnyFile;
    QString directory_;
};

// The request most tests start from. The texts are in Windows-1252, and one filter holds two
// patterns separated by a semicolon.
vox::ui::FileRequest lessonRequest(bool open) {
    vox::ui::FileRequest request;
    request.open = open;
    request.filters = {{"Vokari f\xFCr Windows", "*.vwd"},
                       {"Vokari f\xFCr DOS (ab Version 3.0)", "*.vda;*.vgr"}};
    request.defaultExtension = "vwd";
    return request;
}

TEST_F(ChooseFileTest, SaveAddsTheDefaultExtensionInTheCurrentDirectory) {
    const FileChoice choice = choose(lessonRequest(false), QStringLiteral("neu"));
    ASSERT_EQ(choice.status, FileChoice::Status::Chosen);
    // The typed name has neither folder nor extension: \"neu\" becomes neu.vwd with the full path
    // of the current directory.
    EXPECT_EQ(QString::fromStdString(choice.path), QDir(dir_.path()).filePath("neu.vwd"));
    // Qt separates patterns by spaces, so \"*.vda;*.vgr\" turns into \"(*.vda *.vgr)\".
    // Parentheses already in the description stay.
    EXPECT_EQ(filters_,
              (QStringList{QStringLiteral("Vokari für Windows (*.vwd)"),
                           QStringLiteral("Vokari für DOS (ab Version 3.0) (*.vda *.vgr)")}));
    EXPECT_EQ(directory_, QDir(dir_.path()).absolutePath());
}

TEST_F(ChooseFileTest, OpenAsksForAnExistingFileOnlyWhenRequired) {
    vox::ui::FileRequest request = lessonRequest(true);
    // An empty name makes choose cancel, which is enough to read the mode.
    EXPECT_EQ(choose(request, {}).status, FileChoice::Status::Cancelled);
    EXPECT_EQ(mode_, QFileDialog::AnyFile);
    request.mustExist = true;
    // The dialog accepts only existing files in this mode, so one is created first.
    QFile file(QDir(dir_.path()).filePath("L1.vwd"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const FileChoice choice = choose(request, QStringLiteral("L1.vwd"));
    EXPECT_EQ(mode_, QFileDialog::ExistingFile);
    EXPECT_EQ(choice.status, FileChoice::Status::Chosen);
}

TEST_F(ChooseFileTest, NameWindows1252CannotHoldFails) {
    const FileChoice choice = choose(lessonRequest(false), QStringLiteral("Лекция"));
    // Failed is kept apart from Cancelled, so a program can tell an unusable name from a user who
    // changed his mind.
    EXPECT_EQ(choice.status, FileChoice::Status::Failed);
    EXPECT_TRUE(choice.path.empty());
}

TEST(ChooseFont, OpensOnTheCurrentFontAndRefusesSizesOutsideTheRange) {
    QtUi ui{"voxlern"};
    QFont opened;
    bool refused = false;
    // Tries a size of 30, outside the range of 8 to 14, and then 12, which is inside. Only the
    // second accept may close the dialog.
    test::whenModal<QFontDialog>([&](QFontDialog* dialog) {
        opened = dialog->currentFont();
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleName(QStringLiteral("Bold"));
        font.setPointSize(30);
        dialog->setCurrentFont(font);
        // The refusal opens a message box inside accept, so the answer to it must be ready before
        // that call.
        test::whenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
        dialog->accept();
        // accept has returned by now; a dialog still visible means the font was turned down.
        refused = dialog->isVisible();
        font.setPointSize(12);
        font.setUnderline(true);
        dialog->setCurrentFont(font);
        dialog->accept();
    });
    const auto choice = ui.chooseFont({"DejaVu Sans", 10, 400, false, false, false}, 8, 14);
    EXPECT_EQ(opened.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(opened.pointSize(), 10);
    EXPECT_FALSE(opened.italic());
    EXPECT_EQ(opened.weight(), QFont::Normal);
    EXPECT_TRUE(refused);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->face, "DejaVu Sans");
    EXPECT_EQ(choice->pointSize, 12);
    // The weight comes from the style name Bold, not from the 400 the dialog was opened with.
    EXPECT_EQ(choice->weight, 700);
    EXPECT_FALSE(choice->italic);
    EXPECT_TRUE(choice->underline);
}

TEST(ChooseFont, OffersOnlyTheAllowedSizes) {
    QtUi ui{"voxlern"};
    QStringList offered, afterStyle;
    bool typedRefused = false;
    // Finds the size list among the dialog's list views by its content, as the one whose rows are
    // all numbers, and returns the rows the user can see.
    auto visibleSizes = [](QFontDialog* dialog) {
        QStringList sizes;
        for (auto* list : dialog->findChildren<QListView*>()) {
            // Starts as false for an empty list, which would otherwise pass as all numbers.
            bool numbers = list->model()->rowCount() > 0;
            QStringList rows;
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QString text = list->model()->index(row, 0).data().toString();
                bool number = false;
                text.toInt(&number);
                numbers = numbers && number;
                // Hidden rows count when recognising the list but not as offered sizes.
                if (!list->isRowHidden(row)) rows << text;
            }
            if (numbers) sizes = rows;
        }
        return sizes;
    };
    test::whenModal<QFontDialog>([&](QFontDialog* dialog) {
        offered = visibleSizes(dialog);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleName(QStringLiteral("Bold"));
        font.setPointSize(12);
        dialog->setCurrentFont(font); // the dialog refills the list
        afterStyle = visibleSizes(dialog);
        for (auto* edit : dialog->findChildren<QLineEdit*>()) {
            if (!edit->validator()) continue;
            // validate takes its text and position by non-const reference, so both need variables.
            // 300 is above the limit of 50 and must be Invalid at once, not just incomplete.
            QString big = QStringLiteral("300");
            int at = 0;
            typedRefused = edit->validator()->validate(big, at) == QValidator::Invalid;
        }
        dialog->reject();
    });
    ui.chooseFont({"DejaVu Sans", 10, 400, false, false, false}, 10, 50);
    // Without this the loop below would pass with nothing to check.
    ASSERT_FALSE(offered.isEmpty());
    for (const QStringList& sizes : {offered, afterStyle})
        for (const QString& size : sizes)
            EXPECT_TRUE(size.toInt() >= 10 && size.toInt() <= 50) << size.toStdString();
    EXPECT_TRUE(afterStyle.contains(QStringLiteral("12")));
    EXPECT_TRUE(typedRefused);
}

TEST(ChooseFont, CancelGivesNothing) {
    QtUi ui{"voxlern"};
    test::whenModal<QFontDialog>([](QFontDialog* dialog) { dialog->reject(); });
    // A cancelled dialog gives an empty optional, not the font it was opened with.
    EXPECT_FALSE(ui.chooseFont({"DejaVu Sans", 10, 400, false, false, false}, 8, 14));
}

TEST_F(ChooseFileTest, ColumnsAreGermanAndWideEnough) {
    QFile file(QDir(dir_.path()).filePath("Lektion mit langem Namen.vwd"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 72700 divided by 1024 is about 70.996, which rounds to the \"71,0 kB\" expected below, with
    // a decimal comma.
    file.write(QByteArray(72700, 'x'));
    file.close();
    QStringList headers, cells;
    QList<int> widths, needed;
    test::whenModal<QFileDialog>([&](QFileDialog* dialog) {
        auto* view = dialog->findChild<QTreeView*>();
        ASSERT_NE(view, nullptr);
        // The file dialog reads the directory in the background, so this waits up to two seconds,
        // 200 times 10 ms, for the first row.
        for (int i = 0; i < 200 && view->model()->rowCount(view->rootIndex()) == 0; ++i)
            QTest::qWait(10);
        QTest::qWait(50);
        const QModelIndex row = view->model()->index(0, 0, view->rootIndex());
        for (int c = 0; c < view->header()->count(); ++c) {
            headers << view->model()->headerData(c, Qt::Horizontal).toString();
            cells << view->model()->index(row.row(), c, view->rootIndex()).data().toString();
            widths << view->columnWidth(c);
            // Measures each cell's text in the view's own font, for comparison with the column
            // width.
            needed << view->fontMetrics().horizontalAdvance(cells.back());
        }
        dialog->reject();
    });
    ui_.chooseFile(lessonRequest(true));
    EXPECT_EQ(headers, (QStringList{QStringLiteral("Name"), QStringLiteral("Größe"),
                                    QStringLiteral("Typ"), QStringLiteral("Änderungsdatum")}));
    // Stops here if a column is missing, since the checks below index all four cells.
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[0], QStringLiteral("Lektion mit langem Namen.vwd"));
    EXPECT_EQ(cells[1], QStringLiteral("71,0 kB"));
    EXPECT_EQ(cells[2], QStringLiteral("VWD-Datei"));
    EXPECT_EQ(cells[3],
              QFileInfo(file).lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
    for (int c = 0; c < cells.size(); ++c)
        EXPECT_GE(widths[c], needed[c]) << cells[c].toStdString();
}

} // namespace
} // namespace vox::qt

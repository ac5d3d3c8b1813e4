// The common file dialog and the font dialog, answered like a user would.
#include "platform/qt/qt_ui.h"
#include "qt_test_support.h"

#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QTemporaryDir>

namespace vox::qt {
namespace {

using vox::ui::FileChoice;

class ChooseFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    // Types `name` into the dialog and accepts it, or cancels when empty.
    FileChoice choose(const vox::ui::FileRequest& request, const QString& name) {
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
            static_cast<QDialog*>(dialog)->accept();
        });
        return ui_.chooseFile(request);
    }

    QtUi ui_{"voxlern"};
    QTemporaryDir dir_;
    QString previous_;
    QStringList filters_;
    QFileDialog::FileMode mode_ = QFileDialog::AnyFile;
    QString directory_;
};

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
    EXPECT_EQ(QString::fromStdString(choice.path), QDir(dir_.path()).filePath("neu.vwd"));
    EXPECT_EQ(filters_,
              (QStringList{QStringLiteral("Vokari für Windows (*.vwd)"),
                           QStringLiteral("Vokari für DOS (ab Version 3.0) (*.vda *.vgr)")}));
    EXPECT_EQ(directory_, QDir(dir_.path()).absolutePath());
}

TEST_F(ChooseFileTest, OpenAsksForAnExistingFileOnlyWhenRequired) {
    vox::ui::FileRequest request = lessonRequest(true);
    EXPECT_EQ(choose(request, {}).status, FileChoice::Status::Cancelled);
    EXPECT_EQ(mode_, QFileDialog::AnyFile);
    request.mustExist = true;
    QFile file(QDir(dir_.path()).filePath("L1.vwd"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const FileChoice choice = choose(request, QStringLiteral("L1.vwd"));
    EXPECT_EQ(mode_, QFileDialog::ExistingFile);
    EXPECT_EQ(choice.status, FileChoice::Status::Chosen);
}

TEST_F(ChooseFileTest, NameWindows1252CannotHoldFails) {
    const FileChoice choice = choose(lessonRequest(false), QStringLiteral("Лекция"));
    EXPECT_EQ(choice.status, FileChoice::Status::Failed);
    EXPECT_TRUE(choice.path.empty());
}

TEST(ChooseFont, OpensOnTheCurrentFontAndRefusesSizesOutsideTheRange) {
    QtUi ui{"voxlern"};
    QFont opened;
    bool refused = false;
    test::whenModal<QFontDialog>([&](QFontDialog* dialog) {
        opened = dialog->currentFont();
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleName(QStringLiteral("Bold"));
        font.setPointSize(30);
        dialog->setCurrentFont(font);
        test::whenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
        dialog->accept();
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
    EXPECT_EQ(choice->weight, 700);
    EXPECT_FALSE(choice->italic);
    EXPECT_TRUE(choice->underline);
}

TEST(ChooseFont, CancelGivesNothing) {
    QtUi ui{"voxlern"};
    test::whenModal<QFontDialog>([](QFontDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(ui.chooseFont({"DejaVu Sans", 10, 400, false, false, false}, 8, 14));
}

} // namespace
} // namespace vox::qt

// Message boxes: icon of the kind, German buttons, the answer.
#include "platform/messages.h"
#include "platform/qt/qt_ui.h"
#include "qt_test_support.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace vox::qt {
namespace {

// Opens real message boxes through QtUi and checks what the user would see and what the caller
// gets back. The calls block until the box is answered, so each test first hands whenModal a
// handler that copies the box's properties into locals and then clicks a button. The expectations
// run afterwards on those copies.
TEST(Messages, QuestionShowsJaNeinAndReturnsTheAnswer) {
    QtUi ui{"voxlern"};
    for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
        QString caption, text, yes, no;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        test::whenModal<QMessageBox>([&](QMessageBox* box) {
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            yes = box->button(QMessageBox::Yes)->text();
            no = box->button(QMessageBox::No)->text();
            // The click comes last because it closes the box; what is to be checked has been
            // copied by then.
            box->button(button)->click();
        });
        // The text goes in as Windows-1252, where \xC4 is Ä, and is expected back as Unicode.
        const bool answer =
            vox::ui::askYesNo(ui, "Lektion speichern", "Wollen Sie die \xC4nderungen speichern?");
        EXPECT_EQ(answer, button == QMessageBox::Yes);
        EXPECT_EQ(caption, QStringLiteral("Lektion speichern"));
        EXPECT_EQ(text, QStringLiteral("Wollen Sie die Änderungen speichern?"));
        EXPECT_EQ(icon, QMessageBox::Question);
        EXPECT_EQ(yes, QStringLiteral("&Ja"));
        EXPECT_EQ(no, QStringLiteral("&Nein"));
    }
}

TEST(Messages, EachKindHasItsIconAndAnOkButton) {
    QtUi ui{"voxlern"};
    struct Case {
        const char* name;
        vox::ui::Icon kind;
        QMessageBox::Icon expected;
    };
    const Case kinds[] = {{"error", vox::ui::Icon::Error, QMessageBox::Critical},
                          {"warning", vox::ui::Icon::Warning, QMessageBox::Warning},
                          {"information", vox::ui::Icon::Information, QMessageBox::Information}};
    for (const auto& [name, kind, expected] : kinds) {
        SCOPED_TRACE(name);
        // NoIcon matches none of the expected icons, so a handler that did not run fails the
        // comparison below.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        test::whenModal<QMessageBox>([&](QMessageBox* box) {
            icon = box->icon();
            buttons = box->standardButtons();
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(ui.message({kind, "Fehler", "<b>Text</b>", true}), vox::ui::Reply::Ok);
        EXPECT_EQ(icon, expected);
        // Compares the whole set, so an extra button beside OK would fail too.
        EXPECT_EQ(buttons, QMessageBox::Ok);
    }
}

} // namespace
} // namespace vox::qt

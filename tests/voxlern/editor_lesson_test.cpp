// The lesson editor: new lessons of each kind from menu 101-103, existing ones
// from 104, and the file the editor writes.
#include "editor_fixture.h"
#include "shared/lesson_io.h"

namespace vox::test {
namespace {

using namespace std::literals;
using ui::Icon;
using ui::Reply;

// Expected both in a new vocabulary lesson and in an existing one with a single record.
constexpr std::string_view firstQuestion = "Bitte übersetzen Sie folgende Vokabel.";

// Control 101 takes the question, 102 and up the first side, 107 and up the second, 112 the hint,
// 113 the verb box. Button 1 stores and appends, button 2 ends.
TEST_F(EditorTest, NewVocabularyLessonTypedInIsSavedByteExactAndOpensAgain) {
    ui.menu(101).chooseFile(dir.file("neu.vwd"));
    ui.dialog("VOKABELDIALOG")
        .type(102, "Haus")
        .type(107, "house")
        .type(103, "Gebäude")
        .type(108, "building")
        .press(1) // Enter in a field: stored, a new record follows
        .run([](ui::Dialog& d) {
            EXPECT_EQ(d.focusedControl(), 102);
            EXPECT_EQ(d.text(101), firstQuestion);
            EXPECT_EQ(d.text(102), "");
            EXPECT_EQ(d.text(123), "Satz 2 von 2");
        })
        .type(102, "gehen")
        .type(107, "to go")
        .check(113)
        .type(112, "unregelmäßig\r\nwent, gone")
        .press(1)
        .press(2); // the empty third record is dropped
    ui.answer("Speichern", Reply::Yes);
    // The second session loads what the first one wrote, so writing and reading are checked
    // against each other.
    ui.menu(104).chooseFile(dir.file("neu.vwd"));
    ui.dialog("VOKABELDIALOG").press(118).press(2); // nothing changed: no question
    runHub();

    // The pieces join into one literal, and the suffix sv applies to all of it. It keeps the
    // length, so the NUL behind a hint does not cut the text off as in a plain C string. After the
    // hint come the verb mark, two hint marks, two language codes and the sound name, empty here.
    const std::string expected("Bitte übersetzen Sie folgende Vokabel.\r\n"
                               "Haus\r\nGebäude\r\n\r\n\r\n\r\n"
                               "house\r\nbuilding\r\n\r\n\r\n\r\n"
                               "\0\r\n"sv
                               "0\r\n1\r\n1\r\n1\r\n2\r\n"
                               "\r\n"
                               "Bitte übersetzen Sie folgende Vokabel.\r\n"
                               "gehen\r\n\r\n\r\n\r\n\r\n"
                               "to go\r\n\r\n\r\n\r\n\r\n"
                               "unregelmäßig\r\nwent, gone\0\r\n"sv
                               "1\r\n1\r\n1\r\n1\r\n2\r\n"
                               "\r\n");
    EXPECT_EQ(dir.read("neu.vwd"), expected);

    // Two sessions ended, but just the first had changes to ask about.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "Möchten Sie die Datei jetzt speichern ?");
    EXPECT_TRUE(ui.messages()[0].beep);

    const DialogSnapshot& opened = editor().opened;
    EXPECT_EQ(opened.caption, "Lektion bearbeiten -  [ " + dir.file("neu.vwd") + " ]");
    EXPECT_EQ(opened.text(101), firstQuestion);
    EXPECT_EQ(opened.text(124), "&2. Deutsch");
    EXPECT_EQ(opened.text(125), "&3. Englisch");
    EXPECT_EQ(opened.text(126), "&4. Hinweis: (zur Lösung und zu Deutsch)");
    EXPECT_EQ(opened.text(123), "Satz 1 von 1");
    EXPECT_EQ(editor().focus, 102);
    // Taken as the dialog closes, still with the empty third record that the file does not get.
    EXPECT_EQ(editor().closed.text(123), "Satz 3 von 3");

    // Opened again: record 1 first, the last one after Alt-l.
    const DialogRecord& again = ui.dialogs().at(1);
    EXPECT_EQ(again.opened.text(102), "Haus");
    EXPECT_EQ(again.opened.text(123), "Satz 1 von 2");
    EXPECT_EQ(again.closed.text(102), "gehen");
    EXPECT_EQ(again.closed.text(112), "unregelmäßig\r\nwent, gone");
    EXPECT_TRUE(again.closed.checked(113));
    EXPECT_EQ(ui.windowTitle(), "Vokari für Windows  1.13");
}

// File requests are counted through the whole run: 0 to 2 come from the refused new lessons, 3
// from edit(), and 4 is the cancelled one, which leaves no message.
TEST_F(EditorTest, ExistingNameIsRefusedForEveryNewKindButOpensWith104) {
    writeLesson("da.vwd", {vocabulary("a", "b"), vocabulary("c", "d")});
    for (int command : {101, 102, 103})
        ui.menu(command).chooseFile(dir.file("da.vwd"));
    edit("da.vwd").press(2);
    ui.menu(101).cancelFile();
    runHub();
    ASSERT_EQ(ui.messages().size(), 3u);
    for (const MessageRecord& m : ui.messages()) {
        EXPECT_EQ(m.caption, "Neue Lektion anlegen");
        EXPECT_EQ(m.text, "Der gewählte Dateiname ist bereits vorhanden. Bitte wählen Sie einen "
                          "anderen Namen.");
        EXPECT_EQ(m.icon, Icon::Error);
    }
    EXPECT_EQ(ui.dialogs().size(), 1u);

    // New lessons: only the Windows filter, any name; 104: both formats, existing files.
    const ui::FileRequest& newLesson = ui.fileRequests().at(0);
    // Even a new lesson is named in an open dialog. With mustExist off it accepts unknown names,
    // and names already taken are turned down afterwards by the message checked above.
    EXPECT_TRUE(newLesson.open);
    EXPECT_FALSE(newLesson.mustExist);
    EXPECT_EQ(newLesson.filters.size(), 1u);
    const ui::FileRequest& existing = ui.fileRequests().at(3);
    EXPECT_TRUE(existing.mustExist);
    EXPECT_EQ(existing.filters.size(), 2u);
}

struct TextKind {
    int command;
    std::string_view languages; // lines 16 and 17 of each record
    friend void PrintTo(const TextKind& k, std::ostream* os) { *os << "menu " << k.command; }
};

class TextLessonTest : public EditorTest, public ::testing::WithParamInterface<TextKind> {};

// Fields 102 and 103 are the sources, 107 to 110 the solutions. Enter stores record 1 and shows
// record 2 with the question carried over, so 101 is not typed again.
TEST_P(TextLessonTest, NewTextLessonEditsTwoSourcesAndFourSolutions) {
    ui.menu(GetParam().command).chooseFile(dir.file("text.vwd"));
    ui.dialog("TEXTDIALOG")
        .type(101, "Übersetzen Sie:")
        .type(102, "Ich gehe.")
        .type(103, "Ich laufe.")
        .type(107, "I go.")
        .type(108, "I walk.")
        .type(109, "I run.")
        .type(110, "I went.")
        .press(1)
        .run([](ui::Dialog& d) { EXPECT_EQ(d.text(101), "Übersetzen Sie:"); })
        .type(102, "Er kommt.")
        .type(107, "He comes.")
        .press(2);
    ui.answer("Speichern", Reply::Yes);
    runHub();

    EXPECT_EQ(editor().focus, 101); // no question yet: typing starts there
    EXPECT_EQ(editor().opened.text(124), "&2. Ausgangssätze:");
    EXPECT_EQ(editor().opened.text(125), "&3. Lösungen:");
    EXPECT_EQ(editor().opened.text(126), "&4. Hinweis: (zur Lösung)");
    std::vector<std::string> lines = dir.lines("text.vwd");
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[1], "Ich gehe.");
    EXPECT_EQ(lines[2], "Ich laufe.");
    EXPECT_EQ(lines[3], ""); // a text lesson leaves sources 3 to 5 alone
    // The solutions start at index 6, so the fourth one is at 9.
    EXPECT_EQ(lines[9], "I went.");
    EXPECT_EQ(lines[12], "0"); // no verb box
    EXPECT_EQ(lines[15] + " " + lines[16], GetParam().languages);
    EXPECT_EQ(lines[18], "Übersetzen Sie:");
    EXPECT_EQ(lines[34], lines[16]);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextLessonTest,
                         ::testing::Values(TextKind{102, "8 9"}, TextKind{103, "10 10"}));

// Code 7 is a language named by the user, and side 1 takes that name from ownLanguageName1; code 3
// has a fixed name. Both labels and the hint line are built from these names.
TEST_F(EditorTest, NewVocabularyLessonTakesTheConfiguredLanguages) {
    Configuration c = knownUser();
    c.defaultLanguage1 = 7;
    c.defaultLanguage2 = 3;
    c.ownLanguageName1 = "Plattdeutsch";
    writeConfig(c);
    ui.menu(101).chooseFile(dir.file("neu.vwd"));
    ui.dialog("VOKABELDIALOG").press(2);
    runHub();
    EXPECT_EQ(editor().opened.text(124), "&2. Plattdeutsch");
    EXPECT_EQ(editor().opened.text(125), "&3. Französisch");
    EXPECT_EQ(editor().opened.text(126), "&4. Hinweis: (zur Lösung und zu Plattdeutsch)");
    EXPECT_FALSE(dir.exists("neu.vwd")); // nothing typed, nothing written
}

// Codes 8 and 9 lead to TEXTDIALOG, 3 and 1 to VOKABELDIALOG. Enter on record 1 of 2 appends
// behind the last record, and the x typed as its solution keeps it from being dropped as empty.
TEST_F(EditorTest, ExistingLessonChoosesItsDialogByItsLanguages) {
    writeLesson("text.vwd", {shortText("a", "b"), shortText("c", "d")});
    LessonRecord french = vocabulary("chat", "Katze");
    french.language1 = 3;
    french.language2 = 1;
    writeLesson("eins.vwd", {french});
    edit("text.vwd", "TEXTDIALOG").press(1).type(107, "x").press(2);
    ui.answer("Speichern", Reply::Yes);
    edit("eins.vwd").press(2);
    runHub();
    // The appended record carries the lesson's codes.
    std::vector<std::string> lines = dir.lines("text.vwd");
    ASSERT_EQ(lines.size(), 54u);
    EXPECT_EQ(lines[51] + " " + lines[52], "8 9");
    // A lesson of one record gets the standard question on opening.
    EXPECT_EQ(ui.dialogs().at(1).opened.text(101), firstQuestion);
    EXPECT_EQ(ui.dialogs().at(1).opened.text(124), "&2. Französisch");
}

// Loading fails before a dialog is created, so one message is all that appears and no dialog
// script is queued.
TEST_F(EditorTest, LessonThatCannotBeLoadedOpensNoEditor) {
    dir.write("notiz.txt", "kein Lektionsformat");
    ui.menu(104).chooseFile(dir.file("notiz.txt"));
    runHub();
    EXPECT_TRUE(ui.dialogs().empty());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Dateiwahl");
}

TEST_F(EditorTest, PasswordGuardComesBeforeTheFileDialog) {
    Configuration c = knownUser();
    c.password = "Lehrer";
    writeConfig(c);
    writeLesson("da.vwd", numbered(2));
    ui.menu(104);
    ui.dialog("PASSWORTEINGABE").type(101, "Lehrer").press(1);
    ui.chooseFile(dir.file("da.vwd"));
    ui.dialog("VOKABELDIALOG").press(2);
    runHub();
    // The password dialog and the editor. An accepted password leaves no message, and the
    // untouched lesson asks no save question.
    EXPECT_EQ(ui.dialogs().size(), 2u);
    EXPECT_TRUE(ui.messages().empty());
}

// In the last round Enter still stores the record, and then the append is refused with the message
// "Problem". The script ends there with all records complete, so none is dropped before saving.
TEST_F(EditorTest, FullLessonTypedInFromTheKeyboard) {
    ui.menu(101).chooseFile(dir.file("voll.vwd"));
    // Held by reference so that the loop extends the queued script itself; steps added to a copy
    // would not be played.
    DialogScript& script = ui.dialog("VOKABELDIALOG");
    for (int i = 1; i <= maxRecords; ++i)
        script.type(102, "w" + std::to_string(i)).type(107, "t" + std::to_string(i)).press(1);
    script.press(2);
    ui.answer("Problem", Reply::Ok).answer("Speichern", Reply::Yes);
    runHub();
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].text, "Sorry, aber Sie können leider keine weiteren Datensätze "
                                     "mehr anhängen, da die Datei bereits voll ist. Legen Sie "
                                     "bitte eine neue an.");
    EXPECT_EQ(CountRecords(dir.file("voll.vwd")), maxRecords);
    // 299 records of 18 lines come before the last one, and index 1 within a record is its first
    // word: 299 * 18 + 1 = 5383.
    EXPECT_EQ(dir.lines("voll.vwd").at(299 * 18 + 1), "w300");
}

} // namespace
} // namespace vox::test

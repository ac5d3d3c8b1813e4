// The lesson editor: new lessons of each kind and existing ones from the main menu, and
// the file the editor writes.
#include "layout/common/PASSWORTEINGABE.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/TEXTDIALOG.h"
#include "layout/voxlern/VOKABELDIALOG.h"
#include "shared/lesson_io.h"
#include "voxlern/editor/editor_fixture.h"

namespace vox::test {
using namespace vox::layout::common;
using namespace vox::layout::voxlern;

namespace {

using namespace std::literals;
using ui::Icon;
using ui::Reply;

// The editor puts this question into a new vocabulary record by itself; the tests never type it.
// It also replaces the question of an existing lesson that has a single record.
constexpr std::string_view firstQuestion = "Bitte übersetzen Sie folgende Vokabel.";

// One run of the hub serves two menu commands: the first creates the lesson, the second opens the
// saved file again. All steps are queued before runHub(), and the two editors are then found as
// dialogs 0 and 1.
TEST_F(EditorTest, NewVocabularyLessonTypedInIsSavedByteExactAndOpensAgain) {
    ui.menu(HAUPTMENUE::newVocabularyLesson).chooseFile(dir.file("neu.vwd"));
    ui.dialog(VOKABELDIALOG::name)
        .type(VOKABELDIALOG::side1Text1, "Haus")
        .type(VOKABELDIALOG::side2Text1, "house")
        .type(VOKABELDIALOG::side1Text2, "Gebäude")
        .type(VOKABELDIALOG::side2Text2, "building")
        .press(VOKABELDIALOG::appendButton) // Enter in a field: stored, a new record follows
        .run([](ui::Dialog& d) {
            EXPECT_EQ(d.focusedControl(), VOKABELDIALOG::side1Text1);
            EXPECT_EQ(d.text(VOKABELDIALOG::question), firstQuestion);
            EXPECT_EQ(d.text(VOKABELDIALOG::side1Text1), "");
            // The appended record counts at once, although nothing has been typed into it yet.
            EXPECT_EQ(d.text(VOKABELDIALOG::status), "Satz 2 von 2");
        })
        .type(VOKABELDIALOG::side1Text1, "gehen")
        .type(VOKABELDIALOG::side2Text1, "to go")
        .check(VOKABELDIALOG::verb)
        .type(VOKABELDIALOG::hint, "unregelmäßig\r\nwent, gone")
        .press(VOKABELDIALOG::appendButton)
        .press(VOKABELDIALOG::endButton); // the empty third record is dropped
    // This one answer serves the first editor. The second changes nothing and must not ask, which
    // the single message counted below confirms.
    ui.answer("Speichern", Reply::Yes);
    ui.menu(HAUPTMENUE::editLesson).chooseFile(dir.file("neu.vwd"));
    ui.dialog(VOKABELDIALOG::name)
        .press(VOKABELDIALOG::last)
        .press(VOKABELDIALOG::endButton); // nothing changed: no question
    runHub();

    // The sv suffix applies to the whole run of joined literals, so the length includes the zero
    // bytes; a plain char pointer would end at the first one. A record has a question, five texts
    // for each side, the hint closed by a zero byte, five numbers (the verb mark first, the two
    // language codes last) and an empty line. The second hint contains a line break of its own and
    // so spans two lines.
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

    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "Möchten Sie die Datei jetzt speichern ?");
    EXPECT_TRUE(ui.messages()[0].beep);

    const DialogSnapshot& opened = editor().opened;
    EXPECT_EQ(opened.caption, "Lektion bearbeiten -  [ " + dir.file("neu.vwd") + " ]");
    EXPECT_EQ(opened.text(VOKABELDIALOG::question), firstQuestion);
    EXPECT_EQ(opened.text(VOKABELDIALOG::side1Group), "&2. Deutsch");
    EXPECT_EQ(opened.text(VOKABELDIALOG::side2Group), "&3. Englisch");
    EXPECT_EQ(opened.text(VOKABELDIALOG::hintLabel), "&4. Hinweis: (zur Lösung und zu Deutsch)");
    EXPECT_EQ(opened.text(VOKABELDIALOG::status), "Satz 1 von 1");
    EXPECT_EQ(editor().focus, VOKABELDIALOG::side1Text1);
    // The empty third record still counts while the dialog closes and is dropped only from the
    // file, which reopens as "Satz 1 von 2".
    EXPECT_EQ(editor().closed.text(VOKABELDIALOG::status), "Satz 3 von 3");

    // Opened again: record 1 first, the last one after Alt-l.
    const DialogRecord& again = ui.dialogs().at(1);
    EXPECT_EQ(again.opened.text(VOKABELDIALOG::side1Text1), "Haus");
    EXPECT_EQ(again.opened.text(VOKABELDIALOG::status), "Satz 1 von 2");
    EXPECT_EQ(again.closed.text(VOKABELDIALOG::side1Text1), "gehen");
    EXPECT_EQ(again.closed.text(VOKABELDIALOG::hint), "unregelmäßig\r\nwent, gone");
    EXPECT_TRUE(again.closed.checked(VOKABELDIALOG::verb));
    EXPECT_EQ(ui.windowTitle(), "Vokari für Windows  1.13");
}

// The three new-lesson commands have no dialog queued, since the refusal comes before an editor
// opens. Only the editing command after them gets one.
TEST_F(EditorTest, ExistingNameIsRefusedForEveryNewKindButOpensForEditing) {
    writeLesson("da.vwd", {vocabulary("a", "b"), vocabulary("c", "d")});
    for (ui::ControlId command : {HAUPTMENUE::newVocabularyLesson, HAUPTMENUE::newShortTextLesson,
                                  HAUPTMENUE::newMultipleChoiceLesson})
        ui.menu(command).chooseFile(dir.file("da.vwd"));
    edit("da.vwd").press(VOKABELDIALOG::endButton);
    // Cancelling the file dialog ends the command quietly: the message count below stays at the
    // three refusals.
    ui.menu(HAUPTMENUE::newVocabularyLesson).cancelFile();
    runHub();
    ASSERT_EQ(ui.messages().size(), 3u);
    for (const MessageRecord& m : ui.messages()) {
        EXPECT_EQ(m.caption, "Neue Lektion anlegen");
        EXPECT_EQ(m.text, "Der gewählte Dateiname ist bereits vorhanden. Bitte wählen Sie einen "
                          "anderen Namen.");
        EXPECT_EQ(m.icon, Icon::Error);
    }
    EXPECT_EQ(ui.dialogs().size(), 1u);

    // New lessons: only the Windows filter, any name; editing: both formats, existing files.
    const ui::FileRequest& newLesson = ui.fileRequests().at(0);
    // New lessons also use the kind of file dialog meant for opening, but without demanding that
    // the file exists, so that a new name can be entered.
    EXPECT_TRUE(newLesson.open);
    EXPECT_FALSE(newLesson.mustExist);
    EXPECT_EQ(newLesson.filters.size(), 1u);
    // Requests are numbered in menu order: 0 to 2 are the new lessons, 3 is the editing command.
    const ui::FileRequest& existing = ui.fileRequests().at(3);
    EXPECT_TRUE(existing.mustExist);
    EXPECT_EQ(existing.filters.size(), 2u);
}

struct TextKind {
    const char* name;
    ui::ControlId command;
    std::string_view languages; // lines 16 and 17 of each record
    // Found by googletest when it prints a parameter, so a failing case shows its name instead of
    // raw bytes.
    friend void PrintTo(const TextKind& k, std::ostream* os) { *os << k.name; }
};

class TextLessonTest : public EditorTest, public ::testing::WithParamInterface<TextKind> {};

// Runs once for each TextKind. Both kinds use the same dialog and the same steps; only the menu
// command and the language codes written to the file differ.
TEST_P(TextLessonTest, NewTextLessonEditsTwoSourcesAndFourSolutions) {
    ui.menu(GetParam().command).chooseFile(dir.file("text.vwd"));
    ui.dialog(TEXTDIALOG::name)
        .type(TEXTDIALOG::question, "Übersetzen Sie:")
        .type(TEXTDIALOG::side1Text1, "Ich gehe.")
        .type(TEXTDIALOG::side1Text2, "Ich laufe.")
        .type(TEXTDIALOG::side2Text1, "I go.")
        .type(TEXTDIALOG::side2Text2, "I walk.")
        .type(TEXTDIALOG::side2Text3, "I run.")
        .type(TEXTDIALOG::side2Text4, "I went.")
        .press(TEXTDIALOG::appendButton)
        .run([](ui::Dialog& d) { EXPECT_EQ(d.text(TEXTDIALOG::question), "Übersetzen Sie:"); })
        .type(TEXTDIALOG::side1Text1, "Er kommt.")
        .type(TEXTDIALOG::side2Text1, "He comes.")
        .press(TEXTDIALOG::endButton);
    ui.answer("Speichern", Reply::Yes);
    runHub();

    EXPECT_EQ(editor().focus, TEXTDIALOG::question); // no question yet: typing starts there
    // The labels are read with VOKABELDIALOG's ids although TEXTDIALOG is open, so the two layouts
    // have to keep the same ids for these controls.
    EXPECT_EQ(editor().opened.text(VOKABELDIALOG::side1Group), "&2. Ausgangssätze:");
    EXPECT_EQ(editor().opened.text(VOKABELDIALOG::side2Group), "&3. Lösungen:");
    EXPECT_EQ(editor().opened.text(VOKABELDIALOG::hintLabel), "&4. Hinweis: (zur Lösung)");
    std::vector<std::string> lines = dir.lines("text.vwd");
    // Two records of 18 lines each. Index n is line n + 1 of the file, and the second record
    // starts at index 18.
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[1], "Ich gehe.");
    EXPECT_EQ(lines[2], "Ich laufe.");
    EXPECT_EQ(lines[3], ""); // a text lesson leaves sources 3 to 5 alone
    // The solutions begin at index 6, after the question and five source lines, so the fourth one
    // is at 9.
    EXPECT_EQ(lines[9], "I went.");
    EXPECT_EQ(lines[12], "0"); // no verb box
    EXPECT_EQ(lines[15] + " " + lines[16], GetParam().languages);
    // The second record took over the question typed into the first; the script never typed it
    // again.
    EXPECT_EQ(lines[18], "Übersetzen Sie:");
    // Index 34 is 18 + 16, the second language code of record 2, which has to equal that of record
    // 1.
    EXPECT_EQ(lines[34], lines[16]);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TextLessonTest,
    ::testing::Values(TextKind{"short text", HAUPTMENUE::newShortTextLesson, "8 9"},
                      TextKind{"multiple choice", HAUPTMENUE::newMultipleChoiceLesson, "10 10"}));

// Code 7 shows the name the user has given to a language of their own, code 3 a built-in one. The
// hint label follows the first language as well.
TEST_F(EditorTest, NewVocabularyLessonTakesTheConfiguredLanguages) {
    Configuration c = knownUser();
    c.defaultLanguage1 = 7;
    c.defaultLanguage2 = 3;
    c.ownLanguageName1 = "Plattdeutsch";
    // Replaces the configuration written by the fixture's constructor, so it has to come before
    // runHub().
    writeConfig(c);
    ui.menu(HAUPTMENUE::newVocabularyLesson).chooseFile(dir.file("neu.vwd"));
    ui.dialog(VOKABELDIALOG::name).press(VOKABELDIALOG::endButton);
    runHub();
    EXPECT_EQ(editor().opened.text(VOKABELDIALOG::side1Group), "&2. Plattdeutsch");
    EXPECT_EQ(editor().opened.text(VOKABELDIALOG::side2Group), "&3. Französisch");
    EXPECT_EQ(editor().opened.text(VOKABELDIALOG::hintLabel),
              "&4. Hinweis: (zur Lösung und zu Plattdeutsch)");
    // The question filled in by the editor does not count as input, so an otherwise untouched
    // lesson leaves no file behind.
    EXPECT_FALSE(dir.exists("neu.vwd")); // nothing typed, nothing written
}

// Codes 8/9 open the text dialog, 3/1 the vocabulary dialog. The script names the layout it
// expects in each case.
TEST_F(EditorTest, ExistingLessonChoosesItsDialogByItsLanguages) {
    writeLesson("text.vwd", {shortText("a", "b"), shortText("c", "d")});
    // The fixture gives every record the question "Frage", so finding the standard question in
    // this lesson later shows that opening replaced it.
    LessonRecord french = vocabulary("chat", "Katze");
    french.language1 = 3;
    french.language2 = 1;
    writeLesson("eins.vwd", {french});
    // Only a solution is typed into the appended record. That is enough for it to be kept: the
    // file grows from 36 to 54 lines.
    edit("text.vwd", TEXTDIALOG::name)
        .press(TEXTDIALOG::appendButton)
        .type(TEXTDIALOG::side2Text1, "x")
        .press(TEXTDIALOG::endButton);
    ui.answer("Speichern", Reply::Yes);
    edit("eins.vwd").press(VOKABELDIALOG::endButton);
    runHub();
    // The appended record carries the lesson's codes.
    std::vector<std::string> lines = dir.lines("text.vwd");
    ASSERT_EQ(lines.size(), 54u);
    // Index 51 is 2 * 18 + 15, the first language code of the third record.
    EXPECT_EQ(lines[51] + " " + lines[52], "8 9");
    // A lesson of one record gets the standard question on opening.
    EXPECT_EQ(ui.dialogs().at(1).opened.text(VOKABELDIALOG::question), firstQuestion);
    EXPECT_EQ(ui.dialogs().at(1).opened.text(VOKABELDIALOG::side1Group), "&2. Französisch");
}

// The file exists, so the file dialog accepts it; the failure comes on loading. One message
// appears and no editor opens.
TEST_F(EditorTest, LessonThatCannotBeLoadedOpensNoEditor) {
    dir.write("notiz.txt", "kein Lektionsformat");
    ui.menu(HAUPTMENUE::editLesson).chooseFile(dir.file("notiz.txt"));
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
    // The steps are queued one by one because edit() would put the file choice directly after the
    // menu command, with no place for the password dialog between them.
    ui.menu(HAUPTMENUE::editLesson);
    ui.dialog(PASSWORTEINGABE::name)
        .type(PASSWORTEINGABE::password, "Lehrer")
        .press(PASSWORTEINGABE::ok);
    ui.chooseFile(dir.file("da.vwd"));
    ui.dialog(VOKABELDIALOG::name).press(VOKABELDIALOG::endButton);
    runHub();
    // The password dialog is number 0 here, so editor() would return that one and not the lesson
    // editor.
    EXPECT_EQ(ui.dialogs().size(), 2u);
    EXPECT_TRUE(ui.messages().empty());
}

// Each append stores the current record and opens the next. The last one, at maxRecords, has no
// room for another and brings the "Problem" message; ending the editor then asks about saving.
TEST_F(EditorTest, FullLessonTypedInFromTheKeyboard) {
    ui.menu(HAUPTMENUE::newVocabularyLesson).chooseFile(dir.file("voll.vwd"));
    DialogScript& script = ui.dialog(VOKABELDIALOG::name);
    for (int i = 1; i <= maxRecords; ++i)
        script.type(VOKABELDIALOG::side1Text1, "w" + std::to_string(i))
            .type(VOKABELDIALOG::side2Text1, "t" + std::to_string(i))
            .press(VOKABELDIALOG::appendButton);
    script.press(VOKABELDIALOG::endButton);
    ui.answer("Problem", Reply::Ok).answer("Speichern", Reply::Yes);
    runHub();
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].text, "Sorry, aber Sie können leider keine weiteren Datensätze "
                                     "mehr anhängen, da die Datei bereits voll ist. Legen Sie "
                                     "bitte eine neue an.");
    // The refused append must not cost the record just typed: all of them are in the file.
    EXPECT_EQ(CountRecords(dir.file("voll.vwd")), maxRecords);
    // 299 full records of 18 lines come before record 300, and index 1 within a record is its
    // first side-1 text. The literals 299 and "w300" assume that maxRecords is 300 and have to
    // change with it.
    EXPECT_EQ(dir.lines("voll.vwd").at(299 * 18 + 1), "w300");
}

} // namespace
} // namespace vox::test

// The lesson editor's checks and tools: over-long texts, hint options, the quick
// search, sounds, help.
#include "layout/voxlern/EINGABEMENUE.h"
#include "layout/voxlern/KURZSUCHE.h"
#include "layout/voxlern/OPTIONENDIALOG.h"
#include "layout/voxlern/TEXTDIALOG.h"
#include "layout/voxlern/VOKABELDIALOG.h"
#include "voxlern/editor/editor_fixture.h"
#include "voxlern/editor/editor_state.h"

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

using ui::Icon;
using ui::Reply;

// One field and its limit: a text of limit characters is accepted, one character more is refused
// with the message in text.
struct TooLong {
    const char* name;
    ui::ControlId field;
    std::size_t limit;
    std::string_view text;
    // googletest finds this overload by argument-dependent lookup and prints the name of a failing
    // case instead of the bytes of the struct.
    friend void PrintTo(const TooLong& t, std::ostream* os) { *os << t.name; }
};

class StoreMessageTest : public EditorTest, public ::testing::WithParamInterface<TooLong> {};

// Moving on and ending both store the shown record first, and an over-long text stops either one.
// So the script presses next and endButton in vain and goes on typing in the same dialog; with
// exactly limit characters next succeeds.
TEST_P(StoreMessageTest, OverLongTextKeepsTheRecordShownUntilItIsShortened) {
    const TooLong& p = GetParam();
    writeLesson("l.vwd", numbered(2));
    edit("l.vwd")
        .type(p.field, std::string(p.limit + 1, 'x'))
        .press(VOKABELDIALOG::next)
        .run([&p](ui::Dialog& d) {
            EXPECT_EQ(d.text(VOKABELDIALOG::status), "Satz 1 von 2");
            // The text is left uncut for the user to shorten, and the focus goes to the field that
            // caused the message.
            EXPECT_EQ(d.text(p.field).size(), p.limit + 1);
            EXPECT_EQ(d.focusedControl(), p.field);
        })
        .press(VOKABELDIALOG::endButton) // ending fails the same way: the dialog stays open
        .type(p.field, std::string(p.limit, 'x'))
        .press(VOKABELDIALOG::next)
        .run([](ui::Dialog& d) { EXPECT_EQ(d.text(VOKABELDIALOG::status), "Satz 2 von 2"); })
        .press(VOKABELDIALOG::endButton);
    ui.answer("Speichern", Reply::No);
    runHub();
    // Two hints, from next and from endButton, then the save question for the shortened text.
    ASSERT_EQ(ui.messages().size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(ui.messages()[i].caption, "Hinweis");
        EXPECT_EQ(ui.messages()[i].text, p.text);
        EXPECT_EQ(ui.messages()[i].icon, Icon::Information);
        EXPECT_TRUE(ui.messages()[i].beep);
    }
}

// Field 5 is the last text of its side, so a check that stops too early would be noticed. At a
// limit of 100, 101 characters are refused and 100 pass; for the hint it is 501 and 500.
INSTANTIATE_TEST_SUITE_P(
    Fields, StoreMessageTest,
    ::testing::Values(
        TooLong{"question", VOKABELDIALOG::question, 100,
                "Sie haben im Fragefeld einen längeren Text eingegeben als zulässig. Bitte kürzen "
                "Sie den entsprechenden Text."},
        TooLong{"last text of side 1", VOKABELDIALOG::side1Text5, 100,
                "Sie haben im Vokabel-, Ausgangs- oderLösungsfeld einen längeren Text eingegeben "
                "als zulässig. Bitte kürzen Sie den entsprechenden Text."},
        TooLong{"last text of side 2", VOKABELDIALOG::side2Text5, 100,
                "Sie haben im Vokabel-, Ausgangs- oderLösungsfeld einen längeren Text eingegeben "
                "als zulässig. Bitte kürzen Sie den entsprechenden Text."},
        TooLong{"hint", VOKABELDIALOG::hint, 500,
                "Sie haben im Hinweisfeld einen längeren Text eingegeben als zulässig. Bitte "
                "kürzen Sie den entsprechenden Text."}));

// recordNumber is what gets typed, kept as text because blanks, letters and an empty field are
// cases too.
struct CopyCase {
    const char* name;
    std::string_view recordNumber;
    std::string_view hint; // of record 1 afterwards
    friend void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }
};

class HintOptionsTest : public EditorTest, public ::testing::WithParamInterface<CopyCase> {};

// Pressing hintOptions opens a second dialog from within the editor, and the script queued next
// belongs to it. After ok the editor's script goes on with endButton. The buttons take effect even
// if the record number is refused, so the save question comes in all cases.
TEST_P(HintOptionsTest, RecordNumberCopiesAHintAndTheButtonsAlwaysCount) {
    writeLesson("l.vwd", {vocabulary("a", "b", "eigener"), vocabulary("c", "d", "zweiter"),
                          vocabulary("e", "f", "dritter")});
    edit("l.vwd").press(VOKABELDIALOG::hintOptions).press(VOKABELDIALOG::endButton);
    ui.dialog(OPTIONENDIALOG::name)
        .check(OPTIONENDIALOG::withQuestion)
        .check(OPTIONENDIALOG::forSide2)
        .type(OPTIONENDIALOG::copyFrom, GetParam().recordNumber)
        .press(OPTIONENDIALOG::ok);
    ui.answer("Speichern", Reply::Yes);
    runHub();
    // Dialogs are recorded in the order they open: 0 is the editor, 1 the options dialog.
    const DialogRecord& options = ui.dialogs().at(1);
    EXPECT_EQ(options.opened.text(OPTIONENDIALOG::forSide1), "Deutsch");
    EXPECT_EQ(options.opened.text(OPTIONENDIALOG::forSide2), "Englisch");
    EXPECT_TRUE(options.opened.checked(OPTIONENDIALOG::withSolution));
    EXPECT_TRUE(options.opened.checked(OPTIONENDIALOG::forSide1));
    EXPECT_EQ(editor().closed.text(VOKABELDIALOG::hintLabel),
              "&4. Hinweis: (zur Frage und zu Englisch)");
    EXPECT_EQ(editor().closed.text(VOKABELDIALOG::hint), GetParam().hint);
    std::vector<std::string> lines = dir.lines("l.vwd");
    // A NUL stands behind the hint in the file. It is appended as a char, because a string literal
    // holding just a NUL would count as empty and add nothing.
    EXPECT_EQ(lines.at(11), std::string(GetParam().hint) + '\0');
    EXPECT_EQ(lines.at(13), "0"); // hintWithSolution
    EXPECT_EQ(lines.at(14), "0"); // hintForSide1
}

// Valid numbers run from 1 to 3 here. The first two entries copy the hint of records 2 and 3; the
// other five leave record 1 with its own.
INSTANTIATE_TEST_SUITE_P(RecordNumbers, HintOptionsTest,
                         ::testing::Values(CopyCase{"another record's hint", "2", "zweiter"},
                                           CopyCase{"blanks around the number", " 3 ", "dritter"},
                                           CopyCase{"no record 0", "0", "eigener"},
                                           CopyCase{"nothing typed", "", "eigener"},
                                           CopyCase{"past the last record", "4", "eigener"},
                                           CopyCase{"negative number", "-1", "eigener"},
                                           CopyCase{"letter behind the number", "2a", "eigener"}));

// The two options scripts are used in order: cancel for the first press of hintOptions, ok for the
// second. Afterwards the hint label names the question and no side.
TEST_F(EditorTest, HintOptionsOfATextLessonHideTheSidesAndCancelChangesNothing) {
    writeLesson("t.vwd", {shortText("a", "b"), shortText("c", "d")});
    edit("t.vwd", TEXTDIALOG::name)
        .press(TEXTDIALOG::hintOptions)
        .press(TEXTDIALOG::hintOptions)
        .press(TEXTDIALOG::endButton);
    ui.dialog(OPTIONENDIALOG::name).press(OPTIONENDIALOG::cancel);
    ui.dialog(OPTIONENDIALOG::name).check(OPTIONENDIALOG::withQuestion).press(OPTIONENDIALOG::ok);
    ui.answer("Speichern", Reply::No);
    runHub();
    EXPECT_FALSE(ui.dialogs().at(1).opened.visible(OPTIONENDIALOG::forSide1));
    EXPECT_FALSE(ui.dialogs().at(1).opened.visible(OPTIONENDIALOG::forSide2));
    EXPECT_EQ(ui.dialogs().at(1).helpKeyword, "Hinweisoptionen");
    // The id is taken from VOKABELDIALOG although a TEXTDIALOG was open; this works because the
    // label has the same id in both dialogs.
    EXPECT_EQ(editor().closed.text(VOKABELDIALOG::hintLabel), "&4. Hinweis: (zur Frage)");
    EXPECT_EQ(ui.messages().size(), 1u); // the options count as a change; cancel did not
}

// The five search scripts belong to the five presses of search. The search starts at record 1
// whatever is shown: "haus" is looked for from record 3, which has the word itself, and still ends
// at record 2. Case is ignored for umlauts too, so "tÜR" finds Tür, but Ä is not taken for a.
TEST_F(EditorTest, QuickSearchFindsAnyFieldIgnoringCaseFromRecordOne) {
    writeLesson("l.vwd", {vocabulary("Baum", "tree"), vocabulary("Tür", "door", "im HAUS"),
                          vocabulary("Haus", "house")});
    edit("l.vwd")
        .press(VOKABELDIALOG::last)
        .press(VOKABELDIALOG::search)
        .run([](ui::Dialog& d) { EXPECT_EQ(d.text(VOKABELDIALOG::status), "Satz 2 von 3"); })
        .press(VOKABELDIALOG::search)
        .run([](ui::Dialog& d) { EXPECT_EQ(d.text(VOKABELDIALOG::status), "Satz 2 von 3"); })
        .press(VOKABELDIALOG::search)
        .run([](ui::Dialog& d) { EXPECT_EQ(d.text(VOKABELDIALOG::status), "Satz 1 von 3"); })
        .press(VOKABELDIALOG::search)
        .press(VOKABELDIALOG::search)
        .press(VOKABELDIALOG::endButton);
    ui.dialog(KURZSUCHE::name)
        .type(KURZSUCHE::term, "haus")
        .press(KURZSUCHE::ok); // the hint of 2 before the word of 3
    ui.dialog(KURZSUCHE::name)
        .type(KURZSUCHE::term, "BÄU")
        .press(KURZSUCHE::ok); // not in Baum: stays
    ui.dialog(KURZSUCHE::name).type(KURZSUCHE::term, "TREE").press(KURZSUCHE::ok);
    ui.dialog(KURZSUCHE::name).type(KURZSUCHE::term, "tÜR").press(KURZSUCHE::ok);
    ui.dialog(KURZSUCHE::name).type(KURZSUCHE::term, "was").press(KURZSUCHE::cancel);
    runHub();
    EXPECT_EQ(ui.dialogs().at(1).focus, KURZSUCHE::term);
    EXPECT_EQ(ui.dialogs().at(1).helpKeyword, "Suchen während der Eingabe");
    // One message for five searches: neither a hit nor a cancelled dialog says anything.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Suchen");
    EXPECT_EQ(ui.messages()[0].text,
              "Der eingegebene Begriff wurde in dieser Lektion nicht gefunden.");
    EXPECT_EQ(ui.messages()[0].icon, Icon::Information);
    EXPECT_EQ(editor().closed.text(VOKABELDIALOG::status), "Satz 2 von 3");
}

// findTerm is called without a dialog here. It returns the number of the first matching record,
// counted from 1, or 0 if there is none.
TEST(EditorSearch, OnlyTheEditedFieldsCountAndAnEmptyTermFindsNothing) {
    Lesson lesson;
    lesson.recordCount = 2;
    lesson.record(1).side1[2] = "drittes Wort";
    lesson.record(1).side2[4] = "fünftes";
    lesson.record(2).question = "Frage";
    // The last two numbers are the fields in use on the two sides: 2 and 4 for a text lesson, 5
    // and 5 for vocabulary. side1[2] and side2[4] lie just behind the fields of the text lesson,
    // so the same words are found with one state and not with the other.
    hub::editor::EditorState text{false, false, 2, 4};
    hub::editor::EditorState vocabulary{true, false, 5, 5};
    EXPECT_EQ(hub::editor::findTerm(lesson, vocabulary, "DRITT"), 1);
    EXPECT_EQ(hub::editor::findTerm(lesson, vocabulary, "FÜNF"), 1);
    EXPECT_EQ(hub::editor::findTerm(lesson, text, "dritt"), 0);
    EXPECT_EQ(hub::editor::findTerm(lesson, text, "fünf"), 0);
    EXPECT_EQ(hub::editor::findTerm(lesson, text, "frage"), 2);
    // An empty string is contained in any text, so without a check of its own it would match
    // record 1.
    EXPECT_EQ(hub::editor::findTerm(lesson, text, ""), 0);
}

// The three file choices belong to the three presses of assignSound: the first name is taken, the
// second is too long, the third dialog is cancelled. removeSound then clears the name in record 2.
TEST_F(EditorTest, SoundIsAssignedPlayedAndRemoved) {
    std::vector<LessonRecord> records = numbered(2);
    records[1].soundFile = "fehlt.wav";
    writeLesson("l.vwd", records);
    dir.write("Klang.WAV", "RIFF");
    edit("l.vwd")
        .press(VOKABELDIALOG::assignSound)
        .run([](ui::Dialog& d) {
            EXPECT_EQ(d.text(VOKABELDIALOG::status),
                      "Satz 1 von 2                    zugehöriger Sound:Klang.WAV");
        })
        .press(VOKABELDIALOG::playSound)
        .press(VOKABELDIALOG::next)
        .press(VOKABELDIALOG::playSound) // record 2 names a file that is not there
        .press(VOKABELDIALOG::assignSound)
        .press(VOKABELDIALOG::assignSound)
        .press(VOKABELDIALOG::removeSound)
        .press(VOKABELDIALOG::endButton);
    ui.chooseFile(dir.file("Klang.WAV"));
    ui.chooseFile(dir.file("zwölfzeichen.wav"));
    ui.cancelFile();
    ui.answer("Speichern", Reply::Yes);
    runHub();

    // Request 0 opened the lesson, so the first choice of a sound is request 1.
    const ui::FileRequest& request = ui.fileRequests().at(1);
    EXPECT_TRUE(request.open);
    EXPECT_TRUE(request.mustExist);
    EXPECT_EQ(request.filters.at(0).patterns, "*.wav");
    ASSERT_EQ(ui.sounds().size(), 1u);
    EXPECT_EQ(ui.sounds()[0].path, dir.file("Klang.WAV"));
    EXPECT_TRUE(ui.sounds()[0].wait);

    // Record 2's missing sound: nothing plays and nothing is said.
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].caption, "Sounddatei zuordnen"); // 16 characters do not fit
    std::vector<std::string> lines = dir.lines("l.vwd");
    // Index 17 is the last of the 18 lines of record 1 and holds its sound; 35 is the same line of
    // record 2, empty after removeSound.
    EXPECT_EQ(lines.at(17), "Klang.WAV");
    EXPECT_EQ(lines.at(35), "");
    EXPECT_EQ(editor().closed.caption, "Lektion bearbeiten -  [ " + dir.file("l.vwd") + " ]");
}

// The mark goes into the middle of the status line, between the record count and the sound. The
// snapshot at opening shows the line without it, the one at closing with it.
TEST_F(EditorTest, StatusLineWithMarkAndSoundIsCutToNinety) {
    std::vector<LessonRecord> records = numbered(2);
    records[0].soundFile = "abcdefgh.wav";
    writeLesson("l.vwd", records);
    edit("l.vwd").press(VOKABELDIALOG::mark).press(VOKABELDIALOG::endButton);
    ui.answer("Datensätze übernehmen", Reply::No);
    runHub();
    const std::string full = "Satz 1 von 2      SATZ IST MARKIERT                    "
                             "zugehöriger Sound:abcdefgh.wav";
    EXPECT_EQ(editor().opened.text(VOKABELDIALOG::status),
              "Satz 1 von 2                    zugehöriger Sound:"
              "abcdefgh.wav");
    EXPECT_EQ(editor().closed.text(VOKABELDIALOG::status), full.substr(0, 90));
    // The menu item carries the mark too.
    EXPECT_EQ(editor().opened.menuChecked.count(EINGABEMENUE::mark), 0u);
    EXPECT_EQ(editor().closed.menuChecked.count(EINGABEMENUE::mark), 1u);
}

// The button, the menu of the vocabulary editor and the menu of the text editor ask for the same
// keyword, three requests in all. Help changes nothing, so no answer to a save question is queued.
TEST_F(EditorTest, HelpFromTheButtonAndTheMenu) {
    writeLesson("l.vwd", numbered(2));
    writeLesson("t.vwd", {shortText("a", "b"), shortText("c", "d")});
    edit("l.vwd")
        .press(VOKABELDIALOG::help)
        .menu(EINGABEMENUE::help)
        .press(VOKABELDIALOG::endButton);
    edit("t.vwd", TEXTDIALOG::name).menu(EINGABEMENUE::help).menu(EINGABEMENUE::end);
    runHub();
    EXPECT_EQ(ui.helpRequests(), std::vector<std::string>(3, "Eingabe von Lektionen"));
}

} // namespace
} // namespace vox::test

namespace vox::test {
namespace {
using namespace vox::layout::voxlern;

// Without a sound file the text itself is spoken, from the side that has the focus. At the first
// press the focus is still where the editor put it on opening, in side 1, so Haus is spoken; after
// focus() it is house.
TEST_F(EditorTest, PlayingWithoutASoundFileSpeaksTheSideOfTheFocusedField) {
    LessonRecord own = vocabulary("Baum", "drevo");
    own.language2 = 7; // own language, named "Klingonisch": nothing to speak
    Configuration c = knownUser();
    c.ownLanguageName2 = "Klingonisch";
    writeConfig(c);
    writeLesson("L.vwd", {vocabulary("Haus", "house"), own});
    edit("L.vwd")
        .press(VOKABELDIALOG::playSound)
        .focus(VOKABELDIALOG::side2Text1)
        .press(VOKABELDIALOG::playSound)
        .press(VOKABELDIALOG::next)
        .focus(VOKABELDIALOG::side2Text1)
        .press(VOKABELDIALOG::playSound) // drevo: the record's other side can still speak
        .run([](ui::Dialog& d) { EXPECT_TRUE(d.isEnabled(VOKABELDIALOG::playSound)); })
        .press(VOKABELDIALOG::endButton);
    runHub();

    // Three presses but two requests: the word in the user's own language is passed over.
    ASSERT_EQ(ui.speech().size(), 2u);
    EXPECT_EQ(ui.speech()[0].request, (ui::SpeechRequest{"Haus", "de", "", false}));
    EXPECT_EQ(ui.speech()[1].request, (ui::SpeechRequest{"house", "en", "", false}));
    EXPECT_EQ(ui.speech()[1].dialogOnScreen, VOKABELDIALOG::name.text);
    // stopsBefore is the number of stops at the time house was requested, so a higher total means
    // that speech was stopped after it.
    EXPECT_GT(ui.speechStops(), ui.speech()[1].stopsBefore); // the next record ended it
    EXPECT_TRUE(ui.sounds().empty());
}

// The missing synthesizer is noticed at the first press, not on opening, so the menu item is not
// yet greyed in the opened snapshot. From then on the button stays greyed, on the next record too.
TEST_F(EditorTest, WithoutSynthesizerPlayingIsToldOnceAndGreyed) {
    ui.removeSynthesizer();
    writeLesson("L.vwd", {vocabulary("Haus", "house"), vocabulary("Baum", "tree")});
    edit("L.vwd")
        .press(VOKABELDIALOG::playSound)
        .run([](ui::Dialog& d) { EXPECT_FALSE(d.isEnabled(VOKABELDIALOG::playSound)); })
        .press(VOKABELDIALOG::next)
        .run([](ui::Dialog& d) { EXPECT_FALSE(d.isEnabled(VOKABELDIALOG::playSound)); })
        .press(VOKABELDIALOG::endButton);
    ui.answer("Aussprache", Reply::Ok);
    runHub();
    EXPECT_EQ(ui.captions(), std::vector<std::string>{"Aussprache"});
    EXPECT_EQ(editor().closed.menuGreyed, std::set<ui::ControlId>{EINGABEMENUE::playSound});
    EXPECT_TRUE(editor().opened.menuGreyed.empty());
}

} // namespace
} // namespace vox::test

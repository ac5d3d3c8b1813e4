// The editor's edge cases: blanks around a selection, gaps that are none, gap 9999,
// link numbers, the DOS import, file names refused, saving that fails.
#include "editor_fixture.h"
#include "layout/gapedit/GAPEDIT.h"
#include "layout/gapedit/HAUPTMENUE.h"
#include "layout/gapedit/VERBUND.h"

#include <gmock/gmock.h>

using namespace vox::layout::gapedit;

namespace vox::gapedit {
namespace {

using ::testing::ElementsAre;

// Every case gets its own harness, so no file or gap number carries over. A selection is trimmed
// before it becomes a gap: a trailing blank stays in the text behind the marker without a sound,
// while a leading blank is dropped with one beep each. For "Ein  Haus." the range 3 to 9 holds "
// Haus", so both blanks go and two beeps sound. Three blanks alone give an empty solution and stay
// in the text behind the marker.
TEST(SetGap, BlanksAroundTheSelectionAndSelectedMarkers) {
    struct Case {
        std::string name, text;
        int from, to;
        std::string expected;
        std::optional<std::string> solution; // the record of gap 1, none when refused
        int beeps;
    } cases[] = {
        {"a double-clicked word with its blank", "Das Haus steht.", 4, 9,
         "Das " + marker(1) + " steht.", "Haus", 0},
        {"two leading blanks", "Ein  Haus.", 3, 9, "Ein" + marker(1) + ".", "Haus", 2},
        {"blanks only", "a   b", 1, 4, "a" + marker(1) + "   b", "", 0},
        {"a marker", "Ein " + marker(5) + " da", 4, 31, "Ein " + marker(5) + " da", std::nullopt,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorHarness h;
        h.dir.write("KAP.VWL", c.text);
        h.select(c.from, c.to);
        // Keys, selections and answers are only queued here; run() starts the editor and plays
        // them in this order. So every expectation on files or messages has to come after run().
        h.ui.key("Alt+N");
        // The text still counts as modified after Alt+N has saved it, so leaving asks once more.
        // The refused case changes nothing and therefore must not be asked.
        if (c.solution) h.ui.answer("Datei speichern", ui::Reply::No);
        h.run(h.dir.file("KAP.VWL"));
        // The question at the end is answered with No, so these contents can only come from the
        // save that Alt+N does itself.
        EXPECT_EQ(h.dir.read("KAP.VWL"), c.expected);
        EXPECT_EQ(h.text(), c.expected);
        EXPECT_EQ(h.ui.beeps(), c.beeps);
        if (c.solution) {
            EXPECT_EQ(h.dir.read("KAP.vld"), recordBytes(1, 0, *c.solution));
            EXPECT_THAT(h.ui.captions(), ElementsAre("Datei speichern"));
        } else {
            EXPECT_FALSE(h.dir.exists("KAP.vld"));
            EXPECT_THAT(h.ui.captions(), ElementsAre("Lücke setzen"));
            // The refused selection is given up too: the range 4 to 31 collapses to the start of
            // the text.
            EXPECT_EQ(h.selection(), (ui::TextRange{0, 0}));
        }
    }
}

// Gap records go into a file beside the text, named after it, so setting a gap needs a named text.
// The command is refused with a message and leaves the word in place; it does not open a file
// dialog to get a name.
TEST_F(GapEditTest, ATextNeverSavedGetsNoGap) {
    ui.inWindow().type(GAPEDIT::clozeText, "Haus");
    select(0, 4);
    ui.key("Alt+N"); // no Save as follows
    ui.answer("Datei speichern", ui::Reply::No);
    run();
    EXPECT_EQ(text(), "Haus");
    EXPECT_THAT(ui.captions(), ElementsAre("Lücken setzen", "Datei speichern"));
    EXPECT_TRUE(ui.fileRequests().empty());
}

TEST_F(GapEditTest, AfterGap9999EverySetGapIsRefused) {
    dir.write("KAP.VWL", "Eins Zwei Drei");
    // The text holds no marker, so the next number comes from the records alone: the highest is
    // 9998, which leaves 9999 as the last one to give out.
    dir.write("KAP.vld", recordBytes(9998, 0, "x"));
    selectWord("Eins");
    ui.key("Alt+N");
    // The word is looked up when the step is played, not when it is queued. By then the marker has
    // replaced "Eins" and moved "Zwei" further back.
    selectWord("Zwei");
    ui.key("Alt+N");
    // The toolbar button must run into the same limit as the key, hence the second refusal among
    // the captions.
    ui.inWindow().press(GAPEDIT::toolSetGap);
    ui.answer("Datei speichern", ui::Reply::No);
    run(dir.file("KAP.VWL"));
    EXPECT_EQ(dir.read("KAP.VWL"), marker(9999) + " Zwei Drei");
    // Pins the marker's fixed form: an @, twenty underscores, a #, four digits and an @, 27
    // characters in all. Four digits are also why 9999 is the highest number. Ranges such as 4 to
    // 31 or 0 to 27 in these tests rely on this length.
    EXPECT_EQ(marker(9999), "@____________________#9999@");
    // The first message belongs to the gap that still succeeded with number 9999; the two after it
    // are the refusals.
    EXPECT_THAT(ui.captions(), ElementsAre("Lücken erstellen", "Lücke markieren", "Lücke markieren",
                                           "Datei speichern"));
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Warning);
    EXPECT_TRUE(ui.messages()[0].beep);
    EXPECT_EQ(dir.read("KAP.vld"), recordBytes(9998, 0, "x") + recordBytes(9999, 0, "Eins"));
}

// Here the limit is reached before the first command, by a record read from disk. The word stays
// as it is and the text counts as unmodified, so no question about saving follows and none is
// answered.
TEST_F(GapEditTest, GapContentsThatReachedTheLastNumberLeaveNoneToHandOut) {
    dir.write("KAP.VWL", "Eins");
    dir.write("KAP.vld", recordBytes(9999, 0, "x"));
    select(0, 4);
    ui.key("Alt+N");
    run(dir.file("KAP.VWL"));
    EXPECT_EQ(text(), "Eins");
    EXPECT_THAT(ui.captions(), ElementsAre("Lücke markieren"));
}

TEST_F(GapEditTest, GapCommandsOnWhatIsNoGapSayHowToMarkOne) {
    dir.write("KAP.VWL", "Ein Haus " + marker(3) + ".");
    dir.write("KAP.vld", recordBytes(0, 0, "")); // gap 3 has no record left
    // All three commands need a marker as the selection. On an ordinary word each gives the same
    // hint, so three keys make three messages.
    for (const char* key : {"Alt+E", "Alt+W", "Alt+V"}) {
        selectWord("Haus");
        ui.key(key);
    }
    // A marker whose record is missing is a different case from no marker: the command accepts the
    // selection, finds no solution to restore and stays silent.
    selectWord(marker(3));
    ui.key("Alt+E"); // nothing to put back: nothing happens
    run(dir.file("KAP.VWL"));
    EXPECT_THAT(ui.captions(),
                ElementsAre("Lücke markieren", "Lücke markieren", "Lücke markieren"));
    EXPECT_EQ(text(), "Ein Haus " + marker(3) + ".");
    // "Ein Haus " has 9 characters and a marker 27, so the untouched selection runs from 9 to 36.
    EXPECT_EQ(selection(), (ui::TextRange{9, 36}));
    // Gap number 0 marks a deleted record. It was the only one in the file, so dropping it leaves
    // an empty file, not a missing one.
    EXPECT_EQ(dir.read("KAP.vld"), "") << "the deleted record goes at the end";
}

// A double click anywhere on a marker takes the marker alone, so the gap commands
// find their gap whatever stands behind it.
TEST_F(GapEditTest, ADoubleClickedMarkerIsAGapWhateverFollowsIt) {
    // Punctuation, a bracket, a quotation mark, a line break and the end of the text: each could
    // be taken along by a word selection and would then spoil the match with a marker.
    const std::vector<std::string> behind = {".", ",", "!", "?", ")", "\"", "\r\n", ""};
    std::string text = "Hund";
    std::string records;
    for (std::size_t i = 0; i < behind.size(); ++i) {
        // Markers count from 1 and the loop from 0, so the eight endings belong to gaps 1 to 8.
        text += " " + marker(static_cast<int>(i) + 1) + behind[i];
        records += recordBytes(static_cast<int>(i) + 1, 0, "Hund");
    }
    dir.write("KAP.VWL", text);
    dir.write("KAP.vld", records);
    for (std::size_t i = 0; i < behind.size(); ++i) {
        const int at = static_cast<int>(text.find(marker(static_cast<int>(i) + 1)));
        // Ten characters into the marker lies within its underscores, away from both @ signs, so
        // the selection has to grow in both directions.
        ui.inWindow().doubleClickText(GAPEDIT::clozeText, at + 10);
        ui.key("Alt+V");
        // The link dialog opens only if the gap was recognised. Cancelling it leaves the records
        // alone, so the rounds do not affect each other.
        ui.dialog(VERBUND::name).press(VERBUND::cancel);
    }
    run(dir.file("KAP.VWL"));
    // The caption is only fetched when the check fails, that is when there is at least one
    // message; on an empty list front() would not be allowed.
    EXPECT_TRUE(ui.messages().empty()) << ui.captions().front();
    EXPECT_EQ(ui.layouts().size(), behind.size());
    const int last = static_cast<int>(text.find(marker(8)));
    // The last marker ends the text, and the selection still covers exactly its 27 characters.
    EXPECT_EQ(selection(), (ui::TextRange{last, last + 27}));
}

// The input is cut to three characters first and must then be a whole number in full: "1234"
// becomes 123, but "12a" is refused outright and not read as 12. Zero and negative numbers are
// accepted.
TEST(SetLinkNumber, TakesAtMostThreeCharactersOfAWholeNumber) {
    struct Case {
        const char* name;
        std::string typed;
        int link; // 4: unchanged
        bool refused;
    } cases[] = {{"letter behind digits", "12a", 4, true},
                 {"four digits cut to three", "1234", 123, false},
                 {"nothing typed", "", 4, true},
                 {"negative number", "-5", -5, false},
                 {"zero", "0", 0, false},
                 {"no number", "x", 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorHarness h;
        h.dir.write("KAP.VWL", "Ein " + marker(1) + " und " + marker(2) + ".");
        // Gap 1 has two records with gap 2 between them, all with link 4. A new number must reach
        // both records of gap 1 and spare gap 2, so a search by the old link or a stop at the
        // first hit would show.
        h.dir.write("KAP.vld", recordBytes(1, 4, "Hund") + recordBytes(2, 4, "Katze") +
                                   recordBytes(1, 4, "Dackel"));
        h.selectWord(marker(1));
        h.ui.key("Alt+V");
        h.ui.dialog(VERBUND::name).type(VERBUND::linkNumber, c.typed).press(VERBUND::ok);
        h.run(h.dir.file("KAP.VWL"));
        EXPECT_EQ(h.ui.dialogs().at(0).opened.text(VERBUND::linkNumber), "4");
        // A refused number closes the dialog through OK all the same; the refusal shows only in
        // the message and the unchanged records.
        EXPECT_EQ(h.ui.dialogs().at(0).result, ui::okButton);
        // The link is a signed 16-bit number with the low byte first, so -5 stands in the file as
        // FB FF.
        EXPECT_EQ(h.dir.read("KAP.vld"), recordBytes(1, c.link, "Hund") +
                                             recordBytes(2, 4, "Katze") +
                                             recordBytes(1, c.link, "Dackel"));
        EXPECT_EQ(h.ui.captions(), c.refused ? std::vector<std::string>{"Lösungen speichern"}
                                             : std::vector<std::string>{});
    }
}

// Help must not end the dialog, since the same script goes on typing and cancelling in it. The 9
// typed before Cancel must not reach the record, which keeps link 4.
TEST_F(GapEditTest, TheLinkDialogsHelpStaysAndCancelChangesNothing) {
    dir.write("KAP.VWL", marker(1));
    dir.write("KAP.vld", recordBytes(1, 4, "Hund"));
    select(0, 27);
    ui.key("Alt+V");
    ui.dialog(VERBUND::name)
        .press(VERBUND::help)
        .type(VERBUND::linkNumber, "9")
        .press(VERBUND::cancel);
    run(dir.file("KAP.VWL"));
    EXPECT_THAT(ui.helpRequests(), ElementsAre("Verbundlücken definieren"));
    EXPECT_EQ(dir.read("KAP.vld"), recordBytes(1, 4, "Hund"));
}

TEST_F(GapEditTest, ADosTextIsImportedWithoutANameAndItsGapsStartAtOne) {
    dir.write("KAP.VWL", "Alt");
    // With this record the open text would go on at gap 7. The import has to forget that, or its
    // first gap would not be number 1.
    dir.write("KAP.vld", recordBytes(6, 0, "x"));
    // The bytes 81 and E1 are ü and ß in the DOS character set. The literal is split because a hex
    // escape takes in every hex digit that follows, and the "e" would become part of it.
    dir.write("ALT.VTX", "Gr\x81\xE1"
                         "e\r\naus DOS");
    ui.key("F3").chooseFile(dir.file("ALT.VTX"));
    ui.inMainWindow([](ui::MainWindow& w) { w.selectText(GAPEDIT::clozeText, 0, 5); });
    ui.key("Alt+N"); // no name yet
    // The import left the text without a name, so F2 asks for one; only then can the second Alt+N
    // succeed.
    ui.key("F2").chooseFile(dir.file("NEU.VWL"));
    ui.inMainWindow([](ui::MainWindow& w) { w.selectText(GAPEDIT::clozeText, 0, 5); });
    ui.key("Alt+N");
    ui.answer("Datei speichern", ui::Reply::No);
    run(dir.file("KAP.VWL"));
    EXPECT_THAT(ui.captions(),
                ElementsAre("DOS-Konvertierung", "Lücken setzen", "Datei speichern"));
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Information);
    EXPECT_FALSE(ui.messages()[0].beep);
    // Five characters, "Grüße", became gap 1. The line break and the rest of the text survive the
    // conversion and the save.
    EXPECT_EQ(dir.read("NEU.VWL"), marker(1) + "\r\naus DOS");
    EXPECT_EQ(dir.read("NEU.vld"), recordBytes(1, 0, "Grüße"));
    // The import only reads the DOS file; its bytes stay as they were.
    EXPECT_EQ(dir.read("ALT.VTX"), "Gr\x81\xE1"
                                   "e\r\naus DOS");
    EXPECT_EQ(ui.fileRequests().at(0).filters.size(), 2u) << "both formats to open";
    EXPECT_EQ(ui.fileRequests().at(1).filters.size(), 1u) << "only Windows to save";
}

TEST_F(GapEditTest, OpenRefusesOtherExtensionsAndFilesItCannotRead) {
    dir.write("KAP.VWL", "Alt");
    dir.write("x.txt", "Neu");
    // Writing a file below it makes KAPUTT.VWL a directory. Its extension passes the first check,
    // so the failure comes from reading.
    dir.write("KAPUTT.VWL/drin", ""); // a directory: cannot be read
    ui.key("F3").chooseFile(dir.file("x.txt"));
    ui.key("F3").chooseFile(dir.file("KAPUTT.VWL"));
    // A cancelled choice is no error and adds no message.
    ui.key("F3").cancelFile();
    run(dir.file("KAP.VWL"));
    EXPECT_THAT(ui.captions(), ElementsAre("Dateiwahl", "Datei laden"));
    // After a failed or cancelled opening the old text and its name must both still be there, or a
    // later save would hit the wrong file.
    EXPECT_EQ(text(), "Alt");
    EXPECT_EQ(ui.windowTitle(), "Vokari-Editor - [" + dir.file("KAP.VWL") + "]");
}

TEST_F(GapEditTest, SavingKeepsTheModifiedFlagSoNewAsksAgain) {
    ui.inWindow().type(GAPEDIT::clozeText, "Text");
    ui.key("F2").chooseFile(dir.file("NEU.VWL"));
    // Typing replaces the whole field, so the text is now "Text 2", not both pieces together.
    ui.inWindow().type(GAPEDIT::clozeText, "Text 2");
    ui.menu(HAUPTMENUE::newText);
    // The text has a name by now, so Yes saves to NEU.VWL without asking for a file.
    ui.answer("Datei speichern", ui::Reply::Yes);
    ui.inWindow().type(GAPEDIT::clozeText, "Text 3");
    ui.menu(HAUPTMENUE::newText);
    ui.answer("Datei speichern", ui::Reply::No);
    run();
    EXPECT_EQ(dir.read("NEU.VWL"), "Text 2");
    // New empties the text and takes its name away, so "Text 3" never reached NEU.VWL. The empty
    // text is unmodified: two questions for two New commands, none on leaving.
    EXPECT_EQ(text(), "");
    EXPECT_EQ(ui.windowTitle(), "Vokari-Editor");
    EXPECT_THAT(ui.captions(), ElementsAre("Datei speichern", "Datei speichern"));
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Question);
}

// Choosing an existing file is refused by the editor itself, with a message. The text stays
// unnamed and the file keeps its contents.
TEST_F(GapEditTest, SaveAsNeverReplacesAFile) {
    dir.write("DA.VWL", "alt");
    ui.inWindow().type(GAPEDIT::clozeText, "neu");
    ui.key("F2").chooseFile(dir.file("DA.VWL"));
    ui.answer("Datei speichern", ui::Reply::No);
    run();
    EXPECT_THAT(ui.captions(), ElementsAre("Neue Lektion anlegen", "Datei speichern"));
    EXPECT_EQ(dir.read("DA.VWL"), "alt");
    EXPECT_EQ(ui.windowTitle(), "Vokari-Editor");
    // The file dialog's own question about overwriting is off: a Yes there would promise a
    // replacement that the editor then refuses.
    EXPECT_FALSE(ui.fileRequests().at(0).overwritePrompt);
}

TEST_F(GapEditTest, AFailedSaveKeepsTheTextAndOffersToTryAgain) {
    ui.inWindow().type(GAPEDIT::clozeText, "Text");
    // The directory does not exist, so writing fails each time it is tried.
    ui.key("F2").chooseFile(dir.file("fehlt/NEU.VWL"));
    // Yes makes a second attempt, which fails the same way and asks again; No gives up.
    ui.answer("Problem", ui::Reply::Yes).answer("Problem", ui::Reply::No);
    select(0, 4);
    ui.key("Alt+N"); // still without a name
    ui.answer("Datei speichern", ui::Reply::No);
    run();
    EXPECT_THAT(ui.captions(),
                ElementsAre("Problem", "Problem", "Lücken setzen", "Datei speichern"));
    EXPECT_TRUE(ui.messages()[0].beep);
    EXPECT_EQ(text(), "Text");
    // The name is taken over only after a successful save. Otherwise the title would show a file
    // that does not exist, and Alt+N would no longer be refused.
    EXPECT_EQ(ui.windowTitle(), "Vokari-Editor");
    EXPECT_FALSE(dir.exists("fehlt"));
}

} // namespace
} // namespace vox::gapedit

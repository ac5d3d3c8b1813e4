// Find and replace in modeless dialogs beside the editor.
#include "editor_fixture.h"
#include "layout/gapedit/ERSETZEN.h"
#include "layout/gapedit/GAPEDIT.h"
#include "layout/gapedit/HAUPTMENUE.h"
#include "layout/gapedit/SUCHEN.h"

#include <gmock/gmock.h>

using namespace vox::layout::gapedit;

namespace vox::gapedit {
namespace {

using ::testing::ElementsAre;

// The search starts at the end of the selection, here 4. It passes "hund" at 6 because of its
// small letter and selects the "Hund" from 15 to 19. The next search starts at 19 and does not
// wrap around to the one at 0, so it reports that nothing was found.
TEST_F(GapEditTest, FindGoesOnBehindTheSelectionCaseSensitively) {
    ui.inWindow().type(GAPEDIT::clozeText, "Hund, hund und Hund");
    select(0, 4); // toolbar buttons come alive; opening the dialog greys them
    ui.menu(HAUPTMENUE::find);
    ui.inMainWindow([](ui::MainWindow& w) { EXPECT_FALSE(w.isEnabled(GAPEDIT::toolCut)); });
    ui.inModeless(SUCHEN::name).type(SUCHEN::searchField, "Hund").press(SUCHEN::findNext);
    ui.inMainWindow([](ui::MainWindow& w) {
        // Checked between the steps, since the selection is also where the next search begins.
        EXPECT_EQ(w.selection(GAPEDIT::clozeText), (ui::TextRange{15, 19}));
    });
    ui.inModeless(SUCHEN::name).press(SUCHEN::findNext); // no third one
    // Find and replace share one place for an open dialog: while one is open, either command only
    // activates it. That is why the dialog is still addressed as the find dialog afterwards.
    ui.menu(HAUPTMENUE::replace);                        // only brings the open dialog to the front
    ui.inModeless(SUCHEN::name).press(SUCHEN::cancel);
    ui.menu(HAUPTMENUE::find); // opens again, with the text kept
    ui.inModeless(SUCHEN::name).press(SUCHEN::cancel);
    ui.answer("Datei speichern", ui::Reply::No);
    run();
    EXPECT_THAT(ui.captions(), ElementsAre("Suchen...", "Datei speichern"));
    EXPECT_EQ(ui.messages()[0].text, "Text nicht gefunden");
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Information);
    EXPECT_FALSE(ui.messages()[0].beep);
    // One activation and two opened dialogs in all: the replace command did not create a third.
    EXPECT_EQ(ui.modelessActivations(), 1);
    // Stops the test here if the count is wrong, since the checks below index into the list.
    ASSERT_EQ(ui.modelessDialogs().size(), 2u);
    EXPECT_FALSE(ui.modelessDialogs()[0].opened.enabled(SUCHEN::findNext))
        << "nothing to search for yet";
    EXPECT_EQ(ui.modelessDialogs()[1].opened.text(SUCHEN::searchField), "Hund");
    EXPECT_TRUE(ui.modelessDialogs()[1].opened.enabled(SUCHEN::findNext));
}

// Replace finds and replaces in one step and leaves the new text selected, so the user sees what
// changed and the next command starts from there.
TEST_F(GapEditTest, ReplaceSelectsWhatItPutInAndReplaceAllEnds) {
    ui.inWindow().type(GAPEDIT::clozeText, "a b a");
    // Puts the cursor at the start; a search beginning behind the text would find nothing.
    select(0, 0);
    ui.menu(HAUPTMENUE::replace);
    ui.inModeless(ERSETZEN::name)
        .type(ERSETZEN::searchField, "a")
        .type(ERSETZEN::replaceField, "xa")
        .press(ERSETZEN::replace);
    ui.inMainWindow([](ui::MainWindow& w) {
        EXPECT_EQ(w.text(GAPEDIT::clozeText), "xa b a");
        // The first "a" became "xa", so the selection is 0 to 2, the length of the replacement and
        // not of the searched text.
        EXPECT_EQ(w.selection(GAPEDIT::clozeText), (ui::TextRange{0, 2}));
    });
    // From the start of the selection on; a replacement holding the searched text
    // does not make it endless.
    ui.inModeless(ERSETZEN::name).press(ERSETZEN::replaceAll);
    // The replace text from before stays in its field; only the searched text changes, to one that
    // does not occur. Neither command may alter the text now.
    ui.inModeless(ERSETZEN::name)
        .type(ERSETZEN::searchField, "q")
        .press(ERSETZEN::replaceAll)
        .press(ERSETZEN::replace)
        .press(ERSETZEN::cancel);
    ui.answer("Datei speichern", ui::Reply::No);
    run();
    // Replace all starts at 0 in "xa b a". The "a" at 1 becomes "xa" and the search goes on behind
    // it, which gives "xxa b a" and then "xxa b xa". Searching the inserted text again would never
    // end.
    EXPECT_EQ(text(), "xxa b xa");
    // Replace all reports its end even without a hit; a single replace without a hit says that the
    // text was not found.
    EXPECT_THAT(ui.captions(), ElementsAre("Alles ersetzen...", "Alles ersetzen...", "Ersetzen...",
                                           "Datei speichern"));
    EXPECT_EQ(ui.messages()[0].text, "Alle Einträge ersetzt");
    EXPECT_EQ(ui.messages()[2].text, "Text nicht gefunden");
}

// Forty characters are typed into each field and 29 are kept. The second dialog shows what the
// editor remembered from the first, and Cancel does not discard it. The cloze text is never
// touched, so leaving asks nothing.
TEST_F(GapEditTest, TheFieldsTakeAtMost29Characters) {
    ui.menu(HAUPTMENUE::replace);
    ui.inModeless(ERSETZEN::name)
        .type(ERSETZEN::searchField, std::string(40, 's'))
        .type(ERSETZEN::replaceField, std::string(40, 'r'))
        .press(ERSETZEN::cancel);
    ui.menu(HAUPTMENUE::replace);
    ui.inModeless(ERSETZEN::name).press(ERSETZEN::cancel);
    run();
    ASSERT_EQ(ui.modelessDialogs().size(), 2u);
    EXPECT_EQ(ui.modelessDialogs()[1].opened.text(ERSETZEN::searchField), std::string(29, 's'));
    EXPECT_EQ(ui.modelessDialogs()[1].opened.text(ERSETZEN::replaceField), std::string(29, 'r'));
}

} // namespace
} // namespace vox::gapedit

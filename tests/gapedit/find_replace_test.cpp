// Find and replace in modeless dialogs beside the editor.
#include "editor_fixture.h"

#include <gmock/gmock.h>

namespace vox::gapedit {
namespace {

using ::testing::ElementsAre;

TEST_F(GapEditTest, FindGoesOnBehindTheSelectionCaseSensitively) {
    ui.inWindow().type(editControl, "Hund, hund und Hund");
    select(0, 4); // toolbar buttons come alive; opening the dialog greys them
    ui.menu(FindCommand);
    ui.inMainWindow([](ui::MainWindow& w) { EXPECT_FALSE(w.isEnabled(ToolCut)); });
    ui.inModeless("SUCHEN").type(101, "Hund").press(1);
    ui.inMainWindow([](ui::MainWindow& w) {
        EXPECT_EQ(w.selection(editControl), (ui::TextRange{15, 19}));
    });
    ui.inModeless("SUCHEN").press(1); // no third one
    ui.menu(ReplaceCommand);          // only brings the open dialog to the front
    ui.inModeless("SUCHEN").press(2);
    ui.menu(FindCommand); // opens again, with the text kept
    ui.inModeless("SUCHEN").press(2);
    ui.answer("Datei speichern", ui::Reply::No);
    run();
    EXPECT_THAT(ui.captions(), ElementsAre("Suchen...", "Datei speichern"));
    EXPECT_EQ(ui.messages()[0].text, "Text nicht gefunden");
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Information);
    EXPECT_FALSE(ui.messages()[0].beep);
    EXPECT_EQ(ui.modelessActivations(), 1);
    ASSERT_EQ(ui.modelessDialogs().size(), 2u);
    EXPECT_FALSE(ui.modelessDialogs()[0].opened.enabled(1)) << "nothing to search for yet";
    EXPECT_EQ(ui.modelessDialogs()[1].opened.text(101), "Hund");
    EXPECT_TRUE(ui.modelessDialogs()[1].opened.enabled(1));
}

TEST_F(GapEditTest, ReplaceSelectsWhatItPutInAndReplaceAllEnds) {
    ui.inWindow().type(editControl, "a b a");
    select(0, 0);
    ui.menu(ReplaceCommand);
    ui.inModeless("ERSETZEN").type(101, "a").type(102, "xa").press(103);
    ui.inMainWindow([](ui::MainWindow& w) {
        EXPECT_EQ(w.text(editControl), "xa b a");
        EXPECT_EQ(w.selection(editControl), (ui::TextRange{0, 2}));
    });
    // From the start of the selection on; a replacement holding the searched text
    // does not make it endless.
    ui.inModeless("ERSETZEN").press(104);
    ui.inModeless("ERSETZEN").type(101, "q").press(104).press(103).press(2);
    ui.answer("Datei speichern", ui::Reply::No);
    run();
    EXPECT_EQ(text(), "xxa b xa");
    EXPECT_THAT(ui.captions(), ElementsAre("Alles ersetzen...", "Alles ersetzen...", "Ersetzen...",
                                           "Datei speichern"));
    EXPECT_EQ(ui.messages()[0].text, "Alle Einträge ersetzt");
    EXPECT_EQ(ui.messages()[2].text, "Text nicht gefunden");
}

TEST_F(GapEditTest, TheFieldsTakeAtMost29Characters) {
    ui.menu(ReplaceCommand);
    ui.inModeless("ERSETZEN")
        .type(101, std::string(40, 's'))
        .type(102, std::string(40, 'r'))
        .press(2);
    ui.menu(ReplaceCommand);
    ui.inModeless("ERSETZEN").press(2);
    run();
    ASSERT_EQ(ui.modelessDialogs().size(), 2u);
    EXPECT_EQ(ui.modelessDialogs()[1].opened.text(101), std::string(29, 's'));
    EXPECT_EQ(ui.modelessDialogs()[1].opened.text(102), std::string(29, 'r'));
}

} // namespace
} // namespace vox::gapedit

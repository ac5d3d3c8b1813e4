// The services of the scripted backend outside dialogs: messages and their answers,
// file and font dialogs, programs, and the leftovers check.
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/INFOBOX.h"
#include "platform/messages.h"
#include "support/scripted_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace vox::test {
namespace {

using namespace vox::layout::voxlern;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::Reply;

// Turns a ScriptError into its text so that tests can compare it. Other exceptions pass through
// and fail the test, and the fixed text at the end shows up when nothing was thrown.
std::string failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ScriptError& e) {
        return e.what();
    }
    return "(no ScriptError)";
}

TEST(ScriptedMessages, QuestionsTakeTheirAnswersInOrder) {
    ScriptedUi ui;
    // Answers are bound to a caption and are taken in the order queued, so the questions must come
    // as "Lektion speichern" and then "Beenden".
    ui.answer("Lektion speichern", Reply::Yes).answer("Beenden", Reply::No);
    ui::showError(ui, "Lektion speichern", "Fehler beim Schreiben.");
    EXPECT_TRUE(ui::askYesNo(ui, "Lektion speichern", "Änderungen speichern?"));
    // The last argument asks for the sound with the question, which the beep flag of the third
    // message confirms.
    EXPECT_FALSE(ui::askYesNo(ui, "Beenden", "Wirklich beenden?", true));
    ui.beep();

    ASSERT_EQ(ui.messages().size(), 3u);
    // The error of the same caption left the Yes for the question.
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Error);
    EXPECT_TRUE(ui.messages()[0].beep);
    EXPECT_EQ(ui.messages()[0].reply, Reply::Ok);
    EXPECT_EQ(ui.messages()[1].text, "Änderungen speichern?");
    EXPECT_EQ(ui.messages()[1].reply, Reply::Yes);
    EXPECT_EQ(ui.messages()[2].icon, ui::Icon::Question);
    EXPECT_TRUE(ui.messages()[2].beep);
    // Two of the messages carry a beep flag, yet the count is 1: only the direct call of beep()
    // adds to it.
    EXPECT_EQ(ui.beeps(), 1);
}

TEST(ScriptedMessages, OtherMessagesTakeAnOkAnswerOnlyWithTheirCaption) {
    ScriptedUi ui;
    ui.answer("Unbekannte Antwort", Reply::Ok);
    // The caption differs from the queued one, so this message is answered without touching the
    // queue, and the answer is still unused afterwards.
    ui::showInfo(ui, "Hinweis", "Nichts gefunden.");
    EXPECT_EQ(ui.unused().size(), 1u);
    // Now the caption matches and the queued Ok is used up, although a plain message would have
    // done without it.
    ui::showWarning(ui, "Unbekannte Antwort", "Leider falsch.");
    EXPECT_TRUE(ui.unused().empty());
    EXPECT_EQ(ui.messages().at(1).icon, ui::Icon::Warning);
}

TEST(ScriptedMessages, UnansweredQuestionsFail) {
    ScriptedUi ui;
    // With an empty queue the error names caption and text. The ö is expected as the two bytes C3
    // B6, so the error text is UTF-8.
    EXPECT_EQ(failureOf([&] { ui::askYesNo(ui, "Löschen", "Datei löschen?"); }),
              "unanswered question L\xC3\xB6schen: Datei l\xC3\xB6schen?");
    ui.answer("Speichern", Reply::Yes);
    // The queue is not searched for a fitting caption: the answer at its front belongs to another
    // question, so this fails and the error names the caption that was due.
    EXPECT_THAT(failureOf([&] { ui::askYesNo(ui, "Beenden", "Beenden?"); }),
                HasSubstr("(the next answer is for Speichern)"));
    // A second object is needed because the answer for "Speichern" still stands first in the queue
    // of the other one.
    ScriptedUi ok;
    // An Ok is a valid answer for messages, but a yes/no question rejects it even when the caption
    // fits.
    ok.answer("Beenden", Reply::Ok);
    EXPECT_THAT(failureOf([&] { ui::askYesNo(ok, "Beenden", "Beenden?"); }),
                HasSubstr("needs Yes or No"));
}

TEST(ScriptedFiles, FileAndFontDialogsTakeTheQueuedChoices) {
    ScriptedUi ui;
    // Three dialogs are foreseen: the first gets the path, the second is cancelled, the third
    // fails. A fourth has nothing left to take.
    ui.chooseFile("C:\\LÜBUNG.VWD").cancelFile().failFile();
    ui::FileRequest save;
    save.open = false;
    save.defaultExtension = "vwd";
    save.filters = {{"Lektionen", "*.vwd"}};
    ui::FileChoice first = ui.chooseFile(ui::FileRequest{});
    EXPECT_EQ(first.status, ui::FileChoice::Status::Chosen);
    EXPECT_EQ(first.path, "C:\\LÜBUNG.VWD");
    EXPECT_EQ(ui.chooseFile(save).status, ui::FileChoice::Status::Cancelled);
    EXPECT_EQ(ui.chooseFile(save).status, ui::FileChoice::Status::Failed);
    // Cancelled and failed dialogs are recorded with their full request too, so index 1 below is
    // the cancelled save dialog.
    ASSERT_EQ(ui.fileRequests().size(), 3u);
    EXPECT_EQ(ui.fileRequests()[1].defaultExtension, "vwd");
    EXPECT_EQ(ui.fileRequests()[1].filters.at(0).patterns, "*.vwd");
    // All three outcomes are used up by now. The word "save" in the error comes from the request's
    // open = false.
    EXPECT_EQ(failureOf([&] { ui.chooseFile(save); }), "unexpected save file dialog");

    ui::FontChoice arial{"Arial", 12, 700, true, false, false};
    ui.chooseFont(arial).cancelFont();
    EXPECT_EQ(ui.chooseFont({}, 8, 24)->face, "Arial");
    // A cancelled font dialog gives an empty optional, not the font passed in as the current one.
    EXPECT_FALSE(ui.chooseFont(arial, 8, 24).has_value());
    // The request at index 1 belongs to the cancelled dialog and keeps the font it was opened
    // with, here 12 points within the limits 8 to 24.
    EXPECT_EQ(ui.fontRequests().at(1).current.pointSize, 12);
    EXPECT_EQ(ui.fontRequests().at(1).maxPoints, 24);
    EXPECT_EQ(failureOf([&] { ui.chooseFont(arial, 8, 24); }), "unexpected font dialog");
}

TEST(ScriptedPrograms, StartsInstancesAndCloseRequests) {
    ScriptedUi ui;
    EXPECT_TRUE(ui.startProgram("/opt/vox/gapedit", {"@leer@", "/home/a/"}));
    // Affects the starts that follow. The entry of the earlier start keeps started = true, and the
    // refused start is recorded as well.
    ui.failProgramStarts();
    EXPECT_FALSE(ui.startProgram("/opt/vox/gapquiz", {}));
    ASSERT_EQ(ui.startedPrograms().size(), 2u);
    EXPECT_THAT(ui.startedPrograms()[0].arguments, ElementsAre("@leer@", "/home/a/"));
    EXPECT_TRUE(ui.startedPrograms()[0].started);
    EXPECT_FALSE(ui.startedPrograms()[1].started);

    // Plays another process holding this name: claiming it is refused, and the refused claim
    // doesn't count as ours.
    ui.setRunning("GapEdit");
    EXPECT_FALSE(ui.claimInstance("GapEdit"));
    EXPECT_FALSE(ui.claimed("GapEdit"));
    EXPECT_TRUE(ui.claimInstance("VoxLern"));
    EXPECT_TRUE(ui.claimed("VoxLern"));
    EXPECT_FALSE(ui.requestClose("VoxLern")); // our own instance is no other one
    EXPECT_TRUE(ui.requestClose("GapEdit"));
    EXPECT_FALSE(ui.requestClose("GapEdit")); // it closed on the first request
    // The list holds each request in order, including the two that returned false.
    EXPECT_THAT(ui.closeRequests(), ElementsAre("VoxLern", "GapEdit", "GapEdit"));

    ui.missingLibrary("balken");
    EXPECT_FALSE(ui.loadControlLibrary("balken"));
    EXPECT_TRUE(ui.loadControlLibrary("hook"));
    // The log shows attempts, not successes: "balken" is in it although its load was refused.
    EXPECT_THAT(ui.loadedLibraries(), ElementsAre("balken", "hook"));

    ui.setSpecialKeys({"ä", "ß"});
    EXPECT_THAT(ui.specialKeys(), ElementsAre("ä", "ß"));
    ui.playSound("richtig.wav", true);
    ui.showHelpIndex();
    ui.showHelp("Abfrage");
    ui.closeHelp();
    EXPECT_EQ(ui.sounds().at(0).path, "richtig.wav");
    EXPECT_TRUE(ui.sounds().at(0).wait);
    EXPECT_THAT(ui.helpRequests(), ElementsAre("", "Abfrage"));
    EXPECT_EQ(ui.helpCloses(), 1);
}

TEST(ScriptedLeftovers, AScriptNotUsedUpFailsTheTest) {
    // The block belongs to the macro's statement because the leftovers are reported when ui is
    // destroyed, and that has to happen while the macro is catching failures. It expects exactly
    // one non-fatal failure containing the text, with one line for each unused step.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUi ui;
            ui.dialog(INFOBOX::name).press(INFOBOX::ok);
            ui.answer("Beenden", ui::Reply::Yes)
                .chooseFile("a.vwd")
                .menu(HAUPTMENUE::newVocabularyLesson);
        },
        "the script was not used up:\n  dialog INFOBOX\n  answer to \"Beenden\"\n  file a.vwd\n"
        "  menu command " +
            std::to_string(number(HAUPTMENUE::newVocabularyLesson)));
    {
        ScriptedUi ui;
        // The answer is never taken. Without allowUnused the end of this block would report it and
        // fail the test.
        ui.answer("Beenden", ui::Reply::Yes).allowUnused();
    }
    {
        // A test already ended by a ScriptError gets no second failure.
        ScriptedUi ui;
        // A queued font outcome doesn't serve a file dialog, so the next call throws and this step
        // stays unused, which is the state the block is about.
        ui.cancelFont();
        EXPECT_THROW(ui.chooseFile(ui::FileRequest{}), ScriptError);
    }
}

} // namespace
} // namespace vox::test

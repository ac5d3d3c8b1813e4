// The sound button without a sound file: the record's side spoken in its language,
// a recorded file still played, and a machine that cannot speak.
#include "layout/common/BILANZDIALOG.h"
#include "layout/voxlern/ABFRAGEENDE.h"
#include "layout/voxlern/ABFRAGERICHTUNG.h"
#include "layout/voxlern/LOESUNGSDIALOG.h"
#include "layout/voxlern/VOKABELABFRAGE.h"
#include "voxlern/quiz/quiz_fixture.h"

#include <string>
#include <string_view>

namespace vox::test {
using namespace vox::layout::common;
using namespace vox::layout::voxlern;

namespace {

using ui::Reply;
using ui::SpeechOutcome;
using ui::SpeechRequest;

// Runs whole quizzes in which the sound button is pressed and compares the speech requests
// recorded by the test interface. The helpers only queue steps: startQuiz() comes first, then the
// answers, then endQuiz(), and nothing happens until runHub(). Some tests run the hub twice; the
// records of both runs add up, so the second run's dialog is the one with index 1.
class QuizSpeechTest : public QuizTest {
protected:
    // A quiz of L1.vwd in the given direction up to its first record.
    void startQuiz(ui::ControlId direction = ABFRAGERICHTUNG::firstToSecond) {
        quizLesson("L1.vwd");
        ui.dialog(ABFRAGERICHTUNG::name).check(direction).press(ABFRAGERICHTUNG::ok);
    }
    // Covers the balance only. A test that leaves a record not known must queue ABFRAGEENDE after
    // it.
    void endQuiz() { ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok); }
    // The record heard, then answered.
    void hearAndAnswer(std::string_view answer) {
        ui.dialog(VOKABELABFRAGE::name)
            .press(VOKABELABFRAGE::sound)
            .type(VOKABELABFRAGE::answer, std::string(answer))
            .press(VOKABELABFRAGE::checkAnswer);
    }
    // Keeps just the request of each record, so that whole lists can be compared. Attempts that
    // failed are recorded too; their outcome has to be read from ui.speech().
    std::vector<SpeechRequest> spoken() const {
        std::vector<SpeechRequest> requests;
        for (const SpeechRecord& s : ui.speech())
            requests.push_back(s.request);
        return requests;
    }
};

TEST_F(QuizSpeechTest, TheButtonSpeaksTheQuestionThenTheSolutionAndStopsWithTheRecord) {
    writeConfig(quizConfig());
    // The empty first solution is passed over, and of the two that remain only "house" is spoken.
    writeLesson("L1.vwd", {vocabularyRecord("Haus", {"", "house", "home"}),
                           vocabularyRecord("Baum", {"tree"})});
    startQuiz();
    ui.dialog(VOKABELABFRAGE::name)
        .press(VOKABELABFRAGE::sound)
        .press(VOKABELABFRAGE::solution)
        .type(VOKABELABFRAGE::answer, "tree")
        .press(VOKABELABFRAGE::checkAnswer);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::sound).press(LOESUNGSDIALOG::ok);
    endQuiz();
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::cancel);
    runHub();

    // A request consists of the text, the language, the voice and whether to speak slowly. An
    // empty voice and false are what come without a settings file.
    EXPECT_EQ(spoken(),
              (std::vector<SpeechRequest>{{"Haus", "de", "", false}, {"house", "en", "", false}}));
    EXPECT_EQ(ui.speech()[0].dialogOnScreen, VOKABELABFRAGE::name.text);
    EXPECT_EQ(ui.speech()[1].dialogOnScreen, LOESUNGSDIALOG::name.text);
    // Each speech is stopped later: by the solution dialog's end, the next record.
    EXPECT_GT(ui.speechStops(), ui.speech()[1].stopsBefore);
    EXPECT_TRUE(ui.sounds().empty());
    const DialogRecord& quiz = opened(VOKABELABFRAGE::name);
    EXPECT_TRUE(quiz.opened.visible(VOKABELABFRAGE::sound));
    EXPECT_TRUE(quiz.opened.enabled(VOKABELABFRAGE::sound));
}

TEST_F(QuizSpeechTest, ExchangedSidesSpeakTheOtherLanguageAndARecordedFileWins) {
    writeConfig(quizConfig());
    // The record names the file in capitals, and it is still found under its lower-case name.
    dir.write("haus.wav", "RIFF");
    writeLesson("L1.vwd", {vocabularyRecord("Haus", {"house"}, "HAUS.WAV"),
                           vocabularyRecord("Baum", {"tree"}, "fehlt.wav")});
    // In this direction the second side is the question, so the button speaks "tree" in English
    // where the file is missing.
    startQuiz(ABFRAGERICHTUNG::secondToFirst);
    ui.dialog(VOKABELABFRAGE::name)
        .press(VOKABELABFRAGE::sound) // the recorded file
        .type(VOKABELABFRAGE::answer, "Haus")
        .press(VOKABELABFRAGE::checkAnswer)
        .press(VOKABELABFRAGE::sound) // its file is missing: spoken
        .type(VOKABELABFRAGE::answer, "Baum")
        .press(VOKABELABFRAGE::checkAnswer);
    endQuiz();
    runHub();

    ASSERT_EQ(ui.sounds().size(), 1u);
    EXPECT_EQ(ui.sounds()[0].path, dir.file("haus.wav"));
    EXPECT_EQ(spoken(), (std::vector<SpeechRequest>{{"tree", "en", "", false}}));
    // A missing sound file is replaced by speech without any message.
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(QuizSpeechTest, SettingsGiveSpeedAndVoiceAndOffHidesTheButtonWithoutAFile) {
    writeConfig(quizConfig());
    // The slow tempo becomes the true at the end of the request below, and the voice set for "en"
    // becomes its third part.
    dir.write("Aussprache.CFG", "aussprache=an\r\ntempo=langsam\r\nstimme.en=en-us\r\n");
    writeLesson("L1.vwd", {vocabularyRecord("Haus", {"house"})});
    startQuiz(ABFRAGERICHTUNG::secondToFirst);
    hearAndAnswer("Haus");
    endQuiz();
    runHub();
    EXPECT_EQ(spoken(), (std::vector<SpeechRequest>{{"house", "en", "en-us", true}}));

    // The changed settings take effect in the second run, so they are not kept from the first.
    dir.write("Aussprache.CFG", "aussprache=aus\r\n"); // found whatever its case
    startQuiz();
    ui.dialog(VOKABELABFRAGE::name)
        .type(VOKABELABFRAGE::answer, "house")
        .press(VOKABELABFRAGE::checkAnswer);
    endQuiz();
    runHub();
    EXPECT_FALSE(opened(VOKABELABFRAGE::name, 1).opened.visible(VOKABELABFRAGE::sound));
    // The one request left is that of the first run; the second added none.
    EXPECT_EQ(ui.speech().size(), 1u);
}

TEST_F(QuizSpeechTest, OwnLanguageSpeaksOnlyWhenTheSynthesizerKnowsItsName) {
    Configuration c = quizConfig();
    c.ownLanguageName1 = "Deutsch";
    c.ownLanguageName2 = "Russisch";
    writeConfig(c);
    LessonRecord known = vocabularyRecord("Haus", {"dom"});
    // Language 7 takes its name from the configuration, the first name for side 1 and the second
    // for side 2. This record's second side is therefore "Russisch" and is spoken as "ru".
    known.language2 = 7;
    LessonRecord unknown = vocabularyRecord("Baum", {"tree"});
    unknown.language1 = 7;
    writeLesson("L1.vwd", {known});
    startQuiz(ABFRAGERICHTUNG::secondToFirst);
    hearAndAnswer("Haus");
    endQuiz();
    runHub();
    EXPECT_EQ(spoken(), (std::vector<SpeechRequest>{{"dom", "ru", "", false}}));

    // Only the first name changes, since the next record uses language 7 on its first side, and
    // that is the side asked.
    c.ownLanguageName1 = "Klingonisch";
    writeConfig(c);
    writeLesson("L1.vwd", {unknown});
    startQuiz();
    ui.dialog(VOKABELABFRAGE::name)
        .type(VOKABELABFRAGE::answer, "tree")
        .press(VOKABELABFRAGE::checkAnswer);
    endQuiz();
    runHub();
    const DialogSnapshot& greyed = opened(VOKABELABFRAGE::name, 1).opened;
    // A language that can't be spoken greys the button but leaves it visible, whereas switching
    // speech off hides it.
    EXPECT_TRUE(greyed.visible(VOKABELABFRAGE::sound));
    EXPECT_FALSE(greyed.enabled(VOKABELABFRAGE::sound));
    EXPECT_EQ(ui.speech().size(), 1u);
}

TEST_F(QuizSpeechTest, WithoutSynthesizerOneMessageAndTheButtonStaysGreyed) {
    writeConfig(quizConfig());
    ui.removeSynthesizer();
    writeLesson("L1.vwd",
                {vocabularyRecord("Haus", {"house"}), vocabularyRecord("Baum", {"tree"})});
    startQuiz();
    // The button is pressed for the first record only. That one failure must be enough to grey it
    // for the second as well.
    ui.dialog(VOKABELABFRAGE::name)
        .press(VOKABELABFRAGE::sound)
        .type(VOKABELABFRAGE::answer, "house")
        .press(VOKABELABFRAGE::checkAnswer)
        .type(VOKABELABFRAGE::answer, "tree")
        .press(VOKABELABFRAGE::checkAnswer);
    ui.answer("Aussprache", Reply::Ok);
    endQuiz();
    runHub();

    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Error);
    EXPECT_NE(ui.messages()[0].text.find("nicht installiert"), std::string::npos);
    ASSERT_EQ(ui.speech().size(), 1u);
    // The failed attempt is recorded with its outcome, and its single entry shows that no second
    // one was made.
    EXPECT_EQ(ui.speech()[0].outcome, SpeechOutcome::NoSynthesizer);
    // Greyed at once, and for the next record too.
    EXPECT_FALSE(opened(VOKABELABFRAGE::name).closed.enabled(VOKABELABFRAGE::sound));
}

TEST_F(QuizSpeechTest, AMissingVoiceGreysOnlyItsLanguage) {
    writeConfig(quizConfig());
    // English gets an empty list of voices, while German is left as it was.
    ui.installVoices("en", {});
    writeLesson("L1.vwd", {vocabularyRecord("Haus", {"house"})});
    startQuiz();
    ui.dialog(VOKABELABFRAGE::name).press(VOKABELABFRAGE::solution);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::sound).press(LOESUNGSDIALOG::ok);
    ui.answer("Aussprache", Reply::Ok);
    endQuiz();
    // Repeating the errors shows the same record again in the same run, which proves that the
    // greyed state outlasts the dialog in which speech failed.
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::repeatErrors);
    ui.dialog(VOKABELABFRAGE::name).press(VOKABELABFRAGE::sound).press(VOKABELABFRAGE::solution);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::ok);
    endQuiz();
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::cancel);
    runHub();

    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].text.find("\"Englisch\""), std::string::npos);
    EXPECT_FALSE(opened(LOESUNGSDIALOG::name).closed.enabled(LOESUNGSDIALOG::sound));
    // The second solution dialog is greyed from its opening, before anything is pressed in it.
    EXPECT_FALSE(opened(LOESUNGSDIALOG::name, 1).opened.enabled(LOESUNGSDIALOG::sound));
    // German still speaks.
    EXPECT_EQ(spoken().back(), (SpeechRequest{"Haus", "de", "", false}));
}

TEST_F(QuizSpeechTest, AShortTextSpeaksItsSentenceInTheDefaultLanguages) {
    Configuration c = quizConfig();
    // Languages 8 and 9 of the record do not say what to speak, so side 1 takes the first default,
    // German, and side 2 the second, French.
    c.defaultLanguage1 = 1;
    c.defaultLanguage2 = 3;
    writeConfig(c);
    LessonRecord r;
    r.question = "Übersetzen Sie.";
    r.side1[0] = "Guten Tag";
    r.side2[0] = "Bonjour";
    r.language1 = 8;
    r.language2 = 9;
    writeLesson("L1.vwd", {r});
    // Calls quizLesson() directly because a short text opens without the direction dialog that
    // startQuiz() would queue.
    quizLesson("L1.vwd");
    ui.dialog(VOKABELABFRAGE::name).press(VOKABELABFRAGE::sound).press(VOKABELABFRAGE::solution);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::sound).press(LOESUNGSDIALOG::ok);
    endQuiz();
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::cancel);
    runHub();
    // The sentence itself is spoken and not the instruction stored in the question.
    EXPECT_EQ(spoken(), (std::vector<SpeechRequest>{{"Guten Tag", "de", "", false},
                                                    {"Bonjour", "fr", "", false}}));
}

} // namespace
} // namespace vox::test

// The speech synthesizer rendered to samples (no sound device needed), its absence,
// and speaking beside the event loop.
#include "layout/voxlern/EINGABEMENUE.h"
#include "layout/voxlern/VOKABELABFRAGE.h"
#include "layout/voxlern/VOKABELDIALOG.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/speech.h"
#include "platform/qt/speech_engine.h"
#include "qt_test_support.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace vox::qt {
namespace {

double seconds(const Pcm& pcm) {
    return static_cast<double>(pcm.samples.size()) / pcm.sampleRate;
}

double rms(const Pcm& pcm) {
    double sum = 0;
    for (std::int16_t s : pcm.samples)
        sum += static_cast<double>(s) * s;
    return pcm.samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(pcm.samples.size()));
}

const std::function<bool()> never = [] { return false; };

std::optional<Pcm> render(SpeechEngine& engine, const std::string& language,
                          const std::string& text, bool slow = false) {
    if (!engine.select(language, "", slow)) return std::nullopt;
    return engine.synthesize(text, never);
}

TEST(SpeechEngine, WordsBecomeAudibleSpeechOfAPlausibleLength) {
    SpeechEngine engine;
    ASSERT_TRUE(engine.load());
    struct Case {
        const char* language;
        const char* word;
    };
    for (const Case& c : {Case{"de", "Haus"}, Case{"en", "house"}, Case{"fr", "la maison"},
                          Case{"es", "la casa"}, Case{"it", "la casa"}, Case{"la", "domus"}}) {
        const auto pcm = render(engine, c.language, c.word);
        ASSERT_TRUE(pcm) << c.language;
        EXPECT_GE(pcm->sampleRate, 8000) << c.language;
        EXPECT_GT(seconds(*pcm), 0.2) << c.language;
        EXPECT_LT(seconds(*pcm), 2.5) << c.language;
        EXPECT_GT(rms(*pcm), 500) << c.language << ": silence";
    }
}

TEST(SpeechEngine, SlowSpeechTakesLongerAndUmlautsAreSpoken) {
    SpeechEngine engine;
    ASSERT_TRUE(engine.load());
    const std::string sentence = "Ich gehe heute in die Schule.";
    const auto normal = render(engine, "de", sentence);
    const auto slow = render(engine, "de", sentence, true);
    ASSERT_TRUE(normal && slow);
    EXPECT_GT(seconds(*slow), seconds(*normal) * 1.2);
    // "Übermäßig" in UTF-8: a word, not three separate letters dropped.
    const auto umlauts = render(engine, "de",
                                "\xC3\x9C"
                                "berm\xC3\xA4\xC3\x9Fig");
    ASSERT_TRUE(umlauts);
    EXPECT_GT(seconds(*umlauts), 0.4);
}

TEST(SpeechEngine, VoicesPerLanguageAndUnknownLanguages) {
    SpeechEngine engine;
    ASSERT_TRUE(engine.load());
    const auto english = engine.voices("en");
    ASSERT_GT(english.size(), 1u);
    EXPECT_NE(english.front().description.find("(en"), std::string::npos);
    EXPECT_FALSE(engine.voices("de").empty());
    EXPECT_TRUE(engine.voices("e").empty()); // a prefix of a tag is no language
    EXPECT_TRUE(engine.voices("xx").empty());
    EXPECT_FALSE(engine.select("xx", "", false));
    EXPECT_FALSE(engine.select("", "", false));
    // Another installed voice is taken; one that has gone falls back to the language's.
    EXPECT_TRUE(engine.select("en", english.back().name, false));
    EXPECT_TRUE(engine.select("en", "Verschwunden", false));
    EXPECT_TRUE(engine.synthesize("house", never));
}

TEST(SpeechEngine, ACancelledSynthesisGivesNothing) {
    SpeechEngine engine;
    ASSERT_TRUE(engine.load());
    ASSERT_TRUE(engine.select("de", "", false));
    EXPECT_FALSE(engine.synthesize("Ein langer Satz, der abgebrochen wird.", [] { return true; }));
    EXPECT_FALSE(engine.synthesize("", never));
}

// The synthesizer keeps its data per process once it has loaded it: the machine without
// its data is a fresh process (the test program run again for this test alone).
TEST(SpeechEngineDeathTest, WithoutLibraryOrDataNothingIsSpokenAndNothingEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto withoutSpeech = [](const std::string& library, const std::string& data) {
        SpeechEngine engine(library, data);
        const bool refused = !engine.load() && !engine.load() && engine.voices("de").empty() &&
                             !engine.select("de", "", false) && !engine.synthesize("Haus", never);
        std::exit(refused ? 0 : 1);
    };
    QTemporaryDir empty;
    EXPECT_EXIT(withoutSpeech("libkeine-sprachausgabe.so.1", ""), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(withoutSpeech("libespeak-ng.so.1", empty.path().toStdString()),
                testing::ExitedWithCode(0), "");
}

// Runs the event loop until `done` or the time has passed: long enough for a
// synthesis that should come, a while for one that should not.
template <typename Done> bool waitFor(Done done, int ms = 3000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(Speaking, RunsBesideTheEventLoopAndStopsWhenAsked) {
    QtUi ui("voxlern");
    // "Größe" in Windows-1252 as the programs pass it.
    EXPECT_EQ(ui.speak({"Gr\xF6\xDF"
                        "e",
                        "de", "", false}),
              ui::SpeechOutcome::Started);
    Speaker& speaker = ui.speaker();
    ASSERT_TRUE(waitFor([&] { return speaker.spokenCount() == 1; }));
    EXPECT_GT(seconds(speaker.lastSpoken()), 0.2);

    // Stopped at once: the synthesis under way is dropped, nothing more is played.
    EXPECT_EQ(ui.speak({"Ein ganzer Satz zum Anhalten.", "de", "", false}),
              ui::SpeechOutcome::Started);
    ui.stopSpeaking();
    EXPECT_FALSE(waitFor([&] { return speaker.spokenCount() == 2; }, 500));

    // The next request replaces the one before.
    ui.speak({"Erster Satz, der nie zu hören ist.", "de", "", false});
    EXPECT_EQ(ui.speak({"house", "en", "", true}), ui::SpeechOutcome::Started);
    ASSERT_TRUE(waitFor([&] { return speaker.spokenCount() == 2; }));
    EXPECT_FALSE(waitFor([&] { return speaker.spokenCount() == 3; }, 500));

    EXPECT_EQ(ui.speak({"Haus", "xx", "", false}), ui::SpeechOutcome::NoVoice);
    const auto voices = ui.speechVoices("en");
    ASSERT_TRUE(voices);
    EXPECT_GT(voices->size(), 1u);
}

// F9 presses the sound button wherever the focus is, but not while it is greyed, and
// the button keeps its Alt letter.
TEST(Speaking, F9PressesTheSoundButtonWhileItIsUsable) {
    namespace Q = layout::voxlern::VOKABELABFRAGE;
    struct Procedure final : ui::DialogProcedure {
        int presses = 0;
        bool command(ui::Dialog&, ui::ControlId id, ui::Notify) override {
            if (id == Q::sound) ++presses;
            return id == Q::sound;
        }
    } procedure;
    test::whenModal([&](QWidget* dialog) {
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        auto* answer = test::controlWidget<QLineEdit>(dialog, Q::answer);
        auto* sound = test::controlWidget<QPushButton>(dialog, Q::sound);
        answer->setFocus();
        QTest::keyClick(answer, Qt::Key_F9);
        EXPECT_EQ(procedure.presses, 1);
        QTest::keyClick(answer, Qt::Key_S, Qt::AltModifier); // clicks a moment later
        EXPECT_TRUE(QTest::qWaitFor([&] { return procedure.presses == 2; }, 1000));
        sound->setEnabled(false);
        QTest::keyClick(answer, Qt::Key_F9);
        QTest::qWait(300);
        EXPECT_EQ(procedure.presses, 2);
        test::controlWidget<QPushButton>(dialog, Q::cancel)->click();
    });
    QtUi ui("voxlern");
    EXPECT_EQ(ui.runDialog(Q::name, procedure), Q::cancel);
}

// The editor greys its sound command in the menu too, not only the button and F9.
TEST(Speaking, ADialogsMenuItemIsGreyedAndUsableAgain) {
    namespace E = layout::voxlern::EINGABEMENUE;
    struct Procedure final : ui::DialogProcedure {
        void init(ui::Dialog& d) override {
            d.setMenuEnabled(E::playSound, false);
            d.setMenuEnabled(E::assignSound, false);
            d.setMenuEnabled(E::assignSound, true);
        }
    } procedure;
    std::map<QString, bool> enabled;
    test::whenModal([&](QWidget* dialog) {
        for (QAction* action : dialog->findChild<QMenuBar*>()->findChildren<QAction*>())
            enabled[action->text()] = action->isEnabled();
        dialog->hide(); // the editor has no cancel button: hiding ends its run
    });
    QtUi ui("voxlern");
    ui.runDialog(layout::voxlern::VOKABELDIALOG::name, procedure);
    EXPECT_FALSE(enabled.at("Sounddatei abs&pielen/Wort aussprechen ( Alt-p, F9 )"));
    EXPECT_TRUE(enabled.at("Sounddatei zuor&dnen     (  Alt-d )"));
}

} // namespace
} // namespace vox::qt

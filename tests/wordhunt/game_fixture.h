#pragma once
// A program directory with voxlern.cfg, wordhunt.cnf and lessons, a scripted platform
// for the game, and random draws the test queues.

#include "core/configuration.h"
#include "core/lesson_file.h"
#include "layout/wordhunt/WORTRATEN.h"
#include "support/fixtures.h"
#include "support/records.h"
#include "support/scripted_ui.h"
#include "wordhunt/game.h"
#include "wordhunt/game_files.h"

#include <deque>
#include <gtest/gtest.h>

namespace vox::wordhunt {

// Draws in the order queued; 0 once the queue is empty. Counts every draw.
class QueuedRandom final : public GameRandom {
public:
    std::deque<int> draws;
    std::vector<int> ranges; // n of each draw
    int below(int n) override {
        ranges.push_back(n);
        if (draws.empty()) return 0;
        const int v = draws.front();
        draws.pop_front();
        EXPECT_LT(v, n) << "a queued draw outside its range";
        return v < n ? v : 0;
    }
};

inline LessonRecord vocabulary(std::string_view word1, std::string_view word2, int language1 = 1,
                               int language2 = 2) {
    LessonRecord r;
    r.question = "Bitte übersetzen Sie folgende Vokabel.";
    r.side1[0] = word1;
    r.side2[0] = word2;
    r.language1 = static_cast<std::uint8_t>(language1);
    r.language2 = static_cast<std::uint8_t>(language2);
    return r;
}

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        config.userName = "Anna Maria";
        config.soundOn = true;
        config.withHints = true;
        settings.gameDirectory = dir.path();
        settings.sounds = {"s1.wav", "s2.wav", "s3.wav", "s4.wav", "s5.wav"};
    }

    void writeLesson(std::string_view name, const std::vector<LessonRecord>& records) {
        dir.write(name, test::lessonBytes(records));
    }

    // Writes voxlern.cfg and wordhunt.cnf, then runs the program as the hub starts it.
    int play() {
        dir.write("voxlern.cfg", formatConfiguration(config));
        dir.write("wordhunt.cnf", formatGameSettings(settings));
        return playAsIs();
    }
    int playAsIs() { return runWordHunt(ui, clock, random, {dir.path(), "Anna Maria", "4711"}); }

    // The letter keys of a word's guesses (a..z).
    void keys(std::string_view letters) {
        for (char c : letters)
            ui.key(std::string("\"") + c + "\"");
    }
    // A step that checks the window's fields at that moment.
    void expectFields(std::string points, std::string round, std::string bar) {
        ui.inMainWindow([=](ui::MainWindow& w) {
            EXPECT_EQ(w.text(layout::wordhunt::WORTRATEN::points), points);
            EXPECT_EQ(w.text(layout::wordhunt::WORTRATEN::round), round);
            EXPECT_EQ(w.text(layout::wordhunt::WORTRATEN::attemptsBar), bar);
        });
    }
    // Sounds played, by their names.
    std::vector<std::string> soundNames() const {
        std::vector<std::string> out;
        for (const test::SoundRecord& s : ui.sounds())
            out.push_back(s.path.substr(s.path.find_last_of("/\\") + 1));
        return out;
    }

    test::TempDir dir;
    test::CurrentDirectory here{dir};
    test::ScriptedUi ui{"wordhunt"};
    test::FixedClock clock{LocalTime{2024, 3, 9, 14, 30, 0, 0}};
    QueuedRandom random;
    Configuration config;
    GameSettings settings;
};

} // namespace vox::wordhunt

#pragma once
// The word game: the player guesses words of the lessons of one directory letter by
// letter, with one budget of wrong letters per game, points, a translation bonus and
// a top-ten list.

#include "backdrop.h"
#include "core/clock.h"
#include "core/configuration.h"
#include "core/lesson.h"
#include "game_files.h"
#include "guess.h"
#include "platform/ui.h"
#include "shared/pronunciation.h"
#include "word_pick.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vox::wordhunt {

inline constexpr std::string_view gameTitle = "Worte raten  - Das Spiel zum Vokari";
inline constexpr std::string_view gameHelp = "Wortratespiel";

// What the game needs from the program around it.
struct GameEnvironment {
    ui::Ui& ui;
    const Clock& clock;
    GameRandom& random;
    Configuration config;         // voxlern.cfg of the program directory
    std::string programDirectory; // ends with the separator
    std::string playerName;
};

class Game final : public ui::WindowProcedure {
public:
    Game(GameEnvironment env, GameSettings settings);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Shows the window and plays until the player ends.
    int run();

    void created(ui::MainWindow& w) override;
    void command(ui::MainWindow& w, ui::ControlId id) override;
    void closeRequested(ui::MainWindow& w) override { QuitGame(w, true); }
    void paint(ui::MainWindow& w, ui::Painter& painter) override;

    const GameSettings& settings() const { return settings_; }

private:
    void StartWord(ui::MainWindow& w);
    void GuessLetter(ui::MainWindow& w, int letter);
    void RefreshField(ui::MainWindow& w);
    void WordFound(ui::MainWindow& w);
    void CheckTranslation(std::string_view answer);
    void RoundLost(ui::MainWindow& w);
    void EndGame(ui::MainWindow& w, bool won);
    void NewGame(ui::MainWindow& w);
    void QuitGame(ui::MainWindow& w, bool ask);
    void ChangeSettings(ui::MainWindow& w);
    void restoreLetterButtons(ui::MainWindow& w);
    void resetGame(ui::MainWindow& w);
    void sound(int which);
    // The round's word aloud, when the pronunciation is on.
    void sayWord();

    GameEnvironment env_;
    GameSettings settings_;
    std::unique_ptr<Lesson> lesson_; // scratch space of PickWord
    Backdrop backdrop_;

    int round_ = 0;
    Score score_;
    WordInPlay word_;
    PickedWord picked_;
    bool ended_ = false;
    Pronouncer speech_;
};

// The whole program: start-up checks, settings, the game directory, the window.
// `arguments` excludes the program name. Returns the exit code.
int runWordHunt(ui::Ui& ui, const Clock& clock, GameRandom& random,
                const std::vector<std::string>& arguments);

} // namespace vox::wordhunt

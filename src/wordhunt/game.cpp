/*
 * Drives the game from the events of one main window. Each letter command goes through the
 * guessing rules, and the result decides whether the field is refreshed, the next word starts or
 * the game ends. Points and wrong letters left in score_ carry over from word to word until
 * resetGame, while word_ and picked_ are replaced for each word. Dialogs run in the middle of
 * these steps, so code that goes on after them checks ended_ before it touches the window again.
 * Letter buttons must be restored before StartWord, because it replaces the record of tried
 * letters.
 */
#include "game.h"

#include "core/files.h"
#include "core/text.h"
#include "game_dialogs.h"
#include "layout/wordhunt/HUNTACC.h"
#include "layout/wordhunt/WORTRATEN.h"
#include "platform/messages.h"
#include "shared/companion_startup.h"
#include "shared/sound.h"

namespace vox::wordhunt {

using namespace vox::layout::wordhunt;

namespace {

// The values are positions in GameSettings::sounds counted from 1, so their order must match the
// order of that array.
enum Sound { LetterChosen = 1, WordGuessed, WordNotGuessed, WordTranslated, FirstPlace };

constexpr std::size_t languageNameLimit = 40;

// meanings holds two sides of five entries, so firstIndex must be 0 or 5. With 5 it joins entries
// 5 to 9 by four line breaks; an empty meaning leaves an empty line.
std::string meaningsLines(const std::array<std::string, 10>& meanings, int firstIndex) {
    std::string out;
    for (int k = 0; k < 5; ++k) {
        out += meanings[static_cast<std::size_t>(firstIndex) + static_cast<std::size_t>(k)];
        if (k < 4) out += "\n";
    }
    return out;
}

std::array<std::string, 5> fiveFrom(const std::array<std::string, 10>& meanings, int firstIndex) {
    std::array<std::string, 5> out;
    for (std::size_t k = 0; k < 5; ++k)
        out[k] = meanings[static_cast<std::size_t>(firstIndex) + k];
    return out;
}

} // namespace

// The parameters are moved from, so the body reads the members instead. env_ must stay declared
// before backdrop_ and speech_, which are built from env_.ui.
Game::Game(GameEnvironment env, GameSettings settings)
    : env_(std::move(env)), settings_(std::move(settings)), lesson_(std::make_unique<Lesson>()),
      backdrop_(env_.ui), speech_(env_.ui) {
    score_.attemptsLeft = settings_.attempts;
    speech_.settings = LoadPronunciation(env_.programDirectory);
}

Game::~Game() = default;

int Game::run() {
    return env_.ui.runMainWindow(
        {.windowClass = std::string(companionClass(Companion::WordHunt)),
         .title = std::string(gameTitle),
         .layout = std::string{WORTRATEN::name},
         .accelerators = std::string{HUNTACC::name},
         .icon = "wordhunt",
         .placement = ui::Rect{40, 80, windowArea.width, windowArea.height}},
        *this);
}

void Game::created(ui::MainWindow& w) {
    backdrop_.load();
    // The window is shown now: the first word starts as the first paint would start it.
    StartWord(w);
}

void Game::paint(ui::MainWindow&, ui::Painter& painter) {
    backdrop_.paint(painter);
}

// Turns the position counted from 1 into an index: FirstPlace is 5 and plays sounds[4].
void Game::sound(int which) {
    playEventSound(env_.ui, env_.config, settings_.sounds[static_cast<std::size_t>(which - 1)]);
}

void Game::command(ui::MainWindow& w, ui::ControlId id) {
    // A letter's button and its key give the same command: letter 1 is letterA.
    if (ui::inRange(id, WORTRATEN::letterA, choosableLetters)) {
        // Relies on the letter buttons having consecutive ids: the id two after letterA has
        // distance 2 and gives letter 3.
        GuessLetter(w, ui::distance(WORTRATEN::letterA, id) + 1);
    } else if (id == WORTRATEN::settings) {
        ChangeSettings(w);
    } else if (id == WORTRATEN::help || id == ui::helpButton) {
        env_.ui.showHelp(gameHelp);
    } else if (id == WORTRATEN::end) {
        QuitGame(w, true);
    }
}

// The field is emptied and repainted before the search, so the old word does not stay visible
// meanwhile. The round counts even when no word is found.
void Game::StartWord(ui::MainWindow& w) {
    speech_.stop();
    backdrop_.clearField();
    w.repaint();
    ++round_;
    std::string word;
    if (PickWord(env_.ui, *lesson_, settings_.language, env_.random, picked_)) {
        word = picked_.word;
    } else {
        ui::showError(env_.ui, "Ratewort suchen",
                      "Im aktuellen Verzeichnis befinden sich nicht genügend für das Ratespiel "
                      "geeignete Worte. Ändern Sie entweder die zu erratende Sprache oder das "
                      "Verzeichnis für die Ratewörter.");
        // RefreshField looks up both language names even after a failed pick, so they get a
        // definite code. The word stays empty and adds 0 points.
        picked_.wordLanguage = picked_.translationLanguage = 1;
    }
    word_ = startWord(word, score_);
    RefreshField(w);
}

// guessLetter has already updated word_ and score_ when the result is examined here. A repeated or
// invalid letter returns early, so no button is hidden and no sound is played for it.
void Game::GuessLetter(ui::MainWindow& w, int letter) {
    const Guess guess = guessLetter(word_, score_, letter);
    if (guess == Guess::AlreadyTried) return;
    // The hidden button matches the tried flag that guessLetter has just set; restoreLetterButtons
    // uses that flag to find it again.
    w.setVisible(ui::offset(WORTRATEN::letterA, letter - 1), false);
    sound(LetterChosen);
    switch (guess) {
    case Guess::RoundWon:
        WordFound(w);
        break;
    case Guess::RoundLost:
        RoundLost(w);
        break;
    case Guess::Hit:
    case Guess::Miss:
        RefreshField(w);
        env_.ui.announce(guessVerdict(guess, letter, word_, score_));
        break;
    case Guess::AlreadyTried: // left above: nothing to show
        break;
    }
}

// Writes places 1 up to the word's length and leaves the rest alone. After a word of 8 letters,
// one of 5 relies on clearField in StartWord to remove the letters at places 6 to 8.
void Game::RefreshField(ui::MainWindow& w) {
    for (std::size_t i = 0; i < word_.mask.size(); ++i)
        backdrop_.drawLetter(static_cast<int>(i) + 1, letterNumber(word_.mask[i]));
    w.repaint();
    w.setText(WORTRATEN::wordLanguage,
              cut(LanguageName(picked_.wordLanguage, true, env_.config), languageNameLimit));
    w.setText(
        WORTRATEN::translationLanguage,
        cut(LanguageName(picked_.translationLanguage, false, env_.config), languageNameLimit));
    w.setText(WORTRATEN::points, std::to_string(score_.points));
    w.setText(WORTRATEN::round,
              std::to_string(round_) + " von " + std::to_string(settings_.rounds));
    w.setText(WORTRATEN::attemptsBar,
              std::to_string(attemptsPercent(score_.attemptsLeft, settings_.attempts)));
    w.describePainting(describeField(word_, score_));
}

// Refreshing first shows the complete word behind the message and the translation question.
void Game::WordFound(ui::MainWindow& w) {
    RefreshField(w);
    sound(WordGuessed);
    sayWord();
    ui::showWarning(env_.ui, "Wort erraten",
                    "Klasse " + env_.playerName + ", Sie haben das gesuchte Wort gefunden !");
    // Entries 0 to 4 belong to side 0 and 5 to 9 to the other side. The dialog shows the meanings
    // on the word's own side, and CheckTranslation compares the answer with the opposite five.
    const int ownSide = picked_.wordSide == 0 ? 0 : 5;
    RunTranslationDialog(env_.ui, fiveFrom(picked_.meanings, ownSide),
                         [this](const std::string& answer) { CheckTranslation(answer); });
    // The game may have been ended while the message or the dialog was open; the window must not
    // be used then.
    if (ended_) return;
    // round_ already counts the word just found, so with 3 rounds the third found word ends the
    // game as won.
    if (round_ >= settings_.rounds) {
        EndGame(w, true);
        return;
    }
    // Must come before StartWord: the new word_ no longer knows which buttons were hidden.
    restoreLetterButtons(w);
    StartWord(w);
}

// Called from the translation dialog while it is still open. A wrong answer costs no points; it
// just shows the known meanings.
void Game::CheckTranslation(std::string_view answer) {
    const int otherSide = picked_.wordSide == 0 ? 5 : 0;
    if (translationMatches(answer, fiveFrom(picked_.meanings, otherSide))) {
        sound(WordTranslated);
        ui::showWarning(env_.ui, "Antwort richtig",
                        env_.playerName +
                            ", Sie übertreffen sich mal wieder selbst. Das Wort ist richtig "
                            "erraten und korrekt übersetzt. Klasse !!!   Das gibt satte 50 "
                            "Extra-Punkte !");
        // WordFound calls EndGame after the dialog has returned, so the bonus already counts for
        // the top-ten list. The points on the window change with the next RefreshField.
        score_.points += 50;
        return;
    }
    sound(WordNotGuessed);
    ui::showWarning(env_.ui, "Antwort falsch",
                    env_.playerName +
                        ", diese Antwort scheint nicht in Ordnung zu sein.\n "
                        "Bekannt sind: \n\n" +
                        meaningsLines(picked_.meanings, otherSide));
}

// Speaks the word as the lesson writes it, not matchWord with its accents folded.
void Game::sayWord() {
    if (!speech_.enabled()) return;
    const bool firstSide = picked_.wordSide == 0;
    speech_.say({word_.lessonWord, speechLanguage(picked_.wordLanguage, firstSide, env_.config)});
}

// A lost game passes false to EndGame and so skips the top-ten list, whatever the points are.
void Game::RoundLost(ui::MainWindow& w) {
    sound(WordNotGuessed);
    sayWord();
    ui::showWarning(env_.ui, "Runde verloren",
                    "Hoppla " + env_.playerName +
                        ", nach so vielen Versuchen sollten Sie das gesuchte Wörtchen aber "
                        "kennen...\n\nEs lautet: " +
                        word_.lessonWord);
    EndGame(w, false);
}

// Both outcomes end in the question about another game; only a won one reads and perhaps rewrites
// the top-ten list first.
void Game::EndGame(ui::MainWindow& w, bool won) {
    if (won) {
        // The name is given without a directory, so the list goes with the current directory,
        // which the settings dialog can change.
        const std::string file = existingName(topTenFileName);
        Result<std::string> data = readFile(file, topTenFileSize * 16);
        // A list that cannot be read is replaced by the default one, so a first game has ten
        // entries of 10 points to compete with.
        TopTen list = data ? parseTopTen(*data) : defaultTopTen();
        const int place =
            InsertTopTen(list, score_.points, env_.playerName, DateText(env_.clock.now()));
        if (place > 0) {
            // The list is shown before it is saved, so the player sees the place even when writing
            // fails.
            RunTopTenDialog(env_.ui, list, place, [this, place] {
                if (place == 1) sound(FirstPlace);
            });
            if (!writeFileAtomic(file, formatTopTen(list), env_.ui.files()))
                ui::showError(env_.ui, "Rangliste",
                              "Sorry, es ist ein Fehler beim Speichern der Rangliste aufgetreten, "
                              "Ihr Platz unter den 10 besten Spielern ist daher verloren. Bitte "
                              "prüfen Sie, ob auf den Datenträger geschrieben werden kann.");
        } else {
            ui::showInfo(env_.ui, "Rangliste",
                         "Sorry, aber Ihre Punktezahl reicht nicht für einen Platz unter den 10 "
                         "besten Spielern.");
        }
    }
    if (ended_) return;
    if (ui::askYesNo(env_.ui, "Noch ein Spiel",
                     "Was halten Sie von einer neuen Runde ? Sagen Sie zu ?"))
        NewGame(w);
    else
        QuitGame(w, false);
}

// round_ becomes 0 because StartWord raises it to 1. The attempts come from settings_, so values
// just chosen in the settings dialog take effect here.
void Game::resetGame(ui::MainWindow& w) {
    round_ = 0;
    score_.points = 0;
    score_.attemptsLeft = settings_.attempts;
    restoreLetterButtons(w);
}

void Game::NewGame(ui::MainWindow& w) {
    resetGame(w);
    StartWord(w);
}

// Shows just the buttons whose letters were tried and clears their flags, so a second call for the
// same word changes nothing.
void Game::restoreLetterButtons(ui::MainWindow& w) {
    for (int letter = 1; letter <= choosableLetters; ++letter) {
        bool& tried = word_.tried[static_cast<std::size_t>(letter)];
        if (!tried) continue;
        tried = false;
        w.setVisible(ui::offset(WORTRATEN::letterA, letter - 1), true);
    }
}

// The question appears only when the caller asks for it and hints are switched on; otherwise the
// game ends at once.
void Game::QuitGame(ui::MainWindow& w, bool ask) {
    if (ended_) return;
    if (ask && env_.config.withHints &&
        !ui::askYesNo(env_.ui, "Beenden", "Möchten Sie das Spiel wirklich schon\nbeenden ?", true))
        return;
    // Set before the window is destroyed, so that a further close request returns at once and
    // callers still running see that the game is over.
    ended_ = true;
    w.destroy();
}

void Game::ChangeSettings(ui::MainWindow& w) {
    if (env_.config.withHints &&
        !ui::askYesNo(env_.ui, "Einstellungen",
                      "Der Aufruf dieser Funktion beendet das laufende Spiel. Möchten Sie das ?"))
        return;
    // Cancelling skips the saving, but the game below still starts again, since the directory may
    // already have been changed in the dialog.
    if (RunSettingsDialog(env_.ui, settings_)) {
        const std::string file = fileInDirectory(env_.programDirectory, settingsFileName);
        // A file that cannot be written leaves the new settings for this run alone.
        if (!writeFileAtomic(file, formatGameSettings(settings_), env_.ui.files()))
            ui::showError(env_.ui, "Einstellungen",
                          "Sorry, die Einstellungen konnten nicht gespeichert werden, sie gelten "
                          "daher nur bis zum Ende des Spiels. Bitte prüfen Sie, ob auf den "
                          "Datenträger geschrieben werden kann.");
    }
    if (ended_) return;
    resetGame(w);
    StartWord(w);
}

} // namespace vox::wordhunt

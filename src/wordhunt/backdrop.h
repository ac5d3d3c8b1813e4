#pragma once
// The game window's background, kept as an off-screen picture: light grey with its
// six texts, the guessing field and the letters drawn on it. Painting copies it;
// the child windows lie on top.

#include "platform/ui.h"
#include "word_rules.h"

#include <array>
#include <optional>

namespace vox::wordhunt {

inline constexpr ui::Rect windowArea{0, 0, 560, 275};
inline constexpr ui::Rect guessingField{10, 40, 370, 80};
inline constexpr int letterTop = 65;
// The left edge of place 1..18 of the word.
constexpr int letterLeft(int place) {
    return 20 * place - 8;
}

class Backdrop {
public:
    explicit Backdrop(ui::Ui& ui) : ui_(ui) {}
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Loads the guessing field and the 47 letter pictures.
    void load();
    // The guessing field copied over the letters: an empty strip.
    void clearField() { letters_.fill(-1); }
    // The picture of letter `number` (0 = covered) at place 1..18.
    void drawLetter(int place, int number);
    void paint(ui::Painter& painter) const;

    // The picture number at each place, -1 where the field shows.
    const std::array<int, longestWord>& letters() const { return letters_; }

private:
    ui::Ui& ui_;
    std::optional<ui::Picture> field_;
    std::array<std::optional<ui::Picture>, alphabetLetters + 1> pictures_;
    std::array<int, longestWord> letters_{-1, -1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

} // namespace vox::wordhunt

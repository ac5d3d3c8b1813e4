/*
 * Keeps what the window shows behind its controls as picture numbers and draws it afresh on each
 * paint. load fetches the pictures once, drawLetter and clearField change just the numbers in
 * letters_, and paint turns them into pictures, so a change is visible only after a repaint. The
 * pictures go back through ui_ in the destructor, so the Ui must outlive this object.
 */
#include "backdrop.h"

namespace vox::wordhunt {
namespace {

constexpr ui::Color grey{192, 192, 192}, black{0, 0, 0};

struct Label {
    int x, y;
    std::string_view text;
};
constexpr Label labels[] = {{10, 10, "Zu erratendes Wort:"}, {10, 135, "Sprache:"},
                            {10, 165, "Übersetzt:"},         {10, 195, "Versuche:"},
                            {250, 135, "Punkte:"},           {250, 165, "Runde:"}};

std::string picturePath(std::string_view name) {
    return "bitmaps/" + std::string(name) + ".png";
}

} // namespace

Backdrop::~Backdrop() {
    if (field_) ui_.releasePicture(field_->handle);
    for (const auto& p : pictures_)
        if (p) ui_.releasePicture(p->handle);
}

void Backdrop::load() {
    field_ = ui_.loadResourcePicture(picturePath("RATEFELD"));
    for (int n = 0; n <= alphabetLetters; ++n)
        pictures_[static_cast<std::size_t>(n)] =
            ui_.loadResourcePicture(picturePath(letterPicture(n)));
}

// A number without a picture becomes 0, the covered picture, so paint can use what is stored as an
// index. Place 3 is stored in letters_[2] and drawn at x = 20 * 3 - 8 = 52.
void Backdrop::drawLetter(int place, int number) {
    if (place < 1 || place > static_cast<int>(longestWord)) return;
    letters_[static_cast<std::size_t>(place - 1)] =
        number >= 0 && number <= alphabetLetters ? number : 0;
}

void Backdrop::paint(ui::Painter& painter) const {
    painter.fillRect(painter.area(), grey);
    for (const Label& l : labels)
        painter.drawText(l.x, l.y, l.text, black);
    if (field_) painter.drawPicture(guessingField.x, guessingField.y, field_->handle);
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        if (letters_[i] < 0) continue;
        if (const auto& p = pictures_[static_cast<std::size_t>(letters_[i])])
            painter.drawPicture(letterLeft(static_cast<int>(i) + 1), letterTop, p->handle);
    }
}

} // namespace vox::wordhunt

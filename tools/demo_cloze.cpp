/*
 * Builds a sample gap text, the records with its solutions and a BMP picture as byte strings and
 * returns them with their file names. The text and the records are put together in one loop so
 * that both use the same gap numbers. The picture is computed pixel by pixel into a buffer whose
 * header is filled in first.
 */
#include "demo_cloze.h"

#include "core/cloze_text.h"
#include "core/gap_contents.h"

#include <cstdint>
#include <vector>

namespace demo {
namespace {

// Writes the lowest byte first, as BMP headers need, over bytes that must already exist: the file
// size 57654 becomes 36 E1 00 00.
void put(std::string& s, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A 160 × 120 picture of a dog's head: ears, face, eyes and nose on a meadow.
std::string dogPicture() {
    // BMP rows must be a multiple of four bytes long. 160 × 3 = 480 is one, so no padding is
    // written; another width may need it.
    constexpr int width = 160, height = 120, rowBytes = width * 3;
    std::string s(54 + rowBytes * height, '\0');
    s[0] = 'B';
    s[1] = 'M';
    put(s, 2, static_cast<std::uint32_t>(s.size()), 4);
    put(s, 10, 54, 4);
    put(s, 14, 40, 4);
    put(s, 18, width, 4);
    put(s, 22, height, 4);
    put(s, 26, 1, 2);
    put(s, 28, 24, 2);
    put(s, 34, rowBytes * height, 4);
    // The ellipse equation multiplied out by both squared radii, which avoids fractions; points on
    // the edge count as inside.
    auto inside = [](int x, int y, int cx, int cy, int rx, int ry) {
        const long dx = x - cx, dy = y - cy;
        return dx * dx * ry * ry + dy * dy * rx * rx <= static_cast<long>(rx) * rx * ry * ry;
    };
    for (int y = 0; y < height; ++y) { // y counts from the top
        for (int x = 0; x < width; ++x) {
            // Later shapes paint over earlier ones, so their order matters: the pixel (80, 78) is
            // face, then muzzle, and ends as nose.
            std::uint8_t r = 150, g = 210, b = 250; // sky
            if (y > 90) r = 90, g = 170, b = 70;    // meadow
            if (inside(x, y, 48, 50, 16, 30) || inside(x, y, 112, 50, 16, 30))
                r = 110, g = 70, b = 40;                                 // ears
            if (inside(x, y, 80, 62, 38, 40)) r = 190, g = 140, b = 90;  // face
            if (inside(x, y, 80, 84, 18, 12)) r = 230, g = 200, b = 160; // muzzle
            if (inside(x, y, 66, 54, 5, 6) || inside(x, y, 94, 54, 5, 6) ||
                inside(x, y, 80, 78, 7, 5))
                r = g = b = 20; // eyes and nose
            // A positive height in the header means that the bottom row is stored first, so y =
            // 119 begins at byte 54. Each pixel is stored as blue, green, red.
            const std::size_t at =
                54 + static_cast<std::size_t>((height - 1 - y) * rowBytes + x * 3);
            s[at] = static_cast<char>(b);
            s[at + 1] = static_cast<char>(g);
            s[at + 2] = static_cast<char>(r);
        }
    }
    return s;
}

} // namespace

SampleClozeText sampleClozeText() {
    struct Gap {
        const char* before;
        std::vector<const char*> solutions;
    };
    const std::vector<Gap> gaps = {
        {"Der Hund ist ein treues ", {"Haustier", "Tier"}},
        {". Er bellt, wenn jemand an die ", {"Tür", "Türe"}},
        {" kommt. Am liebsten frisst er ", {"Fleisch", "Wurst"}},
        {" und spielt mit seinem ", {"Ball"}},
    };
    SampleClozeText sample;
    sample.textFile = "Hund.vwl";
    sample.contentsFile = "Hund.vld";
    sample.pictureFile = "hund.bmp";
    sample.text = "Der Hund\r\n\r\n";
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const int gap = static_cast<int>(i + 1);
        sample.text += gaps[i].before + vox::GapMarker(gap);
        for (const char* solution : gaps[i].solutions)
            sample.contents += vox::formatGapRecord({static_cast<std::int16_t>(gap), 0, solution});
    }
    // The name in this sentence has to stay the same as pictureFile.
    sample.text += ".\r\n\r\nEin Bild dazu: hund.bmp (den Namen markieren und F5 drücken)\r\n";
    sample.picture = dogPicture();
    return sample;
}

} // namespace demo

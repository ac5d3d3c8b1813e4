#pragma once
// The game's own files: its settings (wordhunt.cnf, nine lines, CR LF, in the program
// directory) and its top-ten list (wordhunt.rng, ten records of 44 bytes, in the game
// directory).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vox::wordhunt {

inline constexpr std::string_view settingsFileName = "wordhunt.cnf";
inline constexpr std::string_view topTenFileName = "wordhunt.rng";

struct GameSettings {
    int rounds = 3;    // words per game; the dialog offers 3, 5 and 8
    int attempts = 12; // wrong letters per game; the dialog offers 12, 15 and 20
    int language = 1;  // 0 mixed, else a language code; the dialog offers 0..6
    std::string gameDirectory;
    // 1 letter chosen, 2 word found, 3 word not found, 4 word translated, 5 first place.
    std::array<std::string, 5> sounds;
};

inline constexpr std::size_t soundNameLimit = 50;

// The languages the settings dialog has a button for.
bool offeredLanguage(long n);

// The file's nine lines.
std::string formatGameSettings(const GameSettings& s);
// Replaces the values the data holds, also numbers the dialog does not offer; a value
// that is damaged or missing (no number, a number no byte holds, no rounds or attempts,
// an empty directory, a missing line) keeps its value.
void parseGameSettings(std::string_view data, GameSettings& s);

struct TopTenEntry {
    std::string name; // at most 30 characters
    std::string date; // DD.MM.YYYY
    std::int16_t points = 0;
    friend bool operator==(const TopTenEntry&, const TopTenEntry&) = default;
};
using TopTen = std::array<TopTenEntry, 10>;

inline constexpr std::size_t topTenRecordSize = 44;
inline constexpr std::size_t topTenFileSize = 10 * topTenRecordSize;

// Ten times "Mr. Unschlagbar", "01.01.1993", 10 points.
TopTen defaultTopTen();
// The list a file holds; data shorter than ten records gives the default list.
TopTen parseTopTen(std::string_view data);
std::string formatTopTen(const TopTen& list);
// Puts a score into the list, above every entry with the same points; the place
// 1..10, or 0 when the points are too few.
int InsertTopTen(TopTen& list, int points, std::string_view name, std::string_view date);

} // namespace vox::wordhunt

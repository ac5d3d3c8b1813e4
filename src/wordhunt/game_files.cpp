/*
 * Converts the settings and the top-ten list to and from the bytes of their files and ranks new
 * scores; reading and writing the files is left to the callers. Unusable data raises no error:
 * settings keep their values and a short list becomes the default one. Each format function must
 * keep to the order and limits its parse function expects.
 */
#include "game_files.h"

#include "core/binary_fields.h"
#include "core/text.h"

#include <algorithm>

namespace vox::wordhunt {
namespace {

constexpr std::size_t nameLimit = 30, dateLimit = 10;

// The file stores 16 bits, so 40000 points become 32767 instead of wrapping to a negative number.
std::int16_t clampPoints(int points) {
    return static_cast<std::int16_t>(std::clamp(points, -32768, 32767));
}

} // namespace

bool offeredLanguage(long n) {
    return n >= 0 && n <= 6;
}

std::string formatGameSettings(const GameSettings& s) {
    std::string out = std::to_string(s.rounds) + "\r\n" + std::to_string(s.attempts) + "\r\n" +
                      std::to_string(s.language) + "\r\n" + s.gameDirectory + "\r\n";
    for (const std::string& sound : s.sounds)
        out += sound + "\r\n";
    return out;
}

void parseGameSettings(std::string_view data, GameSettings& s) {
    LineReader reader(data);
    // The values are bytes; a game of no rounds or no attempts cannot be played.
    auto number = [&reader](int& value, long least) {
        // The line is used up even when its number is rejected, so the following lines still go to
        // the right fields.
        std::optional<std::string_view> line = reader.next();
        if (!line) return;
        std::optional<long> n = parseNumber(*line);
        if (n && *n >= least && *n <= 255) value = static_cast<int>(*n);
    };
    number(s.rounds, 1);
    number(s.attempts, 1);
    number(s.language, 0);
    if (std::optional<std::string_view> line = reader.next(); line && !line->empty())
        s.gameDirectory = std::string(*line);
    for (std::string& sound : s.sounds)
        if (std::optional<std::string> line = reader.next(soundNameLimit)) sound = *line;
}

TopTen defaultTopTen() {
    TopTen list;
    list.fill({"Mr. Unschlagbar", "01.01.1993", 10});
    return list;
}

TopTen parseTopTen(std::string_view data) {
    if (data.size() < topTenFileSize) return defaultTopTen();
    TopTen list;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string_view record = data.substr(i * topTenRecordSize, topTenRecordSize);
        list[i].name = readCounted(record, 0, nameLimit);
        // A name takes 1 + 30 bytes, so the date starts at 31; it takes 1 + 10, so the points
        // start at 42 and end the record at 44.
        list[i].date = readCounted(record, 31, dateLimit);
        list[i].points = readInt16(record, 42);
    }
    return list;
}

std::string formatTopTen(const TopTen& list) {
    std::string out;
    out.reserve(topTenFileSize);
    for (const TopTenEntry& e : list) {
        appendCounted(out, e.name, nameLimit);
        appendCounted(out, e.date, dateLimit);
        appendInt16(out, e.points);
    }
    return out;
}

// Expects the list in falling order of points. With 90, 50, 10 and lower entries, 50 points climb
// to place 2, above the equal score, and the last entry drops out.
int InsertTopTen(TopTen& list, int points, std::string_view name, std::string_view date) {
    if (points < list[9].points) return 0;
    std::size_t place = 10;
    while (place > 1 && list[place - 2].points <= points)
        --place;
    std::move_backward(list.begin() + static_cast<std::ptrdiff_t>(place - 1), list.end() - 1,
                       list.end());
    list[place - 1] = {std::string(name.substr(0, nameLimit)), std::string(date),
                       clampPoints(points)};
    return static_cast<int>(place);
}

} // namespace vox::wordhunt

// wordhunt.rng: read, write, read again: the same list; a new score lands where the
// points say and the file keeps its size.
// reader: src/wordhunt/game_files.cpp
// max_len: 1024
// (ten records of 44 bytes and the score behind them)
#include "fuzz_target.h"
#include "wordhunt/game_files.h"

VOX_FUZZ_TARGET(top_ten) {
    using namespace vox::wordhunt;
    TopTen first = parseTopTen(data);
    for (const TopTenEntry& e : first)
        VOX_FUZZ_CHECK(e.name.size() <= 30 && e.date.size() <= 10);
    const std::string written = formatTopTen(first);
    VOX_FUZZ_CHECK(written.size() == topTenFileSize);
    VOX_FUZZ_CHECK(parseTopTen(written) == first);
    // A score from the bytes behind the list, against the list as read.
    int points = 0;
    if (data.size() >= topTenFileSize + 2)
        points =
            static_cast<std::int16_t>(static_cast<unsigned char>(data[topTenFileSize]) |
                                      static_cast<unsigned char>(data[topTenFileSize + 1]) << 8);
    TopTen list = first;
    const int place = InsertTopTen(list, points, data.substr(0, 40), "18.12.2026");
    VOX_FUZZ_CHECK(place >= 0 && place <= 10);
    if (place == 0) {
        VOX_FUZZ_CHECK(list == first);
    } else {
        VOX_FUZZ_CHECK(list[place - 1].points == points && list[place - 1].name.size() <= 30);
        for (int i = place; i < 10; ++i)
            VOX_FUZZ_CHECK(list[i] == first[i - 1]);
    }
    VOX_FUZZ_CHECK(parseTopTen(formatTopTen(list)) == list);
}

// wordhunt.cnf: read over the defaults, write, read again: the same settings, each
// number a byte the game can play with.
// reader: src/wordhunt/game_files.cpp
// max_len: 4096
// (nine lines, the directory up to any path)
#include "fuzz_target.h"
#include "wordhunt/game_files.h"

VOX_FUZZ_TARGET(game_settings) {
    using namespace vox::wordhunt;
    GameSettings first;
    parseGameSettings(data, first);
    VOX_FUZZ_CHECK(first.rounds >= 1 && first.rounds <= 255);
    VOX_FUZZ_CHECK(first.attempts >= 1 && first.attempts <= 255);
    VOX_FUZZ_CHECK(first.language >= 0 && first.language <= 255);
    for (const std::string& sound : first.sounds)
        VOX_FUZZ_CHECK(sound.size() <= soundNameLimit);
    GameSettings second;
    second.gameDirectory = "elsewhere";
    parseGameSettings(formatGameSettings(first), second);
    VOX_FUZZ_CHECK(second.rounds == first.rounds && second.attempts == first.attempts &&
                   second.language == first.language);
    VOX_FUZZ_CHECK(second.gameDirectory ==
                   (first.gameDirectory.empty() ? "elsewhere" : first.gameDirectory));
    VOX_FUZZ_CHECK(second.sounds == first.sounds);
}

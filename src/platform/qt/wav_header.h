#pragma once
// The header of a WAV file, enough to know whether it can be played and how
// long it lasts (a wait for its end is bounded by that).

#include <cstdint>
#include <optional>
#include <span>

namespace vox::qt {

struct WavInfo {
    std::uint16_t format = 0; // 1 PCM, 3 float, 0xFFFE extensible
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint64_t dataBytes = 0; // as far as the file really holds them
    std::uint64_t durationMs() const { return byteRate ? dataBytes * 1000 / byteRate : 0; }
};

// `head` is the start of the file (the chunks up to "data" must lie in it),
// `fileSize` its full size. Empty when it is no playable WAV.
std::optional<WavInfo> parseWavHeader(std::span<const unsigned char> head, std::uint64_t fileSize);

} // namespace vox::qt

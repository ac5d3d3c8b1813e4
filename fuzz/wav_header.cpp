// WAV headers of the sounds the programs play: only playable formats pass, and a file
// that claims more data than it holds is cut to what it holds.
// reader: src/platform/qt/wav_header.cpp
#include "platform/qt/wav_header.h"

#include "fuzz_target.h"

#include <span>

VOX_FUZZ_TARGET(wav_header) {
    using namespace vox::qt;
    const std::span<const unsigned char> head(reinterpret_cast<const unsigned char*>(data.data()),
                                              data.size());
    // The whole file read, and a head of a longer file whose size the first bytes give.
    std::uint64_t longer = data.size();
    for (std::size_t i = 0; i < 4 && i < data.size(); ++i)
        longer += static_cast<std::uint64_t>(static_cast<unsigned char>(data[i])) << (8 * i);
    for (std::uint64_t fileSize : {std::uint64_t{data.size()}, longer}) {
        std::optional<WavInfo> info = parseWavHeader(head, fileSize);
        if (!info) continue;
        VOX_FUZZ_CHECK(info->dataBytes + 20 <= fileSize || info->dataBytes == 0);
        VOX_FUZZ_CHECK(info->channels > 0 && info->sampleRate > 0 && info->byteRate > 0);
        VOX_FUZZ_CHECK(info->format == 1 || info->format == 3 || info->format == 0xFFFE);
    }
}

/*
 * Walks the RIFF chunks from byte 12 on, keeping the fields of "fmt " until "data" completes the
 * result. Numbers are assembled byte by byte as little-endian, so neither alignment nor the host's
 * byte order matters. A head that ends before the "data" chunk header gives nullopt.
 */
#include "wav_header.h"

#include <cstring>

namespace vox::qt {
namespace {

std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool tagIs(const unsigned char* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

} // namespace

std::optional<WavInfo> parseWavHeader(std::span<const unsigned char> head, std::uint64_t fileSize) {
    if (head.size() < 12 || !tagIs(head.data(), "RIFF") || !tagIs(head.data() + 8, "WAVE"))
        return std::nullopt;
    WavInfo info;
    bool haveFormat = false;
    std::uint64_t pos = 12;
    while (pos + 8 <= head.size()) {
        const unsigned char* chunk = head.data() + pos;
        // Held in 64 bits so that a size near 4 GiB added to the position cannot wrap and send the
        // walk backwards.
        const std::uint64_t size = le32(chunk + 4);
        const std::uint64_t body = pos + 8;
        if (tagIs(chunk, "fmt ")) {
            if (size < 16 || body + 16 > head.size()) return std::nullopt;
            const unsigned char* f = head.data() + body;
            info.format = le16(f);
            info.channels = le16(f + 2);
            info.sampleRate = le32(f + 4);
            info.byteRate = le32(f + 8);
            haveFormat = true;
        } else if (tagIs(chunk, "data")) {
            if (!haveFormat) return std::nullopt;
            // Bounds the size field by what the file holds: with the body at 44 and 1044 bytes in
            // the file, at most 1000 count.
            const std::uint64_t available = fileSize > body ? fileSize - body : 0;
            info.dataBytes = size < available ? size : available;
            const bool known = info.format == 1 || info.format == 3 || info.format == 0xFFFE;
            if (!known || info.channels == 0 || info.sampleRate == 0 || info.byteRate == 0)
                return std::nullopt;
            return info;
        }
        // A 5-byte chunk with its body at 20 puts the next one at 26.
        pos = body + size + (size & 1); // chunks are padded to even sizes
    }
    return std::nullopt;
}

} // namespace vox::qt

#pragma once
// The fields of the binary files (gap contents, DOS hint records, the top-ten list,
// picture headers): little-endian integers and counted strings, read from and written
// into bytes. The caller makes sure the bytes are there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vox {

inline std::uint16_t readUint16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

inline std::int16_t readInt16(std::string_view bytes, std::size_t at) {
    return static_cast<std::int16_t>(readUint16(bytes, at));
}

inline std::uint32_t readUint32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(readUint16(bytes, at)) |
           static_cast<std::uint32_t>(readUint16(bytes, at + 2)) << 16;
}

// The low 16 bits of `value` (two's complement for negative numbers).
inline void writeInt16(std::string& bytes, std::size_t at, int value) {
    const auto v = static_cast<std::uint16_t>(value);
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>(v >> 8);
}

inline void appendInt16(std::string& bytes, int value) {
    bytes.append(2, '\0');
    writeInt16(bytes, bytes.size() - 2, value);
}

// A counted string: its length byte, then the characters; at most `limit` of them count.
inline std::string readCounted(std::string_view bytes, std::size_t at, std::size_t limit) {
    const std::size_t length = static_cast<unsigned char>(bytes[at]);
    return std::string(bytes.substr(at + 1, length < limit ? length : limit));
}

// The length byte and the text cut to `limit` (at most 255), zeros up to the limit.
inline void appendCounted(std::string& bytes, std::string_view text, std::size_t limit) {
    const std::string_view kept = text.substr(0, limit);
    bytes += static_cast<char>(kept.size());
    bytes += kept;
    bytes.append(limit - kept.size(), '\0');
}

} // namespace vox

/*
 * Reads the leading bytes of a BMP file into a header record and answers two questions from it:
 * how large a viewer window the picture needs, and whether its pixel rows fit into the file.
 * Parsing checks the length before each read, because the field readers do not. Optional fields
 * that are absent stay 0, and the later checks rely on that. Sizes are computed in 64 bits, since
 * the header's numbers may be anything.
 */
#include "bitmap_header.h"

#include "binary_fields.h"
#include "files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace vox {
namespace {

bool has(std::string_view b, std::size_t at, std::size_t size) {
    return b.size() >= at + size;
}

constexpr std::uint32_t coreHeaderSize = 12;
constexpr std::uint32_t plainRows = 0, bitFields = 3, alphaBitFields = 6;

} // namespace

std::optional<BitmapHeader> parseBitmapHeader(std::string_view b) {
    // 18 bytes reach to the end of the header size at offset 14, which decides how the rest is
    // laid out.
    if (!has(b, 0, 18) || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    BitmapHeader h;
    h.fileSize = readUint32(b, 2);
    h.offBits = readUint32(b, 10);
    h.headerSize = readUint32(b, 14);
    if (h.headerSize == coreHeaderSize) {
        // The old core header holds 16-bit sizes.
        if (!has(b, 18, 4)) return std::nullopt;
        h.width = static_cast<std::int16_t>(readUint16(b, 18));
        h.height = static_cast<std::int16_t>(readUint16(b, 20));
        // The depth may be cut off without losing the header; it then stays 0, which
        // PixelRowsPresent rejects.
        if (has(b, 24, 2)) h.bitCount = readUint16(b, 24);
        return h;
    }
    if (!has(b, 18, 8)) return std::nullopt;
    h.width = static_cast<std::int32_t>(readUint32(b, 18));
    h.height = static_cast<std::int32_t>(readUint32(b, 22));
    // A field counts only if the bytes are there and the declared header is long enough to contain
    // it. The depth, for instance, ends at file offset 30, which is 16 bytes into the information
    // header that starts at 14.
    if (has(b, 28, 2) && h.headerSize >= 16) h.bitCount = readUint16(b, 28);
    if (has(b, 30, 4) && h.headerSize >= 20) h.compression = readUint32(b, 30);
    if (has(b, 34, 4) && h.headerSize >= 24) h.sizeImage = readUint32(b, 34);
    return h;
}

std::optional<BitmapHeader> ReadBitmapHeader(std::string_view fileName) {
    if (!FileExists(fileName)) return std::nullopt;
    std::ifstream in(toFsPath(fileName), std::ios::binary);
    std::string bytes(bitmapHeaderBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Reaching the end early is no error here: a file shorter than the buffer sets eof and fail
    // but not bad. The parser then decides whether the bytes that did arrive are enough.
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return parseBitmapHeader(bytes);
}

PictureDimensions ViewerWindowSize(std::int64_t pictureWidth, std::int64_t pictureHeight,
                                   const FrameMetrics& frames, const ScreenSize& screen) {
    std::int64_t width = std::max<std::int64_t>(pictureWidth, 0) + frames.dialogFrameWidth;
    std::int64_t height =
        std::max<std::int64_t>(pictureHeight, 0) + frames.sizingFrameHeight + frames.captionHeight;
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires low <=
    // high. On a screen 1920 wide, a picture of 3000 gets a window of 960.
    width = std::clamp<std::int64_t>(width, 0, std::max(screen.width / 2, 0));
    height = std::clamp<std::int64_t>(height, 0, std::max(screen.height, 0));
    return {static_cast<int>(width), static_cast<int>(height)};
}

PictureDimensions PictureSize(const std::optional<BitmapHeader>& header, const FrameMetrics& frames,
                              const ScreenSize& screen) {
    if (!header) return {};
    // 64 bits: no header value can overflow the sums; a negative height is a
    // top-down picture, a negative width none at all.
    return ViewerWindowSize(header->width, std::abs(static_cast<std::int64_t>(header->height)),
                            frames, screen);
}

PictureDimensions PictureSize(std::string_view fileName, const FrameMetrics& frames,
                              const ScreenSize& screen) {
    return PictureSize(ReadBitmapHeader(fileName), frames, screen);
}

bool PixelRowsPresent(const BitmapHeader& h, std::uint64_t fileSize) {
    if (h.width <= 0 || h.height == 0 || h.offBits > fileSize) return false;
    // The row length of other compressions cannot be worked out from width and depth, so the
    // stated size of the bits has to do; 0 says nothing and is refused.
    if (h.compression != plainRows && h.compression != bitFields && h.compression != alphaBitFields)
        return h.sizeImage > 0 && std::uint64_t{h.offBits} + h.sizeImage <= fileSize;
    switch (h.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return false;
    }
    // Rows are padded to whole 32-bit words; dividing keeps absurd sizes from overflowing.
    std::uint64_t rowBytes = (std::uint64_t(h.width) * h.bitCount + 31) / 32 * 4;
    // Widened before abs, because the lowest 32-bit value has no positive counterpart in 32 bits.
    std::uint64_t rows = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(h.height)));
    // Neither step can go wrong: offBits was checked against fileSize above, and a width and depth
    // of at least 1 make rowBytes at least 4. A 24-bit row 3 pixels wide has 72 bits and takes 12
    // bytes, so 100 bytes behind offBits hold 8 such rows.
    return rows <= (fileSize - h.offBits) / rowBytes;
}

} // namespace vox

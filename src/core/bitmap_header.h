#pragma once
// The headers of a BMP file, as far as the cloze programs need them: the size of a
// picture for the viewer window, and whether a file holds all its pixel rows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vox {

struct BitmapHeader {
    std::uint32_t fileSize = 0;         // as the file header claims
    std::uint32_t offBits = 0;          // offset of the pixel bits
    std::uint32_t headerSize = 0;       // of the information header (12 for the old core header)
    std::int32_t width = 0, height = 0; // height < 0: rows stored top-down
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0; // 0 plain, 3 bit fields: uncompressed
    std::uint32_t sizeImage = 0;   // bytes of the bits; may be 0 for uncompressed ones
};

// The bytes a header needs at most: the file header and a full information header.
inline constexpr std::size_t bitmapHeaderBytes = 14 + 40;
// From the first bytes of a file; nullopt when they are no "BM" file or end before
// the picture's height.
std::optional<BitmapHeader> parseBitmapHeader(std::string_view bytes);
// The first bitmapHeaderBytes of a file; nullopt when it cannot be opened or read.
std::optional<BitmapHeader> ReadBitmapHeader(std::string_view fileName);

struct FrameMetrics {
    int dialogFrameWidth = 0;  // SM_CXDLGFRAME
    int sizingFrameHeight = 0; // SM_CYFRAME
    int captionHeight = 0;     // SM_CYCAPTION
};
struct ScreenSize {
    int width = 0, height = 0;
};
struct PictureDimensions {
    int width = 0, height = 0;
    friend bool operator==(const PictureDimensions&, const PictureDimensions&) = default;
};

// The viewer window around a picture of that size: the picture plus the frames, at
// most half the screen wide and the screen high.
PictureDimensions ViewerWindowSize(std::int64_t pictureWidth, std::int64_t pictureHeight,
                                   const FrameMetrics& frames, const ScreenSize& screen);

// The viewer window's size for the picture: the picture plus the frames, at most half
// the screen wide and the screen high; (0, 0) without a header.
PictureDimensions PictureSize(const std::optional<BitmapHeader>& header, const FrameMetrics& frames,
                              const ScreenSize& screen);
PictureDimensions PictureSize(std::string_view fileName, const FrameMetrics& frames,
                              const ScreenSize& screen);

// True when an uncompressed picture's rows all lie inside a file of this size;
// false for sizes and depths no picture can have. A compressed picture is judged by
// the size of its bits as the header gives it.
bool PixelRowsPresent(const BitmapHeader& header, std::uint64_t fileSize);

} // namespace vox

/*
 * Builds small bitmap headers in memory and checks what is read from them: the fields, the window
 * size for the picture, and whether a file is long enough for its pixels. bmp() gives a valid
 * header that the tests vary through its arguments or damage by hand. Extreme sizes are included
 * because the sums must not overflow.
 */
#include "core/bitmap_header.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

// Writes v with its lowest byte first, as bitmap files store numbers: 54 becomes the bytes 54, 0,
// 0, 0. The string must already reach to at + 3.
void put32(std::string& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// File header and a 40-byte information header, no colour table.
std::string bmp(std::int32_t width, std::int32_t height, int bitCount = 24,
                std::uint32_t compression = 0, std::uint32_t sizeImage = 0) {
    std::string b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 10, 54);
    put32(b, 14, 40);
    // The cast keeps the bit pattern, so a negative width or height arrives in the header as it
    // is.
    put32(b, 18, std::uint32_t(width));
    put32(b, 22, std::uint32_t(height));
    b[26] = 1;
    b[28] = char(bitCount);
    put32(b, 30, compression);
    put32(b, 34, sizeImage);
    return b;
}

// A picture of 200 by 150 becomes 200 + 3 = 203 wide and 150 + 4 + 20 = 174 high.
const FrameMetrics frames{3, 4, 20};
const ScreenSize vga{640, 480};

PictureDimensions sizeOf(const std::string& header) {
    return PictureSize(parseBitmapHeader(header), frames, vga);
}

TEST(PictureSize, PictureAndFramesWithinHalfTheScreenWidthAndTheScreenHeight) {
    EXPECT_EQ(sizeOf(bmp(200, 150)), (PictureDimensions{203, 174}));
    EXPECT_EQ(sizeOf(bmp(200, -150)), (PictureDimensions{203, 174})); // rows top-down
    EXPECT_EQ(sizeOf(bmp(400, 150)), (PictureDimensions{320, 174}));
    EXPECT_EQ(sizeOf(bmp(200, 470)), (PictureDimensions{203, 480}));
    // A negative width counts as 0 and leaves only the 3 of the frames. INT32_MIN has no positive
    // counterpart in 32 bits, so its height cannot simply be negated there.
    EXPECT_EQ(sizeOf(bmp(-5, INT32_MIN)), (PictureDimensions{3, 480}));
    EXPECT_EQ(sizeOf(bmp(INT32_MAX, INT32_MAX)), (PictureDimensions{320, 480}));
    EXPECT_EQ(PictureSize(std::nullopt, frames, vga), (PictureDimensions{0, 0}));
}

TEST(PictureSize, HeadersThatAreNoneGiveNothing) {
    EXPECT_EQ(parseBitmapHeader(""), std::nullopt);
    // One byte less than the 26 bytes of the core header accepted below.
    EXPECT_EQ(parseBitmapHeader(bmp(200, 150).substr(0, 25)), std::nullopt);
    std::string notBmp = bmp(200, 150);
    notBmp[0] = 'X';
    EXPECT_EQ(parseBitmapHeader(notBmp), std::nullopt);

    // The old core header holds 16-bit sizes at 18 and 20.
    std::string core(26, '\0');
    core[0] = 'B';
    core[1] = 'M';
    put32(core, 14, 12);
    // char(200) is negative where char is signed, so the reader has to take the byte as unsigned
    // to arrive at 200.
    core[18] = char(200);
    core[20] = char(150);
    core[24] = 8;
    std::optional<BitmapHeader> h = parseBitmapHeader(core);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->width, 200);
    EXPECT_EQ(h->height, 150);
    EXPECT_EQ(h->bitCount, 8);
}

TEST(PictureSize, FromAFile) {
    ScratchDir dir;
    dir.put("bild.bmp", bmp(200, 150) + std::string(90000, '\0'));
    EXPECT_EQ(PictureSize(dir.at("bild.bmp"), frames, vga), (PictureDimensions{203, 174}));
    EXPECT_EQ(PictureSize(dir.at("fehlt.bmp"), frames, vga), (PictureDimensions{0, 0}));
    // The signature alone is no header; a file cut short gives the same empty size as a missing
    // one.
    dir.put("kurz.bmp", "BM");
    EXPECT_EQ(PictureSize(dir.at("kurz.bmp"), frames, vga), (PictureDimensions{0, 0}));
}

TEST(PixelRowsPresent, RowsPaddedToWordsMustFitBehindTheBits) {
    // 200 × 24 bits = 600 bytes a row; 33 × 1 bit = 5 bytes, padded to 8.
    std::optional<BitmapHeader> h = parseBitmapHeader(bmp(200, -150));
    EXPECT_TRUE(PixelRowsPresent(*h, 54 + 600 * 150));
    EXPECT_FALSE(PixelRowsPresent(*h, 54 + 600 * 150 - 1));
    h = parseBitmapHeader(bmp(33, 10, 1));
    // Ten rows of 8 bytes.
    EXPECT_TRUE(PixelRowsPresent(*h, 54 + 80));
    EXPECT_FALSE(PixelRowsPresent(*h, 54 + 79));

    struct Case {
        const char* name;
        std::string header;
        std::uint64_t size;
    };
    // These headers can all be parsed and are refused only for their pixels. The absurd one needs
    // almost 2^64 bytes, more than a signed 64-bit number holds. A compressed picture is measured
    // by its stated size: 54 + 500 = 554 bytes, so 553 are too few.
    const Case refused[] = {
        {"no width", bmp(0, 10), 1000},
        {"no height", bmp(10, 0), 1000},
        {"no such depth", bmp(10, 10, 7), 100000},
        {"bits behind the file's end", bmp(10, 10), 20},
        {"absurd, without overflow", bmp(INT32_MAX, INT32_MIN, 32), 1ull << 62},
        {"compressed without a size", bmp(10, 10, 8, 1, 0), 100000},
        {"compressed, one byte short", bmp(10, 10, 8, 1, 500), 553},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(PixelRowsPresent(*parseBitmapHeader(c.header), c.size)) << c.name;
    EXPECT_TRUE(PixelRowsPresent(*parseBitmapHeader(bmp(10, 10, 8, 1, 500)), 554));
}

} // namespace
} // namespace vox::test

// BMP headers of pictures named in cloze texts: the viewer's size and the test for
// missing pixel rows never overflow.
#include "core/bitmap_header.h"

#include "fuzz_target.h"

VOX_FUZZ_TARGET(bitmap_header) {
    using namespace vox;
    std::optional<BitmapHeader> header = parseBitmapHeader(data);
    PictureDimensions size = PictureSize(header, {8, 8, 20}, {640, 480});
    VOX_FUZZ_CHECK(size.width >= 0 && size.width <= 320 && size.height >= 0 && size.height <= 480);
    if (header) PixelRowsPresent(*header, data.size());
}

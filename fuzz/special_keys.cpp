// VOXLERN.SDZ: read, write, read again: the same keys.
// max_len: 1024
// (the 80 bytes of the file and more)
#include "core/special_keys.h"

#include "fuzz_target.h"

VOX_FUZZ_TARGET(special_keys) {
    using namespace vox;
    SpecialKeys first;
    bool taken = first.assign(data);
    VOX_FUZZ_CHECK(taken == (data.size() >= specialKeyFileSize));
    for (const std::string& text : first.texts())
        VOX_FUZZ_CHECK(text.size() <= 3);
    SpecialKeys second;
    VOX_FUZZ_CHECK(second.assign(first.bytes()));
    VOX_FUZZ_CHECK(second == first && second.texts() == first.texts());
}

// voxlern.cfg: read, write, read again: the same settings.
// max_len: 16384
// (73 lines, each up to the longest path)
#include "core/configuration.h"

#include "fuzz_target.h"

VOX_FUZZ_TARGET(configuration) {
    using namespace vox;
    for (std::size_t pathLimit : {std::size_t{155}, std::size_t{255}}) {
        Configuration first;
        parseConfiguration(data, first, pathLimit);
        VOX_FUZZ_CHECK(first.startDirectory.size() <= pathLimit);
        VOX_FUZZ_CHECK(first.password.size() <= 30);
        Configuration second;
        parseConfiguration(formatConfiguration(first), second, pathLimit);
        VOX_FUZZ_CHECK(second == first);
    }
}

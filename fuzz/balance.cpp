// Balance and ranking files (.vvb/.vlb): read, write, read again: the same data.
// max_len: 4096
// (a file of 68 lines and its ranking list fits)
#include "core/balance_file.h"
#include "fuzz_target.h"

VOX_FUZZ_TARGET(balance) {
    using namespace vox;
    std::optional<BalanceFile> first = parseBalanceFile(data);
    if (!first) return;
    std::optional<BalanceFile> second = parseBalanceFile(formatBalanceFile(*first));
    VOX_FUZZ_CHECK(second.has_value());
    VOX_FUZZ_CHECK(*second == *first);
}

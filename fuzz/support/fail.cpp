// The failure of a check inside a fuzzer: a report and an abort libFuzzer records.
#include "../fuzz_target.h"

#include <cstdio>
#include <cstdlib>

namespace vox::fuzz {

void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

} // namespace vox::fuzz

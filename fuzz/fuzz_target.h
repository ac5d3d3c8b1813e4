#pragma once
// One fuzz target per file reader. A target is a file fuzz/<name>.cpp holding
//
//     VOX_FUZZ_TARGET(name) { ... feed `data` to the reader, check with VOX_FUZZ_CHECK ... }
//
// scripts/fuzz.sh builds each such file with libFuzzer; the core tests compile the
// same files (VOX_FUZZ_REPLAY) and replay fuzz/corpus/<name>/ and
// fuzz/regressions/<name>/ through them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vox::fuzz {

using Target = void (*)(std::string_view data);

#ifdef VOX_FUZZ_REPLAY
struct CheckFailed {
    std::string what;
};
[[noreturn]] inline void fail(const char* what, const char* file, int line) {
    throw CheckFailed{std::string(file) + ":" + std::to_string(line) + ": " + what};
}
// Registers a target for the replay test; returns true.
bool registerTarget(const char* name, Target target);
#else
[[noreturn]] void fail(const char* what, const char* file, int line);
#endif

} // namespace vox::fuzz

// A property the reader and writer must keep for every input.
#define VOX_FUZZ_CHECK(condition)                                                                  \
    do {                                                                                           \
        if (!(condition)) ::vox::fuzz::fail(#condition, __FILE__, __LINE__);                       \
    } while (false)

#ifdef VOX_FUZZ_REPLAY
#define VOX_FUZZ_ENTRY(name)                                                                       \
    [[maybe_unused]] static const bool voxFuzzRegistered_##name =                                  \
        ::vox::fuzz::registerTarget(#name, &voxFuzz_##name);
#else
#define VOX_FUZZ_ENTRY(name)                                                                       \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {            \
        voxFuzz_##name(std::string_view(reinterpret_cast<const char*>(data), size));               \
        return 0;                                                                                  \
    }
#endif

#define VOX_FUZZ_TARGET(name)                                                                      \
    static void voxFuzz_##name(std::string_view data);                                             \
    VOX_FUZZ_ENTRY(name)                                                                           \
    static void voxFuzz_##name(std::string_view data)

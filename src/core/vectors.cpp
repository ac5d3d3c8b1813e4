/*
 * Picks the widest byte-scan level usable here and lists the levels up to it, which needs the
 * enumerators declared from narrowest to widest.
 */
#include "vectors.h"

namespace vox {

Vectors bestVectors() {
#if defined(VOX_AVX2)
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")) return Vectors::Avx2;
#endif
#if defined(__SSE2__)
    return Vectors::Sse2;
#else
    return Vectors::None;
#endif
}

std::vector<Vectors> availableVectors() {
    std::vector<Vectors> levels;
    for (Vectors v : {Vectors::None, Vectors::Sse2, Vectors::Avx2})
        if (v <= bestVectors()) levels.push_back(v);
    return levels;
}

} // namespace vox

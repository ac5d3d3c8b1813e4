#pragma once
// Which vector instructions the byte scans of the searches use: the widest the processor
// has, or fewer (tests compare every level with the plain loops).

#include <vector>

// Functions for the wider instructions are compiled beside the others and chosen while
// running.
#if defined(__GNUC__) && defined(__x86_64__)
#define VOX_AVX2 1
#endif

namespace vox {

// Avx2 comes with the one-instruction bit count.
enum class Vectors { None, Sse2, Avx2 };

// The widest level this build and this processor offer.
Vectors bestVectors();
// Every level up to the widest, for tests.
std::vector<Vectors> availableVectors();

} // namespace vox

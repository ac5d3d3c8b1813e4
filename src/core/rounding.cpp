#include "rounding.h"

namespace vox {
namespace {

unsigned long magnitude(long n) {
    // Through unsigned arithmetic, so the most negative number has one too.
    return n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
}

} // namespace

long roundedQuotient(long numerator, long denominator) {
    if (denominator == 0) return 0;
    const unsigned long n = magnitude(numerator);
    const unsigned long d = magnitude(denominator);
    unsigned long q = n / d;
    // The remainder is at least half of d: no doubling, so nothing overflows.
    if (n % d >= d - n % d) ++q;
    const bool negative = (numerator < 0) != (denominator < 0);
    return static_cast<long>(negative ? 0UL - q : q);
}

long percentOf(long value, long count) {
    return roundedQuotient(value * 100, count);
}

} // namespace vox

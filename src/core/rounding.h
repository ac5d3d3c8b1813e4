#pragma once
// The one way numbers are rounded: to the nearest integer, halves away from zero.

namespace vox {

// numerator / denominator rounded, halves away from zero; 0 when the denominator is 0.
long roundedQuotient(long numerator, long denominator);
// value x 100 / count rounded the same way; 0 when count is 0.
long percentOf(long value, long count);

} // namespace vox

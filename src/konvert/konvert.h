#pragma once
// vokari-konvert: word lists into lessons and lessons into word lists on the
// command line, for many files at once. The conversions are core's; this is the
// command line around them.

#include <iosfwd>
#include <string>
#include <vector>

namespace vox::konvert {

// Exit codes: done (also when the report lists losses), bad input or a file that
// cannot be written, wrong use of the command.
inline constexpr int exitDone = 0;
inline constexpr int exitFailed = 1;
inline constexpr int exitUsage = 2;

// Runs the command with its arguments (without the program's name, UTF-8 as the
// terminal gives them); the report goes to `out`, errors to `err`, both UTF-8.
int runKonvert(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace vox::konvert

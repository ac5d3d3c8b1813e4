#pragma once
// Small text routines on Windows-1252 bytes: dates and times for the files,
// upper-casing with the accented letters, counted-string limits, reading lines.

#include "clock.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vox {

// DD.MM.YYYY and HH:MM of the given time (the callers pass clock.now()).
std::string DateText(const LocalTime& t);
std::string TimeText(const LocalTime& t);

// The accented lower-case letters of 1252 (à..ý except ã õ ø ÷ ÿ ß) to upper case.
char UpperLetter(char c);
// a-z to A-Z, then UpperLetter on every character.
std::string UpperText(std::string_view text);
// Only a-z to A-Z (file-name extensions, plain answer comparison).
std::string UpperAscii(std::string_view text);
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The first n bytes of a text (counted strings hold at most 255).
std::string cut(std::string_view text, std::size_t n);
inline constexpr std::size_t countedMax = 255;

// Integer of a number line as the old readers took it: leading blanks, an
// optional sign and digits; nullopt when there is no number or it overflows.
std::optional<long> parseNumber(std::string_view line);

// Reads CR LF (or LF) terminated lines from a byte buffer without ever going past
// its end. A line longer than a limit is cut and the rest of the line skipped.
class LineReader {
public:
    explicit LineReader(std::string_view data) : data_(data) {}
    bool atEnd() const { return pos_ >= data_.size(); }
    // The next line without its end; nullopt at the end of the data.
    std::optional<std::string_view> next();
    // The next line cut to `limit` bytes.
    std::optional<std::string> next(std::size_t limit);
    // Characters up to (not including) `stop`, at most `limit` of them kept; the rest up
    // to `stop` is skipped; the rest of that line after `stop` is skipped too. nullopt
    // when the data ends before `stop`.
    std::optional<std::string> until(char stop, std::size_t limit);
    std::size_t position() const { return pos_; }
    // What has not been read yet.
    std::string_view remaining() const {
        return data_.substr(pos_ < data_.size() ? pos_ : data_.size());
    }

private:
    std::string_view data_;
    std::size_t pos_ = 0;
};

} // namespace vox

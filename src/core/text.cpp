/*
 * Formats dates and times, folds case byte by byte, parses integers and splits a buffer into
 * lines. Case folding rests on one ASCII mapping, to which UpperText adds the accented letters.
 * LineReader holds a view of the caller's buffer and an offset that reads only move forward, so
 * the buffer must outlive the reader and the lines returned as views.
 */
#include "text.h"

#include <charconv>

namespace vox {
namespace {

// Pads only 0 to 9, so 7 gives "07"; a negative or longer number comes out whole, never cut.
std::string twoDigits(int n) {
    std::string digits = n >= 0 && n < 10 ? "0" : "";
    digits += std::to_string(n);
    return digits;
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string DateText(const LocalTime& t) {
    return twoDigits(t.day) + "." + twoDigits(t.month) + "." + std::to_string(t.year);
}

std::string TimeText(const LocalTime& t) {
    return twoDigits(t.hour) + ":" + twoDigits(t.minute);
}

char UpperLetter(char c) {
    auto b = static_cast<unsigned char>(c);
    // Each upper-case form sits 32 below: 228 becomes 196. The gaps matter: 247, the division
    // sign, would otherwise turn into 215, the multiplication sign.
    bool accented = (b >= 224 && b <= 226) || (b >= 228 && b <= 239) || (b >= 241 && b <= 244) ||
                    b == 246 || (b >= 249 && b <= 253);
    return accented ? static_cast<char>(b - 32) : c;
}

std::string UpperText(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = UpperLetter(upperAscii(c));
    return out;
}

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = upperAscii(c);
    return out;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

std::string cut(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, n));
}

std::optional<long> parseNumber(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    bool plus = i < line.size() && line[i] == '+';
    if (plus) ++i;
    // std::from_chars accepts a minus but no plus, so the plus is stepped over while the minus
    // stays in place for it. "+-5" is refused.
    std::size_t digits = i;
    if (digits < line.size() && line[digits] == '-') {
        if (plus) return std::nullopt;
        ++digits;
    }
    // With a digit certain here, an error from std::from_chars can only mean overflow.
    if (digits >= line.size() || !isDigit(line[digits])) return std::nullopt;
    long value = 0;
    const char* first = line.data() + i;
    const char* last = line.data() + line.size();
    auto [rest, error] = std::from_chars(first, last, value);
    if (error != std::errc()) return std::nullopt; // overflow
    // Only blanks may follow the digits: "12 " gives 12, "12a" gives nothing.
    for (; rest != last; ++rest)
        if (!isBlank(*rest)) return std::nullopt;
    return value;
}

std::optional<std::string_view> LineReader::next() {
    if (atEnd()) return std::nullopt;
    std::string_view rest = data_.substr(pos_);
    std::size_t lf = rest.find('\n');
    // Data without a final LF still yields its last line.
    if (lf == std::string_view::npos) {
        pos_ = data_.size();
        return rest;
    }
    pos_ += lf + 1;
    std::string_view line = rest.substr(0, lf);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::optional<std::string> LineReader::next(std::size_t limit) {
    auto line = next();
    if (!line) return std::nullopt;
    return cut(*line, limit);
}

std::optional<std::string> LineReader::until(char stop, std::size_t limit) {
    if (atEnd()) return std::nullopt;
    std::string_view rest = data_.substr(pos_);
    std::size_t at = rest.find(stop);
    // A missing stop character uses up the data, so a caller's loop on atEnd() ends instead of
    // trying again.
    if (at == std::string_view::npos) {
        pos_ = data_.size();
        return std::nullopt;
    }
    pos_ += at + 1;
    next(); // the rest of the line after the stop character
    return cut(rest.substr(0, at), limit);
}

} // namespace vox

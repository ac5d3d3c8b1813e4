#include "lesson_scan.h"

#include "text.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace vox {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool onlyLineEndsFrom(std::string_view data, std::size_t pos) {
    for (; pos < data.size(); ++pos) {
        const char c = data[pos];
        if (c != '\r' && c != '\n' && c != '\x1A') return false;
    }
    return true;
}

// A number line as parseNumber takes it; the flags and codes the writers write are a
// digit or two.
bool isNumber(std::string_view line) {
    if (line.size() == 1) return line[0] >= '0' && line[0] <= '9';
    return parseNumber(line).has_value();
}

// The lines of the data one after the other, found through the line map.
class Lines {
public:
    Lines(std::string_view data, const LineMap& map, std::size_t from)
        : data_(data), lineFeeds_(map, from), pos_(from) {}

    std::size_t pos() const { return pos_; }
    bool atEnd() const { return pos_ >= data_.size(); }

    // The line from pos() without the CR before its LF; pos() moves behind the LF.
    std::string_view next() {
        const std::size_t start = pos_;
        std::size_t end = lineFeeds_.next();
        if (end == npos) {
            end = pos_ = data_.size();
        } else {
            pos_ = end + 1;
            if (end > start && data_[end - 1] == '\r') --end;
        }
        return data_.substr(start, end - start);
    }

private:
    std::string_view data_;
    LineMap::Cursor lineFeeds_;
    std::size_t pos_;
};

// Eight bytes of `s` as one word, in the order they stand in memory.
constexpr std::uint64_t word(const char* s) {
    std::array<char, 8> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = s[i];
    return std::bit_cast<std::uint64_t>(bytes);
}

// The tail as the writers write it, after the NUL: an empty rest of the hint's line and
// five numbers of one digit, every line ending in CR LF. Compared eight bytes at a time;
// `t` holds at least 17 bytes.
bool writersTail(const char* t) {
    constexpr char pattern[] = "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    constexpr char digit[] = "\0\0\xFF\0\0\xFF\0\0\xFF\0\0\xFF\0\0\xFF\0";
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, t, 8);
    std::memcpy(&b, t + 8, 8);
    a ^= word(pattern);
    b ^= word(pattern + 8);
    const std::uint64_t digits0 = word(digit), digits1 = word(digit + 8);
    if ((a & ~digits0) != 0 || (b & ~digits1) != 0 || t[16] != '\n') return false;
    // Where a digit belongs, the byte XOR '0' is 0 to 9: no high bits, and adding 6 does
    // not reach 16.
    constexpr std::uint64_t high = 0xF0F0F0F0F0F0F0F0u, six = 0x0606060606060606u,
                            sixteen = 0x1010101010101010u;
    auto digitsOk = [&](std::uint64_t x, std::uint64_t at) {
        x &= at;
        return (x & high) == 0 && ((x + (six & at)) & sixteen & at) == 0;
    };
    return digitsOk(a, digits0) && digitsOk(b, digits1);
}

// After the hint's NUL, as readRecord reads on: the rest of that line, five number lines
// and the sound line. False where the reader would find the record damaged. `pos` ends
// behind the record. (A carriage return that is no line end sends the whole file the
// slow way.)
bool recordTail(std::string_view data, const LineMap& map, std::size_t& pos) {
    if (data.size() - pos > 17 && writersTail(data.data() + pos)) {
        // Only the sound file's line is left: mostly empty too.
        const std::size_t sound = pos + 17;
        if (data.size() - sound >= 2 && data[sound] == '\r' && data[sound + 1] == '\n') {
            pos = sound + 2;
        } else {
            const std::size_t lineFeed = map.nextLineFeed(sound);
            pos = lineFeed == npos ? data.size() : lineFeed + 1;
        }
        return true;
    }
    Lines lines(data, map, pos);
    if (!lines.atEnd()) lines.next(); // the rest of the hint's line
    for (int i = 0; i < 5; ++i)
        if (lines.atEnd() || !isNumber(lines.next())) return false;
    if (!lines.atEnd()) lines.next(); // the sound file
    pos = lines.pos();
    return true;
}

RecordTexts textsOf(const LessonRecord& r) {
    RecordTexts t;
    t.question = r.question;
    for (std::size_t i = 0; i < 5; ++i) {
        t.side1[i] = r.side1[i];
        t.side2[i] = r.side2[i];
    }
    t.hint = r.hint;
    return t;
}

// The records' places from the NULs behind their hints: a record is what the reader
// takes it for when at least eleven line feeds come before its NUL, so that the text
// lines end first. Whatever the reader would treat in a special way (a file ending
// inside a record, a number line without a number) sends the file the slow way. `pos`
// ends behind the last record.
bool placeRecords(std::string_view data, const LineMap& lines, std::vector<RecordPlace>& places,
                  std::size_t& pos) {
    pos = 0;
    while (!onlyLineEndsFrom(data, pos) && static_cast<int>(places.size()) < maxRecords) {
        const std::size_t begin = pos;
        const std::size_t nul = lines.nextNul(pos);
        if (nul == npos || lines.lineFeeds(begin, nul) < 11) return false;
        pos = nul + 1;
        if (!recordTail(data, lines, pos)) return false;
        places.push_back({begin, nul, pos});
    }
    return true;
}

#if defined(VOX_AVX2)
// Counting line feeds takes one instruction where the processor has it.
[[gnu::target("popcnt"), gnu::flatten]] bool placeRecordsPopcnt(std::string_view data,
                                                                const LineMap& lines,
                                                                std::vector<RecordPlace>& places,
                                                                std::size_t& pos) {
    return placeRecords(data, lines, places, pos);
}
#endif

} // namespace

LessonScanner::LessonScanner() = default;
LessonScanner::~LessonScanner() = default;

bool LessonScanner::locate(std::string_view data, LessonRead& read, Vectors vectors) {
    places_.clear();
    lines_.build(data, vectors);
    // A carriage return that is no line end is dropped by the reader.
    if (lines_.loneCarriageReturn()) return false;
    std::size_t end = 0;
#if defined(VOX_AVX2)
    const bool placed = vectors == Vectors::Avx2 ? placeRecordsPopcnt(data, lines_, places_, end)
                                                 : placeRecords(data, lines_, places_, end);
#else
    const bool placed = placeRecords(data, lines_, places_, end);
#endif
    if (!placed) return false;
    read.count = static_cast<int>(places_.size());
    read.tooMany = !onlyLineEndsFrom(data, end);
    return true;
}

RecordTexts LessonScanner::textsAt(std::string_view data, const RecordPlace& place) const {
    RecordTexts t;
    Lines lines(data, lines_, place.begin);
    auto text = [&] { return lines.next().substr(0, maxTextLength); };
    t.question = text();
    for (auto* side : {&t.side1, &t.side2})
        for (std::string_view& meaning : *side)
            meaning = text();
    t.hint = data.substr(lines.pos(), place.nul - lines.pos()).substr(0, maxHintLength);
    return t;
}

LessonRead LessonScanner::readSlowly(std::string_view data, const Each& each) {
    // Texts the reader does not reach (a file ending early) must not come from the
    // previous file: each record starts empty.
    const LessonRead read = parseRecords(data, maxRecords, [this](int k) -> LessonRecord& {
        const auto at = static_cast<std::size_t>(k);
        if (at == records_.size())
            records_.emplace_back();
        else
            records_[at] = LessonRecord{};
        return records_[at];
    });
    for (int i = 0; i < read.count; ++i) {
        ScannedRecord r;
        r.number = i + 1;
        r.texts = textsOf(records_[static_cast<std::size_t>(i)]);
        each(r);
    }
    return read;
}

} // namespace vox

#include "lesson_scan.h"

#include "text.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vox {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::size_t chunkSize = 64;

// Set bits without a library call where the processor's own count is not assumed.
int bitCount(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

// Line feeds and NULs of the data, found 64 bytes at a time; also notes a carriage
// return not followed by a line feed, which the reader would drop from a text line.
class Events {
public:
    Events(std::string_view data, bool portable) : data_(data), portable_(portable) {}

    // The first NUL at or after `from`, and the line feeds before it.
    std::size_t nextNul(std::size_t from, std::size_t& lineFeeds) {
        lineFeeds = 0;
        while (from < data_.size()) {
            const std::size_t chunk = from / chunkSize;
            if (chunk != loaded_) load(chunk);
            const std::uint64_t live = ~std::uint64_t{0} << (from % chunkSize);
            if (const std::uint64_t nul = nul_ & live; nul != 0) {
                const int at = std::countr_zero(nul);
                lineFeeds +=
                    static_cast<std::size_t>(bitCount(lf_ & live & ((std::uint64_t{1} << at) - 1)));
                return chunk * chunkSize + static_cast<std::size_t>(at);
            }
            lineFeeds += static_cast<std::size_t>(bitCount(lf_ & live));
            from = (chunk + 1) * chunkSize;
        }
        return npos;
    }
    bool loneCarriageReturn() const { return loneCr_; }

private:
    void load(std::size_t chunk) {
        loaded_ = chunk;
        const std::size_t begin = chunk * chunkSize;
        const std::size_t size = std::min(chunkSize, data_.size() - begin);
        const char* p = data_.data() + begin;
        std::uint64_t cr = 0;
        lf_ = nul_ = 0;
#if defined(__SSE2__)
        if (!portable_ && size == chunkSize) {
            const __m128i lf = _mm_set1_epi8('\n'), nul = _mm_setzero_si128(),
                          ret = _mm_set1_epi8('\r');
            for (int i = 0; i < 4; ++i) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
                const int shift = 16 * i;
                lf_ |=
                    std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)))}
                    << shift;
                nul_ |=
                    std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, nul)))}
                    << shift;
                cr |=
                    std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, ret)))}
                    << shift;
            }
        } else
#endif
        {
            for (std::size_t i = 0; i < size; ++i) {
                lf_ |= std::uint64_t{p[i] == '\n'} << i;
                nul_ |= std::uint64_t{p[i] == '\0'} << i;
                cr |= std::uint64_t{p[i] == '\r'} << i;
            }
        }
        const bool nextIsLf = begin + size < data_.size() && data_[begin + size] == '\n';
        const std::uint64_t followedByLf = (lf_ >> 1) | (std::uint64_t{nextIsLf} << 63);
        if ((cr & ~followedByLf) != 0) loneCr_ = true;
    }

    std::string_view data_;
    bool portable_;
    std::size_t loaded_ = npos;
    std::uint64_t lf_ = 0, nul_ = 0;
    bool loneCr_ = false;
};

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

std::string_view withoutCr(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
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

} // namespace

LessonScanner::LessonScanner() = default;
LessonScanner::~LessonScanner() = default;

LessonRead LessonScanner::scan(std::string_view data, const Each& each, const Wanted& wanted,
                               bool portable) {
    LessonRead read;
    if (!findRecords(data, read, portable)) return scanSlow(data, each);
    ScannedRecord r;
    for (const Place& place : places_) {
        ++r.number;
        if (wanted && !wanted(place.begin, place.end)) continue;
        // The eleven text lines end before the NUL (findRecords made sure of it). Their
        // bytes were classified there already; a wanted record's few short lines are found
        // again by the library's search rather than by classifying them a second time.
        std::size_t pos = place.begin;
        auto text = [&] {
            const std::size_t lf = data.find('\n', pos);
            const std::string_view line = withoutCr(data.substr(pos, lf - pos));
            pos = lf + 1;
            return line.substr(0, maxTextLength);
        };
        r.texts.question = text();
        for (auto* side : {&r.texts.side1, &r.texts.side2})
            for (std::string_view& t : *side)
                t = text();
        r.texts.hint = data.substr(pos, place.nul - pos).substr(0, maxHintLength);
        r.begin = place.begin;
        r.end = place.end;
        each(r);
    }
    return read;
}

namespace {

// After the hint's NUL, as readRecord reads on: the rest of that line, five number lines
// and the sound line. False where the reader would find the record damaged or drop a
// carriage return. `pos` ends behind the record.
bool recordTail(std::string_view data, std::size_t& pos) {
    const std::size_t size = data.size();
    // One line: its text without the CR before the LF; false for a CR anywhere else.
    auto line = [&](std::string_view& out) {
        const std::size_t start = pos;
        while (pos < size && data[pos] != '\n') {
            if (data[pos] == '\r' && (pos + 1 >= size || data[pos + 1] != '\n')) return false;
            ++pos;
        }
        std::size_t end = pos;
        if (pos < size) {
            ++pos; // the LF
            if (end > start && data[end - 1] == '\r') --end;
        }
        out = data.substr(start, end - start);
        return true;
    };
    std::string_view text;
    if (pos < size && !line(text)) return false; // the rest of the hint's line
    for (int i = 0; i < 5; ++i)
        if (pos >= size || !line(text) || !isNumber(text)) return false;
    return pos >= size || line(text); // the sound file
}

} // namespace

// The records' places from the NULs behind their hints: a record is what the reader
// takes it for when at least eleven line feeds come before its NUL, so that the text
// lines end first. Whatever the reader would treat in a special way (a file ending
// inside a record, a number line without a number, a carriage return that is no line
// end) sends the file the slow way.
bool LessonScanner::findRecords(std::string_view data, LessonRead& read, bool portable) {
    places_.clear();
    Events events(data, portable);
    std::size_t pos = 0;
    while (!onlyLineEndsFrom(data, pos) && static_cast<int>(places_.size()) < maxRecords) {
        const std::size_t begin = pos;
        std::size_t lineFeeds = 0;
        const std::size_t nul = events.nextNul(pos, lineFeeds);
        if (nul == npos || lineFeeds < 11) return false;
        pos = nul + 1;
        if (!recordTail(data, pos)) return false;
        places_.push_back({begin, nul, pos});
    }
    if (events.loneCarriageReturn()) return false;
    read.count = static_cast<int>(places_.size());
    read.tooMany = !onlyLineEndsFrom(data, pos);
    return true;
}

LessonRead LessonScanner::scanSlow(std::string_view data, const Each& each) {
    if (!lesson_) lesson_ = std::make_unique<Lesson>();
    InitRecords(*lesson_, nullptr, false, false);
    const LessonRead read = parseLessonInto(data, *lesson_);
    for (int i = 1; i <= read.count; ++i) {
        ScannedRecord r;
        r.number = i;
        r.texts = textsOf(lesson_->record(i));
        r.spanKnown = false;
        each(r);
    }
    return read;
}

} // namespace vox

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

// Line feeds and NULs of the data, found 64 bytes at a time; also notes a carriage
// return not followed by a line feed, which the reader would drop from a text line.
class Events {
public:
    Events(std::string_view data, bool portable) : data_(data), portable_(portable) {}

    // The first line feed at or after `from`, npos when none follows.
    std::size_t nextLineFeed(std::size_t from) { return next(from, true); }
    std::size_t nextNul(std::size_t from) { return next(from, false); }
    bool loneCarriageReturn() const { return loneCr_; }

private:
    std::size_t next(std::size_t from, bool lineFeed) {
        while (from < data_.size()) {
            const std::size_t chunk = from / chunkSize;
            if (chunk != loaded_) load(chunk);
            const std::uint64_t found =
                (lineFeed ? lf_ : nul_) & (~std::uint64_t{0} << (from % chunkSize));
            if (found != 0)
                return chunk * chunkSize + static_cast<std::size_t>(std::countr_zero(found));
            from = (chunk + 1) * chunkSize;
        }
        return npos;
    }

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

LessonRead LessonScanner::scan(std::string_view data,
                               const std::function<void(const ScannedRecord&)>& each,
                               bool portable) {
    LessonRead read;
    if (!scanFast(data, read, portable)) return scanSlow(data, each);
    for (const ScannedRecord& r : records_)
        each(r);
    return read;
}

// Follows readRecord line by line; whatever it would treat in a special way (a file
// ending inside a record, a number line without a number, a carriage return that is no
// line end) sends the file the slow way.
bool LessonScanner::scanFast(std::string_view data, LessonRead& read, bool portable) {
    records_.clear();
    Events events(data, portable);
    std::size_t pos = 0;
    // One line as LineReader::next gives it; false at the end of the data.
    auto line = [&](std::string_view& out) {
        if (pos >= data.size()) return false;
        const std::size_t lf = events.nextLineFeed(pos);
        const std::size_t end = lf == npos ? data.size() : lf;
        out = withoutCr(data.substr(pos, end - pos));
        pos = lf == npos ? data.size() : lf + 1;
        return true;
    };
    while (!onlyLineEndsFrom(data, pos) && static_cast<int>(records_.size()) < maxRecords) {
        ScannedRecord& r = records_.emplace_back();
        r.number = static_cast<int>(records_.size());
        r.begin = pos;
        std::string_view text;
        if (!line(text)) return false;
        r.texts.question = text.substr(0, maxTextLength);
        for (auto* side : {&r.texts.side1, &r.texts.side2})
            for (std::string_view& t : *side) {
                if (!line(text)) return false;
                t = text.substr(0, maxTextLength);
            }
        if (pos >= data.size()) return false;
        const std::size_t nul = events.nextNul(pos);
        if (nul == npos) return false;
        r.texts.hint = data.substr(pos, nul - pos).substr(0, maxHintLength);
        pos = nul + 1;
        line(text); // the rest of the hint's line
        for (int i = 0; i < 5; ++i)
            if (!line(text) || !parseNumber(text)) return false;
        line(text); // the sound file
        r.end = pos;
    }
    if (events.loneCarriageReturn()) return false;
    read.count = static_cast<int>(records_.size());
    read.tooMany = !onlyLineEndsFrom(data, pos);
    return true;
}

LessonRead LessonScanner::scanSlow(std::string_view data,
                                   const std::function<void(const ScannedRecord&)>& each) {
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

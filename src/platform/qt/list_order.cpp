#include "list_order.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cstdint>

namespace vox::qt {
namespace {

// The German collation's order of the printable ASCII characters: spaces, punctuation,
// symbols, digits, letters, each letter in either case. Punctuation counts as much as a
// letter, so between two names of these characters the first different one decides.
constexpr char asciiSequence[] =
    " _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$0123456789abcdefghijklmnopqrstuvwxyz";

constexpr std::array<std::uint8_t, 128> makeRanks() {
    std::array<std::uint8_t, 128> ranks{}; // 0: not in the table
    std::uint8_t rank = 1;
    for (const char* c = asciiSequence; *c; ++c, ++rank) {
        ranks[static_cast<unsigned char>(*c)] = rank;
        if (*c >= 'a' && *c <= 'z') ranks[static_cast<unsigned char>(*c - 'a' + 'A')] = rank;
    }
    return ranks;
}

constexpr std::array<std::uint8_t, 128> asciiRanks = makeRanks();

int rankOf(QChar c) {
    return c.unicode() < 128 ? asciiRanks[c.unicode()] : 0;
}

} // namespace

ListOrder::ListOrder() : collator_(QLocale(QLocale::German, QLocale::Germany)) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

int ListOrder::compare(QStringView a, QStringView b) const {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int x = rankOf(a[i]), y = rankOf(b[i]);
        if (x == 0 || y == 0) return collator_.compare(a, b);
        if (x != y) return x - y;
    }
    for (QStringView rest : {a.mid(common), b.mid(common)})
        for (QChar c : rest)
            if (rankOf(c) == 0) return collator_.compare(a, b);
    return static_cast<int>(a.size() - b.size());
}

} // namespace vox::qt

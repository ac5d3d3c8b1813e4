// Finding and replacing case-sensitively, and where replacing everything puts its text.
#include "core/find_replace.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace vox::test {
namespace {

// Positions count from the start of the text, not from the search start: looking from 1 in "Hund
// und Hund" gives 9. A start at or behind the end is allowed and finds nothing.
TEST(FindFrom, Cases) {
    struct Case {
        const char* what;
        std::string_view text, search;
        std::size_t from;
        std::optional<std::size_t> at;
    } cases[] = {
        {"first place", "Hund und Hund", "Hund", 0, 0},
        {"behind the start", "Hund und Hund", "Hund", 1, 9},
        {"case counts", "Hund und hund", "hund", 0, 9},
        {"not there", "Hund", "Katze", 0, std::nullopt},
        {"empty search finds nothing", "Hund", "", 0, std::nullopt},
        {"a start at the end", "Hund", "d", 4, std::nullopt},
        {"a start behind the text", "Hund", "d", 9, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findFrom(c.text, c.search, c.from), c.at) << c.what;
}

// Places are offsets in the finished text, not the original. In a-b-c the second hyphen is at 3;
// once the first has become <=>, two characters longer, it moves to 5. Replacing -- by nothing in
// a--b--c moves the second from 4 to 2. Inserted text is skipped, which is why replacing a by aa
// in aaa ends after three places.
TEST(ReplaceAllPlaces, Cases) {
    struct Case {
        const char* what;
        std::string_view text, search, replacement;
        std::size_t from;
        std::vector<std::size_t> places;
    } cases[] = {
        {"every place", "a-b-c", "-", "+", 0, {1, 3}},
        {"longer text moves the places behind", "a-b-c", "-", "<=>", 0, {1, 5}},
        {"shorter text too", "a--b--c", "--", "", 0, {1, 2}},
        {"only from the start on", "a-b-c", "-", "+", 2, {3}},
        {"a replacement holding the search ends", "aaa", "a", "aa", 0, {0, 2, 4}},
        {"places left by a replacement are not searched", "ab", "b", "bb", 0, {1}},
        {"nothing to find", "abc", "x", "y", 0, {}},
        {"empty search", "abc", "", "y", 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replaceAllPlaces(c.text, c.search, c.replacement, c.from), c.places) << c.what;
}

} // namespace
} // namespace vox::test

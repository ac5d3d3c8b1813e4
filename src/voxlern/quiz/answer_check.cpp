/*
 * Decides whether a typed answer counts as a stored solution, and cuts the beginning off a
 * solution as a tip. AnswerMatches refuses empty texts, tries PlainMatch and, if that fails and
 * synonyms are on, goes on to MatchWithSynonyms. That one rewrites a copy of the answer word by
 * word and tries SameIgnoringPunctuation in its passes. Nothing is kept between calls.
 */
#include "voxlern/quiz/answer_check.h"

#include "core/lesson.h"
#include "core/rounding.h"
#include "core/text.h"

#include <algorithm>

namespace vox::hub {
namespace {

bool isPunctuation(char c) {
    return c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '"' || c == '?';
}

// Trailing blanks go after the marks, so "gut !" becomes "gut". Blanks inside stay and still have
// to match.
std::string withoutPunctuation(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!isPunctuation(c)) out += c;
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

bool sameText(std::string_view a, std::string_view s, bool caseSensitive) {
    return caseSensitive ? a == s : UpperText(a) == UpperText(s);
}

// 0-based position of the first difference; a position beyond the end of s counts
// as one. The length of a when there is none.
std::size_t firstDifference(std::string_view a, std::string_view s, bool caseSensitive) {
    std::string fa = caseSensitive ? std::string(a) : UpperText(a);
    std::string fs = caseSensitive ? std::string(s) : UpperText(s);
    // "hauses" against "haus" gives 4, and "hau" against "haus" gives 3, the length of the answer.
    // The caller applies the index to the unfolded text, so UpperText has to keep the length.
    for (std::size_t i = 0; i < fa.size(); ++i)
        if (i >= fs.size() || fa[i] != fs[i]) return i;
    return fa.size();
}

} // namespace

bool PlainMatch(std::string_view answer, std::string_view solution, bool caseSensitive) {
    return caseSensitive ? answer == solution : equalsIgnoringAsciiCase(answer, solution);
}

bool SameIgnoringPunctuation(std::string_view a, std::string_view s, bool caseSensitive) {
    return sameText(withoutPunctuation(a), withoutPunctuation(s), caseSensitive);
}

bool MatchWithSynonyms(std::string_view answer, std::string_view solution,
                       const std::vector<SynonymPair>& pairs, const AnswerRules& rules) {
    std::string a(answer);
    for (int pass = 0; pass < 3; ++pass) {
        // Searched anew in each pass, as the last replacement may have moved the difference. With
        // the pair big/large, "big house" against "large house" differs at 0; the word is "big",
        // and replacing it gives the solution.
        std::size_t j = firstDifference(a, solution, rules.caseSensitive);
        // The word at the difference runs to the next blank after it; the character
        // at j belongs to it even when it is a blank.
        std::size_t end = j < a.size() ? a.find(' ', j + 1) : a.size();
        if (end == std::string::npos) end = a.size();
        // j is at most a.size(), so substr cannot throw; at that end the word is empty.
        std::string word = a.substr(j, end - j);
        if (std::optional<std::string> partner = SynonymOf(pairs, word, rules.caseSensitive)) {
            // An underscore stands for a blank, so one word can be replaced by several: "at_once"
            // is put in as "at once".
            for (char& c : *partner)
                if (c == '_') c = ' ';
            a = a.substr(0, j) + *partner + a.substr(end);
            if (sameText(a, solution, rules.caseSensitive)) return true;
        }
        // Also tried when no synonym was found, so the first pass covers the answer as it was
        // typed.
        if (rules.ignorePunctuation && SameIgnoringPunctuation(a, solution, rules.caseSensitive))
            return true;
    }
    return false;
}

bool AnswerMatches(std::string_view answer, std::string_view solution,
                   const std::vector<SynonymPair>& pairs, const AnswerRules& rules) {
    // Without this test an empty answer would equal an empty solution field in PlainMatch.
    if (answer.empty() || solution.empty()) return false;
    if (PlainMatch(answer, solution, rules.caseSensitive)) return true;
    return rules.useSynonyms && MatchWithSynonyms(answer, solution, pairs, rules);
}

std::string TipLine(std::string_view solution, int tipPercent) {
    if (solution.size() <= 5) return "Auf so ein kurzes Wort kommen Sie auch ohne Tip !";
    std::string t = cut(solution, maxTextLength);
    long length = static_cast<long>(t.size());
    // For "to organize" (11 characters) at 10 per cent n is 1, and the marker raises it to 4: "to
    // o". The three are added only while the tip stays shorter than the text.
    long n = roundedQuotient(tipPercent * length, 100);
    // The English infinitive marker does not use up the tip.
    if (UpperText(t.substr(0, 3)) == "TO " && n + 3 < length) n += 3;
    // A negative n would turn into a huge count in the cast below; std::min covers percentages
    // above 100.
    if (n < 0) n = 0;
    return t.substr(0, static_cast<std::size_t>(std::min(n, length)));
}

} // namespace vox::hub

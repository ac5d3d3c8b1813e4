#pragma once
// Judging a typed answer against the stored solutions: the plain comparison, the
// synonym passes, the comparison without punctuation, and the tip lines. Pure
// functions on Windows-1252 text.

#include "core/synonyms.h"

#include <string>
#include <string_view>
#include <vector>

namespace vox::hub {

// The settings that decide whether an answer counts.
struct AnswerRules {
    bool caseSensitive = false;
    bool useSynonyms = true;
    bool ignorePunctuation = true;
};

// Character for character; without case only a-z are folded (accented letters and
// the sharp s must match exactly). Blanks count, nothing is trimmed.
bool PlainMatch(std::string_view answer, std::string_view solution, bool caseSensitive);

// Both texts without . , ; : ! " ? and without trailing blanks, compared exactly or
// with the accented letters folded too when case does not count.
bool SameIgnoringPunctuation(std::string_view a, std::string_view s, bool caseSensitive);

// Up to three passes, each replacing the word at the first difference by its
// synonym; with ignorePunctuation each pass also tries the punctuation-free form.
bool MatchWithSynonyms(std::string_view answer, std::string_view solution,
                       const std::vector<SynonymPair>& pairs, const AnswerRules& rules);

// Whether an answer matches one solution: the plain comparison, then, with
// useSynonyms, the synonym passes. An empty answer never matches.
bool AnswerMatches(std::string_view answer, std::string_view solution,
                   const std::vector<SynonymPair>& pairs, const AnswerRules& rules);

// The line a tip shows for one solution text: its first tipPercent per cent (three
// more for a leading English "to "), or the note that short words need no tip.
std::string TipLine(std::string_view solution, int tipPercent);

} // namespace vox::hub

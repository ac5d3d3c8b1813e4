// voxlern.syn: read, write, read again: the same lines and pairs.
// max_len: 8192
// (a hundred lines and more)
#include "core/synonyms.h"

#include "fuzz_target.h"

VOX_FUZZ_TARGET(synonyms) {
    using namespace vox;
    std::vector<std::string> lines = synonymLines(data);
    for (const std::string& line : lines)
        VOX_FUZZ_CHECK(line.size() <= synonymLineLength);
    std::vector<SynonymPair> pairs = parseSynonymPairs(data);
    std::vector<SynonymPair> fromLines = parseSynonymPairs(lines);
    VOX_FUZZ_CHECK(pairs.size() == fromLines.size());
    for (std::size_t i = 0; i < pairs.size(); ++i)
        VOX_FUZZ_CHECK(pairs[i].left == fromLines[i].left && pairs[i].right == fromLines[i].right);
    VOX_FUZZ_CHECK(synonymLines(formatSynonymLines(lines)) == lines);
    // Looking up a few words walks the whole list each time; every word would make an
    // input of a thousand lines cost a million comparisons.
    for (std::size_t i = 0; i < pairs.size() && i < 8; ++i)
        SynonymOf(pairs, pairs[i].left, false);
    if (!pairs.empty()) SynonymOf(pairs, pairs.back().left, false);
}

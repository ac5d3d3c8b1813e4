// Gap-contents files (.vld): 260-byte records read, written again, read again: the same
// records; compacting keeps every record of a gap (number above 0) in its order.
// max_len: 8192
// (31 records of 260 bytes and a damaged tail)
#include "core/gap_contents.h"

#include "fuzz_target.h"

VOX_FUZZ_TARGET(gap_contents) {
    using namespace vox;
    GapContents first = parseGapContents(data);
    VOX_FUZZ_CHECK(first.damagedTail < 260);
    std::string written;
    for (const GapRecord& r : first.records)
        written += formatGapRecord(r);
    GapContents second = parseGapContents(written);
    VOX_FUZZ_CHECK(second.damagedTail == 0);
    VOX_FUZZ_CHECK(second.records == first.records);
    GapContents compact = parseGapContents(compactGapContents(data));
    std::size_t live = 0;
    for (const GapRecord& r : first.records) {
        if (r.gapNumber <= 0) continue;
        VOX_FUZZ_CHECK(live < compact.records.size() && compact.records[live] == r);
        ++live;
    }
    VOX_FUZZ_CHECK(live == compact.records.size());
}

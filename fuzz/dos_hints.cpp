// Hint files of DOS lessons (.vhw/.ghw): 434-byte records, read only.
// max_len: 8192
// (eighteen records of 434 bytes)
#include "core/dos_lesson.h"
#include "fuzz_target.h"

VOX_FUZZ_TARGET(dos_hints) {
    using namespace vox;
    std::map<int, DosHint> hints = parseDosHints(data);
    VOX_FUZZ_CHECK(hints.size() <= data.size() / dosHintRecordSize);
    for (const auto& [number, hint] : hints)
        VOX_FUZZ_CHECK(number >= 1 && number <= maxRecords && hint.text.size() < dosHintRecordSize);
}

/*
 * Reads, edits and rewrites a file of fixed-size gap records. The byte functions work on the
 * file's whole content in a string; the file functions hand one of them as a callback to
 * changeGapContents, which reads the file, runs the callback and writes the result if needed.
 * Records are found by index times gapRecordSize, so each edit must keep that grid. Deleting only
 * blanks a record, and compacting is the step that takes it out.
 */
#include "gap_contents.h"

#include "binary_fields.h"
#include "file_names.h"
#include "files.h"

#include <algorithm>
#include <filesystem>

namespace vox {
namespace {

constexpr std::size_t solutionMax = 255;

// Expects a whole record from `at` on; the callers make sure of it by counting with wholeRecords.
// The link number starts at byte 2, the counted solution at byte 4.
GapRecord recordAt(std::string_view bytes, std::size_t at) {
    GapRecord r;
    r.gapNumber = readInt16(bytes, at);
    r.linkNumber = readInt16(bytes, at + 2);
    r.solution = readCounted(bytes, at + 4, solutionMax);
    return r;
}

std::size_t wholeRecords(std::string_view bytes) {
    return bytes.size() / gapRecordSize;
}

// formatGapRecord gives as many bytes as are taken out, so the records behind this one and a
// damaged tail keep their offsets.
void overwrite(std::string& bytes, std::size_t index, const GapRecord& record) {
    bytes.replace(index * gapRecordSize, gapRecordSize, formatGapRecord(record));
}

// The test for above 0 keeps deleted records out: they carry gap number 0, and asking for gap 0
// would otherwise match each of them.
bool ofGap(const GapRecord& r, int gapNumber) {
    return gapNumber > 0 && r.gapNumber == gapNumber;
}

} // namespace

std::string GapContentsFileName(std::string_view clozeFileName) {
    return companionName(clozeFileName, "vld");
}

GapContents parseGapContents(std::string_view bytes) {
    GapContents contents;
    std::size_t count = wholeRecords(bytes);
    contents.records.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        contents.records.push_back(recordAt(bytes, i * gapRecordSize));
    // 530 bytes give two records and a tail of 10.
    contents.damagedTail = bytes.size() - count * gapRecordSize;
    return contents;
}

std::string formatGapRecord(const GapRecord& record) {
    std::string bytes;
    bytes.reserve(gapRecordSize);
    appendInt16(bytes, record.gapNumber);
    appendInt16(bytes, record.linkNumber);
    // The counted field has to fill the remaining 256 bytes even for a short solution, since
    // overwriting and appending rely on the full record length.
    appendCounted(bytes, record.solution, solutionMax);
    return bytes;
}

// An empty result can also mean a first record whose solution is empty; HasSolution with an empty
// solution tells the two apart.
std::string FirstSolution(const std::vector<GapRecord>& records, int gapNumber) {
    for (const GapRecord& r : records)
        if (ofGap(r, gapNumber)) return r.solution;
    return {};
}

int LinkNumberOf(const std::vector<GapRecord>& records, int gapNumber) {
    for (const GapRecord& r : records)
        if (ofGap(r, gapNumber)) return r.linkNumber;
    return 0;
}

bool HasSolution(const std::vector<GapRecord>& records, int gapNumber, std::string_view solution) {
    return std::any_of(records.begin(), records.end(), [&](const GapRecord& r) {
        return ofGap(r, gapNumber) && r.solution == solution;
    });
}

int HighestGapNumber(const std::vector<GapRecord>& records) {
    // Starting at 0 leaves negative gap numbers out of the result.
    int highest = 0;
    for (const GapRecord& r : records)
        highest = std::max<int>(highest, r.gapNumber);
    return highest;
}

bool deleteGapSolution(std::string& bytes, int gapNumber, std::string_view solution) {
    for (std::size_t i = 0; i < wholeRecords(bytes); ++i) {
        GapRecord r = recordAt(bytes, i * gapRecordSize);
        if (ofGap(r, gapNumber) && r.solution == solution) {
            // A default GapRecord has gap number 0 and also wipes the link and the solution. Only
            // the first match goes, so a solution stored twice for the gap needs a second call.
            overwrite(bytes, i, GapRecord{});
            return true;
        }
    }
    return false;
}

int deleteGapRecords(std::string& bytes, int gapNumber) {
    int count = 0;
    for (std::size_t i = 0; i < wholeRecords(bytes); ++i) {
        if (!ofGap(recordAt(bytes, i * gapRecordSize), gapNumber)) continue;
        overwrite(bytes, i, GapRecord{});
        ++count;
    }
    return count;
}

int relinkGap(std::string& bytes, int gapNumber, int linkNumber) {
    int count = 0;
    for (std::size_t i = 0; i < wholeRecords(bytes); ++i) {
        GapRecord r = recordAt(bytes, i * gapRecordSize);
        if (!ofGap(r, gapNumber)) continue;
        // The record is rebuilt from its fields, so the solution is written back with it.
        // linkNumber must fit 16 bits. Records that already had this number are counted too.
        r.linkNumber = static_cast<std::int16_t>(linkNumber);
        overwrite(bytes, i, r);
        ++count;
    }
    return count;
}

void appendGapRecord(std::string& bytes, const GapRecord& record) {
    // This can only shorten: 530 bytes become 520, and the new record then ends at 780, on the
    // grid again.
    bytes.resize(wholeRecords(bytes) * gapRecordSize);
    bytes += formatGapRecord(record);
}

// Looks at the gap number alone and copies the record raw, so nothing in a kept record is
// reformatted. The loop ends with the last whole record, which is how a damaged tail drops out.
std::string compactGapContents(std::string_view bytes) {
    std::string kept;
    for (std::size_t i = 0; i < wholeRecords(bytes); ++i)
        if (readInt16(bytes, i * gapRecordSize) > 0)
            kept += bytes.substr(i * gapRecordSize, gapRecordSize);
    return kept;
}

Result<GapContents> ReadGapContents(std::string_view gapFileName) {
    Result<std::string> bytes = readFile(gapFileName);
    if (!bytes) return bytes.failure();
    return parseGapContents(*bytes);
}

// A gap without records is a success with an empty string; a failure comes only from reading the
// file.
Result<std::string> FirstSolution(int gapNumber, std::string_view clozeFileName) {
    Result<GapContents> contents = ReadGapContents(GapContentsFileName(clozeFileName));
    if (!contents) return contents.failure();
    return FirstSolution(contents->records, gapNumber);
}

Status changeGapContents(std::string_view gapFileName, IfMissing ifMissing,
                         const std::function<bool(std::string&)>& change, const FileSystem& files) {
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone counts as present. An
    // empty name does not count as missing either and goes to readFile even with Create.
    bool missing =
        !gapFileName.empty() &&
        !std::filesystem::exists(std::filesystem::symlink_status(toFsPath(gapFileName), ec));
    std::string bytes;
    // A missing file under Fail is still read, so that readFile supplies the error.
    if (!missing || ifMissing == IfMissing::Fail) {
        Result<std::string> read = readFile(gapFileName);
        if (!read) return read.failure();
        bytes = std::move(*read);
    }
    // Opening with "create" makes the file even when nothing is written into it.
    bool changed = change(bytes);
    // A file that was there and did not change is not written. DeleteGapRecords on a missing file
    // with Create changes nothing, yet an empty file is written.
    if (!changed && !(missing && ifMissing == IfMissing::Create)) return {};
    return writeFileAtomic(gapFileName, bytes, files);
}

Status AppendGapRecord(std::string_view gapFileName, const GapRecord& record, IfMissing ifMissing,
                       const FileSystem& files) {
    return changeGapContents(
        gapFileName, ifMissing,
        [&](std::string& bytes) {
            appendGapRecord(bytes, record);
            return true;
        },
        files);
}

Result<bool> DeleteGapSolution(std::string_view gapFileName, int gapNumber,
                               std::string_view solution, const FileSystem& files) {
    // Set inside the callback, before the write; when reading or writing fails, the failure is
    // returned and this value is dropped. The counts in the two functions below work the same way.
    bool found = false;
    Status s = changeGapContents(
        gapFileName, IfMissing::Fail,
        [&](std::string& bytes) { return found = deleteGapSolution(bytes, gapNumber, solution); },
        files);
    if (!s) return s.failure();
    return found;
}

Result<int> DeleteGapRecords(std::string_view gapFileName, int gapNumber, IfMissing ifMissing,
                             const FileSystem& files) {
    int count = 0;
    Status s = changeGapContents(
        gapFileName, ifMissing,
        [&](std::string& bytes) {
            count = deleteGapRecords(bytes, gapNumber);
            return count > 0;
        },
        files);
    if (!s) return s.failure();
    return count;
}

Result<int> SetGapLinkNumber(std::string_view gapFileName, int gapNumber, int linkNumber,
                             const FileSystem& files) {
    int count = 0;
    Status s = changeGapContents(
        gapFileName, IfMissing::Fail,
        [&](std::string& bytes) {
            count = relinkGap(bytes, gapNumber, linkNumber);
            return count > 0;
        },
        files);
    if (!s) return s.failure();
    return count;
}

Status CompactGapContents(std::string_view gapFileName, const FileSystem& files) {
    return changeGapContents(
        gapFileName, IfMissing::Fail,
        [](std::string& bytes) {
            std::string kept = compactGapContents(bytes);
            // The two are equal only when no record and no tail was dropped, so a file that is
            // already compact is not rewritten.
            if (kept == bytes) return false;
            bytes = std::move(kept);
            return true;
        },
        files);
}

} // namespace vox

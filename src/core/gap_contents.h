#pragma once
// The gap-contents file (.vld) of a cloze text: 260-byte records without header,
// each one accepted solution of one gap. A deleted record keeps its place (gap
// number 0) until the file is compacted. Changes are made to the whole file in
// memory and written atomically, so a failure leaves the file as it was.

#include "file_system.h"
#include "result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vox {

inline constexpr std::size_t gapRecordSize = 260;

struct GapRecord {
    std::int16_t gapNumber = 0;  // 1..9999; 0 marks a deleted record
    std::int16_t linkNumber = 0; // 0: no link group
    std::string solution;        // at most 255 bytes
    friend bool operator==(const GapRecord&, const GapRecord&) = default;
};

// The cloze text's name with its last three characters replaced by "vld"; an
// existing file of that name in another case is the one meant.
std::string GapContentsFileName(std::string_view clozeFileName);

struct GapContents {
    std::vector<GapRecord> records;
    // Bytes of an incomplete record at the end: not read, dropped by appending and
    // compacting, kept by changes in place.
    std::size_t damagedTail = 0;
};

// Any bytes: the whole records, in file order.
GapContents parseGapContents(std::string_view bytes);
// 260 bytes; the solution cut to 255, zeros behind it.
std::string formatGapRecord(const GapRecord& record);

// Questions about the records of one gap (gap numbers 0 and below find nothing).
// The solution of the gap's first record; empty when it has none.
std::string FirstSolution(const std::vector<GapRecord>& records, int gapNumber);
// The link number of the gap's first record; 0 when it has none.
int LinkNumberOf(const std::vector<GapRecord>& records, int gapNumber);
bool HasSolution(const std::vector<GapRecord>& records, int gapNumber, std::string_view solution);
// The highest gap number of the records, 0 when none is above 0.
int HighestGapNumber(const std::vector<GapRecord>& records);

// Changes of a file's bytes. Records are overwritten in place; nothing else moves.
// The first record of the gap whose solution equals `solution` (byte for byte)
// becomes a deleted record; false when there is none.
bool deleteGapSolution(std::string& bytes, int gapNumber, std::string_view solution);
// Every record of the gap becomes a deleted record; the number of records.
int deleteGapRecords(std::string& bytes, int gapNumber);
// Every record of the gap gets the link number; the number of records.
int relinkGap(std::string& bytes, int gapNumber, int linkNumber);
// Appends behind the last whole record (a damaged tail is overwritten).
void appendGapRecord(std::string& bytes, const GapRecord& record);
// The records whose gap number is above 0, in order and byte for byte.
std::string compactGapContents(std::string_view bytes);

// The files. Errors: the file cannot be opened, read or replaced; the file is then
// as it was.
Result<GapContents> ReadGapContents(std::string_view gapFileName);
// The first solution of a gap of a cloze text (by the cloze text's name).
Result<std::string> FirstSolution(int gapNumber, std::string_view clozeFileName);

enum class IfMissing { Fail, Create };
// Reads the file, lets `change` edit its bytes and writes them back when it returns
// true. A missing file is an error, or it starts empty and is created in any case.
// `files` makes the calls that replace the file (see writeFileAtomic).
Status changeGapContents(std::string_view gapFileName, IfMissing ifMissing,
                         const std::function<bool(std::string&)>& change,
                         const FileSystem& files = FileSystem{});

Status AppendGapRecord(std::string_view gapFileName, const GapRecord& record,
                       IfMissing ifMissing = IfMissing::Create,
                       const FileSystem& files = FileSystem{});
Result<bool> DeleteGapSolution(std::string_view gapFileName, int gapNumber,
                               std::string_view solution, const FileSystem& files = FileSystem{});
Result<int> DeleteGapRecords(std::string_view gapFileName, int gapNumber,
                             IfMissing ifMissing = IfMissing::Create,
                             const FileSystem& files = FileSystem{});
Result<int> SetGapLinkNumber(std::string_view gapFileName, int gapNumber, int linkNumber,
                             const FileSystem& files = FileSystem{});
// Drops the deleted records (and a damaged tail). Error when the file cannot be opened.
Status CompactGapContents(std::string_view gapFileName, const FileSystem& files = FileSystem{});

} // namespace vox

/*
 * Checks the file of gap solutions at two levels: functions that change a string of fixed-size
 * records in memory, and functions that apply the same changes to a file on disk. Records are
 * formatted to bytes, changed in place and parsed back, so that a change to one record can be seen
 * to leave its neighbours alone. A record with gap number 0 counts as deleted but keeps its place
 * until the contents are compacted. The file tests build on one another: the steps on K.vld run in
 * order, and each expects what the earlier ones left.
 */
#include "core/gap_contents.h"
#include "scratch_dir.h"
#include "support/records.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

// A record as another writer may have left it: bytes behind the solution not zero.
std::string dirtyRecord(int gap, int link, const std::string& solution) {
    std::string bytes = formatGapRecord({std::int16_t(gap), std::int16_t(link), solution});
    // The solution starts at byte 5, behind two 2-byte numbers and a length byte. For "Maus" the
    // bytes 9 to 259 become 'x', so code that reads or rewrites past the counted length shows up
    // in a comparison.
    for (std::size_t i = 5 + solution.size(); i < gapRecordSize; ++i)
        bytes[i] = 'x';
    return bytes;
}

TEST(GapContentsFileName, LastThreeCharactersBecomeVld) {
    // The last three characters go whatever they are, so "KAP1" keeps just its "K". A name shorter
    // than three characters is replaced whole.
    EXPECT_EQ(GapContentsFileName("KAP1.VWL"), "KAP1.vld");
    EXPECT_EQ(GapContentsFileName("KAP1"), "Kvld"); // no extension: still three characters
    EXPECT_EQ(GapContentsFileName("ab"), "vld");

    // When a file of that name exists in another spelling of upper and lower case, the spelling on
    // disk is returned, so a later open finds it where case matters.
    ScratchDir dir;
    dir.put("kap1.VLD", "");
    EXPECT_EQ(GapContentsFileName(dir.at("KAP1.VWL")), dir.at("kap1.VLD"));
}

TEST(GapRecordLayout, LittleEndianNumbersCountedSolutionZerosBehind) {
    // 0x0102 is stored as 02 01 and -2 as FE FF, followed by the length 4 and the text. That makes
    // 9 bytes, and 251 zeros fill the record up to 260.
    std::string bytes = formatGapRecord({0x0102, -2, "Haus"});
    ASSERT_EQ(bytes.size(), 260u);
    EXPECT_EQ(bytes.substr(0, 9), std::string("\x02\x01\xFE\xFF\x04Haus", 9));
    EXPECT_EQ(bytes.substr(9), std::string(251, '\0'));

    // The length has one byte, so a solution of 300 characters is cut to 255 when the record is
    // formatted.
    std::string longSolution(300, 'a');
    GapContents back = parseGapContents(formatGapRecord({1, 0, longSolution}));
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_EQ(back.records[0].solution, std::string(255, 'a'));
}

TEST(GapRecordLayout, ReadsWholeRecordsAndReportsADamagedTail) {
    // Two whole records and three bytes more, 523 in all. The remainder must be counted as the
    // damaged tail and not be read as a third record.
    std::string bytes = dirtyRecord(3, 7, "Maus") + gapContentsBytes({{0, 0, ""}}) + "abc";
    GapContents c = parseGapContents(bytes);
    ASSERT_EQ(c.records.size(), 2u);
    EXPECT_EQ(c.records[0], (GapRecord{3, 7, "Maus"})); // bytes behind the length ignored
    EXPECT_EQ(c.records[1], GapRecord{});
    EXPECT_EQ(c.damagedTail, 3u);

    // Any bytes at all are read without harm.
    std::string noise;
    for (int i = 0; i < 600; ++i) {
        // The string grows by one byte a round, so lengths 1 to 600 are parsed, crossing the
        // record borders at 260 and 520. Whole records and tail together must account for every
        // byte.
        noise += char(i * 37);
        GapContents any = parseGapContents(noise);
        EXPECT_EQ(any.records.size() * gapRecordSize + any.damagedTail, noise.size());
    }
}

TEST(GapRecordQueries, FirstRecordInFileOrderDeletedOnesSkipped) {
    // Gap 1 has two records to show which one wins, and the negative gap number must not upset the
    // search for the highest one.
    std::vector<GapRecord> r = {{2, 0, ""},     {0, 0, ""},       {1, 4, "erste"},
                                {2, 0, "zwei"}, {1, 4, "zweite"}, {-3, 0, "x"}};
    r[0] = {0, 0, ""}; // gap 2's first record deleted
    EXPECT_EQ(FirstSolution(r, 1), "erste");
    EXPECT_EQ(FirstSolution(r, 2), "zwei");
    EXPECT_EQ(FirstSolution(r, 9), "");
    EXPECT_EQ(FirstSolution(r, 0), ""); // deleted records belong to no gap
    EXPECT_EQ(LinkNumberOf(r, 1), 4);
    EXPECT_EQ(LinkNumberOf(r, 9), 0);
    EXPECT_TRUE(HasSolution(r, 1, "zweite"));
    EXPECT_FALSE(HasSolution(r, 1, "Zweite")); // byte for byte
    EXPECT_FALSE(HasSolution(r, 0, ""));
    EXPECT_EQ(HighestGapNumber(r), 2);
    // With no positive gap number the highest is 0, not -3.
    EXPECT_EQ(HighestGapNumber({{-3, 0, "x"}}), 0);
}

TEST(GapRecordChanges, DeletingASolutionTouchesOnlyItsRecord) {
    // Gap 5 holds the same solution twice, with gap 6 between and two stray bytes at the end, so a
    // deletion that reaches too far is noticed.
    std::string bytes =
        dirtyRecord(5, 1, "Tor") + dirtyRecord(6, 0, "Tor") + dirtyRecord(5, 1, "Tor") + "ta";
    std::string before = bytes;
    // The comparison counts case: "tor" finds nothing and leaves the bytes unchanged, which the
    // comparisons with the copy below rely on.
    EXPECT_FALSE(deleteGapSolution(bytes, 5, "tor"));
    EXPECT_TRUE(deleteGapSolution(bytes, 5, "Tor"));
    EXPECT_EQ(bytes.substr(0, 260), formatGapRecord({})); // the first of gap 5 only
    EXPECT_EQ(bytes.substr(260), before.substr(260));     // gap 6 and the tail untouched
    // The first record of gap 5 is already blank, so this call reaches the third record. The next
    // one finds none left.
    EXPECT_TRUE(deleteGapSolution(bytes, 5, "Tor"));
    EXPECT_FALSE(deleteGapSolution(bytes, 5, "Tor"));
    EXPECT_FALSE(deleteGapSolution(bytes, 0, "")); // a deleted record is no gap's
    EXPECT_EQ(bytes.size(), before.size());
}

TEST(GapRecordChanges, RelinkingAndRemovingWorkInPlace) {
    std::string bytes = gapContentsBytes({{1, 0, "a"}, {2, 0, "b"}, {1, 0, "c"}});
    // The result is the number of records changed, here both of gap 1, while gap 2 between them
    // keeps its link.
    EXPECT_EQ(relinkGap(bytes, 1, 12), 2);
    EXPECT_EQ(parseGapContents(bytes).records,
              (std::vector<GapRecord>{{1, 12, "a"}, {2, 0, "b"}, {1, 12, "c"}}));
    EXPECT_EQ(deleteGapRecords(bytes, 1), 2);
    // Removed records stay behind as blank ones, so the others keep their positions.
    EXPECT_EQ(parseGapContents(bytes).records, (std::vector<GapRecord>{{}, {2, 0, "b"}, {}}));
    // Gap 0 marks deleted records. Relinking it must change nothing, although two such records are
    // present by now.
    EXPECT_EQ(relinkGap(bytes, 0, 3), 0);
}

TEST(GapRecordChanges, AppendOverwritesADamagedTailAndCompactKeepsRecordsExact) {
    // Two records and a tail of three bytes. Appending behind the tail would shift the new record
    // off its 260-byte border, so the tail is overwritten and the size becomes exactly 780.
    std::string bytes = dirtyRecord(1, 0, "a") + gapContentsBytes({{0, 0, ""}}) + "xyz";
    appendGapRecord(bytes, {2, 3, "b"});
    EXPECT_EQ(bytes.size(), 3 * gapRecordSize);
    EXPECT_EQ(parseGapContents(bytes).records.back(), (GapRecord{2, 3, "b"}));

    // Compacting drops the deleted record, the one with a negative gap number and the tail. Kept
    // records are copied byte for byte: the 'x' filling of the first one survives, which
    // formatting it anew would lose.
    bytes += gapContentsBytes({{-1, 0, "neg"}}) + "tail";
    EXPECT_EQ(compactGapContents(bytes), dirtyRecord(1, 0, "a") + gapContentsBytes({{2, 3, "b"}}));
}

TEST(GapContentsFile, ChangesReplaceTheFileOrLeaveItAlone) {
    ScratchDir dir;
    std::string name = dir.at("K.vld");
    // A missing file reaches the caller as "not found", whichever change failed.
    EXPECT_EQ(ReadGapContents(name).errorKind(), ErrorKind::NotFound);
    EXPECT_EQ(DeleteGapSolution(name, 1, "a").errorKind(), ErrorKind::NotFound); // must exist
    // The failed deletion must not have created the file, or the calls below would no longer meet
    // a missing one.
    EXPECT_FALSE(dir.exists("K.vld"));
    EXPECT_EQ(CompactGapContents(name).errorKind(), ErrorKind::NotFound);
    EXPECT_EQ(SetGapLinkNumber(name, 1, 2).errorKind(), ErrorKind::NotFound);
    EXPECT_EQ(SetGapLinkNumber(name, 1, 2).failure().detail, name);

    ASSERT_TRUE(AppendGapRecord(name, {1, 0, "Haus"})); // created
    ASSERT_TRUE(AppendGapRecord(name, {1, 0, "Heim"}));
    EXPECT_EQ(*SetGapLinkNumber(name, 1, 4), 2);
    // Success and "something was deleted" are separate: the second call still succeeds, but its
    // value is false.
    EXPECT_EQ(*DeleteGapSolution(name, 1, "Haus"), true);
    EXPECT_EQ(*DeleteGapSolution(name, 1, "Haus"), false);
    // The deleted "Haus" leaves a blank record in front of "Heim", which goes when the file is
    // compacted below.
    EXPECT_EQ(dir.get("K.vld"), gapContentsBytes({{}, {1, 4, "Heim"}}));
    // This overload takes the name of the text and finds the solutions in the .vld file belonging
    // to it.
    EXPECT_EQ(*FirstSolution(1, dir.at("K.vwl")), "Heim");
    EXPECT_EQ(FirstSolution(1, dir.at("L.vwl")).errorKind(), ErrorKind::NotFound);

    EXPECT_TRUE(CompactGapContents(name));
    EXPECT_EQ(dir.get("K.vld"), gapContentsBytes({{1, 4, "Heim"}}));

    // Removing a gap opens the file with "create": a missing one is there afterwards.
    EXPECT_EQ(*DeleteGapRecords(dir.at("M.vld"), 3), 0);
    EXPECT_EQ(dir.get("M.vld"), "");
    // Appending creates a missing file by default, as the first append above did. With
    // IfMissing::Fail it reports the error and must leave no empty file behind.
    EXPECT_EQ(AppendGapRecord(dir.at("N.vld"), {1, 0, "x"}, IfMissing::Fail).errorKind(),
              ErrorKind::NotFound);
    EXPECT_FALSE(dir.exists("N.vld"));
}

} // namespace
} // namespace vox::test

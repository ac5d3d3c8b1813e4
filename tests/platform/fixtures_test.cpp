// The test helpers: scratch directories, the current-directory guard, CR LF text.
#include "core/files.h"
#include "support/faulty_files.h"
#include "support/fixtures.h"

#include <cerrno>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace vox::test {
namespace {

using ::testing::ElementsAre;

// The helpers are tested by their effect on the real file system. A directory is made, filled and
// read back inside an inner scope, and its path is kept outside that scope so that the removal by
// the destructor can be seen afterwards.
TEST(TempDir, HoldsFilesWithWindowsNamesAndIsRemovedAtTheEnd) {
    std::filesystem::path where;
    {
        TempDir dir;
        where = dir.fsPath();
        EXPECT_TRUE(std::filesystem::is_directory(where));
        dir.write("Übung.vwd", crlf({"1", "Haus"}));
        dir.write("sub/b.txt", "x");
        EXPECT_TRUE(dir.exists("Übung.vwd"));
        // Letter case matters to exists(), which lets other tests check the exact spelling of a
        // name on disk.
        EXPECT_FALSE(dir.exists("übung.vwd"));
        EXPECT_EQ(dir.read("Übung.vwd"), "1\r\nHaus\r\n");
        EXPECT_THAT(dir.lines("Übung.vwd"), ElementsAre("1", "Haus"));
        // The list holds the top level only: writing sub/b.txt created the folder sub, and the
        // file in it is not listed.
        EXPECT_THAT(dir.entries(), ElementsAre("sub", "Übung.vwd"));
        // The Windows-1252 name reaches the same file.
        std::ifstream in(fsName(dir.file("Übung.vwd")));
        EXPECT_TRUE(in.good());
        EXPECT_EQ(dir.file("a").substr(0, dir.path().size()), dir.path());

        TempDir other;
        EXPECT_NE(other.path(), dir.path());
    }
    EXPECT_FALSE(std::filesystem::exists(where));
}

TEST(TempDir, ReadingAMissingFileFails) {
    // The macro demands exactly one failure, the one from read(). The inner comparison must
    // therefore pass, which means that read() returns an empty text after reporting.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(TempDir().read("fehlt.txt"), ""), "cannot read");
}

TEST(CurrentDirectory, ChangesAndRestores) {
    std::filesystem::path before = std::filesystem::current_path();
    TempDir dir;
    {
        CurrentDirectory inside(dir);
        // Both sides are made canonical because the temporary directory may be reached through a
        // symbolic link, while the current path is reported resolved.
        EXPECT_EQ(std::filesystem::canonical(std::filesystem::current_path()),
                  std::filesystem::canonical(dir.fsPath()));
    }
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST(FaultyFilesTest, OnlyTheChosenCallFails) {
    TempDir dir;
    FaultyFiles files;
    // Calls are counted by kind. The first write uses rename number 1 and succeeds, the second
    // meets the planned failure, and the third works again without a reset.
    files.fail(FileCall::Rename, EROFS, 2); // the second replacement's rename
    ASSERT_TRUE(writeFileAtomic(dir.file("a"), "eins", files));
    EXPECT_EQ(writeFileAtomic(dir.file("a"), "zwei", files).errorKind(), ErrorKind::WriteFailed);
    EXPECT_EQ(files.failuresMade(), 1);
    // A failed replacement leaves the old content whole, because the new text goes to a temporary
    // file until the rename.
    EXPECT_EQ(dir.read("a"), "eins");
    EXPECT_THAT(dir.entries(), ElementsAre("a")) << "the temporary is gone";
    ASSERT_TRUE(writeFileAtomic(dir.file("a"), "drei", files));
    EXPECT_EQ(dir.read("a"), "drei");
}

TEST(TextHelpers, CrlfAndSplitLines) {
    EXPECT_EQ(crlf({}), "");
    EXPECT_EQ(crlf({"a", "", "b"}), "a\r\n\r\nb\r\n");
    // A bare LF ends a line like CR LF. A line end at the end of the text opens no further line,
    // so "a" followed by two line ends gives two lines and not three.
    EXPECT_THAT(splitLines("a\r\nb\nc"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(splitLines("a\r\n\r\n"), ElementsAre("a", ""));
    EXPECT_TRUE(splitLines("").empty());
}

TEST(FixedClockTest, StandsStillUntilSet) {
    FixedClock clock({2000, 1, 1, 7, 3, 0, 0});
    EXPECT_EQ(clock.now().hour, 7);
    clock.set({1994, 12, 31, 23, 59, 59, 99});
    EXPECT_EQ(clock.now().year, 1994);
    EXPECT_EQ(clock.now().hundredths, 99);
}

} // namespace
} // namespace vox::test

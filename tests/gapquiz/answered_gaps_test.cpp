// The answered gaps' file: 16-bit little-endian numbers in a directory of this run.
#include "gapquiz/answered_gaps.h"
#include "support/fixtures.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace vox::test {
namespace {

// No file name is reported until the first number is appended. The list keeps the order of
// filling, here 7, 9999, 4, and can be emptied and used again. The inner block ends the object's
// life, so that its clearing up can be checked afterwards.
TEST(AnsweredGaps, NumbersInFillOrderInAPrivateFileRemovedAtTheEnd) {
    TempDir parent;
    std::string file;
    {
        gapquiz::AnsweredGaps gaps(parent.path());
        EXPECT_EQ(gaps.fileName(), "");
        EXPECT_FALSE(gaps.contains(7));
        ASSERT_TRUE(gaps.append(7));
        ASSERT_TRUE(gaps.append(9999));
        ASSERT_TRUE(gaps.append(4));
        file = gaps.fileName();
        ASSERT_EQ(parent.entries().size(), 1u);
        EXPECT_EQ(file, parent.path() + "/" + parent.entries()[0] + "/GAPQTEMP.TMP");
        // Only the owner may read, write or enter the directory; any right for group or others
        // fails the comparison.
        EXPECT_EQ(std::filesystem::status(fsName(parent.file(parent.entries()[0]))).permissions() &
                      std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
        // Read while the object is still alive, so each number must have reached the disk without
        // waiting for the end.
        std::ifstream in(fsName(file), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // 9999 is 270F in hex and stands as 0F 27. The length 6 is needed because the string would
        // otherwise end at the first zero byte.
        EXPECT_EQ(bytes, std::string("\x07\x00\x0F\x27\x04\x00", 6));
        EXPECT_EQ(gaps.numbers(), (std::vector<int>{7, 9999, 4}));
        EXPECT_TRUE(gaps.contains(4));
        gaps.clear(); // the next quiz
        EXPECT_TRUE(gaps.numbers().empty());
        EXPECT_FALSE(gaps.contains(7));
        ASSERT_TRUE(gaps.append(2));
        EXPECT_EQ(gaps.numbers(), std::vector<int>{2});
    }
    // The directory goes along with the file.
    EXPECT_TRUE(parent.entries().empty());
}

} // namespace
} // namespace vox::test

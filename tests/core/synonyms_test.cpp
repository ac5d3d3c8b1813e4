/*
 * Tests reading the synonym file voxlern.syn from a fresh temporary directory for each test. Every
 * test writes raw bytes with put() and reads them back through dir_, so line splitting, length
 * limits and error kinds are checked on a real file.
 */
#include "core/files.h"
#include "core/synonyms.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace fs = std::filesystem;
using namespace vox;

namespace {

class SynonymFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        root_ = fs::temp_directory_path() / ("vox_syn_" + std::to_string(random()));
        // create_directory returns false for a directory that exists already, so leftovers of
        // another run stop the test here.
        ASSERT_TRUE(fs::create_directory(root_));
        dir_ = *fromFsPath(root_) + "/";
    }
    void TearDown() override {
        // With an error_code a failed removal does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    void put(const std::string& bytes) {
        std::ofstream(root_ / "voxlern.syn", std::ios::binary) << bytes;
    }
    fs::path root_;
    std::string dir_;
};

TEST_F(SynonymFileTest, PairsFromTheBytesKeepOnlyLinesWithEquals) {
    // Six lines hold text, four give pairs: "ohne" has no equals sign, and the 90 x push "=y" past
    // column 80, so the cut line has none either. The last line counts without a line end.
    const std::string data = "Auto = Wagen\r\nohne\r\n  links  =   rechts \r\n\r\n=leer\n" +
                             std::string(90, 'x') + "=y\r\nletzte=Zeile";
    put(data);
    Result<std::vector<SynonymPair>> pairs = readSynonymPairs(dir_);
    ASSERT_TRUE(pairs.ok());
    // The same pairs as the editor's lines give, "=y" beyond the 80 characters cut away.
    const std::vector<SynonymPair> fromLines = parseSynonymPairs(synonymLines(data));
    ASSERT_EQ(pairs->size(), 4u);
    ASSERT_EQ(fromLines.size(), pairs->size());
    for (std::size_t i = 0; i < pairs->size(); ++i) {
        EXPECT_EQ((*pairs)[i].left, fromLines[i].left);
        EXPECT_EQ((*pairs)[i].right, fromLines[i].right);
    }
    // Blanks go only next to the equals sign: the left side keeps its leading ones, the right side
    // its trailing ones.
    EXPECT_EQ((*pairs)[1].left, "  links");
    EXPECT_EQ((*pairs)[1].right, "rechts ");
    EXPECT_EQ((*pairs)[2].left, "");
    EXPECT_EQ((*pairs)[3].right, "Zeile");
}

// A list far larger than any real one is refused, not read into memory at every quiz.
TEST_F(SynonymFileTest, FileAboveTheLimitIsRefusedAndRecognised) {
    std::string line = "Wort = Synonym\r\n";
    std::string data;
    // Whole lines of 16 bytes fill the file to the limit or at most 15 bytes below it, which must
    // still be accepted.
    while (data.size() + line.size() <= synonymFileLimit)
        data += line;
    put(data);
    EXPECT_TRUE(readSynonymPairs(dir_).ok());
    EXPECT_TRUE(readSynonymLines(dir_).ok());

    // A single byte above the limit is enough for the refusal.
    put(std::string(synonymFileLimit + 1, '='));
    EXPECT_EQ(readSynonymPairs(dir_).errorKind(), ErrorKind::TooLarge);
    EXPECT_EQ(readSynonymLines(dir_).errorKind(), ErrorKind::TooLarge);

    fs::remove(root_ / "voxlern.syn");
    EXPECT_EQ(readSynonymPairs(dir_).errorKind(), ErrorKind::NotFound);
    EXPECT_EQ(readSynonymLines(dir_).errorKind(), ErrorKind::NotFound);
}

} // namespace

#include "core/read_ahead.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vox;

namespace {

// Runs in the scratch directory and comes back.
class InDirectory {
public:
    explicit InDirectory(const std::string& dir) : previous_(currentDirectory()) {
        EXPECT_TRUE(changeDirectory(dir));
    }
    ~InDirectory() { changeDirectory(previous_); }

private:
    std::string previous_;
};

} // namespace

TEST(ReadAhead, HandsOutEveryFileInOrderWithOrWithoutASecondThread) {
    test::ScratchDir dir;
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        names.push_back("f" + std::to_string(i) + ".vwd");
        // Every fifth file is missing; sizes differ so that a reused buffer shows.
        if (i % 5 != 4)
            dir.put(names.back(), std::string(static_cast<std::size_t>(i * 37 % 11), 'a' + i % 26));
    }
    InDirectory here(dir.at(""));
    struct Case {
        const char* name;
        std::size_t depth, heldLimit;
        bool secondThread;
    };
    // Small limits: only a file or two of a few bytes may wait.
    const std::vector<Case> cases = {
        {"one thread", 8, 1000, false},       {"one file ahead", 1, 1000, true},
        {"two files ahead", 2, 1000, true},   {"three files ahead", 3, 1000, true},
        {"eight files ahead", 8, 1000, true}, {"a few bytes may wait", 8, 12, true},
        {"one byte may wait", 8, 1, true},    {"nothing may wait", 5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadAhead files(names, c.depth, c.heldLimit, c.secondThread);
        for (int i = 0; i < 40; ++i) {
            const ReadAhead::File file = files.next();
            ASSERT_NE(file.name, nullptr);
            EXPECT_EQ(*file.name, names[static_cast<std::size_t>(i)]);
            if (i % 5 == 4) {
                EXPECT_EQ(file.bytes, nullptr);
            } else {
                ASSERT_NE(file.bytes, nullptr);
                EXPECT_EQ(*file.bytes,
                          std::string(static_cast<std::size_t>(i * 37 % 11), 'a' + i % 26));
            }
        }
        EXPECT_EQ(files.next().name, nullptr);
        EXPECT_EQ(files.next().name, nullptr);
    }
}

TEST(ReadAhead, ReadsFromItsDirectoryAndStopsWhenLeftEarly) {
    test::ScratchDir dir;
    std::vector<std::string> names;
    for (int i = 0; i < 200; ++i) {
        names.push_back("f" + std::to_string(i));
        dir.put(names.back(), names.back());
    }
    InDirectory here(dir.at(""));
    ReadAhead files(names, 2, 1000, true);
    // The directory changing meanwhile does not change what is read.
    ASSERT_TRUE(changeDirectory(".."));
    for (int i = 0; i < 3; ++i) {
        const ReadAhead::File file = files.next();
        ASSERT_NE(file.bytes, nullptr);
        EXPECT_EQ(*file.bytes, names[static_cast<std::size_t>(i)]);
    }
    // Leaving now ends the reading thread, which waits for a free slot.
}

// Every corpus file and every file that once found a fault, replayed through the
// fuzz targets (fuzz/*.cpp, compiled into this test) and so through the real readers.
#include "../../fuzz/fuzz_target.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace vox::fuzz {

std::map<std::string, Target>& targets() {
    static std::map<std::string, Target> all;
    return all;
}

bool registerTarget(const char* name, Target target) {
    targets().emplace(name, target);
    return true;
}

namespace {

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FuzzReplay, EveryTargetHasACorpus) {
    const fs::path root(VOX_FUZZ_DIR);
    ASSERT_FALSE(targets().empty());
    for (const auto& [name, target] : targets()) {
        std::error_code ec;
        EXPECT_FALSE(fs::is_empty(root / "corpus" / name, ec) || ec) << name;
    }
    // A folder without its target would never be replayed.
    for (const char* kind : {"corpus", "regressions"})
        for (const auto& entry : fs::directory_iterator(root / kind))
            EXPECT_TRUE(targets().count(entry.path().filename().string()))
                << kind << "/" << entry.path().filename().string();
}

TEST(FuzzReplay, CorpusAndRegressionsPassTheirTargets) {
    const fs::path root(VOX_FUZZ_DIR);
    int replayed = 0;
    for (const auto& [name, target] : targets()) {
        for (const char* kind : {"corpus", "regressions"}) {
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(root / kind / name, ec)) {
                if (!entry.is_regular_file()) continue;
                SCOPED_TRACE(entry.path().string());
                try {
                    target(bytesOf(entry.path()));
                } catch (const CheckFailed& failed) {
                    ADD_FAILURE() << failed.what;
                }
                ++replayed;
            }
        }
    }
    EXPECT_GT(replayed, 0);
}

} // namespace
} // namespace vox::fuzz

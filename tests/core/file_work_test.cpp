#include "core/file_work.h"
#include "scratch_dir.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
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

// Files "f0", "f1", ... in `dir`, each holding its own name.
std::vector<std::string> namedFiles(test::ScratchDir& dir, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back("f" + std::to_string(i));
        dir.put(names.back(), names.back());
    }
    return names;
}

std::string contentOf(int i) {
    return std::string(static_cast<std::size_t>(i * 37 % 11), static_cast<char>('a' + i % 26));
}

} // namespace

// Results come in the order of the list whoever worked on them; each worker number is
// always the same thread, so a worker's state is never shared.
TEST(FileWork, HandsOutEveryResultInOrderWithOrWithoutASecondThread) {
    test::ScratchDir dir;
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        names.push_back("f" + std::to_string(i) + ".vwd");
        // Every fifth file is missing; sizes differ so that a reused buffer shows.
        if (i % 5 != 4) dir.put(names.back(), contentOf(i));
    }
    InDirectory here(dir.at(""));
    struct Case {
        const char* name;
        std::size_t depth;
        bool secondThread;
    };
    const std::vector<Case> cases = {{"one thread", 16, false},
                                     {"one result may wait", 1, true},
                                     {"two may wait", 2, true},
                                     {"three may wait", 3, true},
                                     {"sixteen may wait", 16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mutex mutex;
        std::map<int, std::thread::id> threads;
        FileWork<std::string> files(
            names,
            [&](int worker, const std::string* bytes) {
                {
                    const std::lock_guard lock(mutex);
                    EXPECT_TRUE(worker == 0 || worker == 1);
                    const auto known = threads.emplace(worker, std::this_thread::get_id()).first;
                    EXPECT_EQ(known->second, std::this_thread::get_id());
                }
                return bytes ? *bytes : std::string("(fehlt)");
            },
            c.depth, c.secondThread);
        for (int i = 0; i < 40; ++i) {
            const auto file = files.next();
            ASSERT_NE(file.name, nullptr);
            EXPECT_EQ(*file.name, names[static_cast<std::size_t>(i)]);
            ASSERT_NE(file.result, nullptr);
            EXPECT_EQ(*file.result, i % 5 == 4 ? "(fehlt)" : contentOf(i));
        }
        EXPECT_EQ(files.next().name, nullptr);
        EXPECT_EQ(files.next().name, nullptr);
        if (!c.secondThread) {
            EXPECT_EQ(threads.size(), 1u);
        }
    }
}

// With two processors the second thread works too: work on the caller's thread waits
// until the other thread has finished a file, and nothing waits for ever.
TEST(FileWork, BothThreadsWork) {
    test::ScratchDir dir;
    const std::vector<std::string> names = namedFiles(dir, 6);
    InDirectory here(dir.at(""));
    std::mutex mutex;
    std::condition_variable done;
    int doneBySecond = 0;
    FileWork<int> files(
        names,
        [&](int worker, const std::string*) {
            std::unique_lock lock(mutex);
            if (worker == 1) {
                ++doneBySecond;
                done.notify_all();
            } else {
                done.wait_for(lock, std::chrono::seconds(20), [&] { return doneBySecond > 0; });
            }
            return worker;
        },
        4, true);
    std::vector<int> workers;
    for (auto file = files.next(); file.name; file = files.next())
        workers.push_back(*file.result);
    EXPECT_EQ(workers.size(), names.size());
    EXPECT_GT(doneBySecond, 0);
}

// What the work throws for a file comes out at that file, on the caller's thread; the
// files after it still come.
TEST(FileWork, AFailureComesOutAtItsFile) {
    test::ScratchDir dir;
    const std::vector<std::string> names = namedFiles(dir, 12);
    InDirectory here(dir.at(""));
    for (bool secondThread : {false, true}) {
        SCOPED_TRACE(secondThread ? "two threads" : "one thread");
        FileWork<std::string> files(
            names,
            [](int, const std::string* bytes) {
                if (*bytes == "f5") throw std::runtime_error("kaputt");
                return *bytes;
            },
            3, secondThread);
        for (int i = 0; i < 12; ++i) {
            if (i == 5) {
                EXPECT_THROW(files.next(), std::runtime_error);
                continue;
            }
            const auto file = files.next();
            ASSERT_NE(file.name, nullptr);
            EXPECT_EQ(*file.result, names[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(files.next().name, nullptr);
    }
}

TEST(FileWork, ReadsFromItsDirectoryAndStopsWhenLeftEarly) {
    test::ScratchDir dir;
    const std::vector<std::string> names = namedFiles(dir, 200);
    InDirectory here(dir.at(""));
    FileWork<std::string> files(
        names, [](int, const std::string* bytes) { return bytes ? *bytes : std::string(); }, 2,
        true);
    // The directory changing meanwhile does not change what is read.
    ASSERT_TRUE(changeDirectory(".."));
    for (int i = 0; i < 3; ++i) {
        const auto file = files.next();
        ASSERT_NE(file.result, nullptr);
        EXPECT_EQ(*file.result, names[static_cast<std::size_t>(i)]);
    }
    // Leaving now ends the second thread, which waits for a free slot.
}

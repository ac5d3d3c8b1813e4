// How long the hub's searches take over a large directory, side by side with grep:
//   search_bench [lessons] [records] [rounds] [term]   (defaults 2000, 300, 5)
//   search_bench once DIR TERM   one lesson search in DIR, for bench/run.sh to time
//   search_bench cpu DIR TERM [ROUNDS]   the search's own work: every lesson of DIR read
//                                into memory first, then searched on one thread
//   search_bench read DIR        only the reading of every lesson of DIR, as the search reads
// Builds a directory of vocabulary lessons under the temporary directory (kept for the
// next run), then times, each round, `LC_ALL=C grep -ci TERM *.vwd` and the lesson
// search for the same term, and the duplicate search with one and with ten meanings.
// With a term, only that term is timed.
// Prints the best round of each and the ratios. Not a test; run it by hand.
#include "bench_data.h"
#include "core/file_work.h"
#include "core/files.h"
#include "core/lesson_file.h"
#include "shared/directory_list.h"
#include "voxlern/search/search.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vox::bench::lessonFile;
using vox::bench::Words;
using Clock = std::chrono::steady_clock;

fs::path makeDirectory(int lessons, int records) {
    const fs::path dir = fs::temp_directory_path() / ("search_bench_" + std::to_string(lessons) +
                                                      "x" + std::to_string(records));
    if (fs::exists(dir / "ready")) return dir;
    fs::create_directories(dir);
    Words words;
    for (int i = 0; i < lessons; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "L%05d.vwd", i);
        std::ofstream(dir / name, std::ios::binary) << lessonFile(words, records);
    }
    std::ofstream(dir / "ready") << "\n";
    return dir;
}

double milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double timeGrep(const std::string& term) {
    const std::string command = "LC_ALL=C grep -ci '" + term + "' *.vwd > /dev/null";
    const auto start = Clock::now();
    if (std::system(command.c_str()) == -1) std::perror("grep");
    return milliseconds(start);
}

double timeSearch(const std::string& term, long& hits) {
    vox::SearchSettings settings;
    settings.term = term;
    vox::hub::SearchProgress progress;
    progress.visiting = [](const std::string&) { return true; };
    progress.read = [](const vox::LessonRead*) {};
    hits = 0;
    progress.found = [&hits](const std::string&, const std::vector<int>& records) {
        hits += static_cast<long>(records.size());
    };
    const auto start = Clock::now();
    vox::hub::SearchLessonFiles(settings, progress);
    return milliseconds(start);
}

double timeDuplicates(const std::vector<std::string>& terms, bool partWords, long& hits) {
    vox::hub::SearchProgress progress;
    progress.visiting = [](const std::string&) { return true; };
    progress.read = [](const vox::LessonRead*) {};
    progress.found = [](const std::string&, const std::vector<int>&) {};
    const auto start = Clock::now();
    const vox::hub::Duplicates found =
        vox::hub::FindDuplicates(terms, false, partWords, "QUELLE.VWD", progress);
    const double took = milliseconds(start);
    hits = 0;
    for (const auto& lines : found.lines)
        hits += static_cast<long>(lines.size());
    return took;
}

// Best of `rounds` over files already in memory: what the search costs beside reading.
int searchInMemory(const fs::path& dir, const std::string& term, int rounds) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".vwd") continue;
        vox::Result<std::string> bytes = vox::readFile(entry.path().string());
        if (bytes) files.push_back(std::move(*bytes));
    }
    vox::SearchSettings settings;
    settings.term = term;
    double best = 1e300;
    long hits = 0;
    for (int round = 0; round < rounds; ++round) {
        vox::LessonSearch search(settings);
        hits = 0;
        const auto start = Clock::now();
        for (const std::string& bytes : files)
            hits += static_cast<long>(search.search(bytes).records.size());
        best = std::min(best, milliseconds(start));
    }
    std::printf("%zu files, %ld hits, best %.2f ms\n", files.size(), hits, best);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if ((argc == 4 || argc == 5) && std::string(argv[1]) == "cpu")
        return searchInMemory(argv[2], argv[3], argc == 5 ? std::atoi(argv[4]) : 10);
    if (argc == 3 && std::string(argv[1]) == "read") {
        // Only the reading, as the searches read: what a search cannot go below.
        fs::current_path(argv[2]);
        const auto start = Clock::now();
        vox::FileWork<std::size_t> files(
            vox::listFiles("*.vwd", true),
            [](int, const std::string* bytes) -> std::size_t { return bytes ? bytes->size() : 0; });
        std::size_t bytes = 0;
        for (auto file = files.next(); file.name; file = files.next())
            bytes += *file.result;
        std::printf("%zu bytes in %.1f ms\n", bytes, milliseconds(start));
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "once") {
        fs::current_path(argv[2]);
        long hits = 0;
        const double took = timeSearch(argv[3], hits);
        std::printf("%ld hits in %.1f ms\n", hits, took);
        return 0;
    }
    const int lessons = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int records = argc > 2 ? std::atoi(argv[2]) : 300;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
    const fs::path dir = makeDirectory(lessons, records);
    fs::current_path(dir);
    std::printf("%d lessons of %d records in %s, best of %d rounds\n", lessons, records,
                dir.string().c_str(), rounds);

    // In a quarter of the records, in few of them (twice), and in nearly all.
    std::vector<std::string> terms = {"haus", "tormi", "zebra", "e"};
    if (argc > 4) terms = {argv[4]};
    for (const std::string& term : terms) {
        double grep = 1e300, search = 1e300;
        long hits = 0;
        timeGrep(term); // both read the files from the cache
        for (int round = 0; round < rounds; ++round) {
            grep = std::min(grep, timeGrep(term));
            search = std::min(search, timeSearch(term, hits));
        }
        std::printf(
            "term %-6s grep -ci %7.1f ms   lesson search %7.1f ms (%ld hits)   ratio %.2f\n",
            term.c_str(), grep, search, hits, search / grep);
    }

    if (argc > 4) return 0;
    // The meanings of one record: ten words as a full record holds them.
    Words words;
    std::vector<std::string> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back(words.next());
    for (bool partWords : {false, true}) {
        double one = 1e300, all = 1e300;
        long oneHits = 0, allHits = 0;
        for (int round = 0; round < rounds; ++round) {
            one = std::min(one, timeDuplicates({ten.front()}, partWords, oneHits));
            all = std::min(all, timeDuplicates(ten, partWords, allHits));
        }
        // One reading per meaning would make ten meanings cost ten times as much.
        std::printf("duplicates%s: 1 meaning %7.1f ms (%ld hits)   10 meanings %7.1f ms (%ld hits)"
                    "   ratio %.2f (of 10)\n",
                    partWords ? " in part words" : "", one, oneHits, all, allHits, all / one);
    }
    return 0;
}

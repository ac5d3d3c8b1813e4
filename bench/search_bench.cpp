// How long the hub's searches take over a large directory, side by side with grep:
//   search_bench [lessons] [records] [rounds] [term]   (defaults 2000, 300, 5)
// Builds a directory of vocabulary lessons under the temporary directory (kept for the
// next run), then times, each round, `LC_ALL=C grep -ci TERM *.vwd` and the lesson
// search for the same term, and the duplicate search with one and with ten meanings.
// With a term, only that term is timed.
// Prints the best round of each and the ratios. Not a test; run it by hand.
#include "core/files.h"
#include "core/lesson_file.h"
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
using Clock = std::chrono::steady_clock;

// Words made of syllables, the same for every run.
class Words {
public:
    std::string next() {
        static const char* const syllables[] = {"ka",
                                                "ti",
                                                "mo",
                                                "ber",
                                                "haus",
                                                "gar",
                                                "ten",
                                                "lo",
                                                "wi",
                                                "ne",
                                                "sch",
                                                "ein",
                                                "um",
                                                "pf",
                                                "ra",
                                                "zu",
                                                "ter",
                                                "al",
                                                "ge",
                                                "st",
                                                "\xFC"
                                                "r",
                                                "\xF6",
                                                "\xE4"
                                                "n",
                                                "bra",
                                                "kle",
                                                "mi",
                                                "sen",
                                                "dor",
                                                "fu",
                                                "pe",
                                                "ro",
                                                "ze",
                                                "qua",
                                                "li",
                                                "ven",
                                                "tor",
                                                "ach",
                                                "ul",
                                                "ise",
                                                "nor",
                                                "ba",
                                                "di",
                                                "gu",
                                                "hel",
                                                "jo",
                                                "ko",
                                                "mu"};
        constexpr std::uint32_t count = sizeof syllables / sizeof syllables[0];
        std::string word;
        const std::uint32_t n = 2 + draw(3);
        for (std::uint32_t i = 0; i < n; ++i)
            word += syllables[draw(count)];
        return word;
    }
    std::uint32_t draw(std::uint32_t below) {
        state_ = state_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((std::uint64_t{state_ >> 16} * below) >> 16);
    }

private:
    std::uint32_t state_ = 1;
};

std::string lessonFile(Words& words, int records) {
    std::string out;
    for (int i = 0; i < records; ++i) {
        vox::LessonRecord r;
        r.question = "Bitte \xFC"
                     "bersetzen Sie folgende Vokabel.";
        const std::uint32_t n1 = 1 + words.draw(3), n2 = 1 + words.draw(3);
        for (std::uint32_t k = 0; k < n1; ++k)
            r.side1[k] = words.next();
        for (std::uint32_t k = 0; k < n2; ++k)
            r.side2[k] = words.next();
        if (words.draw(5) == 0) r.hint = "Hinweis: " + words.next() + " " + words.next();
        r.language1 = 1;
        r.language2 = 2;
        out += vox::formatRecord(r);
    }
    return out;
}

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
    progress.found = [&hits](const std::string&) { ++hits; };
    const auto start = Clock::now();
    vox::hub::SearchLessonFiles(settings, progress);
    return milliseconds(start);
}

double timeDuplicates(const std::vector<std::string>& terms, bool partWords, long& hits) {
    vox::hub::SearchProgress progress;
    progress.visiting = [](const std::string&) { return true; };
    progress.read = [](const vox::LessonRead*) {};
    progress.found = [](const std::string&) {};
    const auto start = Clock::now();
    const vox::hub::Duplicates found =
        vox::hub::FindDuplicates(terms, false, partWords, "QUELLE.VWD", progress);
    const double took = milliseconds(start);
    hits = 0;
    for (const auto& lines : found.lines)
        hits += static_cast<long>(lines.size());
    return took;
}

} // namespace

int main(int argc, char** argv) {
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

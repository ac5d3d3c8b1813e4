// How long importing a large word list takes, side by side with iconv on the same file:
//   exchange_bench [rows] [rounds]   (defaults 100000 and 5)
// Writes a UTF-8 CSV of that many rows (two sides with umlauts, some with several
// meanings, some with a hint) under the temporary directory, then times, each round,
// `iconv -f UTF-8 -t WINDOWS-1252 FILE > OUT` and the import: reading the file, the
// table, the mapping with its report and writing every lesson (334 for 100,000 rows).
// Prints the best round of each and their ratio. Not a test; run it by hand.
// For bench/run.sh, which times the two side by side itself:
//   exchange_bench make-list FILE ROWS        the same list in FILE
//   exchange_bench import FILE LESSON_BASE    one import of FILE into LESSON_BASE-NN.vwd
#include "core/files.h"
#include "core/vocab_exchange.h"
#include "core/vocab_import.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Words of syllables in UTF-8, the same for every run.
std::string word(unsigned& state) {
    static const char* const syllables[] = {
        "ka", "ti",        "mo",       "ber",       "haus", "gar",       "ten", "lo",
        "wi", "ne",        "sch",      "ein",       "um",   "pf",        "ra",  "zu",
        "st", "\303\274r", "\xC3\xB6", "\303\244n", "bra",  "\303\237e", "dor"};
    constexpr unsigned count = sizeof syllables / sizeof syllables[0];
    std::string w;
    const unsigned parts = 2 + state % 3;
    for (unsigned k = 0; k < parts; ++k) {
        state = state * 1103515245u + 12345u;
        w += syllables[(state >> 16) % count];
    }
    return w;
}

std::string makeList(int rows) {
    std::string csv = "Deutsch;Englisch;Hinweis\n";
    unsigned state = 4711;
    for (int i = 0; i < rows; ++i) {
        csv += word(state);
        if (i % 4 == 0) csv.append("; ").append(word(state));
        csv += ';';
        csv += word(state);
        if (i % 3 == 0) csv.append(" / ").append(word(state));
        csv += ';';
        if (i % 5 == 0)
            csv.append("\"").append(word(state)).append(", ").append(word(state)) += '"';
        csv += '\n';
    }
    return csv;
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Where an import's time goes, stage by stage.
struct Stages {
    double read = 0, table = 0, plan = 0, format = 0, write = 0;
    double total() const { return read + table + plan + format + write; }
};

// The import as the command-line tool does it; the number of lessons written.
std::size_t importList(const std::string& file, const std::string& base, Stages& took) {
    auto mark = Clock::now();
    auto lap = [&mark] {
        const auto now = Clock::now();
        const double s = seconds(now - mark);
        mark = now;
        return s;
    };
    vox::Result<std::string> bytes = vox::readFile(file);
    if (!bytes) return 0;
    took.read = lap();
    vox::Result<vox::VocabTable> table = vox::readExchange(*bytes);
    if (!table) return 0;
    took.table = lap();
    const vox::ImportPlan plan = vox::planImport(*table, vox::defaultChoice(*table));
    took.plan = lap();
    const std::vector<std::string> names = vox::lessonFileNames(base, plan.lessons.size());
    std::vector<std::pair<std::string, std::string>> files;
    for (std::size_t k = 0; k < names.size(); ++k)
        files.emplace_back(names[k], vox::lessonFileBytes(plan.lessons[k].records));
    took.format = lap();
    if (!vox::writeFilesAtomic(files)) return 0;
    took.write = lap();
    return names.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "make-list") {
        std::ofstream(argv[2], std::ios::binary) << makeList(std::max(1, std::atoi(argv[3])));
        return 0;
    }
    if (argc == 4 && std::string_view(argv[1]) == "import") {
        Stages took;
        return importList(argv[2], argv[3], took) > 0 ? 0 : 1;
    }
    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const fs::path dir = fs::temp_directory_path() / "vox_exchange_bench";
    fs::remove_all(dir);
    fs::create_directories(dir / "lessons");
    const std::string file = (dir / "liste.csv").string();
    std::ofstream(file, std::ios::binary) << makeList(rows);
    const std::string base = (dir / "lessons" / "LISTE").string();
    const std::string iconv =
        "iconv -f UTF-8 -t WINDOWS-1252 '" + file + "' > '" + (dir / "liste.1252").string() + "'";

    double bestIconv = 1e9, bestImport = 1e9;
    Stages best;
    std::size_t lessons = 0;
    for (int round = 0; round < rounds; ++round) {
        auto start = Clock::now();
        if (std::system(iconv.c_str()) != 0) {
            std::fprintf(stderr, "iconv failed\n");
            return 1;
        }
        bestIconv = std::min(bestIconv, seconds(Clock::now() - start));
        start = Clock::now();
        Stages took;
        lessons = importList(file, base, took);
        const double import = seconds(Clock::now() - start);
        if (import < bestImport) {
            bestImport = import;
            best = took;
        }
        if (lessons == 0) {
            std::fprintf(stderr, "import failed\n");
            return 1;
        }
    }
    std::printf("%d rows, %.1f MB, best of %d rounds\n", rows,
                static_cast<double>(fs::file_size(file)) / 1e6, rounds);
    std::printf("iconv -f UTF-8 -t WINDOWS-1252   %8.1f ms\n", 1000 * bestIconv);
    std::printf("import into %zu lessons        %8.1f ms\n", lessons, 1000 * bestImport);
    std::printf("  read %.1f, table %.1f, plan %.1f, lesson bytes %.1f, write %.1f ms\n",
                1000 * best.read, 1000 * best.table, 1000 * best.plan, 1000 * best.format,
                1000 * best.write);
    std::printf("ratio import / iconv            %8.2f (at most 2 wanted)\n",
                bestImport / bestIconv);
    fs::remove_all(dir);
    return 0;
}

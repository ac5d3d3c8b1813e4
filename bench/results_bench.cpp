// How long the results manager takes to read and order a large directory:
// results_bench [lessons]  (default 5000). Not a test; run it by hand.
#include "core/files.h"
#include "voxlern/results/results.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace

int main(int argc, char** argv) {
    const int lessons = argc > 1 ? std::atoi(argv[1]) : 5000;
    namespace fs = std::filesystem;
    // The lesson count is part of the name, so runs of different sizes use separate directories.
    const fs::path dir = fs::temp_directory_path() / ("results_bench_" + std::to_string(lessons));
    fs::create_directories(dir);
    for (int i = 0; i < lessons; ++i) {
        char name[16], date[16];
        std::snprintf(name, sizeof name, "L%05d", i);
        // Days stop at 28, so each date exists in every month. For i = 30 this gives 03.07.1990.
        std::snprintf(date, sizeof date, "%02d.%02d.%04d", i % 28 + 1, i * 7 % 12 + 1,
                      1990 + i % 5);
        write(dir / (std::string(name) + ".vwd"), "");
        // Every tenth lesson goes without a result file, and multiples of 7 get the extension in
        // capitals: L00007.VVB, whose third line is 7 * 37 % 101 = 57.
        if (i % 10 != 0)
            write(dir / (std::string(name) + (i % 7 == 0 ? ".VVB" : ".vvb")),
                  std::string(date) + "\r\n10:00\r\n" + std::to_string(i * 37 % 101) +
                      "\r\n0\r\n0\r\n1\r\n1\r\n1\r\n");
    }
    // lessonResults takes no directory, so the new files must be in the current one.
    fs::current_path(dir);
    for (bool byPoints : {true, false}) {
        const auto start = std::chrono::steady_clock::now();
        // Read afresh for each order, so both times include reading as well as sorting.
        std::vector<vox::hub::ListedResult> results = vox::hub::lessonResults();
        vox::hub::orderResults(results, byPoints);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        std::printf("%d lessons ordered by %s: %.1f ms\n", lessons, byPoints ? "points" : "date",
                    took.count());
    }
    // Leaves the directory before deleting it, so the process does not stand in a removed one.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir);
    return 0;
}

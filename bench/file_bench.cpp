// The file work the benchmarks time, one pass per call, and its floor:
//   file_bench make-lessons DIR COUNT RECORDS   Windows lessons (*.vwd)
//   file_bench make-dos DIR COUNT RECORDS       DOS lessons (*.vda) with their hint files
//   file_bench save DIR          every lesson loaded and saved as the editor saves it
//   file_bench safe-copy DIR     the floor: every lesson read, written to a temporary,
//                                flushed to the disk, renamed over itself, the directory flushed
//   file_bench convert DIR       the file manager's batch DOS conversion
//   file_bench parse-format DIR ROUNDS  every lesson parsed and formatted again in memory,
//                                the CPU share of a save; prints milliseconds per round
// Not a test; bench/run.sh calls it.
#include "bench_data.h"
#include "core/dos_export.h"
#include "core/dos_lesson.h"
#include "core/files.h"
#include "core/lesson.h"
#include "core/lesson_file.h"
#include "headless_ui.h"
#include "shared/lesson_io.h"
#include "voxfile/operations.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The pattern must take exactly one int. "L%05d.vwd" with 7 gives L00007.vwd; snprintf cuts a name
// off at 31 characters.
std::string numbered(const char* pattern, int i) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, i);
    return name;
}

// Binary mode keeps the bytes as they are, line ends included. The unnamed stream is closed at the
// end of the statement, so the file can be opened again on return.
void writeWhole(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The extension includes its dot and is compared case by case, so ".vwd" does not find L1.VWD. The
// list is complete before a caller starts to replace files in the directory, and it is sorted
// because a directory iterator promises no order.
std::vector<fs::path> filesEnding(const fs::path& dir, const std::string& extension) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == extension) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

// One generator runs through all the files, so they differ from each other, yet the same count and
// records start from the same state again. Five digits keep the sorted order equal to the number
// order up to 99999.
int makeLessons(const fs::path& dir, int count, int records) {
    fs::create_directories(dir);
    vox::bench::Words words;
    for (int i = 0; i < count; ++i)
        writeWhole(dir / numbered("L%05d.vwd", i), vox::bench::lessonFile(words, records));
    return 0;
}

// DOS lessons hold one line per text; most records have a hint.
int makeDos(const fs::path& dir, int count, int records) {
    fs::create_directories(dir);
    vox::bench::Words words;
    auto lesson = std::make_unique<vox::Lesson>();
    for (int i = 0; i < count; ++i) {
        // The same Lesson serves every file, and side2[1] and hint are set in some records only.
        // Without a reset here, values from the previous file would turn up in this one.
        vox::InitRecords(*lesson, nullptr, false, false);
        lesson->recordCount = records;
        for (int n = 1; n <= records; ++n) {
            vox::LessonRecord& r = lesson->record(n);
            r.question = "Bitte \xFC"
                         "bersetzen Sie.";
            r.side1[0] = words.next();
            r.side2[0] = words.next();
            if (words.draw(2) == 0) r.side2[1] = words.next();
            // draw(20) gives 0 to 19, so 17 of 20 values lead to a hint, about 85 percent; the
            // line above adds a second meaning to about half of the records.
            if (words.draw(20) < 17) r.hint = "Hinweis: " + words.next() + " " + words.next();
            r.language1 = 1;
            r.language2 = 2;
        }
        const vox::DosLessonFiles files = vox::formatDosLesson(*lesson);
        const std::string name = numbered("D%05d.vda", i);
        writeWhole(dir / name, files.lesson);
        // A lesson without hints gets no hint file. The hint file's name is worked out from the
        // lesson's bytes as well as its name, so the lesson has to be formatted first.
        if (!files.hints.empty())
            writeWhole(dir / vox::dosHintFileName(name, files.lesson), files.hints);
    }
    return 0;
}

// Runs the editor's own load and save on each lesson, with HeadlessUi answering in place of a
// user. The exit code is 0 as soon as one lesson was saved, so a directory without lessons gives
// 1; the printed message count shows whether the program had something to say on the way.
int save(const fs::path& dir) {
    vox::bench::HeadlessUi ui;
    auto lesson = std::make_unique<vox::Lesson>();
    int saved = 0;
    for (const fs::path& path : filesEnding(dir, ".vwd")) {
        vox::InitRecords(*lesson, nullptr, false, false);
        // LoadLesson is handed no path of its own; the file name reaches it through the lesson, so
        // it must be set before the call.
        lesson->currentFileName = path.string();
        vox::LoadLesson(ui, *lesson);
        if (vox::SaveLesson(ui, *lesson, {})) ++saved;
        vox::FreeRecords(*lesson);
    }
    std::printf("%d saved, %d messages\n", saved, ui.messages);
    return saved > 0 ? 0 : 1;
}

// Reads every file before the first clock reading, so the disk stays out of the figures. Each pass
// then adds up three spans per file: InitRecords, parsing, and formatting together with
// FreeRecords.
int parseFormat(const fs::path& dir, int rounds) {
    std::vector<std::string> files;
    for (const fs::path& path : filesEnding(dir, ".vwd")) {
        vox::Result<std::string> bytes = vox::readFile(path.string());
        if (!bytes) return 1;
        files.push_back(std::move(*bytes));
    }
    auto lesson = std::make_unique<vox::Lesson>();
    std::size_t written = 0;
    using Clock = std::chrono::steady_clock;
    Clock::duration init{}, parse{}, format{};
    for (int round = 0; round < rounds; ++round) {
        for (const std::string& bytes : files) {
            const auto t0 = Clock::now();
            vox::InitRecords(*lesson, nullptr, false, false);
            const auto t1 = Clock::now();
            // formatRecords receives just the lesson, so the number of parsed records has to be
            // stored there first.
            lesson->recordCount = vox::parseLessonInto(bytes, *lesson).count;
            const auto t2 = Clock::now();
            // Adding up the sizes puts the formatted text to use, and the sum is printed at the
            // end.
            written += vox::formatRecords(*lesson, false).size();
            vox::FreeRecords(*lesson);
            const auto t3 = Clock::now();
            init += t1 - t0;
            parse += t2 - t1;
            format += t3 - t2;
        }
    }
    // Turns a sum over all rounds into milliseconds per round: 10 ms over 4 rounds gives 2.50.
    // Dividing by at least 1 lets a run with 0 rounds print zeros.
    auto ms = [rounds](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / std::max(rounds, 1);
    };
    std::printf("%.2f ms a round: %.2f clearing, %.2f parsing, %.2f formatting; %zu bytes\n",
                ms(init + parse + format), ms(init), ms(parse), ms(format), written);
    return 0;
}

// The flags come from the caller because a directory is opened differently from a file. The
// descriptor is closed whether or not the flush succeeded, and false stands for a failed open or a
// failed fsync.
bool syncPath(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The least any crash-safe replacement of a file can do.
int safeCopy(const fs::path& dir) {
    std::string bytes;
    int copied = 0;
    for (const fs::path& path : filesEnding(dir, ".vwd")) {
        const int in = ::open(path.c_str(), O_RDONLY);
        struct stat info {};
        if (in < 0 || ::fstat(in, &info) != 0) return 1;
        bytes.resize(static_cast<std::size_t>(info.st_size));
        // A short read counts as a failure, since the copy would otherwise replace the lesson with
        // part of its content. An empty lesson passes, with 0 bytes asked for and 0 read.
        if (::read(in, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return 1;
        ::close(in);
        fs::path temporary = path;
        // L00001.vwd becomes L00001.vwd.~copy: in the same directory, so the rename stays within
        // one file system, and with an extension that filesEnding does not pick up as a lesson.
        temporary += ".~copy";
        const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The data must be on the disk before the rename; otherwise a crash could leave the
        // lesson's name pointing at content that was never written.
        if (out < 0 ||
            ::write(out, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(out) != 0 || ::close(out) != 0)
            return 1;
        if (::rename(temporary.c_str(), path.c_str()) != 0) return 1;
        // The rename changes the directory, not the file, so it takes a flush of the directory to
        // make the new entry last through a crash.
        if (!syncPath(dir, O_RDONLY | O_DIRECTORY)) return 1;
        ++copied;
    }
    std::printf("%d copied\n", copied);
    return 0;
}

int convert(const fs::path& dir) {
    // ConvertDosFiles takes no directory, so the process moves into it first. A directory that
    // cannot be entered ends the program with an exception.
    fs::current_path(dir);
    vox::bench::HeadlessUi ui;
    const bool ran = vox::voxfile::ConvertDosFiles(ui, vox::voxfile::DosKind::Vocabulary);
    std::printf("converted, %d messages\n", ui.messages);
    return ran ? 0 : 1;
}

} // namespace

// Each mode needs its exact number of arguments; "save" with one too many falls through to the
// usage text. That path returns 2, which sets a wrong call apart from the 1 of a failed run.
int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc == 5 && mode == "make-lessons")
        return makeLessons(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc == 5 && mode == "make-dos")
        return makeDos(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc == 3 && mode == "save") return save(argv[2]);
    if (argc == 3 && mode == "safe-copy") return safeCopy(argv[2]);
    if (argc == 3 && mode == "convert") return convert(argv[2]);
    if (argc == 4 && mode == "parse-format") return parseFormat(argv[2], std::atoi(argv[3]));
    std::fprintf(stderr, "usage: file_bench make-lessons|make-dos DIR COUNT RECORDS\n"
                         "       file_bench save|safe-copy|convert DIR\n"
                         "       file_bench parse-format DIR ROUNDS\n");
    return 2;
}

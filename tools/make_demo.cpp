// Prepares a program directory: a default voxlern.cfg and a few sample files.
// Files that already exist are left alone, so the learner's changes survive.
//
//   make_demo <directory>                 everything in one directory (run.sh's demo)
//   make_demo <directory> <lesson-folder> the samples in <directory>/<lesson-folder>, which
//                                         the configuration names as the start directory
//                                         (the launcher's program directory of a user)
#include "core/configuration.h"
#include "core/files.h"
#include "core/lesson_file.h"
#include "core/special_keys.h"
#include "demo_cloze.h"
#include "demo_lessons.h"
#include "wordhunt/game_files.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Names the programs look up without regard to case count as present in any case.
bool writeIfMissing(const std::filesystem::path& dir, const std::string& name,
                    const std::string& bytes) {
    std::error_code ec;
    if (std::filesystem::exists(vox::findCaseInsensitive(dir, name), ec)) return true;
    const std::filesystem::path p = dir / name;
    vox::Status s = vox::writeFileAtomic(vox::fromFsPath(p).value_or(""), bytes);
    if (!s) std::fprintf(stderr, "make_demo: %s: %s\n", p.c_str(), s.error().c_str());
    return s.ok();
}

bool makeDirectory(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) std::fprintf(stderr, "make_demo: %s: %s\n", dir.c_str(), ec.message().c_str());
    return !ec;
}

bool writeSamples(const std::filesystem::path& dir) {
    bool ok = writeIfMissing(dir, "voxlern.syn", demo::sampleSynonyms());
    for (const demo::SampleLesson& lesson : demo::sampleLessons()) {
        std::string bytes;
        for (const vox::LessonRecord& r : lesson.records)
            bytes += vox::formatRecord(r);
        ok = writeIfMissing(dir, lesson.fileName, bytes) && ok;
    }
    const demo::SampleClozeText cloze = demo::sampleClozeText();
    ok = writeIfMissing(dir, cloze.textFile, cloze.text) && ok;
    ok = writeIfMissing(dir, cloze.contentsFile, cloze.contents) && ok;
    return writeIfMissing(dir, cloze.pictureFile, cloze.picture) && ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fputs("usage: make_demo <directory> [lesson-folder]\n", stderr);
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    const std::string lessonFolder = argc == 3 ? argv[2] : "";
    const std::filesystem::path lessons = lessonFolder.empty() ? dir : dir / lessonFolder;
    if (!makeDirectory(dir) || !makeDirectory(lessons)) return 1;

    // The hub starts in the program directory and changes to the start directory; a
    // relative one holds whatever the length and the characters of the user's home.
    vox::Configuration config;
    config.startDirectory = lessonFolder;
    bool ok = writeIfMissing(dir, "voxlern.cfg", vox::formatConfiguration(config));
    ok = writeIfMissing(dir, "VOXLERN.SDZ", vox::SpecialKeys().bytes()) && ok;
    ok = writeSamples(lessons) && ok;
    // The word game plays with the sample lessons of every language. It is started
    // from the hub's current directory, so its directory is absolute.
    vox::wordhunt::GameSettings game;
    game.language = 0;
    game.gameDirectory = vox::fromFsPath(std::filesystem::absolute(lessons)).value_or(".");
    ok = writeIfMissing(dir, "wordhunt.cnf", vox::wordhunt::formatGameSettings(game)) && ok;
    return ok ? 0 : 1;
}

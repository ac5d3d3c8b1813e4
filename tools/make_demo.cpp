// Prepares a demo program directory: a default voxlern.cfg and a few sample files.
// Files that already exist are left alone, so the learner's changes survive.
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

bool writeIfMissing(const std::filesystem::path& dir, const char* name, const std::string& bytes) {
    std::filesystem::path p = dir / name;
    if (std::filesystem::exists(p)) return true;
    vox::Status s = vox::writeFileAtomic(vox::fromFsPath(p).value_or(""), bytes);
    if (!s) std::fprintf(stderr, "make_demo: %s: %s\n", p.c_str(), s.error().c_str());
    return s.ok();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_demo <directory>\n", stderr);
        return 2;
    }
    std::filesystem::path dir(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "make_demo: %s: %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    vox::Configuration config;
    bool ok = writeIfMissing(dir, "voxlern.cfg", vox::formatConfiguration(config));
    ok = writeIfMissing(dir, "VOXLERN.SDZ", vox::SpecialKeys().bytes()) && ok;
    ok = writeIfMissing(dir, "voxlern.syn", demo::sampleSynonyms()) && ok;
    for (const demo::SampleLesson& lesson : demo::sampleLessons()) {
        std::string bytes;
        for (const vox::LessonRecord& r : lesson.records)
            bytes += vox::formatRecord(r);
        ok = writeIfMissing(dir, lesson.fileName, bytes) && ok;
    }
    const demo::SampleClozeText cloze = demo::sampleClozeText();
    ok = writeIfMissing(dir, cloze.textFile.c_str(), cloze.text) && ok;
    ok = writeIfMissing(dir, cloze.contentsFile.c_str(), cloze.contents) && ok;
    ok = writeIfMissing(dir, cloze.pictureFile.c_str(), cloze.picture) && ok;
    // The word game plays with the demo lessons of every language.
    vox::wordhunt::GameSettings game;
    game.language = 0;
    game.gameDirectory = vox::fromFsPath(std::filesystem::absolute(dir)).value_or(".");
    ok = writeIfMissing(dir, "wordhunt.cnf", vox::wordhunt::formatGameSettings(game)) && ok;
    return ok ? 0 : 1;
}

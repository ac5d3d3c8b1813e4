// Prepares a demo program directory: a default voxlern.cfg and a few sample files.
// Files that already exist are left alone, so the learner's changes survive.
#include "shared/configuration.h"
#include "shared/files.h"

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
    return ok ? 0 : 1;
}

#pragma once
// A fresh directory for the file tests of core, removed at the end; names in it are
// Windows-1252 like every name of the programs.

#include "core/files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace vox::test {

class ScratchDir {
public:
    ScratchDir() {
        std::random_device random;
        root_ = std::filesystem::temp_directory_path() / ("vox_core_" + std::to_string(random()));
        std::filesystem::create_directory(root_);
        dir_ = *fromFsPath(root_) + pathSeparator;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string at(std::string_view name) const { return dir_ + std::string(name); }
    void put(std::string_view name, const std::string& bytes) const {
        std::ofstream(toFsPath(at(name)), std::ios::binary) << bytes;
    }
    std::string get(std::string_view name) const {
        std::ifstream in(toFsPath(at(name)), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(std::string_view name) const { return std::filesystem::exists(toFsPath(at(name))); }

private:
    std::filesystem::path root_;
    std::string dir_;
};

} // namespace vox::test

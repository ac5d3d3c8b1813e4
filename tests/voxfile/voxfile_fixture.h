#pragma once
// The file manager started as the hub starts it, on the scripted platform, in a
// directory of its own made current for the test.

#include "core/configuration.h"
#include "core/lesson_file.h"
#include "layout/voxfile/DATEIFENSTER.h"
#include "support/fixtures.h"
#include "support/records.h"
#include "support/scripted_ui.h"
#include "voxfile/file_manager.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vox::test {

class VoxFileTest : public ::testing::Test {
protected:
    VoxFileTest() : cwd_(dir) {
        program.write("voxlern.cfg", formatConfiguration(Configuration{}));
        places.home = home.path();
        places.mountTable = program.file("mounts");
    }

    // Start-up with the program directory and the hub's window, commands, end.
    int run() { return voxfile::runVoxFile(ui, {program.path(), "4711"}, places); }

    static LessonRecord record(std::vector<std::string> side1, std::vector<std::string> side2,
                               std::string question = "") {
        return lessonRecord(std::move(question), side1, side2);
    }
    void writeLesson(std::string_view name, const std::vector<LessonRecord>& records) {
        dir.write(name, lessonBytes(records));
    }
    static std::vector<std::string> entriesOf(const std::filesystem::path& directory) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Selects a file of the list, then runs a menu command.
    void onFile(std::string_view name, ui::ControlId command) {
        ui.inWindow().select(layout::voxfile::DATEIFENSTER::fileList, name);
        ui.menu(command);
    }

    TempDir program, home, dir;
    voxfile::PlaceSources places;
    ScriptedUi ui{"voxfile"};

private:
    CurrentDirectory cwd_;
};

} // namespace vox::test

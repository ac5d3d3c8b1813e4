#pragma once
// A program directory with a configuration and key table, made current for the
// test, and a hub running in it on the scripted platform.

#include "core/configuration.h"
#include "core/lesson_file.h"
#include "core/special_keys.h"
#include "platform/control_id.h"
#include "support/fixtures.h"
#include "support/records.h"
#include "support/scripted_ui.h"
#include "voxlern/hub.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vox::test {

// Layout names as the scripted backend lists the dialogs it ran.
inline std::vector<std::string> layoutNames(std::initializer_list<ui::LayoutName> names) {
    std::vector<std::string> list;
    for (ui::LayoutName name : names)
        list.emplace_back(name.text);
    return list;
}

class HubTest : public ::testing::Test {
protected:
    HubTest() : cwd_(dir) {}

    // Writes voxlern.cfg (and VOXLERN.SDZ with the default keys) for `config`.
    void writeConfig(const Configuration& config) {
        dir.write("voxlern.cfg", formatConfiguration(config));
        dir.write("VOXLERN.SDZ", SpecialKeys().bytes());
    }
    // A configuration of a known user, so no greeting appears.
    Configuration knownUser() {
        Configuration c;
        c.userName = "Anna";
        return c;
    }
    // A known user whose quiz is predictable: no shuffling, no synonym list, no ranking.
    Configuration quizConfig() {
        Configuration c = knownUser();
        c.mixQuestions = false;
        c.useSynonyms = false;
        c.showRankingList = false;
        return c;
    }
    void writeLesson(std::string_view name, const std::vector<LessonRecord>& records) {
        dir.write(name, lessonBytes(records));
    }
    int runHub() {
        hub::Hub hub(ui, clock, dir.path() + "/");
        return hub.run();
    }
    std::string programDirectory() const { return dir.path() + "/"; }

    TempDir dir;
    ScriptedUi ui;
    FixedClock clock;

private:
    CurrentDirectory cwd_;
};

} // namespace vox::test

#pragma once
// The settings dialogs of the hub: a configuration written before the run and
// the file compared line by line afterwards.

#include "core/files.h"
#include "voxlern/hub_fixture.h"

namespace vox::test {

class SettingsTest : public HubTest {
protected:
    // Writes the configuration and remembers the file's bytes.
    void start(const Configuration& c) {
        writeConfig(c);
        before_ = dir.read("voxlern.cfg");
    }
    // The file holds exactly `expected`, compared line by line.
    void expectSaved(const Configuration& expected) {
        std::vector<std::string> want = splitLines(formatConfiguration(expected));
        std::vector<std::string> got = dir.lines("voxlern.cfg");
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
    }
    void expectUnchanged() { EXPECT_EQ(dir.read("voxlern.cfg"), before_); }
    // configFilePath of a hub started in the test's directory.
    static std::string configPath() { return currentDirectory() + "voxlern.cfg"; }
    std::string saveQuestion(const std::string& user) const {
        return user +
               ", möchten Sie, daß die momentanen Einstellungen in der "
               "Konfigurationsdatei " +
               configPath() + " gespeichert werden ?";
    }

private:
    std::string before_;
};

} // namespace vox::test

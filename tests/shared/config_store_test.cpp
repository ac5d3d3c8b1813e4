/*
 * Checks how the configuration file is located, loaded and saved, and how the user is asked before
 * saving. Each test works on a ConfigStore, which joins the settings with a program directory and
 * a file name, and on real files in a temporary directory of its own. File names are resolved
 * first, regardless of case, and loading and saving then use the resolved name. Failures come back
 * as false together with a message, which the scripted platform records. Replies to questions have
 * to be scripted before the call that asks.
 */
#include "core/configuration.h"
#include "core/files.h"
#include "support/scripted_ui.h"
#include "shared/configuration_io.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace fs = std::filesystem;
using namespace vox;
using vox::test::ScriptedUi;
using vox::ui::Icon;
using vox::ui::Reply;

namespace {

const std::string loadText =
    "Es gibt leider Probleme beim Laden der Konfiguration. Bitte überprüfen Sie den Datenträger "
    "und den gewählen Dateinamen. Alle Einstellungen wurden auf ihre Standardstellung gesetzt.";
// The blank at the end belongs to the message, as the text is compared in full.
const std::string saveText = "Es gibt leider Probleme beim Speichern der Konfiguration. Bitte "
                             "überprüfen Sie den Datenträger und den gewählen Dateinamen. ";

class ConfigStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test runs at the same time apart. Should the name exist already,
        // create_directory returns false and the assertion ends the test instead of sharing a
        // directory.
        std::random_device random;
        root_ = fs::temp_directory_path() / ("vox_config_" + std::to_string(random()));
        ASSERT_TRUE(fs::create_directory(root_));
        // The separator at the end is required: file names are appended to this directory
        // directly.
        store_.programDirectory = *fromFsPath(root_) + pathSeparator;
        store_.configFilePath = "voxlern.cfg";
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code does not throw, so a failed clean-up cannot disturb the
        // test result.
        fs::remove_all(root_, ec);
    }
    // Binary mode keeps line ends as given. The stream is a temporary, so the file is flushed and
    // closed at the end of the statement and can be read right away.
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(root_ / name, std::ios::binary) << bytes;
    }
    // A file that cannot be opened gives an empty string, so a comparison with expected content
    // fails instead of crashing.
    std::string get(const std::string& name) {
        std::ifstream in(root_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Text with umlauts, numberless flags and a file name are set, so a setting lost on the way to
    // the file and back would show in the comparison.
    static Configuration someSettings() {
        Configuration c;
        c.userName = "Jörg";
        c.caseSensitive = true;
        c.password = "Käse";
        c.pictureViewer = "bilder.exe";
        c.withHints = false;
        c.alwaysPrintQuestion = true;
        return c;
    }

    fs::path root_;
    ConfigStore store_;
    ScriptedUi ui_;
};

} // namespace

TEST_F(ConfigStoreTest, FileNameWithoutDirectoryIsLookedForInTheProgramDirectory) {
    EXPECT_EQ(configurationFileName(store_), store_.programDirectory + "voxlern.cfg");
    // An empty file is enough, since only the name is looked up. The spelling found on disk
    // replaces the configured one, which was returned unchanged while no file existed.
    put("VOXLERN.CFG", "");
    EXPECT_EQ(configurationFileName(store_), store_.programDirectory + "VOXLERN.CFG");
    // A name that already contains a directory is used as it is; the program directory is not put
    // in front again.
    store_.configFilePath = store_.programDirectory + "anders.cfg";
    EXPECT_EQ(configurationFileName(store_), store_.programDirectory + "anders.cfg");
}

TEST_F(ConfigStoreTest, SaveThenLoadRestoresTheSettings) {
    store_.config = someSettings();
    ASSERT_TRUE(SaveConfiguration(ui_, store_));
    EXPECT_EQ(get("voxlern.cfg"), formatConfiguration(someSettings()));

    ConfigStore other = store_;
    // The copy is set back to defaults, so the settings compared below can only come from the
    // file.
    other.config = Configuration();
    EXPECT_TRUE(LoadConfiguration(ui_, other));
    EXPECT_EQ(other.config, someSettings());
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(ConfigStoreTest, LoadFindsTheFileInAnotherCase) {
    Configuration c;
    c.userName = "Grossbuchstaben";
    put("VoxLern.CFG", formatConfiguration(c));
    EXPECT_TRUE(LoadConfiguration(ui_, store_));
    EXPECT_EQ(store_.config.userName, "Grossbuchstaben");
    // Saving replaces that file rather than adding a second one.
    ASSERT_TRUE(SaveConfiguration(ui_, store_));
    EXPECT_FALSE(fs::exists(root_ / "voxlern.cfg"));
}

TEST_F(ConfigStoreTest, MissingFileReportsAndPutsEverythingToDefaults) {
    store_.config = someSettings();
    // The settings held before the call are lost as well: a failed load does not keep them but
    // resets them.
    EXPECT_FALSE(LoadConfiguration(ui_, store_));
    ASSERT_EQ(ui_.messages().size(), 1u);
    const auto& m = ui_.messages()[0];
    EXPECT_EQ(m.icon, Icon::Error);
    EXPECT_EQ(m.caption, "Konfiguration laden");
    EXPECT_EQ(m.text, loadText);
    EXPECT_TRUE(m.beep);
    Configuration expected;
    expected.alwaysPrintQuestion = true; // not a setting SetDefaults touches
    EXPECT_EQ(store_.config, expected);
}

TEST_F(ConfigStoreTest, SavingIntoAMissingDirectoryReportsAndWritesNothing) {
    store_.configFilePath = store_.programDirectory + "fehlt" + pathSeparator + "voxlern.cfg";
    store_.config = someSettings();
    EXPECT_FALSE(SaveConfiguration(ui_, store_));
    ASSERT_EQ(ui_.messages().size(), 1u);
    const auto& m = ui_.messages()[0];
    EXPECT_EQ(m.icon, Icon::Error);
    EXPECT_EQ(m.caption, "Konfiguration speichern");
    EXPECT_EQ(m.text, saveText);
    EXPECT_TRUE(m.beep);
    // The missing directory must not be created as a side effect of saving.
    EXPECT_TRUE(fs::is_empty(root_));
}

// With hints switched off the answer counts as yes: true comes back without a question, and the
// caller may go on to save.
TEST_F(ConfigStoreTest, AskSaveWithoutHintsDoesNotAsk) {
    store_.config.withHints = false;
    EXPECT_TRUE(AskSaveConfiguration(ui_, store_));
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(ConfigStoreTest, AskSaveQuestionNamesUserAndFile) {
    store_.config.userName = "Anna";
    store_.configFilePath = "C:\\VOX\\voxlern.cfg";
    // The replies are used up in the order given, so the first call returns true and the second
    // false.
    ui_.answer("Konfiguration speichern", Reply::Yes);
    ui_.answer("Konfiguration speichern", Reply::No);
    EXPECT_TRUE(AskSaveConfiguration(ui_, store_));
    EXPECT_FALSE(AskSaveConfiguration(ui_, store_));
    ASSERT_EQ(ui_.messages().size(), 2u);
    const auto& m = ui_.messages()[0];
    EXPECT_EQ(m.icon, Icon::Question);
    EXPECT_EQ(m.caption, "Konfiguration speichern");
    EXPECT_EQ(m.text, "Anna, möchten Sie, daß die momentanen Einstellungen in der "
                      "Konfigurationsdatei C:\\VOX\\voxlern.cfg gespeichert werden ?");
}

// The file name alone has 255 characters, so the sentence around it cannot fit. The cut falls
// inside the name: the text starts with the full user name, ends in 'p' and loses the closing
// words of the question.
TEST_F(ConfigStoreTest, AskSaveQuestionIsCutAt255) {
    store_.config.userName = std::string(30, 'U');
    store_.configFilePath = std::string(255, 'p');
    ui_.answer("Konfiguration speichern", Reply::Yes);
    EXPECT_TRUE(AskSaveConfiguration(ui_, store_));
    ASSERT_EQ(ui_.messages().size(), 1u);
    const std::string& text = ui_.messages()[0].text;
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text.substr(0, 32), std::string(30, 'U') + ", ");
    EXPECT_EQ(text.back(), 'p');
}

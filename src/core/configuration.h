#pragma once
// The configuration record of all programs and its file voxlern.cfg: one value a
// line, 73 lines, Windows-1252, CR LF.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vox {

struct FontDescription {
    std::int16_t height = 0, width = 0, escapement = 0, orientation = 0, weight = 0;
    std::uint8_t italic = 0, underline = 0, strikeOut = 0, charSet = 0, outPrecision = 0,
                 clipPrecision = 0, quality = 0, pitchAndFamily = 0;
    std::string faceName; // at most 31 characters
    bool isNone() const;  // all zero: no font chosen
    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

struct Configuration {
    std::string userName;
    bool caseSensitive = false;
    bool mixQuestions = true;
    bool cancelCountsAsError = true;
    bool confirmRightAnswers = false;
    bool rememberTips = true;
    bool rememberWrongAnswers = true;
    bool hintOnRightAnswer = true;
    bool solutionsOnRightAnswer = true;
    bool repeatWrongAnswers = false;
    bool keepAnswerField = false;
    bool useSynonyms = true;
    bool ignorePunctuation = true;
    bool showRankingList = true;
    bool updateStartDirectoryAtExit = false;
    std::string startDirectory;
    std::string pictureViewer;
    std::string soundRightAnswer, soundWrongAnswer, soundFirstPlace, soundBalance, soundSolutions,
        soundTip;
    int maxTipPercent = 60;
    int secondsPerQuestion[4] = {8, 20, 5, 15};
    std::uint8_t defaultLanguage1 = 1, defaultLanguage2 = 2;
    std::string ownLanguageName1, ownLanguageName2;
    std::string password; // plain text in memory, enciphered in the file
    long reserved = 0;    // the file's reserved line, written back as read
    FontDescription clozeFont, printFont;
    std::uint8_t leftMargin = 30, rightMargin = 100;
    // Printing flags: initial values at program start, left alone by SetDefaults.
    bool pauseForPaperChange = true;
    bool alwaysPrintQuestion = false;
    bool numberQuestionnaire = true;
    bool swapSourceAndSolution = true;
    std::uint8_t linesPerPage = 50, lineSpacing = 10;
    bool soundOn = false;
    bool speechAlways = false;
    bool withHints = true;

    Configuration(); // the defaults
    friend bool operator==(const Configuration&, const Configuration&) = default;
};

// Every setting except the four printing flags to its default.
void SetDefaults(Configuration& c);

// The password cipher. Letters become bytes that no password may contain
// (see passwordCharAllowed), so every password that can be entered comes back.
std::string EncipherPassword(std::string_view password);
std::string DecipherPassword(std::string_view stored);
bool passwordCharAllowed(char c);
inline constexpr std::string_view passwordPlaceholder = "Sternlein";

// The file form of a configuration: 73 lines, CR LF.
std::string formatConfiguration(const Configuration& c);

// Reads a file's bytes into the record. Lines that are missing, or hold text where a
// number belongs, leave that setting at its default. `pathLimit` is the length of
// startDirectory and pictureViewer: 155 in the hub, 255 in the other programs.
void parseConfiguration(std::string_view data, Configuration& c, std::size_t pathLimit);

// Where the configuration lives and what the program loaded.
struct ConfigStore {
    Configuration config;
    std::string programDirectory; // ends with the path separator
    std::string configFilePath;   // starts as programDirectory + "voxlern.cfg"
    std::size_t pathLimit = 155;
};

// The file actually opened: configFilePath when it holds a directory, else
// programDirectory + configFilePath, matched case-insensitively against what exists.
std::string configurationFileName(const ConfigStore& store);

} // namespace vox

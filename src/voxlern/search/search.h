#pragma once
// The menu "&Suchen": the term searched in all lessons or cloze texts of a directory
// (SUCHDIALOG), a found record shown (SUCHZEIGDIALOG), and the meanings of one lesson's
// records searched in the other lessons (DOPPELDIALOG).

#include "core/lesson_search.h"
#include "voxlern/hub.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vox::hub {

// The main menu's search of lessons or of cloze texts (SUCHDIALOG).
void OpenSearchDialog(HubContext& ctx, bool searchClozeTexts);
// The main menu's search for duplicates (DOPPELDIALOG).
void OpenDuplicateDialog(HubContext& ctx);

// A hit in a lesson: the whole file name, ", Satz: " and three digits.
std::string hitLine(std::string_view fileName, int record);
// The same into `line`, which keeps its buffer.
void writeHitLine(std::string& line, std::string_view fileName, int record);
struct FoundRecord {
    std::string fileName;
    int record = 0;
};
// The file and record of a hit line; nullopt for a line that is none ("Nichts gefunden").
std::optional<FoundRecord> parseHitLine(std::string_view line);

// What a search over the files of the current directory tells its dialog.
struct SearchProgress {
    // Before each file is read; false stops the search.
    std::function<bool(const std::string& fileName)> visiting;
    // What reading a lesson found; null when the file could not be read.
    std::function<void(const LessonRead* read)> read;
    // A file that holds the term: for a lesson the records that do, ascending (the hit
    // lines are made by whoever shows them); for a cloze text none.
    std::function<void(const std::string& fileName, const std::vector<int>& records)> found;
};

// The lessons (*.vwd) of the current directory as LoadLesson reads them, searched for the
// settings' term. False when stopped.
bool SearchLessonFiles(const SearchSettings& settings, const SearchProgress& progress);
// The cloze texts (*.vwl): the term anywhere in the text. False when stopped.
bool SearchClozeFiles(const SearchSettings& settings, const SearchProgress& progress);

struct Duplicates {
    std::vector<std::vector<std::string>> lines; // the hit lines of each term, in file order
    bool stopped = false;
};
// The records of the lessons of the current directory whose meanings hold the terms,
// every lesson read once for all terms; the lesson named like `sourceLesson` is left out.
Duplicates FindDuplicates(const std::vector<std::string>& terms, bool matchCase, bool partWords,
                          std::string_view sourceLesson, const SearchProgress& progress);

// SUCHZEIGDIALOG: the record read-only.
void ShowFoundRecord(HubContext& ctx, const LessonRecord& record);

// The directory list and the directory of both dialogs (numbered alike): a double click
// enters the entry; afterwards the directory is shown.
void showDirectories(ui::Dialog& d);
void directoryListCommand(ui::Dialog& d, ui::Notify notify);

} // namespace vox::hub

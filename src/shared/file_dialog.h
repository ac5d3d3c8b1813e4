#pragma once
// The common open and save dialog of all programs, with the filters of each kind
// of file.

#include "platform/ui.h"

#include <string>

namespace vox {

enum class FileKind {
    VocabularyLesson = 1,
    ShortTextLesson = 2,
    ClozeText = 3,
    Configuration = 4,
    MultipleChoiceLesson = 5,
    DosVocabularyLesson = 6,
    DosTextLesson = 7,
    DosClozeText = 8,
    Sound = 9,
    WordList = 10,       // to import: KVTML, CSV, TSV
    WordListExport = 11, // to export to: the format follows the extension
};

struct ChooseFileOptions {
    bool open = true;
    bool bothFormats = false;     // lessons and cloze texts: offer the DOS files too
    bool mustExist = false;       // open dialog: the file must exist
    bool overwritePrompt = false; // save dialog: ask before replacing
    FileKind kind = FileKind::VocabularyLesson;
};

// The request the platform's dialog gets for these options.
ui::FileRequest fileRequestFor(const ChooseFileOptions& options);

// Shows the dialog; the chosen full name goes to `fileName`. False when the user
// cancelled or the dialog failed (the failure is reported, as the old dialog did).
bool ChooseFile(ui::Ui& ui, const ChooseFileOptions& options, std::string& fileName);

} // namespace vox

#pragma once
// Loading, saving and editing lessons with the user's messages.

#include "core/lesson.h"
#include "core/lesson_file.h"
#include "platform/ui.h"
#include "shared/file_messages.h"

#include <string>

namespace vox {

// Reads currentFileName (.VWD, or .VDA/.VGR through the DOS import) into the slots
// from 1 on; the caller has initialised them. Sets recordCount and loadedCount. False
// when it told the user that something went wrong; an empty file is read without
// records and without a message, so a caller can tell it from a failed load.
bool LoadLesson(ui::Ui& ui, Lesson& lesson);

// LoadLesson's messages about what reading the bytes of a .VWD file found.
void ReportLessonRead(ui::Ui& ui, const LessonRead& read);

struct SaveOptions {
    bool partial = false; // only the selected records
    bool append = false;  // behind the records the file has
    bool ask = false;     // confirm a full save; a DOS name asks for a new name
};
// The bytes of a lesson file with all records, or only the selected ones.
std::string formatRecords(const Lesson& lesson, bool partial);
// The Windows lesson a lesson read from `name` is saved to without questions: a DOS
// lesson's name with the extension VWD, any other name as it is.
std::string windowsLessonName(const std::string& name);
// Writes all records, or the selected ones, to currentFileName; true when written.
bool SaveLesson(ui::Ui& ui, Lesson& lesson, const SaveOptions& options);
// Confirmation before a full save; false refuses (fewer than 2 records) or No.
bool AskSaveLesson(ui::Ui& ui, const Lesson& lesson);
// Whether the selected records fit into the file currentFileName.
bool RecordsFit(const Lesson& lesson);
// Records in a file; 0 when it cannot be opened.
int CountRecords(std::string_view fileName);
// Reads record n of a file into a slot; true when its codes equal those of the
// record read into slot 1.
bool ReadRecordAt(ui::Ui& ui, Lesson& lesson, int slot, int n, std::string_view fileName);
// Deletes record i after the question; `beep` is the withHints setting. `shown`, the
// caller's shown slot, stays on a record.
bool DeleteRecord(ui::Ui& ui, Lesson& lesson, int i, int& shown, bool beep);

// The two language names into two controls of a dialog.
void ShowLanguageCaptions(ui::Dialog& dialog, const Configuration& config, int code1, int code2,
                          ui::ControlId control1, ui::ControlId control2, bool numbered);

} // namespace vox

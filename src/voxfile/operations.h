#pragma once
// The commands of the file manager on the file selected in its list. Each takes
// the bare name of a file of the current directory; those that say so return
// whether the lists must be filled again.

#include "core/configuration.h"
#include "core/lesson.h"
#include "platform/ui.h"

#include <memory>
#include <string>
#include <string_view>

namespace vox::voxfile {

inline constexpr std::string_view managerCaption = "Datei-Bearbeitung";

// The full name of a file of the current directory.
std::string inCurrentDirectory(std::string_view name);
// The ranking companion ("VVB" beside a .VWD, "VLB" beside anything else) and the
// gap-contents companion ("VLD", beside a .VWL only, else empty), as they exist in
// any case or else in capitals.
std::string rankingCompanion(std::string_view file);
std::string gapContentsCompanion(std::string_view file);

void showOperationFailed(ui::Ui& ui);
// A lesson file read whole; null when it could not be read (the load said so). An
// empty file gives a lesson without records.
std::unique_ptr<Lesson> loadLessonFile(ui::Ui& ui, std::string fileName);

bool CopyLesson(ui::Ui& ui, std::string_view name);
bool DeleteLesson(ui::Ui& ui, std::string_view name);
bool RenameLesson(ui::Ui& ui, std::string_view name);
void ChangeLanguages(ui::Ui& ui, const Configuration& config, std::string_view name);
void ClearRanking(ui::Ui& ui, std::string_view name);

enum class DosKind { Vocabulary, Text };
bool ConvertDosFiles(ui::Ui& ui, DosKind kind);
// A .VWD as DOS lesson, a .VWL as DOS cloze text; anything else is left alone.
void ExportToDos(ui::Ui& ui, std::string_view name);
void ExportLesson(ui::Ui& ui, std::string_view name);
void ExportClozeText(ui::Ui& ui, std::string_view name);

// Word lists (KVTML, CSV, TSV) into lessons of the current directory: file, columns,
// report, then the files; true when lessons were written.
bool ImportWordList(ui::Ui& ui, ConfigStore& store);
// The selected lesson out to KVTML, CSV or TSV, the format chosen by the extension.
void ExportWordList(ui::Ui& ui, const ConfigStore& store, std::string_view name);

} // namespace vox::voxfile

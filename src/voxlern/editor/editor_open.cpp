// Opening the lesson editor: the file of a new or an existing lesson, loading it,
// and the dialog of its kind.
#include "core/files.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/TEXTDIALOG.h"
#include "layout/voxlern/VOKABELDIALOG.h"
#include "shared/file_dialog.h"
#include "shared/file_messages.h"
#include "shared/lesson_io.h"
#include "voxlern/editor/editor.h"
#include "voxlern/editor/editor_state.h"

namespace vox::hub {
using namespace vox::layout::voxlern;

// The chosen name is written straight into the hub's lesson, where EditLesson expects it.
void lessonCommand(HubContext& ctx, ui::MainWindow& window, ui::ControlId command) {
    const bool existing = command == HAUPTMENUE::editLesson;
    // Also the starting value for an existing lesson, whose real kind EditLesson finds from the
    // loaded records.
    LessonKind kind = LessonKind::Vocabulary;
    FileKind fileKind = FileKind::VocabularyLesson;
    if (command == HAUPTMENUE::newShortTextLesson) {
        kind = LessonKind::ShortText;
        fileKind = FileKind::ShortTextLesson;
    } else if (command == HAUPTMENUE::newMultipleChoiceLesson) {
        kind = LessonKind::MultipleChoice;
        fileKind = FileKind::MultipleChoiceLesson;
    }
    std::string& name = ctx.lesson.currentFileName;
    name.clear();
    // A new lesson is named in the open dialog too: any name may be typed.
    if (!ChooseFile(ctx.ui,
                    {.open = true,
                     .bothFormats = existing,
                     .mustExist = existing,
                     .overwritePrompt = true,
                     .kind = fileKind},
                    name))
        return;
    const bool exists = FileExists(name);
    if (!existing && exists) {
        ShowNameTaken(ctx.ui);
        return;
    }
    // For a new lesson `exists` is false at this point, so nothing is loaded.
    EditLesson(ctx, window, exists, kind);
}

// The records live from InitRecords to FreeRecords, and everything that touches them, the dialog
// and the speech included, has to lie in between.
void EditLesson(HubContext& ctx, ui::MainWindow& window, bool openExisting, LessonKind kind) {
    editor::Editing e{ctx, {}};
    Lesson& l = ctx.lesson;
    const Configuration& config = ctx.settings.config;
    e.state.isVocabulary = kind == LessonKind::Vocabulary;
    InitRecords(l, e.state.isVocabulary ? &config : nullptr, false,
                kind == LessonKind::MultipleChoice);

    if (openExisting) {
        LoadLesson(ctx.ui, l);
        if (l.recordCount > 0) {
            // Records appended later carry the lesson's codes.
            const LessonRecord& last = l.record(l.recordCount);
            // With 12 records loaded, the slots from 13 to maxRecords receive the codes of record
            // 12.
            for (int i = l.recordCount + 1; i <= maxRecords; ++i) {
                l.record(i).language1 = last.language1;
                l.record(i).language2 = last.language2;
            }
            // The first record decides: a code of 7 still opens VOKABELDIALOG, while 8 opens
            // TEXTDIALOG.
            e.state.isVocabulary = l.record(1).language1 < 8;
        }
    }

    // A file that yields no records opens no dialog, but the title and the records are still put
    // in order below.
    if (l.recordCount > 0) {
        if (e.state.isVocabulary && l.recordCount == 1)
            l.record(1).question = "Bitte übersetzen Sie folgende Vokabel.";
        // Must be set before the dialog runs, because showing and storing loop over these counts.
        e.state.side1Count = e.state.isVocabulary ? 5 : 2;
        e.state.side2Count = e.state.isVocabulary ? 5 : 4;
        ctx.pronouncer.settings = LoadPronunciation(ctx.settings.programDirectory);
        // Works on `e` and the records by reference, so both must outlast runDialog.
        editor::LessonEditor procedure(e);
        ctx.ui.runDialog(e.state.isVocabulary ? VOKABELDIALOG::name : TEXTDIALOG::name, procedure);
        // Ends any speech still running before the records are released.
        ctx.pronouncer.stop();
    }
    window.setTitle(ctx.title);
    FreeRecords(l);
}

} // namespace vox::hub

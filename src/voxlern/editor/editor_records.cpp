// Appending, ending the editing with its saves, and the record's sound.
#include "core/file_names.h"
#include "core/files.h"
#include "core/text.h"
#include "platform/messages.h"
#include "shared/file_dialog.h"
#include "shared/lesson_io.h"
#include "shared/sound.h"
#include "voxlern/editor/editor_state.h"

#include <algorithm>
#include <optional>

namespace vox::hub::editor {
namespace {

// The first side 2 text alone decides. A record with only its second solution filled still counts
// as incomplete.
bool lacksFirstSolution(const LessonRecord& r) {
    return r.side2[0].empty();
}

} // namespace

// Both refusals come before anything is altered, so after false the record count and the current
// record are as before. Success does not set state.changed; only later input does.
bool AppendRecord(Editing& e) {
    Lesson& l = e.lesson();
    if (l.recordCount >= maxRecords) {
        ui::showError(e.ui(), "Problem",
                      "Sorry, aber Sie können leider keine weiteren Datensätze mehr anhängen, da "
                      "die Datei bereits voll ist. Legen Sie bitte eine neue an.");
        return false;
    }
    if (lacksFirstSolution(l.record(l.recordCount))) {
        ui::showError(e.ui(), "Hinweis",
                      "Es existiert bereits ein Datensatz am Ende dieser Lektion, der noch nicht "
                      "vollständig ausgefüllt ist. Bitte wechseln Sie dort hin (mit <Alt> - <l>) "
                      "und füllen diesen Datensatz komplett aus.");
        return false;
    }
    // The question must be read before the count goes up, since recordCount then names the new
    // slot. With 7 records, the question of record 7 is taken, count and current become 8, and
    // record 8 receives it.
    std::string question = cut(l.record(l.recordCount).question, maxTextLength);
    ++l.recordCount;
    e.state.current = l.recordCount;
    // The slot was initialised with the lesson's language codes.
    l.record(l.recordCount).question = std::move(question);
    return true;
}

void FinishEditing(Editing& e) {
    Lesson& l = e.lesson();
    // At most one record is dropped; incomplete ones further up stay. The drop does not set
    // state.changed, so a record appended and left blank causes no save by itself.
    if (l.recordCount > 0 && lacksFirstSolution(l.record(l.recordCount))) --l.recordCount;
    // The lesson is saved here, before currentFileName is cleared and reused for the file of
    // marked records.
    if (e.state.changed) SaveLesson(e.ui(), l, {.ask = true});

    // Records count from 1, so slot 0 is skipped. The end follows the reduced count, which keeps a
    // dropped record's mark from raising the question.
    const bool anyMarked = std::any_of(l.records.begin() + 1, l.records.begin() + 1 + l.recordCount,
                                       [](const LessonRecord& r) { return r.selected; });
    if (!anyMarked ||
        !ui::askYesNo(e.ui(), "Datensätze übernehmen",
                      "Sie haben einige Datensätze dieser Datei markiert und könnten diese nun in "
                      "eine eigene Datei schreiben. Möchten Sie das ?"))
        return;
    l.currentFileName.clear();
    if (ChooseFile(e.ui(), {.open = false}, l.currentFileName))
        SaveLesson(e.ui(), l, {.partial = true, .append = true, .ask = true});
}

// ChooseFile writes its result into currentFileName, so the lesson's own name is put aside first
// and restored on every way out: cancelled, name too long or assigned. Without that the lesson
// would carry the sound file's name.
void AssignSound(Editing& e) {
    Lesson& l = e.lesson();
    std::string lessonName = std::move(l.currentFileName);
    // A moved-from string has no guaranteed content, so it is emptied explicitly before the dialog
    // gets it.
    l.currentFileName.clear();
    if (ChooseFile(e.ui(), {.open = true, .mustExist = true, .kind = FileKind::Sound},
                   l.currentFileName)) {
        // Only the name is kept, without its directory.
        std::string name = baseName(l.currentFileName);
        if (name.size() > maxSoundFileLength) {
            // The lesson file keeps 12 characters; a cut name would name another file.
            ui::showError(e.ui(), "Sounddatei zuordnen",
                          "Der Name der gewählten Sounddatei ist zu lang. Ein Datensatz kann nur "
                          "Namen mit höchstens 12 Zeichen (einschließlich Extension) aufnehmen. "
                          "Bitte geben Sie der Datei einen kürzeren Namen.");
        } else {
            e.shown().soundFile = std::move(name);
            e.state.changed = true;
        }
    }
    l.currentFileName = std::move(lessonName);
}

namespace {

// Shared by playing and by the usability test, so both judge the same texts with the same number
// of edited fields.
Utterance editedSide(Editing& e, SpokenSide side) {
    const int fields = side == SpokenSide::Question ? e.state.side1Count : e.state.side2Count;
    return utteranceFor(e.shown(), false, side, fields, e.config());
}

} // namespace

// A sound file takes precedence over speech. True means no speech failure, which includes the case
// where nothing was played.
bool PlayRecordSound(Editing& e, SpokenSide side) {
    // Unlike the quiz, the editor reports no missing file: it just plays nothing.
    const std::string& name = e.shown().soundFile;
    if (SoundFileExists(name)) {
        PlaySoundFile(e.ui(), name, true);
        return true;
    }
    if (!e.ctx.pronouncer.enabled()) return true;
    return e.ctx.pronouncer.say(editedSide(e, side));
}

// False only when speech is enabled, the sound file is missing and neither side can be spoken.
bool soundCommandUsable(Editing& e) {
    const Pronouncer& speech = e.ctx.pronouncer;
    if (!speech.enabled() || SoundFileExists(e.shown().soundFile)) return true;
    return speech.canSay(editedSide(e, SpokenSide::Question)) ||
           speech.canSay(editedSide(e, SpokenSide::Solution));
}

} // namespace vox::hub::editor

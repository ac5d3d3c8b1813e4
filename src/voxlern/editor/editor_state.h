#pragma once
// Inside the lesson editor: its state, the controls of its two dialogs and the
// operations its commands run.

#include "voxlern/hub.h"

#include <bitset>
#include <string_view>

namespace vox::hub::editor {

inline constexpr std::string_view helpKeyword = "Eingabe von Lektionen";

struct EditorState {
    bool isVocabulary = true;
    bool changed = false; // decides whether the lesson is saved at the end
    int side1Count = 5;   // side1 texts edited: 5 for vocabulary, 2 otherwise
    int side2Count = 5;   // side2 texts edited: 5 for vocabulary, 4 otherwise
    int current = 1;      // the shown record
};

// The editor's view of the hub: the lesson, the settings, the platform.
struct Editing {
    HubContext& ctx;
    EditorState state;

    Lesson& lesson() { return ctx.lesson; }
    LessonRecord& shown() { return ctx.lesson.record(state.current); }
    const Configuration& config() const { return ctx.settings.config; }
    ui::Ui& ui() { return ctx.ui; }
};

// The dialog procedure of VOKABELDIALOG and TEXTDIALOG.
class LessonEditor final : public ui::DialogProcedure {
public:
    explicit LessonEditor(Editing& e) : e_(e) {}

    void init(ui::Dialog& d) override;
    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify notify) override;

private:
    // ShowEditedRecord: the current record into the controls.
    void showRecord(ui::Dialog& d);
    void showStatus(ui::Dialog& d);
    // The sound command (button, F9 and menu item) greyed when it can do nothing.
    void showSoundCommand(ui::Dialog& d);
    // StoreEditedRecord: the controls into the current record; false after a
    // message about an over-long text.
    bool store(ui::Dialog& d);
    void append(ui::Dialog& d);
    void finish(ui::Dialog& d);
    void toggleMark(ui::Dialog& d);
    void move(ui::Dialog& d, ui::ControlId command);
    void focusGroup(ui::Dialog& d, ui::ControlId group);
    // Hint options, search and the sound commands, run on the stored record.
    void onStoredRecord(ui::Dialog& d, ui::ControlId command);

    Editing& e_;
    // Edit controls the user changed since the record was shown, counted from the question.
    std::bitset<16> typedInto_;
};

// AppendRecord: false (with its message) when the lesson is full or its last
// record lacks a first solution.
bool AppendRecord(Editing& e);
// FinishEditing after the shown record was stored: drops an empty last record,
// saves a changed lesson, offers to write the marked records to a file.
void FinishEditing(Editing& e);
// Assigns a WAV file chosen in the file dialog to the shown record.
void AssignSound(Editing& e);
// Plays the shown record's sound from the current directory. Without the file, and with
// the pronunciation on, speaks the side (Question: side 1, Solution: side 2); a missing
// file otherwise plays nothing. False when the speech cannot be had.
bool PlayRecordSound(Editing& e, SpokenSide side);
// Whether the sound command can do anything for the shown record.
bool soundCommandUsable(Editing& e);
// OPTIONENDIALOG for the shown record.
void EditHintOptions(Editing& e);
// KURZSUCHE: asks for a term and makes the first record holding it current.
void QuickSearch(Editing& e);
// The first record 1..recordCount with the folded term in one of its edited
// texts, or 0. An empty term is found nowhere.
int findTerm(const Lesson& lesson, const EditorState& state, std::string_view term);

} // namespace vox::hub::editor

// VOKABELDIALOG and TEXTDIALOG: showing and storing the record, and the commands
// of the buttons, the Alt keys and the menu.
#include "core/text.h"
#include "layout/voxlern/EINGABEMENUE.h"
#include "layout/voxlern/TEXTDIALOG.h"
#include "layout/voxlern/VOKABELDIALOG.h"
#include "platform/messages.h"
#include "shared/lesson_io.h"
#include "voxlern/editor/editor_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace vox::hub::editor {
using namespace vox::layout::voxlern;

// TEXTDIALOG numbers the controls it shares with VOKABELDIALOG alike; the editor uses
// the names of VOKABELDIALOG for both, and the buttons send the menu's commands.
static_assert(TEXTDIALOG::question == VOKABELDIALOG::question &&
              TEXTDIALOG::side1Text1 == VOKABELDIALOG::side1Text1 &&
              TEXTDIALOG::side2Text1 == VOKABELDIALOG::side2Text1 &&
              TEXTDIALOG::hint == VOKABELDIALOG::hint &&
              TEXTDIALOG::status == VOKABELDIALOG::status);
// focusGroup and showRecord use these names for both dialogs.
static_assert(TEXTDIALOG::questionGroup == VOKABELDIALOG::questionGroup &&
              TEXTDIALOG::side1Group == VOKABELDIALOG::side1Group &&
              TEXTDIALOG::side2Group == VOKABELDIALOG::side2Group &&
              TEXTDIALOG::hintLabel == VOKABELDIALOG::hintLabel);
// The sound button and the menu item reach the same case in command, because they share one
// number.
static_assert(TEXTDIALOG::playSound == VOKABELDIALOG::playSound &&
              VOKABELDIALOG::playSound == EINGABEMENUE::playSound);
// These two need only agree between the dialogs. They must differ from the menu's append and end,
// because command lists button and menu item as separate cases of one switch.
static_assert(TEXTDIALOG::appendButton == VOKABELDIALOG::appendButton &&
              TEXTDIALOG::endButton == VOKABELDIALOG::endButton);
// move switches on the menu's names, so the buttons of both dialogs must send exactly these
// numbers.
static_assert(VOKABELDIALOG::next == EINGABEMENUE::next &&
              VOKABELDIALOG::previous == EINGABEMENUE::previous &&
              TEXTDIALOG::next == EINGABEMENUE::next &&
              TEXTDIALOG::previous == EINGABEMENUE::previous);
// The edit fields run from the question to the hint; the sides' texts are numbered in runs.
static_assert(VOKABELDIALOG::side1Text5 == ui::offset(VOKABELDIALOG::side1Text1, 4) &&
              VOKABELDIALOG::side2Text5 == ui::offset(VOKABELDIALOG::side2Text1, 4) &&
              VOKABELDIALOG::question < VOKABELDIALOG::side1Text1 &&
              VOKABELDIALOG::side2Text5 < VOKABELDIALOG::hint);

namespace {

// The label contains a language name for vocabulary, so its length varies and is cut to this.
constexpr std::size_t hintLabelLength = 60;
constexpr std::size_t statusLength = 90;

constexpr std::string_view questionTooLong =
    "Sie haben im Fragefeld einen längeren Text eingegeben als zulässig. Bitte kürzen Sie den "
    "entsprechenden Text.";
constexpr std::string_view sideTooLong =
    "Sie haben im Vokabel-, Ausgangs- oderLösungsfeld einen längeren Text eingegeben als "
    "zulässig. Bitte kürzen Sie den entsprechenden Text.";
constexpr std::string_view hintTooLong =
    "Sie haben im Hinweisfeld einen längeren Text eingegeben als zulässig. Bitte kürzen Sie den "
    "entsprechenden Text.";

// One edit control and the record text it shows.
struct Field {
    // The text pointer leads into the record itself, so a Field may be used only while that record
    // stays in place. store builds the list afresh for each call.
    ui::ControlId id;
    std::string* text;
    std::size_t limit;
    std::string_view tooLong;
};

// The edited fields in the order they are stored.
std::vector<Field> fieldsOf(LessonRecord& r, const EditorState& s) {
    // The side counts come from EditLesson: vocabulary has 5 and 5, which makes 12 fields with the
    // question and the hint, the other kinds 2 and 4, which makes 8. Controls beyond these counts
    // are neither read nor written.
    std::vector<Field> fields{
        {VOKABELDIALOG::question, &r.question, maxTextLength, questionTooLong}};
    for (int i = 0; i < s.side1Count; ++i)
        fields.push_back({ui::offset(VOKABELDIALOG::side1Text1, i),
                          &r.side1[static_cast<std::size_t>(i)], maxTextLength, sideTooLong});
    for (int i = 0; i < s.side2Count; ++i)
        fields.push_back({ui::offset(VOKABELDIALOG::side2Text1, i),
                          &r.side2[static_cast<std::size_t>(i)], maxTextLength, sideTooLong});
    fields.push_back({VOKABELDIALOG::hint, &r.hint, maxHintLength, hintTooLong});
    return fields;
}

// The bit of an edit field in LessonEditor::typedInto_.
std::size_t fieldBit(ui::ControlId id) {
    // The question has bit 0 and the hint the highest one; the static_assert on the order of the
    // fields keeps every distance in between from going negative.
    return static_cast<std::size_t>(ui::distance(VOKABELDIALOG::question, id));
}

bool isEditField(ui::ControlId id) {
    // The distance alone would leave out the hint, hence the 1 added.
    return ui::inRange(id, VOKABELDIALOG::question,
                       ui::distance(VOKABELDIALOG::question, VOKABELDIALOG::hint) + 1);
}

} // namespace

// showRecord comes first, then the focus is chosen by whether the record already has a question.
void LessonEditor::init(ui::Dialog& d) {
    showRecord(d);
    // A new vocabulary lesson comes with its question: typing starts at the word.
    d.setFocus(e_.shown().question.empty() ? VOKABELDIALOG::question : VOKABELDIALOG::side1Text1);
}

// Fills the controls from the record at state.current. Typed text that has not been stored is
// overwritten, so a caller that wants to keep it must run store first, as move and the append
// command do. The flags in typedInto_ are cleared last, because filling the fields may itself
// raise change notifications.
void LessonEditor::showRecord(ui::Dialog& d) {
    const Lesson& l = e_.lesson();
    const LessonRecord& r = e_.shown();
    const Configuration& config = e_.config();
    const bool vocabulary = e_.state.isVocabulary;

    d.setCaption(lessonTitle(l, "Lektion bearbeiten", false));
    if (vocabulary)
        ShowLanguageCaptions(d, config, r.language1, r.language2, VOKABELDIALOG::side1Group,
                             VOKABELDIALOG::side2Group, true);

    // For a vocabulary record with hintWithSolution and hintForSide1 set, the label reads "zur
    // Lösung und zu" followed by the name of the first language; without hintForSide1 it names the
    // second. The other kinds get the part about question or solution alone.
    std::string label = r.hintWithSolution ? "&4. Hinweis: (zur Lösung" : "&4. Hinweis: (zur Frage";
    if (vocabulary)
        label += " und zu " + (r.hintForSide1 ? LanguageName(r.language1, true, config)
                                              : LanguageName(r.language2, false, config));
    label += ")";
    d.setText(VOKABELDIALOG::hintLabel, cut(label, hintLabelLength));

    d.setText(VOKABELDIALOG::question, r.question);
    for (int i = 0; i < e_.state.side1Count; ++i)
        d.setText(ui::offset(VOKABELDIALOG::side1Text1, i), r.side1[static_cast<std::size_t>(i)]);
    for (int i = 0; i < e_.state.side2Count; ++i)
        d.setText(ui::offset(VOKABELDIALOG::side2Text1, i), r.side2[static_cast<std::size_t>(i)]);
    d.setText(VOKABELDIALOG::hint, r.hint);
    if (vocabulary) d.setChecked(VOKABELDIALOG::verb, r.isVerb);
    showStatus(d);
    // Another record: what the last one said is over.
    e_.ctx.pronouncer.stop();
    showSoundCommand(d);
    // What the controls show now is the record; only later typing counts as a change.
    typedInto_.reset();
}

// The button and the menu item are switched separately although they share a number. Called
// whenever a record is shown and again after playing, as playing may change whether the command
// can be used.
void LessonEditor::showSoundCommand(ui::Dialog& d) {
    const bool usable = soundCommandUsable(e_);
    d.setEnabled(VOKABELDIALOG::playSound, usable);
    d.setMenuEnabled(EINGABEMENUE::playSound, usable);
}

// Kept apart from showRecord so that toggleMark can refresh the line and the menu's check mark
// without overwriting texts being typed.
void LessonEditor::showStatus(ui::Dialog& d) {
    const Lesson& l = e_.lesson();
    const LessonRecord& r = e_.shown();
    std::string status =
        "Satz " + std::to_string(e_.state.current) + " von " + std::to_string(l.recordCount);
    if (r.selected) status += "      SATZ IST MARKIERT";
    if (!r.soundFile.empty()) status += "                    zugehöriger Sound:" + r.soundFile;
    // The sound file comes last, so when the line is too long its name loses the end, while
    // position and mark remain readable.
    d.setText(VOKABELDIALOG::status, cut(status, statusLength));
    d.setMenuChecked(EINGABEMENUE::mark, r.selected);
}

// Copies the fields into the record, stopping at the first text that is too long. The fields
// before it are already stored by then, the rest keep their old record text, and false tells the
// caller to give up its command, so that the learner stays on this record.
bool LessonEditor::store(ui::Dialog& d) {
    LessonRecord& r = e_.shown();
    for (const Field& f : fieldsOf(r, e_.state)) {
        // Typing counts, not the result: a letter typed and deleted again still marks the lesson
        // as changed. The flag is set before the length check, so it also holds when the text is
        // refused.
        if (typedInto_.test(fieldBit(f.id))) e_.state.changed = true;
        std::string text = d.text(f.id);
        // A text of exactly the limit passes.
        if (text.size() > f.limit) {
            e_.ui().message({ui::Icon::Information, "Hinweis", std::string(f.tooLong), true});
            // Back to the field, the part beyond the limit selected for deleting.
            d.setFocus(f.id);
            d.selectText(f.id, static_cast<int>(f.limit), -1);
            return false;
        }
        *f.text = std::move(text);
    }
    if (e_.state.isVocabulary) {
        // The box is no edit field and has no bit in typedInto_, so its change is found by
        // comparing it with the record.
        const bool verb = d.isChecked(VOKABELDIALOG::verb);
        if (verb != r.isVerb) e_.state.changed = true;
        r.isVerb = verb;
    }
    return true;
}

// Expects the shown record to be stored already, since showRecord replaces the fields whether or
// not a record was appended. The focus goes to the first word only for a new record.
void LessonEditor::append(ui::Dialog& d) {
    const bool appended = AppendRecord(e_);
    showRecord(d);
    if (appended) d.setFocus(VOKABELDIALOG::side1Text1);
}

// A text that is too long keeps the dialog open. FinishEditing works on the records, so the last
// typing has to be stored before it runs, and the dialog ends after it.
void LessonEditor::finish(ui::Dialog& d) {
    if (!store(d)) return;
    FinishEditing(e_);
    d.end(EINGABEMENUE::end);
}

// Leaves the record only once its texts are stored; otherwise showRecord would replace them with
// those of the target record.
void LessonEditor::move(ui::Dialog& d, ui::ControlId command) {
    if (!store(d)) return;
    Lesson& l = e_.lesson();
    switch (command) {
    case EINGABEMENUE::next:
        // At record 12 of 12 the command beeps and stays at 12; the record is then shown again.
        if (e_.state.current < l.recordCount)
            ++e_.state.current;
        else
            e_.ui().beep();
        break;
    case EINGABEMENUE::previous:
        // Record numbers start at 1, so 2 is the lowest from which a step back is possible.
        if (e_.state.current >= 2)
            --e_.state.current;
        else
            e_.ui().beep();
        break;
    case EINGABEMENUE::last:
        e_.state.current = l.recordCount;
        break;
    // Stands for the first record, the one command left of the four that are passed here.
    default:
        e_.state.current = 1;
        break;
    }
    showRecord(d);
}

void LessonEditor::toggleMark(ui::Dialog& d) {
    // A mark is no change of the lesson: it only serves the question at the end.
    LessonRecord& r = e_.shown();
    // Goes to the record at once without store, and typed texts stay in their fields, because
    // showStatus does not touch them.
    r.selected = !r.selected;
    showStatus(d);
}

// A group or label has nothing to type into, so its command moves the focus to the first field
// belonging to it.
void LessonEditor::focusGroup(ui::Dialog& d, ui::ControlId group) {
    switch (group) {
    case VOKABELDIALOG::side1Group:
        d.setFocus(VOKABELDIALOG::side1Text1);
        break;
    case VOKABELDIALOG::side2Group:
        d.setFocus(VOKABELDIALOG::side2Text1);
        break;
    case VOKABELDIALOG::hintLabel:
        d.setFocus(VOKABELDIALOG::hint);
        break;
    case VOKABELDIALOG::questionGroup:
        d.setFocus(VOKABELDIALOG::question);
        break;
    default:
        break;
    }
}

bool LessonEditor::command(ui::Dialog& d, ui::ControlId id, ui::Notify notify) {
    // Only the fact of the change is noted here; the text itself is read when store runs.
    if (notify == ui::Notify::EditChanged && isEditField(id)) {
        typedInto_.set(fieldBit(id));
        return true;
    }
    if (notify != ui::Notify::Clicked) return false;
    switch (id) {
    case VOKABELDIALOG::appendButton:
    case EINGABEMENUE::append:
        // Without a successful store no record is appended, as the texts in the fields would be
        // lost when the new record is shown.
        if (store(d)) append(d);
        return true;
    case VOKABELDIALOG::endButton:
    case EINGABEMENUE::end:
        finish(d);
        return true;
    case EINGABEMENUE::next:
    case EINGABEMENUE::previous:
    case EINGABEMENUE::last:
    case EINGABEMENUE::first:
        move(d, id);
        return true;
    case EINGABEMENUE::deleteRecord:
        // The shown texts are not stored first: the record is about to go. When it
        // stays, what was typed stays in the fields.
        if (DeleteRecord(e_.ui(), e_.lesson(), e_.state.current, e_.state.current,
                         e_.config().withHints)) {
            // Set here because a deletion leaves no trace in typedInto_, which showRecord clears
            // in any case.
            e_.state.changed = true;
            showRecord(d);
        }
        return true;
    case VOKABELDIALOG::side1Group:
    case VOKABELDIALOG::side2Group:
    case VOKABELDIALOG::hintLabel:
    case VOKABELDIALOG::questionGroup:
        focusGroup(d, id);
        return true;
    case EINGABEMENUE::mark:
        toggleMark(d);
        return true;
    case EINGABEMENUE::help:
        e_.ui().showHelp(helpKeyword);
        return true;
    case EINGABEMENUE::hintOptions:
    case EINGABEMENUE::search:
    case EINGABEMENUE::assignSound:
    case EINGABEMENUE::playSound:
    case EINGABEMENUE::removeSound:
        // These commands work on the record rather than on the fields, so the typed texts must be
        // in it first. A text that is too long stops all five.
        if (store(d)) onStoredRecord(d, id);
        return true;
    default:
        return false;
    }
}

// Carries out a command on the record that store has just filled. Apart from playing, each one
// ends with showing the record anew.
void LessonEditor::onStoredRecord(ui::Dialog& d, ui::ControlId command) {
    switch (command) {
    case EINGABEMENUE::hintOptions:
        EditHintOptions(e_);
        break;
    case EINGABEMENUE::search:
        QuickSearch(e_);
        break;
    case EINGABEMENUE::assignSound:
        AssignSound(e_);
        break;
    case EINGABEMENUE::playSound: {
        // The side whose field has the focus speaks; the question side otherwise.
        const bool solution =
            ui::inRange(d.focusedControl(), VOKABELDIALOG::side2Text1, e_.state.side2Count);
        // With the focus outside the solution fields in use, for instance on the hint, the
        // question side is spoken. side2Count limits the range, so a text lesson counts four
        // fields.
        PlayRecordSound(e_, solution ? SpokenSide::Solution : SpokenSide::Question);
        // The record is as shown; showing it again would end the speech.
        showSoundCommand(d);
        return;
    }
    // Removing the sound is what remains of the five commands. It clears the name in the record,
    // and showRecord then drops it from the status line.
    default:
        e_.shown().soundFile.clear();
        e_.state.changed = true;
        break;
    }
    // The commands above get the editing state and not the dialog, so whatever they changed
    // becomes visible through this call.
    showRecord(d);
}

} // namespace vox::hub::editor

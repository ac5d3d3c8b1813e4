// VOKABELDIALOG and TEXTDIALOG: showing and storing the record, and the commands
// of the buttons, the Alt keys and the menu.
#include "editor_state.h"
#include "platform/messages.h"
#include "shared/lesson_io.h"
#include "core/text.h"

#include <string>
#include <string_view>
#include <vector>

namespace vox::hub::editor {
namespace {

// Longest texts given to the hint label and the status line; longer ones are cut before they are
// set.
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
    int id;
    // Points into the record itself, so a field list is valid only as long as that record stays in
    // place.
    std::string* text;
    // The greatest length accepted; a text of exactly this length still passes in store.
    std::size_t limit;
    std::string_view tooLong;
};

// The edited fields in the order they are stored.
std::vector<Field> fieldsOf(LessonRecord& r, const EditorState& s) {
    // The order also decides which over-long text is reported first. A vocabulary record gives 1 +
    // 5 + 5 + 1 = 12 fields, any other 1 + 2 + 4 + 1 = 8.
    std::vector<Field> fields{{questionField, &r.question, maxTextLength, questionTooLong}};
    // The controls of one side must have consecutive ids, since the id is computed from the first
    // one.
    for (int i = 0; i < s.side1Count; ++i)
        fields.push_back({firstSide1Field + i, &r.side1[static_cast<std::size_t>(i)], maxTextLength,
                          sideTooLong});
    for (int i = 0; i < s.side2Count; ++i)
        fields.push_back({firstSide2Field + i, &r.side2[static_cast<std::size_t>(i)], maxTextLength,
                          sideTooLong});
    fields.push_back({hintField, &r.hint, maxHintLength, hintTooLong});
    return fields;
}

// Relies on the ids of all edit controls lying in one block from the question to the hint, with no
// other control's id between them.
bool isEditField(int id) {
    return id >= questionField && id <= hintField;
}

} // namespace

void LessonEditor::init(ui::Dialog& d) {
    show(d);
    // A new vocabulary lesson comes with its question: typing starts at the word.
    d.setFocus(e_.shown().question.empty() ? questionField : firstSide1Field);
}

// Overwrites the controls with the record, so typed text is lost unless store ran before. Clearing
// typedInto_ has to stay the last step, because filling an edit control may itself report
// EditChanged.
void LessonEditor::show(ui::Dialog& d) {
    const Lesson& l = e_.lesson();
    const LessonRecord& r = e_.shown();
    const Configuration& config = e_.config();
    const bool vocabulary = e_.state.isVocabulary;

    d.setCaption(lessonTitle(l, "Lektion bearbeiten", false));
    if (vocabulary)
        ShowLanguageCaptions(d, config, r.language1, r.language2, side1Group, side2Group, true);

    // For a vocabulary record whose hint goes with the solution and side 1, the label reads
    // "Hinweis: (zur Lösung und zu", then the name of language 1 and the bracket.
    std::string label = r.hintWithSolution ? "&4. Hinweis: (zur Lösung" : "&4. Hinweis: (zur Frage";
    if (vocabulary)
        label += " und zu " + (r.hintForSide1 ? LanguageName(r.language1, true, config)
                                              : LanguageName(r.language2, false, config));
    label += ")";
    // Cut after the bracket is added, so with long language names the end of the label goes first.
    d.setText(hintLabel, cut(label, hintLabelLength));

    d.setText(questionField, r.question);
    for (int i = 0; i < e_.state.side1Count; ++i)
        d.setText(firstSide1Field + i, r.side1[static_cast<std::size_t>(i)]);
    for (int i = 0; i < e_.state.side2Count; ++i)
        d.setText(firstSide2Field + i, r.side2[static_cast<std::size_t>(i)]);
    d.setText(hintField, r.hint);
    if (vocabulary) d.setChecked(verbBox, r.isVerb);
    showStatus(d);
    // What the controls show now is the record; only later typing counts as a change.
    typedInto_.reset();
}

// Kept apart from show so that toggleMark can refresh the line without overwriting typed text or
// clearing typedInto_.
void LessonEditor::showStatus(ui::Dialog& d) {
    const Lesson& l = e_.lesson();
    const LessonRecord& r = e_.shown();
    std::string status =
        "Satz " + std::to_string(l.currentRecord) + " von " + std::to_string(l.recordCount);
    if (r.selected) status += "      SATZ IST MARKIERT";
    if (!r.soundFile.empty()) status += "                    zugehöriger Sound:" + r.soundFile;
    // The sound file name stands last, so it is the part that is cut when the line gets too long.
    d.setText(statusLine, cut(status, statusLength));
    d.setMenuChecked(MarkCommand, r.selected);
}

// Texts are stored one after another, and the first one over its limit stops the run: fields
// before it are already in the record, while it and the later ones are not. Callers must not leave
// or replace the record after false, or the rest of the input would be lost.
bool LessonEditor::store(ui::Dialog& d) {
    LessonRecord& r = e_.shown();
    for (const Field& f : fieldsOf(r, e_.state)) {
        // Typing decides, not a comparison of texts, so a word typed and taken back still counts
        // as a change. The bit is the id less 100, and test throws for 16 or more, so edit ids
        // must stay within 100 to 115.
        if (typedInto_.test(static_cast<std::size_t>(f.id - 100))) e_.state.changed = true;
        std::string text = d.text(f.id);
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
        const bool verb = d.isChecked(verbBox);
        // The check box never sets a bit in typedInto_, so its change is found by comparing it
        // with the record.
        if (verb != r.isVerb) e_.state.changed = true;
        r.isVerb = verb;
    }
    return true;
}

// The caller has to store first: AppendRecord tests the last record's first solution and copies
// its question, and both must be what the user typed. After a refusal the record is simply shown
// again.
void LessonEditor::append(ui::Dialog& d) {
    const bool appended = AppendRecord(e_);
    show(d);
    if (appended) d.setFocus(firstSide1Field);
}

// An over-long text keeps the dialog open with nothing saved. The dialog ends only after
// FinishEditing has asked its questions and written the files.
void LessonEditor::finish(ui::Dialog& d) {
    if (!store(d)) return;
    FinishEditing(e_);
    d.end(EndCommand);
}

// The typed texts are stored before the number changes; an over-long text therefore keeps the user
// on the record.
void LessonEditor::move(ui::Dialog& d, int command) {
    if (!store(d)) return;
    Lesson& l = e_.lesson();
    switch (command) {
    case NextCommand:
        // At the last record, such as 20 of 20, the number stays and only a beep answers; Previous
        // does the same at record 1.
        if (l.currentRecord < l.recordCount)
            ++l.currentRecord;
        else
            e_.ui().beep();
        break;
    case PreviousCommand:
        if (l.currentRecord >= 2)
            --l.currentRecord;
        else
            e_.ui().beep();
        break;
    case LastCommand:
        l.currentRecord = l.recordCount;
        break;
    // FirstCommand is the only other id that command passes on.
    default:
        l.currentRecord = 1;
        break;
    }
    show(d);
}

void LessonEditor::toggleMark(ui::Dialog& d) {
    // A mark is no change of the lesson: it only serves the question at the end.
    LessonRecord& r = e_.shown();
    r.selected = !r.selected;
    showStatus(d);
}

// These ids stand for labels and groups, not for inputs, so the focus goes to the first field
// belonging to each.
void LessonEditor::focusGroup(ui::Dialog& d, int group) {
    switch (group) {
    case side1Group:
        d.setFocus(firstSide1Field);
        break;
    case side2Group:
        d.setFocus(firstSide2Field);
        break;
    case hintLabel:
        d.setFocus(hintField);
        break;
    case questionGroup:
        d.setFocus(questionField);
        break;
    // Reached by verbMnemonic. Other lessons do not use the verb box, so the key does nothing
    // there.
    default:
        if (e_.state.isVocabulary) d.setFocus(verbBox);
        break;
    }
}

bool LessonEditor::command(ui::Dialog& d, int id, ui::Notify notify) {
    // Typing is noted before the filter below, which lets only clicks through to the commands.
    if (notify == ui::Notify::EditChanged && isEditField(id)) {
        typedInto_.set(static_cast<std::size_t>(id - 100));
        return true;
    }
    if (notify != ui::Notify::Clicked) return false;
    switch (id) {
    case AppendButton:
    case AppendCommand:
        if (store(d)) append(d);
        return true;
    case EndButton:
    case EndCommand:
        finish(d);
        return true;
    case NextCommand:
    case PreviousCommand:
    case LastCommand:
    case FirstCommand:
        move(d, id);
        return true;
    case DeleteCommand:
        // The shown texts are not stored first: the record is about to go. When it
        // stays, what was typed stays in the fields.
        if (DeleteRecord(e_.ui(), e_.lesson(), e_.lesson().currentRecord, e_.config().withHints)) {
            e_.state.changed = true;
            show(d);
        }
        return true;
    case side1Group:
    case side2Group:
    case hintLabel:
    case questionGroup:
    case verbMnemonic:
        focusGroup(d, id);
        return true;
    case MarkCommand:
        toggleMark(d);
        return true;
    case HelpCommand:
        e_.ui().showHelp(helpKeyword);
        return true;
    case HintOptionsCommand:
    case SearchCommand:
    case AssignSoundCommand:
    case PlaySoundCommand:
    case RemoveSoundCommand:
        // Storing first matters because onStoredRecord ends by showing the record again, which
        // would wipe unsaved typing, and because the search may switch to another record.
        if (store(d)) onStoredRecord(d, id);
        return true;
    default:
        return false;
    }
}

void LessonEditor::onStoredRecord(ui::Dialog& d, int command) {
    switch (command) {
    case HintOptionsCommand:
        EditHintOptions(e_);
        break;
    case SearchCommand:
        QuickSearch(e_);
        break;
    case AssignSoundCommand:
        AssignSound(e_);
        break;
    case PlaySoundCommand:
        PlayRecordSound(e_);
        break;
    // RemoveSoundCommand: only the name in the record is cleared; the sound file itself is not
    // touched.
    default:
        e_.shown().soundFile.clear();
        e_.state.changed = true;
        break;
    }
    // Shown again whatever happened, since the hint label, the status line or the current record
    // may have changed.
    show(d);
}

} // namespace vox::hub::editor

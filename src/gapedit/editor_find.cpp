// Find and replace: modeless dialogs beside the editor, searching case-sensitively.
#include "core/find_replace.h"
#include "core/text.h"
#include "gap_editor.h"
#include "layout/gapedit/ERSETZEN.h"
#include "layout/gapedit/GAPEDIT.h"
#include "layout/gapedit/SUCHEN.h"
#include "platform/messages.h"

using namespace vox::layout::gapedit;

namespace vox::gapedit {
namespace {

// Both dialogs share their search field and buttons: SUCHEN is ERSETZEN without replacing.
static_assert(SUCHEN::searchField == ERSETZEN::searchField &&
              SUCHEN::findNext == ERSETZEN::findNext);

constexpr std::size_t fieldLength = 29; // the dialogs' buffers of 30 bytes

} // namespace

// One procedure serves both templates: replace_ tells whether the replacement field and its two
// buttons exist and may be touched. The search terms live in the editor's state and not here, so
// they outlast the dialog.
class GapEditor::FindDialog final : public ui::DialogProcedure {
public:
    FindDialog(GapEditor& editor, bool replace) : editor_(editor), replace_(replace) {}

    void init(ui::Dialog& d) override {
        d.setText(ERSETZEN::searchField, editor_.state_.searchText);
        if (replace_) d.setText(ERSETZEN::replaceField, editor_.state_.replaceText);
        enableButtons(d);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        // The id is not looked at, so typing in either field stores both terms and sets the
        // buttons anew.
        if (n == ui::Notify::EditChanged) {
            remember(d);
            enableButtons(d);
            return true;
        }
        if (n != ui::Notify::Clicked) return false;
        // The terms are read again before s is used, so a button works with what the fields hold
        // now, cut to fieldLength.
        remember(d);
        const EditorState& s = editor_.state_;
        switch (id) {
        case ERSETZEN::findNext:
            editor_.findNext(s.searchText);
            return true;
        case ERSETZEN::replace:
            editor_.replaceOnce(s.searchText, s.replaceText);
            return true;
        case ERSETZEN::replaceAll:
            editor_.replaceAll(s.searchText, s.replaceText);
            return true;
        default:
            return false; // cancel closes the dialog, help opens its page
        }
    }

private:
    void remember(ui::Dialog& d) {
        editor_.state_.searchText = cut(d.text(ERSETZEN::searchField), fieldLength);
        // Without a replacement field the stored replacement stays, and the next replace dialog
        // offers it again.
        if (replace_) editor_.state_.replaceText = cut(d.text(ERSETZEN::replaceField), fieldLength);
    }

    // As the common dialog: nothing to search for, nothing to press.
    void enableButtons(ui::Dialog& d) {
        // Only the search term counts: an empty replacement is allowed and deletes what was found.
        const bool any = !d.text(ERSETZEN::searchField).empty();
        d.setEnabled(ERSETZEN::findNext, any);
        if (!replace_) return;
        d.setEnabled(ERSETZEN::replace, any);
        d.setEnabled(ERSETZEN::replaceAll, any);
    }

    GapEditor& editor_;
    bool replace_;
};

// Here, where the find dialog's procedure is complete.
GapEditor::GapEditor(ui::Ui& ui, const CompanionStart& start, std::string executableDirectory)
    : ui_(ui), config_(start.store.config), fileToOpen_(start.fileToOpen),
      viewers_(ui, config_, std::move(executableDirectory)) {}

// The explicit reset makes the order independent of how the members are declared.
GapEditor::~GapEditor() {
    findDialog_.reset(); // before its procedure
}

// There is one dialog at a time: while one is open, it comes to the front, whichever of the two
// was asked for.
void GapEditor::openFindDialog(ui::MainWindow& w, bool replace) {
    if (findDialog_ && findDialog_->isOpen()) {
        findDialog_->activate();
        return;
    }
    // A closed dialog's handle must go before the next line destroys the procedure it was opened
    // with.
    findDialog_.reset();
    findProcedure_ = std::make_unique<FindDialog>(*this, replace);
    setSelectionPresent(w, false);
    findDialog_ = ui_.openModeless(replace ? ERSETZEN::name : SUCHEN::name, *findProcedure_);
    if (!findDialog_) ui::showInfo(ui_, "Problem", "Text konnte nicht ersetzt werden.");
}

// Searching from the end of the selection makes repeated calls move on. For "ab" in "ab ab" with
// the caret at 0, the first call selects 0 to 2, the second starts at 2 and selects 3 to 5.
void GapEditor::findNext(std::string_view search) {
    ui::MainWindow& w = *window_;
    const std::string text = w.text(GAPEDIT::clozeText);
    const auto from = static_cast<std::size_t>(w.selection(GAPEDIT::clozeText).end);
    if (std::optional<std::size_t> at = findFrom(text, search, from)) {
        const int start = static_cast<int>(*at);
        w.selectText(GAPEDIT::clozeText, start, start + static_cast<int>(search.size()));
    } else {
        ui::showInfo(ui_, "Suchen...", "Text nicht gefunden");
    }
}

// Starts at the selection's start, not its end, so a hit that findNext has just selected is itself
// replaced. The replacement is left selected, and a following findNext goes on behind it.
void GapEditor::replaceOnce(std::string_view search, std::string_view replacement) {
    ui::MainWindow& w = *window_;
    const std::string text = w.text(GAPEDIT::clozeText);
    const auto from = static_cast<std::size_t>(w.selection(GAPEDIT::clozeText).start);
    std::optional<std::size_t> at = findFrom(text, search, from);
    if (!at) {
        ui::showInfo(ui_, "Ersetzen...", "Text nicht gefunden");
        return;
    }
    const int start = static_cast<int>(*at);
    w.selectText(GAPEDIT::clozeText, start, start + static_cast<int>(search.size()));
    w.replaceSelection(GAPEDIT::clozeText, replacement);
    w.selectText(GAPEDIT::clozeText, start, start + static_cast<int>(replacement.size()));
}

void GapEditor::replaceAll(std::string_view search, std::string_view replacement) {
    ui::MainWindow& w = *window_;
    const auto from = static_cast<std::size_t>(w.selection(GAPEDIT::clozeText).start);
    // The places are used in the order given and without adjustment, so each must fit the text as
    // the replacements before it have left it. With "a" replaced by "bb" in "a a" from front to
    // back, they have to be 0 and 3, not 0 and 2.
    for (std::size_t at : replaceAllPlaces(w.text(GAPEDIT::clozeText), search, replacement, from)) {
        const int start = static_cast<int>(at);
        w.selectText(GAPEDIT::clozeText, start, start + static_cast<int>(search.size()));
        w.replaceSelection(GAPEDIT::clozeText, replacement);
        w.selectText(GAPEDIT::clozeText, start, start + static_cast<int>(replacement.size()));
    }
    ui::showInfo(ui_, "Alles ersetzen...", "Alle Einträge ersetzt");
}

} // namespace vox::gapedit

// Find and replace: modeless dialogs beside the editor, searching case-sensitively.
#include "core/text.h"
#include "gap_editor.h"
#include "platform/messages.h"

namespace vox::gapedit {
namespace {

constexpr int searchField = 101;
constexpr int replaceField = 102;
constexpr int findNextButton = ui::IdOk;
constexpr int replaceButton = 103;
constexpr int replaceAllButton = 104;
constexpr std::size_t fieldLength = 29; // the dialogs' buffers of 30 bytes

std::optional<std::size_t> findFrom(std::string_view text, std::string_view search,
                                    std::size_t from) {
    if (search.empty() || from > text.size()) return std::nullopt;
    const std::size_t at = text.find(search, from);
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

} // namespace

class GapEditor::FindDialog final : public ui::DialogProcedure {
public:
    FindDialog(GapEditor& editor, bool replace) : editor_(editor), replace_(replace) {}

    void init(ui::Dialog& d) override {
        d.setText(searchField, editor_.state_.searchText);
        if (replace_) d.setText(replaceField, editor_.state_.replaceText);
        enableButtons(d);
    }

    bool command(ui::Dialog& d, int id, ui::Notify n) override {
        if (n == ui::Notify::EditChanged) {
            remember(d);
            enableButtons(d);
            return true;
        }
        if (n != ui::Notify::Clicked) return false;
        remember(d);
        const EditorState& s = editor_.state_;
        switch (id) {
        case findNextButton:
            editor_.findNext(s.searchText);
            return true;
        case replaceButton:
            editor_.replaceOnce(s.searchText, s.replaceText);
            return true;
        case replaceAllButton:
            editor_.replaceAll(s.searchText, s.replaceText);
            return true;
        default:
            return false; // cancel closes the dialog, help opens its page
        }
    }

private:
    void remember(ui::Dialog& d) {
        editor_.state_.searchText = cut(d.text(searchField), fieldLength);
        if (replace_) editor_.state_.replaceText = cut(d.text(replaceField), fieldLength);
    }

    // As the common dialog: nothing to search for, nothing to press.
    void enableButtons(ui::Dialog& d) {
        const bool any = !d.text(searchField).empty();
        d.setEnabled(findNextButton, any);
        if (!replace_) return;
        d.setEnabled(replaceButton, any);
        d.setEnabled(replaceAllButton, any);
    }

    GapEditor& editor_;
    bool replace_;
};

// Here, where the find dialog's procedure is complete.
GapEditor::GapEditor(ui::Ui& ui, const CompanionStart& start, std::string executableDirectory)
    : ui_(ui), config_(start.store.config), fileToOpen_(start.fileToOpen),
      viewers_(ui, config_, std::move(executableDirectory)) {}

GapEditor::~GapEditor() {
    findDialog_.reset(); // before its procedure
}

void GapEditor::openFindDialog(ui::MainWindow& w, bool replace) {
    if (findDialog_ && findDialog_->isOpen()) {
        findDialog_->activate();
        return;
    }
    findDialog_.reset();
    findProcedure_ = std::make_unique<FindDialog>(*this, replace);
    setSelectionPresent(w, false);
    findDialog_ = ui_.openModeless(replace ? "ERSETZEN" : "SUCHEN", *findProcedure_);
    if (!findDialog_) ui::showInfo(ui_, "Problem", "Text konnte nicht ersetzt werden.");
}

void GapEditor::findNext(std::string_view search) {
    ui::MainWindow& w = *window_;
    const std::string text = w.text(editControl);
    const auto from = static_cast<std::size_t>(w.selection(editControl).end);
    if (std::optional<std::size_t> at = findFrom(text, search, from)) {
        const int start = static_cast<int>(*at);
        w.selectText(editControl, start, start + static_cast<int>(search.size()));
    } else {
        ui::showInfo(ui_, "Suchen...", "Text nicht gefunden");
    }
}

void GapEditor::replaceOnce(std::string_view search, std::string_view replacement) {
    ui::MainWindow& w = *window_;
    const std::string text = w.text(editControl);
    const auto from = static_cast<std::size_t>(w.selection(editControl).start);
    std::optional<std::size_t> at = findFrom(text, search, from);
    if (!at) {
        ui::showInfo(ui_, "Ersetzen...", "Text nicht gefunden");
        return;
    }
    const int start = static_cast<int>(*at);
    w.selectText(editControl, start, start + static_cast<int>(search.size()));
    w.replaceSelection(editControl, replacement);
    w.selectText(editControl, start, start + static_cast<int>(replacement.size()));
}

void GapEditor::replaceAll(std::string_view search, std::string_view replacement) {
    ui::MainWindow& w = *window_;
    std::string text = w.text(editControl);
    // Each search goes on behind the text put in, so a replacement that holds the
    // searched text cannot make it endless.
    auto from = static_cast<std::size_t>(w.selection(editControl).start);
    while (std::optional<std::size_t> at = findFrom(text, search, from)) {
        const int start = static_cast<int>(*at);
        w.selectText(editControl, start, start + static_cast<int>(search.size()));
        w.replaceSelection(editControl, replacement);
        w.selectText(editControl, start, start + static_cast<int>(replacement.size()));
        text.replace(*at, search.size(), replacement);
        from = *at + replacement.size();
    }
    ui::showInfo(ui_, "Alles ersetzen...", "Alle Einträge ersetzt");
}

} // namespace vox::gapedit

// KURZSUCHE: the quick search inside the edited lesson, always from record 1.
#include "core/text.h"
#include "layout/voxlern/KURZSUCHE.h"
#include "platform/messages.h"
#include "voxlern/editor/editor_state.h"

namespace vox::hub::editor {
using namespace vox::layout::voxlern;

namespace {

class QuickSearchDialog final : public ui::DialogProcedure {
public:
    void init(ui::Dialog& d) override { d.setFocus(KURZSUCHE::term); }

    // Everything but a click on OK is left unhandled. The term is read before the dialog ends.
    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify notify) override {
        if (id != KURZSUCHE::ok || notify != ui::Notify::Clicked) return false;
        term_ = d.text(KURZSUCHE::term);
        d.end(ui::okButton);
        return true;
    }

    const std::string& term() const { return term_; }

private:
    // Outlives the dialog window, so QuickSearch can read the term after runDialog; it stays empty
    // unless OK was clicked.
    std::string term_;
};

// The term must already be folded by UpperText; only the text is folded here. It is a substring
// test: "aus" also finds "Haus".
bool holds(std::string_view text, std::string_view foldedTerm) {
    return !text.empty() && UpperText(text).find(foldedTerm) != std::string::npos;
}

} // namespace

int findTerm(const Lesson& lesson, const EditorState& state, std::string_view term) {
    const std::string folded = cut(UpperText(term), maxTextLength);
    // An empty term would match at position 0 of every non-empty text, so it is turned away first.
    if (folded.empty()) return 0;
    for (int i = 1; i <= lesson.recordCount; ++i) {
        const LessonRecord& r = lesson.record(i);
        bool hit = false;
        // The side counts limit the search to texts the dialog shows; otherwise a hit could lie in
        // a field the user cannot see.
        for (int k = 0; k < state.side1Count && !hit; ++k)
            hit = holds(r.side1[static_cast<std::size_t>(k)], folded);
        for (int k = 0; k < state.side2Count && !hit; ++k)
            hit = holds(r.side2[static_cast<std::size_t>(k)], folded);
        if (hit || holds(r.question, folded) || holds(r.hint, folded)) return i;
    }
    return 0;
}

void QuickSearch(Editing& e) {
    QuickSearchDialog search;
    if (e.ui().runDialog(KURZSUCHE::name, search) != KURZSUCHE::ok) return;
    // Only a hit moves the current record. Cancelling or finding nothing leaves it where it was.
    if (int hit = findTerm(e.lesson(), e.state, search.term()); hit > 0)
        e.state.current = hit;
    else
        ui::showInfo(e.ui(), "Suchen",
                     "Der eingegebene Begriff wurde in dieser Lektion nicht gefunden.");
}

} // namespace vox::hub::editor

// OEFFNEN: several lessons of one kind and language pair, from any directory.
#include "core/text.h"
#include "layout/voxlern/OEFFNEN.h"
#include "platform/messages.h"
#include "shared/directory_list.h"
#include "shared/lesson_io.h"
#include "voxlern/chooser/chooser.h"

#include <algorithm>

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

constexpr std::size_t pathLength = 125;

// Holds the selection to one kind by loading each newly selected file into the hub's lesson and
// comparing the two language codes of its first record with the reference codes. Selection changes
// lead to checkNewEntries, a double click on a directory refills the lists, and ok copies the
// names out.
class LessonChooser final : public ui::DialogProcedure {
public:
    LessonChooser(HubContext& ctx, std::string_view filePattern, std::string_view directoryPattern,
                  std::vector<std::string>& names)
        : ctx_(ctx), filePattern_(filePattern), directoryPattern_(directoryPattern), names_(names) {
    }

    void init(ui::Dialog& d) override {
        fill(d);
        d.setFocus(OEFFNEN::fileList);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        if (id == OEFFNEN::fileList && n == ui::Notify::SelectionChanged) {
            // check may deselect an entry while the selection is being walked. Should that raise
            // another notification, the flag keeps it from starting a second pass inside the
            // first.
            if (!checking_) checkNewEntries(d);
            return true;
        }
        if (id == OEFFNEN::directoryList && n == ui::Notify::DoubleClicked) {
            changeDirectory(d);
            return true;
        }
        if (id == OEFFNEN::ok && n == ui::Notify::Clicked) {
            accept(d);
            return true;
        }
        return false;
    }

private:
    // Runs at the start and after each successful change of directory. The entry numbers in
    // selected_ and the two reference codes belong to the old list, so they are reset together
    // with it.
    void fill(ui::Dialog& d) {
        d.setText(OEFFNEN::path, cut(shownDirectory(), pathLength));
        d.listClear(OEFFNEN::fileList);
        for (const std::string& name : listFiles(filePattern_, false))
            d.listAdd(OEFFNEN::fileList, name);
        fillDirectoryList(d, OEFFNEN::directoryList, directoryPattern_);
        selected_.clear();
        reference1_ = reference2_ = 0;
    }

    void changeDirectory(ui::Dialog& d) {
        // When no directory was entered, the list stays as it is, and with it the selection and
        // the reference codes.
        if (enterSelectedDirectory(d, OEFFNEN::directoryList, directoryPattern_)) fill(d);
    }

    // Every entry selected since the last notification is checked. The learner
    // selects one at a time; a list that can select a range at once gets each
    // entry of the range checked.
    void checkNewEntries(ui::Dialog& d) {
        checking_ = true;
        // With 3 and 7 known and 3, 5 and 7 selected now, only 5 is loaded and checked. The binary
        // search relies on selected_ being ascending, which is the order listSelections has to
        // deliver.
        for (int entry : d.listSelections(OEFFNEN::fileList))
            if (!std::binary_search(selected_.begin(), selected_.end(), entry)) check(d, entry);
        // The selection is read again because check may have taken entries out of it. A refused
        // entry must be missing here, otherwise selecting it a second time would pass unchecked.
        selected_ = d.listSelections(OEFFNEN::fileList);
        checking_ = false;
    }

    // Uses the hub's lesson as working space: its file name and records are overwritten for each
    // entry, and the records are released again at the end, whether the entry was accepted or
    // refused.
    void check(ui::Dialog& d, int entry) {
        Lesson& lesson = ctx_.lesson;
        lesson.currentFileName = d.listItem(OEFFNEN::fileList, entry);
        InitRecords(lesson, &ctx_.settings.config, true, false);
        LoadLesson(ctx_.ui, lesson);
        // A lesson without records has no kind that could match.
        bool same = lesson.recordCount > 0;
        if (same) {
            const LessonRecord& first = lesson.record(1);
            // Both codes are taken or compared, as the second may still be unset.
            const bool sameFirst = takeOrCompare(reference1_, first.language1);
            const bool sameSecond = takeOrCompare(reference2_, first.language2);
            same = sameFirst && sameSecond;
        }
        // A refused entry is reported and then deselected, while the entries accepted earlier stay
        // selected.
        if (!same) {
            ui::showError(ctx_.ui, "Querbeet-Auswahl",
                          "Der Typ dieser Lektion entspricht nicht der bisherigen Auswahl. Bitte "
                          "wählen Sie nur Lektionen gleichen Typs und gleicher Sprache.",
                          false);
            d.listSetSelected(OEFFNEN::fileList, entry, false);
        }
        FreeRecords(lesson);
    }

    // 0 means no reference yet: the first accepted lesson sets it.
    static bool takeOrCompare(std::uint8_t& reference, std::uint8_t code) {
        // With the reference at 0, a code of 3 is taken and passes; after that another 3 passes
        // and a 4 fails.
        if (reference == 0) {
            reference = code;
            return true;
        }
        return reference == code;
    }

    void accept(ui::Dialog& d) {
        const std::vector<int> entries = d.listSelections(OEFFNEN::fileList);
        const int count = static_cast<int>(entries.size());
        // Outside 2 to 50 the dialog stays open with its selection intact, so the learner can
        // correct it.
        if (count < minMixedLessons || count > maxMixedLessons) {
            ui::showError(ctx_.ui, "Querbeet-Abfrage",
                          "Um eine Querbeetabfrage zu starten, müssen Sie mehrere Lektionen "
                          "auswählen. Tun Sie dies, indem Sie mindestens 2 und höchstens 50 Namen "
                          "markieren.");
            return;
        }
        // The names are copied before the dialog ends, as they can be read from the list only
        // while it is there. They follow list order, not the order of clicking.
        names_.clear();
        for (int entry : entries)
            names_.push_back(d.listItem(OEFFNEN::fileList, entry));
        d.end(ui::okButton);
    }

    HubContext& ctx_;
    std::string filePattern_, directoryPattern_;
    // Belongs to ChooseLessons, which keeps it alive while the dialog runs; accept is the one
    // place that writes it.
    std::vector<std::string>& names_;
    std::vector<int> selected_; // entries of the file list at the last notification, ascending
    // Language codes that later selections must match, 0 while none has been taken since the last
    // fill.
    std::uint8_t reference1_ = 0, reference2_ = 0;
    bool checking_ = false;
};

} // namespace

std::vector<std::string> ChooseLessons(HubContext& ctx, std::string_view filePattern,
                                       std::string_view directoryPattern) {
    std::vector<std::string> names;
    LessonChooser chooser(ctx, filePattern, directoryPattern, names);
    // Any result but ok must give an empty list, since QuizSeveralLessons takes that as a cancel.
    if (ctx.ui.runDialog(OEFFNEN::name, chooser) != OEFFNEN::ok) names.clear();
    return names;
}

} // namespace vox::hub

// MANAGERDIALOG: the lessons of a directory by their last result, with details.
#include "layout/voxlern/MANAGERDIALOG.h"
#include "shared/directory_list.h"
#include "voxlern/results/results.h"

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

// Lists the lessons of the current directory by their last result and shows the details of the one
// selected. fill reads and sorts the results, then copies the names into the file list, so that a
// list position is also an index into listed_. Selecting a file looks its details up there without
// reading the disk; entering another directory runs fill again.
class ResultsManager final : public ui::DialogProcedure {
public:
    ResultsManager(ui::Ui& ui, bool byPoints) : ui_(ui), byPoints_(byPoints) {}

    void init(ui::Dialog& d) override {
        fill(d);
        d.setFocus(MANAGERDIALOG::fileList);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        const bool listNotice = n == ui::Notify::SelectionChanged || n == ui::Notify::DoubleClicked;
        if (id == MANAGERDIALOG::fileList && listNotice) {
            showDetails(d);
            return true;
        }
        if (id == MANAGERDIALOG::directoryList && listNotice) {
            // The details belong to a file selection, so they are emptied as soon as the directory
            // list is used, even if no directory is entered.
            clearDetails(d);
            if (n == ui::Notify::DoubleClicked) changeDirectory(d);
            return true;
        }
        return false;
    }

private:
    void fill(ui::Dialog& d) {
        ui::BusyCursor busy(ui_);
        fillDirectoryList(d, MANAGERDIALOG::directoryList);
        d.setText(MANAGERDIALOG::order, byPoints_ ? "Punkten" : "Datum");
        d.setText(MANAGERDIALOG::path, shownDirectory());
        // Sorting must come before the names are added, or showDetails would show another file's
        // result. A lesson without a result has -1 points and "lange her", whose date key is (0,
        // 0, 0), so it precedes 0 points and real dates.
        listed_ = lessonResults();
        orderResults(listed_, byPoints_);
        d.listClear(MANAGERDIALOG::fileList);
        for (const ListedResult& r : listed_)
            d.listAdd(MANAGERDIALOG::fileList, r.fileName);
    }

    void showDetails(ui::Dialog& d) {
        const int entry = d.listSelection(MANAGERDIALOG::fileList);
        // Covers a notice without a selection as well as a position beyond the results.
        if (entry < 0 || entry >= static_cast<int>(listed_.size())) return;
        // The results were read when the list was filled; the dialog is modal, so
        // nothing has written them since.
        const ListedResult& r = listed_[static_cast<std::size_t>(entry)];
        d.setText(MANAGERDIALOG::fileName, r.fileName);
        d.setText(MANAGERDIALOG::date, r.result.date);
        d.setText(MANAGERDIALOG::points,
                  r.result.points < 0 ? "unbestimmt" : std::to_string(r.result.points));
    }

    static void clearDetails(ui::Dialog& d) {
        for (ui::ControlId id :
             {MANAGERDIALOG::fileName, MANAGERDIALOG::date, MANAGERDIALOG::points})
            d.setText(id, "");
    }

    void changeDirectory(ui::Dialog& d) {
        // When no directory was entered, the list and listed_ stay as they were and still match.
        if (enterSelectedDirectory(d, MANAGERDIALOG::directoryList)) fill(d);
    }

    ui::Ui& ui_;
    bool byPoints_;
    std::vector<ListedResult> listed_; // in the order of the file list
};

} // namespace

void ShowResults(HubContext& ctx, bool sortByPoints) {
    ResultsManager manager(ctx.ui, sortByPoints);
    ctx.ui.runDialog(MANAGERDIALOG::name, manager);
}

} // namespace vox::hub

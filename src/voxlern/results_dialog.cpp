// MANAGERDIALOG: the lessons of a directory by their last result, with details.
#include "results.h"
#include "shared/directory_list.h"

namespace vox::hub {
namespace {

// Presents the last quiz result of each lesson in a directory, sorted by points or by date. The
// results are loaded once per directory into listed_ and sorted there, and the file list is filled
// from it in the same order. Later selections are answered from that vector by position, so the
// two must be rebuilt together, which fill does at the start and after each change of directory.
constexpr int fileList = 101;
constexpr int directoryList = 102;
constexpr int fileNameText = 103;
constexpr int dateText = 104;
constexpr int pointsText = 105;
constexpr int orderText = 106;
constexpr int pathText = 108;

class ResultsManager final : public ui::DialogProcedure {
public:
    ResultsManager(ui::Ui& ui, bool byPoints) : ui_(ui), byPoints_(byPoints) {}

    void init(ui::Dialog& d) override {
        fill(d);
        d.setFocus(fileList);
    }

    bool command(ui::Dialog& d, int id, ui::Notify n) override {
        // A double click on a file does the same as selecting it; in the directory list it alone
        // changes the directory.
        const bool listNotice = n == ui::Notify::SelectionChanged || n == ui::Notify::DoubleClicked;
        if (id == fileList && listNotice) {
            showDetails(d);
            return true;
        }
        if (id == directoryList && listNotice) {
            clearDetails(d);
            if (n == ui::Notify::DoubleClicked) changeDirectory(d);
            return true;
        }
        return false;
    }

private:
    void fill(ui::Dialog& d) {
        ui::BusyCursor busy(ui_);
        fillDirectoryList(d, directoryList);
        d.setText(orderText, byPoints_ ? "Punkten" : "Datum");
        d.setText(pathText, shownDirectory());
        listed_ = lessonResults();
        orderResults(listed_, byPoints_);
        // The old names are removed first, or positions would no longer match the newly read
        // results.
        d.listClear(fileList);
        for (const ListedResult& r : listed_)
            d.listAdd(fileList, r.fileName);
    }

    void showDetails(ui::Dialog& d) {
        const int entry = d.listSelection(fileList);
        // The selection is checked before the index is used, because a negative value would turn
        // into a huge one in the cast.
        if (entry < 0 || entry >= static_cast<int>(listed_.size())) return;
        // The results were read when the list was filled; the dialog is modal, so
        // nothing has written them since.
        const ListedResult& r = listed_[static_cast<std::size_t>(entry)];
        d.setText(fileNameText, r.fileName);
        d.setText(dateText, r.result.date);
        // Any negative number is shown as undetermined, including the -1 of a lesson without a
        // result; 0 points is a real result.
        d.setText(pointsText, r.result.points < 0 ? "unbestimmt" : std::to_string(r.result.points));
    }

    static void clearDetails(ui::Dialog& d) {
        for (int id : {fileNameText, dateText, pointsText})
            d.setText(id, "");
    }

    void changeDirectory(ui::Dialog& d) {
        // Refills both lists, and the path with them, after the directory has really changed.
        if (enterSelectedDirectory(d, directoryList)) fill(d);
    }

    ui::Ui& ui_;
    bool byPoints_;
    std::vector<ListedResult> listed_; // in the order of the file list
};

} // namespace

void ShowResults(HubContext& ctx, bool sortByPoints) {
    ResultsManager manager(ctx.ui, sortByPoints);
    ctx.ui.runDialog("MANAGERDIALOG", manager);
}

} // namespace vox::hub

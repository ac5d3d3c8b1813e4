#pragma once
// A loaded layout as its dialog procedure sees it: controls by id, commands from
// the user's actions, the standard handling of the ok, cancel and help buttons.

#include "layout_loader.h"
#include "platform/dialog.h"
#include "qt_controls.h"

#include <QAction>
#include <QElapsedTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vox::qt {

class QtDialog final : public QtControls<vox::ui::Dialog> {
public:
    using HelpOpener = std::function<void(const QString& keyword)>;

    QtDialog(const vox::resources::Catalog& catalog, std::string layoutName, LayoutDialog& widget,
             vox::ui::DialogProcedure& procedure, HelpOpener helpOpener);
    ~QtDialog() override;
    QtDialog(const QtDialog&) = delete;
    QtDialog& operator=(const QtDialog&) = delete;

    // Runs the procedure's init and places the initial focus. True when the
    // dialog is still open afterwards (init may end it).
    bool prepare();
    // prepare() and the modal loop; the value passed to end().
    vox::ui::ControlId run();
    bool ended() const { return ended_; }
    ui::ControlId result() const { return result_; }
    LayoutDialog& widget() { return widget_; }

    std::string_view layoutName() const override { return layoutName_; }
    void setCaption(std::string_view caption) override;
    void setFocus(ui::ControlId id) override;
    void setHelpKeyword(std::string_view keyword) override;
    void setMenuChecked(ui::ControlId id, bool on) override;
    void setMenuEnabled(ui::ControlId id, bool on) override;
    vox::ui::Rect frame() const override;
    void moveTo(int x, int y) override;

    void end(ui::ControlId result) override;
    bool stopRequested() override;

private:
    void buildMenu(const vox::resources::Catalog& catalog);
    void dispatch(ui::ControlId id, vox::ui::Notify notify);
    void escape();
    void openHelp();
    void focusFirstInput();

    std::string layoutName_;
    LayoutDialog& widget_;
    vox::ui::DialogProcedure& procedure_;
    HelpOpener openHelp_;
    std::map<ui::ControlId, QAction*> menuActions_;
    QString helpKeyword_;
    bool initFocus_ = false; // the procedure placed the focus during init
    bool inInit_ = false;
    bool ended_ = false;
    ui::ControlId result_{};
    bool stop_ = false;    // asked for during the command now running
    QElapsedTimer looked_; // since the last look at pending events
};

} // namespace vox::qt

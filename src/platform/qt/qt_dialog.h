#pragma once
// A loaded layout as its dialog procedure sees it: controls by id, commands from
// the user's actions, the standard handling of 1, 2 and 998.

#include "layout_loader.h"
#include "platform/dialog.h"

#include <QAction>
#include <QCollator>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vox::qt {

class QtDialog final : public vox::ui::Dialog {
public:
    using HelpOpener = std::function<void(const QString& keyword)>;

    QtDialog(const vox::resources::Catalog& catalog, std::string layoutName, LayoutDialog& widget, vox::ui::DialogProcedure& procedure,
             HelpOpener helpOpener);
    ~QtDialog() override;
    QtDialog(const QtDialog&) = delete;
    QtDialog& operator=(const QtDialog&) = delete;

    // Runs the procedure's init and places the initial focus. True when the
    // dialog is still open afterwards (init may end it).
    bool prepare();
    // prepare() and the modal loop; the value passed to end().
    int run();
    bool ended() const { return ended_; }
    int result() const { return result_; }
    LayoutDialog& widget() { return widget_; }

    std::string_view layoutName() const override { return layoutName_; }
    bool hasControl(int id) const override;
    std::string text(int id) const override;
    void setText(int id, std::string_view text) override;
    void setCaption(std::string_view caption) override;
    bool isChecked(int id) const override;
    void setChecked(int id, bool on) override;
    void setEnabled(int id, bool on) override;
    void setVisible(int id, bool on) override;
    void setFocus(int id) override;
    int focusedControl() const override;
    void selectText(int id, int from, int to) override;
    void setHelpKeyword(std::string_view keyword) override;
    void setMenuChecked(int id, bool on) override;

    void listClear(int id) override;
    int listAdd(int id, std::string_view item) override;
    void listRemove(int id, int index) override;
    int listCount(int id) const override;
    std::string listItem(int id, int index) const override;
    int listSelection(int id) const override;
    void listSelect(int id, int index) override;
    std::vector<int> listSelections(int id) const override;
    void listSetSelected(int id, int index, bool on) override;

    void end(int result) override;

private:
    // Changes made by the program itself report no commands.
    class Quiet {
    public:
        explicit Quiet(const QtDialog& d) : d_(d) { ++d_.quiet_; }
        ~Quiet() { --d_.quiet_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        const QtDialog& d_;
    };

    void buildMenu(const vox::resources::Catalog& catalog);
    void connectControls();
    void connectControl(int id, QWidget* w);
    void dispatch(int id, vox::ui::Notify notify);
    void escape();
    void openHelp();
    void focusFirstInput();
    QWidget* control(int id) const;
    template <class T> T* control(int id) const { return qobject_cast<T*>(control(id)); }

    std::string layoutName_;
    LayoutDialog& widget_;
    vox::ui::DialogProcedure& procedure_;
    HelpOpener openHelp_;
    std::map<int, QWidget*> controls_;
    std::map<int, QAction*> menuActions_;
    std::vector<QMetaObject::Connection> connections_;
    QString helpKeyword_;
    QCollator listOrder_;
    mutable int quiet_ = 0;
    bool initFocus_ = false; // the procedure placed the focus during init
    bool inInit_ = false;
    bool ended_ = false;
    int result_ = 0;
};

} // namespace vox::qt

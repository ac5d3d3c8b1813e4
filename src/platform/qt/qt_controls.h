#pragma once
// The controls of a loaded layout addressed by id, for dialogs and main windows
// alike: ControlSet does the work, QtControls<Interface> offers it as the
// interface's virtual methods.

#include "list_order.h"
#include "platform/controls.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vox::qt {

class ControlSet final : public vox::ui::Controls {
public:
    using Dispatch = std::function<void(ui::ControlId id, vox::ui::Notify notify)>;

    ControlSet();
    ~ControlSet() override;
    ControlSet(const ControlSet&) = delete;
    ControlSet& operator=(const ControlSet&) = delete;

    // Takes the controls named "id_<number>" below `root` and reports what the user
    // does with them. Multi-line edits with the property "notifyInput" also report
    // mouse-button and key releases; buttons with "commandOnPress" report a click as
    // the mouse button goes down.
    void attach(QWidget& root, Dispatch dispatch);
    void detach();
    // Dialogs select an edit's whole text when it takes the focus; a main window
    // keeps the selection (the cloze programs work on it).
    void setSelectAllOnFocus(bool on) { selectAllOnFocus_ = on; }

    QWidget* control(ui::ControlId id) const;
    template <class T> T* control(ui::ControlId id) const { return qobject_cast<T*>(control(id)); }
    // Changes made by the program itself report no commands.
    bool quiet() const { return quiet_ > 0; }
    class Quiet {
    public:
        explicit Quiet(const ControlSet& s) : s_(s) { ++s_.quiet_; }
        ~Quiet() { --s_.quiet_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        const ControlSet& s_;
    };

    bool hasControl(ui::ControlId id) const override { return control(id) != nullptr; }
    std::string text(ui::ControlId id) const override;
    void setText(ui::ControlId id, std::string_view text) override;
    bool isChecked(ui::ControlId id) const override;
    void setChecked(ui::ControlId id, bool on) override;
    void setEnabled(ui::ControlId id, bool on) override;
    bool isEnabled(ui::ControlId id) const override;
    void setVisible(ui::ControlId id, bool on) override;
    void setFocus(ui::ControlId id) override;
    ui::ControlId focusedControl() const override;

    void selectText(ui::ControlId id, int from, int to) override;
    vox::ui::TextRange selection(ui::ControlId id) const override;
    void replaceSelection(ui::ControlId id, std::string_view text) override;
    bool canUndo(ui::ControlId id) const override;
    void undo(ui::ControlId id) override;
    void cut(ui::ControlId id) override;
    void copy(ui::ControlId id) override;
    void paste(ui::ControlId id) override;
    bool isModified(ui::ControlId id) const override;
    void setModified(ui::ControlId id, bool on) override;
    void setFont(ui::ControlId id, const vox::ui::FontChoice& font) override;
    void protectPieces(ui::ControlId id, std::string_view prefix, int length) override;
    void selectPiecesWhole(ui::ControlId id, std::string_view prefix, int length) override;

    void listClear(ui::ControlId id) override;
    int listAdd(ui::ControlId id, std::string_view item) override;
    void listRemove(ui::ControlId id, int index) override;
    int listCount(ui::ControlId id) const override;
    std::string listItem(ui::ControlId id, int index) const override;
    int listSelection(ui::ControlId id) const override;
    void listSelect(ui::ControlId id, int index) override;
    std::vector<int> listSelections(ui::ControlId id) const override;
    void listSetSelected(ui::ControlId id, int index, bool on) override;

private:
    void connectControl(ui::ControlId id, QWidget* w);
    void report(ui::ControlId id, vox::ui::Notify notify);

    QPointer<QWidget> root_;
    Dispatch dispatch_;
    std::map<ui::ControlId, QWidget*> controls_;
    std::vector<QMetaObject::Connection> connections_;
    std::vector<std::unique_ptr<QObject>> filters_;
    ListOrder listOrder_;
    mutable int quiet_ = 0;
    bool selectAllOnFocus_ = true;
};

// Selects the whole text of an edit, as a control that gets the focus does.
void selectAllText(QWidget* w);

template <class Interface> class QtControls : public vox::ui::ControlsOf<Interface> {
protected:
    vox::ui::Controls& controls() override { return controls_; }
    const vox::ui::Controls& controls() const override { return controls_; }

    ControlSet controls_;
};

} // namespace vox::qt

#pragma once
// The controls of a loaded layout addressed by id, for dialogs and main windows
// alike: ControlSet does the work, QtControls<Interface> offers it as the
// interface's virtual methods.

#include "platform/controls.h"

#include <QCollator>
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
    using Dispatch = std::function<void(int id, vox::ui::Notify notify)>;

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

    QWidget* control(int id) const;
    template <class T> T* control(int id) const { return qobject_cast<T*>(control(id)); }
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

    bool hasControl(int id) const override { return control(id) != nullptr; }
    std::string text(int id) const override;
    void setText(int id, std::string_view text) override;
    bool isChecked(int id) const override;
    void setChecked(int id, bool on) override;
    void setEnabled(int id, bool on) override;
    bool isEnabled(int id) const override;
    void setVisible(int id, bool on) override;
    void setFocus(int id) override;
    int focusedControl() const override;

    void selectText(int id, int from, int to) override;
    vox::ui::TextRange selection(int id) const override;
    void replaceSelection(int id, std::string_view text) override;
    bool canUndo(int id) const override;
    void undo(int id) override;
    void cut(int id) override;
    void copy(int id) override;
    void paste(int id) override;
    bool isModified(int id) const override;
    void setModified(int id, bool on) override;
    void setFont(int id, const vox::ui::FontChoice& font) override;
    void protectPieces(int id, std::string_view prefix, int length) override;
    void selectPiecesWhole(int id, std::string_view prefix, int length) override;

    void listClear(int id) override;
    int listAdd(int id, std::string_view item) override;
    void listRemove(int id, int index) override;
    int listCount(int id) const override;
    std::string listItem(int id, int index) const override;
    int listSelection(int id) const override;
    void listSelect(int id, int index) override;
    std::vector<int> listSelections(int id) const override;
    void listSetSelected(int id, int index, bool on) override;

private:
    void connectControl(int id, QWidget* w);
    void report(int id, vox::ui::Notify notify);

    QPointer<QWidget> root_;
    Dispatch dispatch_;
    std::map<int, QWidget*> controls_;
    std::vector<QMetaObject::Connection> connections_;
    std::vector<std::unique_ptr<QObject>> filters_;
    QCollator listOrder_;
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

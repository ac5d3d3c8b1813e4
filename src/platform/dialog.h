#pragma once
// A modal or modeless dialog as its procedure sees it: controls are addressed by the
// numeric ids of the dialog's layout. All texts are Windows-1252 bytes.

#include "control_id.h"
#include "controls.h"

#include <string>
#include <string_view>

namespace vox::ui {

class Dialog : public Controls {
public:
    virtual std::string_view layoutName() const = 0;
    virtual void setCaption(std::string_view caption) = 0;
    // Help keyword used by the dialog's "&Hilfe" button and F1.
    virtual void setHelpKeyword(std::string_view keyword) = 0;
    // Check mark of an item of the dialog's menu (a layout may name a menu resource).
    virtual void setMenuChecked(ControlId id, bool on) = 0;
    // Greys an item of the dialog's menu, or makes it usable again.
    virtual void setMenuEnabled(ControlId id, bool on) = 0;
    // The outer frame in screen coordinates (its size is the layout's), and moving
    // it elsewhere; from init on, so the dialog appears where it is put.
    virtual Rect frame() const = 0;
    virtual void moveTo(int x, int y) = 0;

    // Closes the dialog; runDialog returns the result, a modeless dialog closes.
    virtual void end(ControlId result) = 0;

    // While a long command of this dialog runs (a search over many files): lets the
    // windows repaint and tells whether the user asked to stop the command since it
    // began, with Esc, the cancel button or the dialog's close button. Nothing else
    // the user does reaches the program meanwhile. Cheap enough to ask for every file.
    virtual bool stopRequested() = 0;
};

// The behaviour of one dialog: reacts to its opening and to commands of its controls.
class DialogProcedure {
public:
    virtual ~DialogProcedure() = default;
    virtual void init(Dialog&) {}
    // Once the dialog is on the screen (never for a dialog that init ended already):
    // for what the user should see the dialog before, a sound for instance.
    virtual void shown(Dialog&) {}
    // Returns true when handled. Unhandled: okButton and cancelButton end the dialog
    // with that id, helpButton opens the help at the dialog's keyword, anything else is
    // ignored.
    virtual bool command(Dialog&, ControlId, Notify) { return false; }
};

} // namespace vox::ui

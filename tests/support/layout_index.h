#pragma once
// What a dialog layout (a Qt Designer .ui file) holds for the tests: its caption,
// help keyword and every control named "id_<n>", with texts in Windows-1252.

#include "core/result.h"
#include "platform/control_id.h"
#include "platform/resources.h"

#include <string>
#include <string_view>
#include <vector>

namespace vox::test {

enum class ControlKind {
    Static,        // QLabel
    Edit,          // QLineEdit
    MultiLineEdit, // QPlainTextEdit, QTextEdit
    Check,         // QCheckBox
    Radio,         // QRadioButton
    Button,        // QPushButton
    Group,         // QGroupBox (text = title)
    List,          // QListWidget
    Meter,         // ProgMeter (text = value)
    Combo,         // QComboBox
    Other,         // any other class
};

std::string_view kindName(ControlKind kind);

struct ControlInfo {
    ui::ControlId id{};
    ControlKind kind = ControlKind::Other;
    std::string text;
    bool isDefault = false;
    bool password = false;
    bool sorted = false;
    bool multiSelect = false;
    bool checked = false;
    bool enabled = true;
    bool readOnly = false;
    bool editable = false;          // combo boxes that take typed text
    int maxLength = 0;              // edits; 0 = no limit
    std::vector<std::string> items; // entries of lists and combo boxes
    // Radio buttons with the same key form one exclusive group: their button
    // group, else their parent widget (a group box or the dialog itself).
    std::string radioGroup;
};

struct LayoutInfo {
    std::string name;
    std::string caption;                     // windowTitle of the root widget
    std::string helpKeyword;                 // dynamic property of the root widget
    std::string menu;                        // dynamic property "menu": a menu resource, or empty
    std::vector<ui::ControlId> menuCommands; // its command ids, filled in by whoever loads the menu
    std::vector<ControlInfo> controls;       // in file order

    const ControlInfo* control(ui::ControlId id) const;
};

// Reads a .ui file's text (UTF-8). A damaged file or one naming an id twice
// gives an error.
Result<LayoutInfo> parseLayout(std::string_view uiFile);

// The compiled-in layout "dialogs/<name>.ui".
Result<LayoutInfo> findLayout(const resources::Catalog& catalog, std::string_view name);

} // namespace vox::test

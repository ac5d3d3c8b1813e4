/*
 * Reads Qt Designer files into a flat list of the controls that carry a numeric id. findLayout
 * fetches a file from the catalog, parseLayout checks its root and reads the dialog's own
 * properties, and collect walks the widget tree, handing each widget with an id to describe.
 * Errors are returned up this chain, and findLayout puts the path in front. Texts shown to the
 * user are converted from UTF-8 to Windows-1252.
 */
#include "layout_index.h"

#include "core/codepage.h"
#include "platform/resources.h"
#include "xml_reader.h"

#include <charconv>
#include <optional>

namespace vox::test {

std::string_view kindName(ControlKind kind) {
    // Without a default label a compiler can warn about a kind that is not handled here. Other
    // leaves the switch and gets the general word below.
    switch (kind) {
    case ControlKind::Static:
        return "static text";
    case ControlKind::Edit:
        return "edit";
    case ControlKind::MultiLineEdit:
        return "multi-line edit";
    case ControlKind::Check:
        return "check box";
    case ControlKind::Radio:
        return "radio button";
    case ControlKind::Button:
        return "button";
    case ControlKind::Group:
        return "group box";
    case ControlKind::List:
        return "list box";
    case ControlKind::Meter:
        return "ProgMeter";
    case ControlKind::Combo:
        return "combo box";
    case ControlKind::Other:
        break;
    }
    return "control";
}

// The pointer leads into `controls` and is invalid once that vector grows. nullptr means no
// control has the id; collect uses this to find duplicates.
const ControlInfo* LayoutInfo::control(ui::ControlId id) const {
    for (const ControlInfo& c : controls)
        if (c.id == id) return &c;
    return nullptr;
}

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() &&
           (s.front() == ' ' || s.front() == '\n' || s.front() == '\r' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\n' || s.back() == '\r' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The value element (<string>, <bool>, ...) of a widget's property, nullptr when absent.
const XmlElement* property(const XmlElement& widget, std::string_view name) {
    // The first property of that name decides, even when it holds no value element.
    for (const XmlElement& c : widget.children)
        if (c.name == "property" && c.attribute("name") == name)
            return c.children.empty() ? nullptr : &c.children.front();
    return nullptr;
}

// A value of another element type counts as absent, so the result is empty for it too.
std::string stringProperty(const XmlElement& widget, std::string_view name) {
    const XmlElement* v = property(widget, name);
    return v && v->name == "string" ? utf8ToCp1252(v->text) : std::string();
}

// nullopt keeps "not given" apart from "false", so the caller can choose the default: true for
// enabled, false for the others.
std::optional<bool> boolProperty(const XmlElement& widget, std::string_view name) {
    const XmlElement* v = property(widget, name);
    if (!v || v->name != "bool") return std::nullopt;
    return trimmed(v->text) == "true";
}

std::string enumProperty(const XmlElement& widget, std::string_view name) {
    const XmlElement* v = property(widget, name);
    return v && v->name == "enum" ? std::string(trimmed(v->text)) : std::string();
}

int numberProperty(const XmlElement& widget, std::string_view name) {
    const XmlElement* v = property(widget, name);
    if (!v || v->name != "number") return 0;
    std::string_view digits = trimmed(v->text);
    int n = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole text must be a number: "12px" gives 0, just like a missing property or a value too
    // large for int.
    return ec == std::errc() && p == digits.data() + digits.size() ? n : 0;
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The number of a widget named "id_<n>", or nullopt.
std::optional<ui::ControlId> controlId(std::string_view name) {
    // 4 to 12 characters leave one to nine behind "id_", so a number made of digits always fits an
    // int.
    if (name.substr(0, 3) != "id_" || name.size() < 4 || name.size() > 12) return std::nullopt;
    std::string_view digits = name.substr(3);
    int id = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // Rejects "id_12a", where parsing stops early, and "id_-5". Leading zeros pass, so "id_007" is
    // control 7 and clashes with "id_7".
    if (ec != std::errc() || p != digits.data() + digits.size() || id < 0) return std::nullopt;
    return ui::ControlId{id};
}

// Compares exact class names. A class not listed becomes Other, and its control is still
// collected.
ControlKind kindOf(std::string_view cls) {
    if (cls == "QLabel") return ControlKind::Static;
    if (cls == "QLineEdit") return ControlKind::Edit;
    if (cls == "QPlainTextEdit" || cls == "QTextEdit") return ControlKind::MultiLineEdit;
    if (cls == "QCheckBox") return ControlKind::Check;
    if (cls == "QRadioButton") return ControlKind::Radio;
    if (cls == "QPushButton" || cls == "QToolButton") return ControlKind::Button;
    if (cls == "QGroupBox") return ControlKind::Group;
    if (cls == "QListWidget") return ControlKind::List;
    if (cls == "ProgMeter") return ControlKind::Meter;
    if (cls == "QComboBox") return ControlKind::Combo;
    return ControlKind::Other;
}

ControlInfo describe(const XmlElement& widget, ui::ControlId id, const std::string& parent) {
    ControlInfo c;
    c.id = id;
    c.kind = kindOf(widget.attribute("class"));
    // Qt keeps the visible text under a different property for each sort of widget.
    switch (c.kind) {
    case ControlKind::Group:
        c.text = stringProperty(widget, "title");
        break;
    case ControlKind::MultiLineEdit:
        c.text = stringProperty(widget, "plainText");
        break;
    default:
        c.text = stringProperty(widget, "text");
        break;
    }
    c.isDefault = boolProperty(widget, "default").value_or(false);
    // Searches within the value, so it matches with or without a scope in front, and
    // PasswordEchoOnEdit as well.
    c.password = enumProperty(widget, "echoMode").find("Password") != std::string::npos;
    // Either property counts as sorted.
    c.sorted = boolProperty(widget, "sorted").value_or(false) ||
               boolProperty(widget, "sortingEnabled").value_or(false);
    std::string mode = enumProperty(widget, "selectionMode");
    // Compares the end only, because the value may carry a scope such as
    // QAbstractItemView::ExtendedSelection.
    c.multiSelect = endsWith(mode, "MultiSelection") || endsWith(mode, "ExtendedSelection");
    c.checked = boolProperty(widget, "checked").value_or(false);
    // A widget that says nothing is enabled, as in Qt; the flags around it default to false.
    c.enabled = boolProperty(widget, "enabled").value_or(true);
    c.readOnly = boolProperty(widget, "readOnly").value_or(false);
    c.editable = boolProperty(widget, "editable").value_or(false);
    c.maxLength = numberProperty(widget, "maxLength");
    for (const XmlElement& item : widget.children)
        if (item.name == "item") c.items.push_back(stringProperty(item, "text"));
    // Radio buttons under the same parent form one group unless a named button group replaces it
    // below. The prefixes keep a widget and a button group of the same name apart.
    c.radioGroup = "widget:" + parent;
    for (const XmlElement& attr : widget.children)
        if (attr.name == "attribute" && attr.attribute("name") == "buttonGroup" &&
            !attr.children.empty())
            c.radioGroup = "buttonGroup:" + std::string(trimmed(attr.children.front().text));
    return c;
}

// Collects the id controls below `element`; `parent` names the nearest enclosing widget,
// layouts being transparent as in Qt.
Status collect(const XmlElement& element, const std::string& parent, LayoutInfo& out) {
    for (const XmlElement& child : element.children) {
        if (child.name == "widget") {
            std::string name = child.attribute("name");
            // A widget without an id is not recorded, but its children are still visited.
            if (std::optional<ui::ControlId> id = controlId(name)) {
                // `out` is shared by the whole recursion, so an id is found twice even when its
                // widgets lie in different branches.
                if (out.control(*id))
                    return Error{"control id " + std::to_string(ui::number(*id)) +
                                 " appears twice"};
                out.controls.push_back(describe(child, *id, parent));
            }
            // Controls are searched as well, since a group box can hold others. The widget's name
            // becomes the parent of everything inside it, whether it has an id or not.
            if (Status s = collect(child, name, out); !s) return s;
        } else if (child.name == "layout" || child.name == "item") {
            // Passes `parent` on unchanged, so two radio buttons in different layouts of one group
            // box still get the same group.
            if (Status s = collect(child, parent, out); !s) return s;
        }
    }
    return {};
}

} // namespace

Result<LayoutInfo> parseLayout(std::string_view uiFile) {
    Result<XmlElement> doc = parseXml(uiFile);
    if (!doc) return Error{doc.error()};
    if (doc->name != "ui") return Error{"root element <" + doc->name + "> is not <ui>"};
    // The first widget is the dialog itself. It supplies the name, caption, help keyword and menu
    // but is never listed as a control.
    const XmlElement* root = doc->child("widget");
    if (!root) return Error{"no root widget"};
    LayoutInfo info;
    info.name = utf8ToCp1252(root->attribute("name"));
    info.caption = stringProperty(*root, "windowTitle");
    info.helpKeyword = stringProperty(*root, "helpKeyword");
    info.menu = stringProperty(*root, "menu");
    // The root's name is the parent of controls that lie directly in the dialog.
    if (Status s = collect(*root, root->attribute("name"), info); !s) return Error{s.error()};
    return info;
}

Result<LayoutInfo> findLayout(const resources::Catalog& catalog, std::string_view name) {
    // The name is used as it stands, so "ABC" looks for dialogs/ABC.ui.
    std::string path = "dialogs/" + std::string(name) + ".ui";
    std::optional<std::string_view> file = catalog.find(path);
    if (!file) return Error{"no layout " + path};
    Result<LayoutInfo> info = parseLayout(*file);
    // parseLayout does not know which file it reads, so the path is added here.
    if (!info) return Error{path + ": " + info.error()};
    return info;
}

} // namespace vox::test

// Writes one header per layout resource naming its controls and menu items:
//   layout_ids RESOURCE_DIR OUTPUT_DIR program/dialogs/NAME.ui program/menus/NAME.menu ...
// A control (a widget named "id_<n>") takes its name from the dynamic property "symbol",
// a menu item or an accelerator table's command from its SYMBOL option. A header is rewritten only
// when its text changes, so an edited layout rebuilds only the code that includes it.

#include "platform/accelerators.h"
#include "platform/control_id.h"
#include "platform/menu.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string symbol;
    int id = 0;
};

struct Layout {
    std::string program, name, source;
    std::vector<Entry> entries;
};

// Names the standard buttons get when their layout gives none.
std::string_view standardSymbol(int id) {
    switch (vox::ui::ControlId{id}) {
    case vox::ui::okButton:
        return "ok";
    case vox::ui::cancelButton:
        return "cancel";
    case vox::ui::helpButton:
        return "help";
    default:
        return {};
    }
}

bool isIdentifier(std::string_view s) {
    static const std::set<std::string_view> reserved = {
        "name",    "and",      "auto",      "bool",     "break",   "case",  "catch",    "char",
        "class",   "const",    "continue",  "default",  "delete",  "do",    "double",   "else",
        "enum",    "explicit", "export",    "extern",   "false",   "float", "for",      "friend",
        "goto",    "if",       "inline",    "int",      "long",    "new",   "not",      "operator",
        "or",      "private",  "protected", "public",   "return",  "short", "signed",   "sizeof",
        "static",  "struct",   "switch",    "template", "this",    "throw", "true",     "try",
        "typedef", "union",    "unsigned",  "using",    "virtual", "void",  "volatile", "while"};
    if (s.empty() || reserved.count(s) || (s[0] >= '0' && s[0] <= '9') || s[0] == '_') return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

std::optional<int> idOfWidgetName(std::string_view name) {
    if (name.substr(0, 3) != "id_") return std::nullopt;
    int id = 0;
    const char* end = name.data() + name.size();
    auto [p, ec] = std::from_chars(name.data() + 3, end, id);
    if (ec != std::errc() || p != end || id <= 0) return std::nullopt;
    return id;
}

std::string readFile(const fs::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Adds one named id; false with `error` set when the name or id clashes.
bool add(Layout& layout, std::string symbol, int id, std::string& error) {
    if (symbol.empty()) symbol = std::string(standardSymbol(id));
    if (symbol.empty()) {
        error = "id " + std::to_string(id) + " has no symbol";
        return false;
    }
    if (!isIdentifier(symbol)) {
        error = "symbol \"" + symbol + "\" of id " + std::to_string(id) + " is no usable name";
        return false;
    }
    for (const Entry& e : layout.entries) {
        if (e.symbol == symbol && e.id != id) {
            error = "symbol \"" + symbol + "\" names ids " + std::to_string(e.id) + " and " +
                    std::to_string(id);
            return false;
        }
        if (e.id == id && e.symbol != symbol) {
            error = "id " + std::to_string(id) + " is named \"" + e.symbol + "\" and \"" + symbol +
                    "\"";
            return false;
        }
        if (e.id == id) return true; // a menu may offer one command twice
    }
    layout.entries.push_back({std::move(symbol), id});
    return true;
}

bool readDialog(const std::string& text, Layout& layout, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = std::string("damaged XML: ") + parsed.description();
        return false;
    }
    for (const pugi::xpath_node& node : doc.select_nodes("//widget")) {
        const pugi::xml_node widget = node.node();
        const std::string symbol = widget.find_child_by_attribute("property", "name", "symbol")
                                       .child("string")
                                       .text()
                                       .get();
        const std::optional<int> id = idOfWidgetName(widget.attribute("name").value());
        if (!id) {
            if (!symbol.empty()) {
                error = "symbol \"" + symbol + "\" on a widget without an id";
                return false;
            }
            continue;
        }
        if (!add(layout, symbol, *id, error)) return false;
    }
    return true;
}

void addMenuItems(const std::vector<vox::ui::MenuItem>& items, Layout& layout, std::string& error,
                  bool& ok) {
    for (const vox::ui::MenuItem& item : items) {
        if (!ok) return;
        if (item.kind == vox::ui::MenuItem::Kind::Popup)
            addMenuItems(item.items, layout, error, ok);
        else if (item.kind == vox::ui::MenuItem::Kind::Command)
            ok = add(layout, item.symbol, vox::ui::number(item.id), error);
    }
}

bool readAccelerators(const std::string& text, Layout& layout, std::string& error) {
    const vox::ui::AcceleratorParse parsed = vox::ui::parseAccelerators(text);
    if (!parsed.ok()) {
        error = parsed.error;
        return false;
    }
    for (const vox::ui::Accelerator& a : parsed.table)
        if (!a.symbol.empty() && !add(layout, a.symbol, vox::ui::number(a.id), error)) return false;
    return true;
}

bool readMenu(const std::string& text, Layout& layout, std::string& error) {
    const vox::ui::MenuParse parsed = vox::ui::parseMenu(text);
    if (!parsed.ok()) {
        error = parsed.error;
        return false;
    }
    bool ok = true;
    addMenuItems(parsed.menu.items, layout, error, ok);
    return ok;
}

std::string header(const Layout& layout) {
    std::ostringstream out;
    out << "// Generated from resources/" << layout.source << "; do not edit.\n"
        << "#pragma once\n\n#include \"platform/control_id.h\"\n\n"
        << "namespace vox::layout::" << layout.program << "::" << layout.name << " {\n\n"
        << "inline constexpr ui::LayoutName name{\"" << layout.name << "\"};\n";
    for (const Entry& e : layout.entries)
        out << "inline constexpr ui::ControlId " << e.symbol << "{" << e.id << "};\n";
    out << "\n} // namespace vox::layout::" << layout.program << "::" << layout.name << "\n";
    return out.str();
}

bool writeIfChanged(const fs::path& path, const std::string& text) {
    std::string error;
    if (fs::exists(path) && readFile(path, error) == text) return true;
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: layout_ids RESOURCE_DIR OUTPUT_DIR FILE...\n";
        return 2;
    }
    const fs::path resources = argv[1], output = argv[2];
    int failures = 0;
    std::set<fs::path> written;
    for (int i = 3; i < argc; ++i) {
        const fs::path relative = argv[i];
        Layout layout;
        layout.source = relative.generic_string();
        layout.program = relative.begin()->string();
        layout.name = relative.stem().string();
        std::string error;
        const std::string text = readFile(resources / relative, error);
        const fs::path kind = relative.extension();
        const bool ok = error.empty() && (kind == ".menu"  ? readMenu(text, layout, error)
                                          : kind == ".acc" ? readAccelerators(text, layout, error)
                                                           : readDialog(text, layout, error));
        if (!ok || !isIdentifier(layout.name) || !isIdentifier(layout.program)) {
            std::cerr << "resources/" << layout.source << ": "
                      << (ok ? "the layout's name is no usable name" : error) << "\n";
            ++failures;
            continue;
        }
        const fs::path target = output / "layout" / layout.program / (layout.name + ".h");
        if (!written.insert(target).second) {
            std::cerr << "resources/" << layout.source << ": another resource of " << layout.program
                      << " has the name " << layout.name << "\n";
            ++failures;
            continue;
        }
        if (!writeIfChanged(target, header(layout))) {
            std::cerr << target.string() << ": cannot be written\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

#pragma once
// Menu resources: a small text format in the style of resource scripts.
//
//   POPUP "&Datei"
//       ITEM 104 "Lektion &bearbeiten"
//       SEPARATOR
//       POPUP "&Neue Lektion anlegen"
//           ITEM 101 "&Vokabellektion anlegen" CHECKED GRAYED SYMBOL newVocabulary
//       END
//   END
//
// Texts are UTF-8 as in the resource file; "#" starts a comment line. SYMBOL names the
// item for the code (the generated layout header).

#include "control_id.h"

#include <string>
#include <string_view>
#include <vector>

namespace vox::ui {

struct MenuItem {
    enum class Kind { Command, Popup, Separator };
    Kind kind = Kind::Command;
    ControlId id{};
    std::string text;
    std::string symbol; // command items: the name the code uses
    bool checked = false;
    bool grayed = false;
    std::vector<MenuItem> items; // popups only
};

struct Menu {
    std::vector<MenuItem> items;
};

struct MenuParse {
    Menu menu;
    std::string error; // empty on success, else "line N: ..."
    bool ok() const { return error.empty(); }
};

MenuParse parseMenu(std::string_view source);

// Every command item in menu order, popups flattened.
std::vector<const MenuItem*> commandItems(const Menu& menu);

} // namespace vox::ui

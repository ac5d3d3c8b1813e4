// The menu resource format.
#include "platform/control_id.h"
#include "platform/menu.h"
#include "platform/resources.h"

#include <gtest/gtest.h>
#include <string>

namespace vox::ui {
namespace {

using Kind = MenuItem::Kind;

// Line endings, indentation, a blank line and a # comment are mixed in on purpose: none of them
// may produce an entry, so two entries remain at the top level.
TEST(MenuParser, ReadsPopupsItemsSeparatorsAndOptions) {
    constexpr ControlId vocabulary{101}, quit{107}, gap{900};
    // The last caption is split into two literals because a \x escape takes as many hex digits as
    // follow it: written in one piece, the c of "cke" would become part of \xBC.
    const std::string source = "# Hauptmen\xC3\xBC\r\n"
                               "POPUP \"&Datei\"\r\n"
                               "    POPUP \"&Neu\" GRAYED\r\n"
                               "        ITEM 101 \"&Vokabeln\" CHECKED GRAYED\r\n"
                               "    END\r\n"
                               "\r\n"
                               "    SEPARATOR\r\n"
                               "    ITEM 107 \"&Beenden\" SYMBOL quit_2\r\n"
                               "END\r\n"
                               "ITEM 900 \"&L\xC3\xBC"
                               "cke\"\r\n";
    MenuParse parsed = parseMenu(source);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const std::vector<MenuItem>& top = parsed.menu.items;
    // The sizes are asserted, not just expected, because the lines below index into the lists and
    // must not run on a shorter one.
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].kind, Kind::Popup);
    EXPECT_EQ(top[0].text, "&Datei");
    ASSERT_EQ(top[0].items.size(), 3u);
    const MenuItem& neu = top[0].items[0];
    EXPECT_TRUE(neu.grayed);
    ASSERT_EQ(neu.items.size(), 1u);
    EXPECT_EQ(neu.items[0].id, vocabulary);
    EXPECT_TRUE(neu.items[0].checked);
    EXPECT_TRUE(neu.items[0].grayed);
    EXPECT_EQ(top[0].items[1].kind, Kind::Separator);
    EXPECT_EQ(top[0].items[2].text, "&Beenden");
    EXPECT_FALSE(top[0].items[2].checked);
    EXPECT_EQ(top[0].items[2].symbol, "quit_2");
    EXPECT_EQ(neu.items[0].symbol, "");
    EXPECT_EQ(top[1].text, "&L\xC3\xBC"
                           "cke"); // stays UTF-8

    std::vector<ControlId> ids;
    for (const MenuItem* item : commandItems(parsed.menu))
        ids.push_back(item->id);
    // The commands come depth first, in file order: 101 from the inner popup, 107 from the outer
    // one, then 900. Popups and the separator add nothing.
    EXPECT_EQ(ids, (std::vector<ControlId>{vocabulary, quit, gap}));
}

TEST(MenuParser, DamagedFilesNameTheLine) {
    struct Case {
        const char* name;
        const char* source;
        const char* error;
    };
    // Messages are compared whole, with lines counted from 1. A popup left open is reported at the
    // last line, 2 in the second row, not where it began. SYMBOL counts as an unknown option both
    // when repeated on an item and when used on a popup.
    const Case cases[] = {
        {"unknown keyword", "POPUP \"a\"\n  ITEM 1 \"b\"\n  MENUITEM 2 \"c\"\nEND\n",
         "line 3: unknown word MENUITEM"},
        {"popup without end", "POPUP \"a\"\n  ITEM 1 \"b\"\n", "line 2: POPUP without END"},
        {"end without popup", "POPUP \"a\"\nEND\nEND\n", "line 3: END without POPUP"},
        {"item without id", "ITEM \"Neu\"\n", "line 1: ITEM needs an id"},
        {"text without quotes", "ITEM 5 Neu\n", "line 1: text in quotes expected"},
        {"unclosed quote", "POPUP \"offen\n", "line 1: text in quotes expected"},
        {"unknown option", "ITEM 5 \"Neu\" BOLD\n", "line 1: unknown option BOLD"},
        {"negative id", "ITEM -5 \"Neu\"\n", "line 1: ITEM needs an id"},
        {"no keyword", "42 \"Neu\"\n", "line 1: keyword expected"},
        {"number after the item", "ITEM 5 \"Neu\" 7\n", "line 1: unexpected text after the item"},
        {"separator with text", "SEPARATOR \"x\"\n", "line 1: text after SEPARATOR"},
        {"symbol without name", "ITEM 5 \"Neu\" SYMBOL\n", "line 1: SYMBOL needs a name"},
        {"symbol twice", "ITEM 5 \"Neu\" SYMBOL a SYMBOL b\n", "line 1: unknown option SYMBOL"},
        {"symbol on a popup", "POPUP \"a\" SYMBOL b\nEND\n", "line 1: unknown option SYMBOL"},
    };
    for (const Case& c : cases) {
        // The loop goes on after a failed row, so the trace has to say which row it was.
        SCOPED_TRACE(c.name);
        MenuParse parsed = parseMenu(c.source);
        EXPECT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(MenuParser, RefusesPopupsNestedTooDeeply) {
    std::string deep;
    for (int i = 0; i < 10000; ++i)
        deep += "POPUP \"x\"\n";
    MenuParse parsed = parseMenu(deep);
    // Sixteen open popups are accepted and the seventeenth is refused. Parsing stops there, so
    // neither the remaining lines nor the missing ENDs show up in the error.
    EXPECT_EQ(parsed.error, "line 17: popups nested too deeply");
}

TEST(MenuParser, SurvivesEveryCutOfAFile) {
    const std::string source = "POPUP \"&Datei\"\n ITEM 101 \"&Neu\" CHECKED\n SEPARATOR\nEND\n";
    // The results are ignored because this loop just checks that parsing returns for each prefix,
    // from no characters up to the whole text.
    for (std::size_t n = 0; n <= source.size(); ++n)
        parseMenu(source.substr(0, n));
    EXPECT_TRUE(parseMenu(source).ok());
    // The last four characters are END and its newline; without them the popup stays open.
    EXPECT_FALSE(parseMenu(source.substr(0, source.size() - 4)).ok());
}

TEST(MenuResources, EveryShippedMenuParses) {
    for (std::string_view path : resources::list("")) {
        if (path.find("/menus/") == std::string_view::npos) continue;
        SCOPED_TRACE(std::string(path));
        // The path comes from the resource list itself, so the lookup is dereferenced without a
        // check.
        MenuParse parsed = parseMenu(*resources::find(path));
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        // A menu that parses but offers no command fails too.
        EXPECT_FALSE(commandItems(parsed.menu).empty());
    }
}

} // namespace
} // namespace vox::ui

// The accelerator table format.
#include "platform/accelerators.h"
#include "platform/control_id.h"

#include <gtest/gtest.h>
#include <string>

namespace vox::ui {
namespace {

// Parsing turns a text of key lines into a table in the order of the lines, or into an error that
// names the first bad line. This test covers the accepted forms: a comment line, tabs or several
// blanks between the fields, an optional SYMBOL name, and a quoted character in UTF-8 as the key.
TEST(AcceleratorParser, ReadsKeysCommandsAndNames) {
    constexpr ControlId find{105}, setGap{114};
    const AcceleratorParse parsed = parseAccelerators("# keys\r\n"
                                                      "F5\t105\r\n"
                                                      "Alt+N  114   SYMBOL setGap\r\n"
                                                      "Shift+Del 0\r\n"
                                                      "\"\xC3\xA4\" 127 SYMBOL letterAe\r\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // Five lines give four entries, since the comment line adds none.
    ASSERT_EQ(parsed.table.size(), 4u);
    EXPECT_EQ(parsed.table[0].name(), "F5");
    EXPECT_EQ(parsed.table[0].id, find);
    EXPECT_EQ(parsed.table[0].symbol, "");
    EXPECT_EQ(parsed.table[1].name(), "Alt+N");
    EXPECT_EQ(parsed.table[1].id, setGap);
    EXPECT_EQ(parsed.table[1].symbol, "setGap");
    // Command id 0 is read as noControl: the key is listed but sends no command.
    EXPECT_EQ(parsed.table[2].id, noControl);
    EXPECT_EQ(parsed.table[3].character, "\xC3\xA4");
    EXPECT_EQ(parsed.table[3].symbol, "letterAe");
}

TEST(AcceleratorParser, DamagedLinesNameTheLine) {
    struct Case {
        const char* name;
        const char* source;
        const char* error;
    };
    // Keys are compared without regard to case, so f5 repeats F5, and the message uses the normal
    // spelling. A SYMBOL needs both a key and a command to name; id 0 is valid alone but not
    // together with a symbol.
    const Case cases[] = {
        {"no id", "F5\n", "line 1: key and command id expected"},
        {"id not a number", "F5 abc\n", "line 1: bad command id"},
        {"negative id", "F5 -3\n", "line 1: bad command id"},
        {"unknown key", "Hyper+X 5\n", "line 1: unknown key Hyper+X"},
        {"same key twice", "F5 1\nf5 2\n", "line 2: key twice: F5"},
        {"symbol without key", "SYMBOL save\n", "line 1: key and command id expected"},
        {"symbol without id", "F2 SYMBOL save\n", "line 1: key and command id expected"},
        {"symbol for no command", "Shift+Del 0 SYMBOL cut\n",
         "line 1: SYMBOL for a key without a command"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AcceleratorParse parsed = parseAccelerators(c.source);
        EXPECT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error, c.error);
        // An error leaves no partial table: in the case of the repeated key the good first line is
        // dropped as well.
        EXPECT_TRUE(parsed.table.empty());
    }
}

} // namespace
} // namespace vox::ui

/*
 * Checks how file names are taken apart and matched: directory, extension, last three characters
 * and companion file. Nearly all of it works on plain strings; the companion lookup also asks the
 * disk, so that test creates real files in a scratch directory. Tables hold the cases, and a
 * failing row prints its description.
 */
#include "core/file_names.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

struct NameCase {
    const char* what;
    std::string name;
    std::string expected;
};

TEST(FileNames, BaseNameDropsTheDirectory) {
    const NameCase cases[] = {
        {"plain name", "L1.VWD", "L1.VWD"},
        {"directory", std::string("ab") + pathSeparator + "L1.VWD", "L1.VWD"},
        {"slash on every platform", "ab/cd/L1.VWD", "L1.VWD"},
        {"trailing separator", "ab/", ""},
        {"empty", "", ""},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(baseName(c.name), c.expected) << c.what;
}

TEST(FileNames, ExtensionIsBehindTheLastDotOfTheLastPart) {
    // The accented case gives Windows-1252 bytes, F6 becoming D6. Its literals are split because
    // the d behind the hex escape would otherwise be read as one more hex digit.
    const NameCase cases[] = {
        {"upper-cased", "l1.vwd", "VWD"},
        {"last dot counts", "kap.1.vwl", "VWL"},
        {"dot only in the directory", "ab.c/name", ""},
        {"no dot", "NAME", ""},
        {"dot at the end", "name.", ""},
        {"longer than three", "bild.jpeg", "JPEG"},
        {"accented letters upper-cased too",
         "x.v\xF6"
         "d",
         "V\xD6"
         "D"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(extensionOf(c.name), c.expected) << c.what;
}

TEST(FileNames, KindIsTheLastThreeCharacters) {
    const NameCase cases[] = {
        {"with a dot", "kap1.vtx", "VTX"},
        {"without a dot", "kap1vwl", "VWL"},
        {"longer extension: its end", "bild.jpeg", "PEG"},
        {"shorter name whole", "ab", "AB"},
        {"empty", "", ""},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(nameKind(c.name), c.expected) << c.what;
}

TEST(FileNames, HasExtensionNeedsTheDot) {
    struct Case {
        const char* what;
        std::string name, extension;
        bool expected;
    };
    // A matching end is not enough: L1.XVWD ends in VWD, but the character before it is X and not
    // a dot.
    const Case cases[] = {
        {"any case", "l1.vWd", "VWD", true},
        {"only the extension", ".VWD", "VWD", true},
        {"no dot before", "L1VWD", "VWD", false},
        {"as long as the extension", "VWD", "VWD", false},
        {"other extension", "L1.VWL", "VWD", false},
        {"longer extension", "L1.XVWD", "VWD", false},
        {"program name", "gapedit.EXE", "EXE", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hasExtension(c.name, c.extension), c.expected) << c.what;
}

TEST(FileNames, CompanionReplacesTheLastThreeCharactersAndFindsAnyCase) {
    EXPECT_EQ(companionName("L1.VDA", "vhw"), "L1.vhw");
    EXPECT_EQ(companionName("L1", "vvb"), "vvb"); // no extension: still three characters
    EXPECT_EQ(companionName("", "vld"), "vld");

    ScratchDir dir;
    dir.put("l1.VHW", "");
    // The disk holds l1.VHW, so its spelling comes back instead of the built L1.vhw. For L2
    // nothing matches, and the built name is returned unchanged.
    EXPECT_EQ(companionName(dir.at("L1.VDA"), "vhw"), dir.at("l1.VHW"));
    EXPECT_EQ(companionName(dir.at("L2.VDA"), "vhw"), dir.at("L2.vhw"));
}

} // namespace
} // namespace vox::test

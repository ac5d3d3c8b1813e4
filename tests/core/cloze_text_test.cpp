/*
 * Checks the gap markers of cloze texts and the file round trip of a whole text. GapMarker builds
 * the marker, ListGaps and FindGapMarker locate it by position, and GapMarkerNumber reads its
 * digits back, so the tests feed the output of one call into the next.
 */
#include "core/cloze_text.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

const std::string prefix = "@____________________#";

TEST(GapMarker, FourDigitsBetweenPrefixAndClosingAt) {
    struct Case {
        const char* name;
        int number;
        const char* digits;
    };
    const Case cases[] = {
        {"first gap", 1, "0001"},
        {"one digit", 7, "0007"},
        {"two digits", 12, "0012"},
        {"three digits", 100, "0100"},
        {"last of three digits", 999, "0999"},
        {"last gap", 9999, "9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string marker = GapMarker(c.number);
        EXPECT_EQ(marker, prefix + c.digits + "@");
        // The prefix has 22 characters, so with four digits and the closing @ a marker comes to
        // 27.
        EXPECT_EQ(marker.size(), gapMarkerLength);
        EXPECT_EQ(GapMarkerNumber(marker, 0), c.number);
    }
    // Four digits hold 1 to 9999; a number outside that range gives an empty string instead of a
    // malformed marker.
    for (int outside : {0, -1, 10000})
        EXPECT_EQ(GapMarker(outside), "") << outside;
}

TEST(GapMarker, ListInTextOrderAndSurviveBrokenMarkers) {
    std::string text = "Der " + GapMarker(12) + " und" + GapMarker(3) + "\r\n" + prefix +
                       "00a1@ x " + prefix + "00";
    std::vector<GapInText> gaps = ListGaps(text);
    ASSERT_EQ(gaps.size(), 4u);
    EXPECT_EQ(gaps[0], (GapInText{4, 12}));
    // Four characters, the 27 of marker 12 and four more for " und" put the second marker at 35.
    EXPECT_EQ(gaps[1], (GapInText{35, 3}));
    EXPECT_EQ(gaps[2].number, 0); // digits that are none
    EXPECT_EQ(gaps[3].number, 0); // the text ends inside the marker
    EXPECT_EQ(gaps[3].position, text.size() - prefix.size() - 2);

    EXPECT_EQ(FindGapMarker(text, 5), 35u);
    EXPECT_EQ(FindGapMarker(text, text.size() + 10), std::nullopt);
    EXPECT_EQ(GapMarkerNumber(text, 0), std::nullopt);
    EXPECT_EQ(GapMarkerNumber(text, text.size() + 1), std::nullopt);
}

TEST(GapMarker, PrefixWithinAnotherMarkerIsSkippedAsTheProgramsWalk) {
    // Searching goes on behind the 27 characters of each marker found.
    std::string text = prefix + "00" + GapMarker(5);
    // The whole marker starts at 24, inside the 27 characters counted for the broken one at 0, so
    // it is not listed.
    std::vector<GapInText> gaps = ListGaps(text);
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_EQ(gaps[0].position, 0u);
}

TEST(ClozeTextFile, ANulEndsTheTextAndEverythingElseIsKept) {
    ScratchDir dir;
    std::string text = "Zeile \xE4\xF6\xFC " + GapMarker(1) + "\r\n\r\nEnde";
    ASSERT_TRUE(WriteClozeText(dir.at("KAP1.VWL"), text));
    EXPECT_EQ(dir.get("KAP1.VWL"), text);
    EXPECT_EQ(*ReadClozeText(dir.at("KAP1.VWL")), text);

    // The explicit length 8 takes the bytes behind the NUL into the file; a plain literal would
    // stop at vor.
    dir.put("NUL.VWL", std::string("vor\0nach", 8));
    EXPECT_EQ(*ReadClozeText(dir.at("NUL.VWL")), "vor");
    dir.put("LEER.VWL", "");
    EXPECT_EQ(*ReadClozeText(dir.at("LEER.VWL")), "");
    EXPECT_EQ(ReadClozeText(dir.at("FEHLT.VWL")).errorKind(), ErrorKind::NotFound);
}

} // namespace
} // namespace vox::test

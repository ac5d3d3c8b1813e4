#include "core/cloze_text.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

const std::string prefix = "@____________________#";

TEST(GapMarker, FourDigitsBetweenPrefixAndClosingAt) {
    const std::pair<int, const char*> cases[] = {{1, "0001"},   {7, "0007"},   {12, "0012"},
                                                 {100, "0100"}, {999, "0999"}, {9999, "9999"}};
    for (auto [number, digits] : cases) {
        std::string marker = GapMarker(number);
        EXPECT_EQ(marker, prefix + digits + "@") << number;
        EXPECT_EQ(marker.size(), gapMarkerLength);
        EXPECT_EQ(GapMarkerNumber(marker, 0), number);
    }
    for (int outside : {0, -1, 10000})
        EXPECT_EQ(GapMarker(outside), "") << outside;
}

TEST(GapMarker, ListInTextOrderAndSurviveBrokenMarkers) {
    std::string text = "Der " + GapMarker(12) + " und" + GapMarker(3) + "\r\n" + prefix +
                       "00a1@ x " + prefix + "00";
    std::vector<GapInText> gaps = ListGaps(text);
    ASSERT_EQ(gaps.size(), 4u);
    EXPECT_EQ(gaps[0], (GapInText{4, 12}));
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

    dir.put("NUL.VWL", std::string("vor\0nach", 8));
    EXPECT_EQ(*ReadClozeText(dir.at("NUL.VWL")), "vor");
    dir.put("LEER.VWL", "");
    EXPECT_EQ(*ReadClozeText(dir.at("LEER.VWL")), "");
    EXPECT_EQ(ReadClozeText(dir.at("FEHLT.VWL")).errorKind(), ErrorKind::NotFound);
}

} // namespace
} // namespace vox::test

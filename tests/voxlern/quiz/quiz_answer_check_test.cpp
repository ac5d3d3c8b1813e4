// Judging typed answers and the lines of a tip, as pure functions.
#include "voxlern/quiz/answer_check.h"

#include <gtest/gtest.h>

namespace vox::hub {
namespace {

struct Case {
    const char* answer;
    const char* solution;
    AnswerRules rules;
    bool right;
};

constexpr AnswerRules plainOnly{false, false, false};
constexpr AnswerRules caseOn{true, false, false};
constexpr AnswerRules synonymsOnly{false, true, false};
constexpr AnswerRules all{false, true, true};
constexpr AnswerRules allWithCase{true, true, true};
constexpr AnswerRules punctuationWithoutSynonyms{false, false, true};

TEST(AnswerCheck, Cases) {
    const std::vector<SynonymPair> pairs =
        parseSynonymPairs({"Auto = Wagen", "gross=sehr_gross", "A=X", "B=Y", "C=Z", "D=W",
                           "Haus Heim", "Straße = Strasse"});
    const Case cases[] = {
        {"house", "House", plainOnly, true},
        {"house", "House", caseOn, false},
        {"Straße", "STRASSE", plainOnly, false}, // ß is no SS
        {"straße", "STRAßE", plainOnly, true},   // but matches itself
        {"äpfel", "Äpfel", plainOnly, false},    // accented letters are not folded
        {"äpfel", "Äpfel", synonymsOnly, false},
        {"äpfel", "Äpfel", all, true}, // the punctuation-free comparison folds them
        {"ein Auto", "ein Wagen", synonymsOnly, true},
        {"ein Wagen", "ein Auto", synonymsOnly, true},
        {"ein auto", "ein Wagen", synonymsOnly, true},
        {"ein auto", "ein Wagen", allWithCase, false},
        {"gross", "sehr gross", synonymsOnly, true},
        {"sehr gross", "gross", synonymsOnly, false}, // the answer's word ends at a blank
        // The word is taken from the first difference on: "sse" is looked up.
        {"die Strasse", "die Straße", synonymsOnly, false},
        {"A B C", "X Y Z", synonymsOnly, true},      // three passes
        {"A B C D", "X Y Z W", synonymsOnly, false}, // a fourth word stays
        {"Haus", "Heim", all, false},                // a line without "=" pairs nothing
        {"Hallo!!", "Hallo", all, true},
        {"Hallo, Welt", "Hallo Welt", all, true},
        {"Hallo , Welt", "Hallo Welt", all, false}, // two blanks remain
        {"Hallo!!", "Hallo", punctuationWithoutSynonyms, false},
        {"Hallo ", "Hallo", plainOnly, false}, // blanks count
        {"Hallo ", "Hallo", all, true},        // trailing ones not without punctuation
        {" Hallo", "Hallo", all, false},       // leading ones do
        {"", "Hallo", all, false},
        {"   ", "Hallo", all, false},
        {" .!", "Hallo", all, false},
        {"Hallo", "", all, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnswerMatches(c.answer, c.solution, pairs, c.rules), c.right)
            << '"' << c.answer << "\" for \"" << c.solution << '"';
}

TEST(AnswerCheck, PunctuationIsRemovedAnywhereButOnlyTrailingBlanks) {
    EXPECT_TRUE(SameIgnoringPunctuation("\"Ja\"; sagte: er?", "Ja sagte er", true));
    EXPECT_TRUE(SameIgnoringPunctuation("ja .", "JA", false));
    EXPECT_FALSE(SameIgnoringPunctuation("ja .", "JA", true));
    EXPECT_FALSE(SameIgnoringPunctuation(" ja", "ja", true));
}

TEST(Tips, LinesUncoverTheBeginning) {
    const std::string shortWord = "Auf so ein kurzes Wort kommen Sie auch ohne Tip !";
    struct TipCase {
        const char* solution;
        int percent;
        std::string line;
    } cases[] = {
        {"Hausaufgab", 20, "Ha"},         {"Hausaufgab", 30, "Hau"}, {"Hausaufgab", 40, "Haus"},
        {"abcdefghijklmno", 30, "abcde"}, // 4.5 rounds up
        {"to go away", 20, "to go"},      // the infinitive marker is free
        {"TO GO AWAY", 20, "TO GO"},      {"to be or", 60, "to be"}, // 5 + 3 would not stay below 8
        {"today is", 20, "to"},           {"house", 60, shortWord},  {"to go", 20, shortWord},
    };
    for (const TipCase& c : cases)
        EXPECT_EQ(TipLine(c.solution, c.percent), c.line) << c.solution << " " << c.percent;
    EXPECT_EQ(TipLine(std::string(150, 'x'), 50), std::string(50, 'x')); // cut to 100 first
}

} // namespace
} // namespace vox::hub

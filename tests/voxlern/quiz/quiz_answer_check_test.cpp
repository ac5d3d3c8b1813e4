// Judging typed answers and the lines of a tip, as pure functions.
#include "voxlern/quiz/answer_check.h"

#include <gtest/gtest.h>

namespace vox::hub {
namespace {

// Checks, by tables of inputs and expected results, how a typed answer is compared with a solution
// and how much of a solution a tip reveals. AnswerMatches combines three switches: keeping case,
// trying synonyms and ignoring punctuation, the last of which has an effect only together with
// synonyms. Its punctuation-free comparison is also tested by itself. Nothing here keeps state, so
// the order of the rows does not matter.
struct Case {
    const char* name;
    const char* answer;
    const char* solution;
    AnswerRules rules;
    bool right;
};

// The switches stand in the order case, synonyms, punctuation.
constexpr AnswerRules plainOnly{false, false, false};
constexpr AnswerRules caseOn{true, false, false};
constexpr AnswerRules synonymsOnly{false, true, false};
constexpr AnswerRules all{false, true, true};
constexpr AnswerRules allWithCase{true, true, true};
constexpr AnswerRules punctuationWithoutSynonyms{false, false, true};

TEST(AnswerCheck, Cases) {
    // Blanks around the equals sign are dropped, and an underscore stands for a blank inside a
    // word, so gross pairs with "sehr gross". The four letter pairs are there to exceed the three
    // replacement passes.
    const std::vector<SynonymPair> pairs =
        parseSynonymPairs({"Auto = Wagen", "gross=sehr_gross", "A=X", "B=Y", "C=Z", "D=W",
                           "Haus Heim", "Straße = Strasse"});
    // A pass replaces the word at the first difference. "A B C D" becomes "X B C D", "X Y C D" and
    // "X Y Z D"; the passes are then used up and D still differs from W.
    const Case cases[] = {
        {"case folded", "house", "House", plainOnly, true},
        {"case kept", "house", "House", caseOn, false},
        {"ß is no SS", "Straße", "STRASSE", plainOnly, false},
        {"but ß matches itself", "straße", "STRAßE", plainOnly, true},
        {"accented letters are not folded", "äpfel", "Äpfel", plainOnly, false},
        {"nor by synonyms", "äpfel", "Äpfel", synonymsOnly, false},
        {"the punctuation-free comparison folds them", "äpfel", "Äpfel", all, true},
        {"synonym for the solution's word", "ein Auto", "ein Wagen", synonymsOnly, true},
        {"synonym the other way", "ein Wagen", "ein Auto", synonymsOnly, true},
        {"synonym with case folded", "ein auto", "ein Wagen", synonymsOnly, true},
        {"synonym with case kept", "ein auto", "ein Wagen", allWithCase, false},
        {"synonym of two words", "gross", "sehr gross", synonymsOnly, true},
        {"the answer's word ends at a blank", "sehr gross", "gross", synonymsOnly, false},
        // The word is taken from the first difference on: "sse" is looked up.
        {"word from the first difference", "die Strasse", "die Straße", synonymsOnly, false},
        {"three passes", "A B C", "X Y Z", synonymsOnly, true},
        {"a fourth word stays", "A B C D", "X Y Z W", synonymsOnly, false},
        {"a line without = pairs nothing", "Haus", "Heim", all, false},
        {"punctuation dropped", "Hallo!!", "Hallo", all, true},
        {"comma dropped", "Hallo, Welt", "Hallo Welt", all, true},
        {"two blanks remain", "Hallo , Welt", "Hallo Welt", all, false},
        {"punctuation kept without synonyms", "Hallo!!", "Hallo", punctuationWithoutSynonyms,
         false},
        {"blanks count", "Hallo ", "Hallo", plainOnly, false},
        {"trailing blanks not without punctuation", "Hallo ", "Hallo", all, true},
        {"leading blanks do", " Hallo", "Hallo", all, false},
        {"empty answer", "", "Hallo", all, false},
        {"blanks only", "   ", "Hallo", all, false},
        {"punctuation only", " .!", "Hallo", all, false},
        {"empty solution", "Hallo", "", all, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnswerMatches(c.answer, c.solution, pairs, c.rules), c.right) << c.name;
}

TEST(AnswerCheck, PunctuationIsRemovedAnywhereButOnlyTrailingBlanks) {
    EXPECT_TRUE(SameIgnoringPunctuation("\"Ja\"; sagte: er?", "Ja sagte er", true));
    // The full stop goes first and the blank it leaves at the end goes after it, so "ja ." becomes
    // "ja". The last argument decides whether case counts.
    EXPECT_TRUE(SameIgnoringPunctuation("ja .", "JA", false));
    EXPECT_FALSE(SameIgnoringPunctuation("ja .", "JA", true));
    EXPECT_FALSE(SameIgnoringPunctuation(" ja", "ja", true));
}

TEST(Tips, LinesUncoverTheBeginning) {
    const std::string shortWord = "Auf so ein kurzes Wort kommen Sie auch ohne Tip !";
    struct TipCase {
        const char* name;
        const char* solution;
        int percent;
        std::string line;
    } cases[] = {
        {"a fifth", "Hausaufgab", 20, "Ha"},
        {"three tenths", "Hausaufgab", 30, "Hau"},
        {"two fifths", "Hausaufgab", 40, "Haus"},
        {"4.5 rounds up", "abcdefghijklmno", 30, "abcde"},
        {"the infinitive marker is free", "to go away", 20, "to go"},
        {"the marker in capitals", "TO GO AWAY", 20, "TO GO"},
        {"5 + 3 would not stay below 8", "to be or", 60, "to be"},
        {"to without a blank is no marker", "today is", 20, "to"},
        {"short word", "house", 60, shortWord},
        {"short word behind the marker", "to go", 20, shortWord},
    };
    // The share is taken of the whole solution and rounded: 30 percent of 15 letters is 4.5 and
    // gives 5. The marker's three characters come on top, so "to go away" shows 2 + 3. For "to be
    // or" 4.8 rounds to 5, and since 5 + 3 would reveal all 8 characters the marker is not added.
    for (const TipCase& c : cases)
        EXPECT_EQ(TipLine(c.solution, c.percent), c.line) << c.name;
    // Without the cut, half of 150 would give 75 characters.
    EXPECT_EQ(TipLine(std::string(150, 'x'), 50), std::string(50, 'x')); // cut to 100 first
}

} // namespace
} // namespace vox::hub

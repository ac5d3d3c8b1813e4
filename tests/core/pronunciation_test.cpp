/*
 * Checks what is read aloud for a lesson record and in which language. The language code of a side
 * is turned into a tag, by way of the configuration for own languages and defaults; the utterance
 * joins this tag with the texts chosen from the record. An empty tag means that no language is
 * known. The last test writes the settings for voices and speed and reads them back.
 */
#include "core/pronunciation.h"
#include "core/pronunciation_settings.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

Configuration ownLanguages(std::string first, std::string second) {
    Configuration c;
    c.ownLanguageName1 = std::move(first);
    c.ownLanguageName2 = std::move(second);
    return c;
}

TEST(Pronunciation, LanguageCodesNameTheSynthesizersLanguage) {
    Configuration c = ownLanguages("  russisch ", "Klingonisch");
    c.defaultLanguage1 = 3;
    c.defaultLanguage2 = 7;
    struct Case {
        const char* what;
        int code;
        bool firstSide;
        const char* tag;
    };
    // Code 7 takes the own language name of the side asked for. Codes 8 and 10 use the first
    // default, here 3 and so "fr", and 9 the second, whatever side is given. The second default is
    // 7 itself, which leads on to "Klingonisch", a name without a tag.
    const Case cases[] = {
        {"German", 1, true, "de"},
        {"English", 2, false, "en"},
        {"French", 3, true, "fr"},
        {"Spanish", 4, true, "es"},
        {"Italian", 5, true, "it"},
        {"Latin", 6, true, "la"},
        {"own language known, case and blanks ignored", 7, true, "ru"},
        {"own language of the other side unknown", 7, false, ""},
        {"short-text sentence: first default language", 8, true, "fr"},
        {"short-text solution: second default, the own one", 9, false, ""},
        {"multiple choice: first default language", 10, false, "fr"},
        {"no code", 0, true, ""},
        {"beyond the codes", 11, true, ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(speechLanguage(k.code, k.firstSide, c), k.tag) << k.what;
}

TEST(Pronunciation, OwnLanguageNamesWithUmlautsAndUnknownOnes) {
    EXPECT_EQ(languageTagOfName("Niederländisch"), "nl");
    EXPECT_EQ(languageTagOfName("NIEDERLÄNDISCH"), "nl");
    EXPECT_EQ(languageTagOfName("Türkisch"), "tr");
    EXPECT_EQ(languageTagOfName(""), "");
    // The whole name has to match; the beginning of "Russisch" is not enough.
    EXPECT_EQ(languageTagOfName("Russ"), "");
    EXPECT_EQ(languageNameOfTag("la"), "Latein");
    EXPECT_EQ(languageNameOfTag("nl"), "Niederländisch");
    // A tag without a known name is returned as it is, so there is still something to show.
    EXPECT_EQ(languageNameOfTag("xx"), "xx");
}

TEST(Pronunciation, DefaultLanguagesThatAreTextCodesGiveNoLanguage) {
    Configuration c;
    // The defaults point back to the codes that ask for them. The lookup has to end with no
    // language instead of going round in circles.
    c.defaultLanguage1 = 8;
    c.defaultLanguage2 = 9;
    EXPECT_EQ(speechLanguage(8, true, c), "");
    EXPECT_EQ(speechLanguage(9, false, c), "");
}

LessonRecord record(std::uint8_t language1, std::uint8_t language2) {
    LessonRecord r;
    r.question = "Übersetzen Sie:";
    // Empty places between and before the texts show that they are skipped and leave no stray
    // comma.
    r.side1 = {"gehen", "", "ging", "", ""};
    r.side2 = {"", "to go", "went", "", ""};
    r.language1 = language1;
    r.language2 = language2;
    return r;
}

TEST(Pronunciation, TheQuestionSpeaksTheShownTextsTheSolutionItsFirst) {
    const Configuration c;
    const LessonRecord r = record(1, 2);
    EXPECT_EQ(utteranceFor(r, false, SpokenSide::Question, 5, c), (Utterance{"gehen, ging", "de"}));
    // The 2 counts places, not filled ones: the second place is empty, so "gehen" is spoken alone.
    EXPECT_EQ(utteranceFor(r, false, SpokenSide::Question, 2, c), (Utterance{"gehen", "de"}));
    EXPECT_EQ(utteranceFor(r, false, SpokenSide::Solution, 5, c), (Utterance{"to go", "en"}));
    LessonRecord empty = record(1, 2);
    empty.side1 = {};
    EXPECT_EQ(utteranceFor(empty, false, SpokenSide::Question, 5, c).text, "");
}

TEST(Pronunciation, ExchangedSidesKeepTheOwnNameOfTheSideTheCodeCameFrom) {
    // As the quiz leaves a record it exchanged: the texts and codes swapped.
    const Configuration c = ownLanguages("Deutsch", "Polnisch");
    // After the exchange code 7 stands on side 2 but came from side 1. It must therefore mean
    // "Deutsch", the first own name, and not "Polnisch".
    LessonRecord r = record(7, 3);
    std::swap(r.side1, r.side2);
    std::swap(r.language1, r.language2);
    EXPECT_EQ(utteranceFor(r, true, SpokenSide::Question, 5, c), (Utterance{"to go, went", "fr"}));
    EXPECT_EQ(utteranceFor(r, true, SpokenSide::Solution, 5, c), (Utterance{"gehen", "de"}));
    r = record(3, 7);
    // The opposite case: code 7 came from side 2 and now stands on side 1, so the question is
    // Polish. The texts need no exchange, as the language alone is compared.
    std::swap(r.language1, r.language2);
    EXPECT_EQ(utteranceFor(r, true, SpokenSide::Question, 5, c).language, "pl");
}

TEST(PronunciationSettings, ReadWhatWasWrittenAndDefaultsForTheRest) {
    PronunciationSettings s;
    s.on = false;
    s.slow = true;
    s.voices = {{"en", "en-us"}, {"fr", "fr-be"}};
    const std::string file = formatPronunciationSettings(s);
    EXPECT_EQ(file, "aussprache=aus\r\ntempo=langsam\r\nstimme.en=en-us\r\nstimme.fr=fr-be\r\n");
    EXPECT_EQ(parsePronunciationSettings(file), s);

    EXPECT_EQ(parsePronunciationSettings(""), PronunciationSettings{});
    // Keys and values are read without regard to case or blanks around the sign, and bare line
    // feeds will do. A voice without a tag or without a name is dropped, and unknown keys and
    // lines without "=" are passed over.
    const PronunciationSettings odd = parsePronunciationSettings(
        "Aussprache = AUS\ntempo=schnell\nstimme.=x\nstimme.de=\nunbekannt=1\nohne Gleichheit");
    EXPECT_FALSE(odd.on);
    EXPECT_FALSE(odd.slow);
    EXPECT_TRUE(odd.voices.empty());
    EXPECT_EQ(voiceFor(s, "fr"), "fr-be");
    // No voice chosen for a language gives an empty name, not an error.
    EXPECT_EQ(voiceFor(s, "de"), "");
}

} // namespace
} // namespace vox::test

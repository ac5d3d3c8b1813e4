// Lessons out and in again: random lessons written as KVTML, CSV and flash-card TSV
// and imported give the same records, within what the formats keep (the verb flag
// and when a hint shows are not exported; CSV and TSV keep the hint on side 1).
#include "core/codepage.h"
#include "core/vocab_exchange.h"
#include "core/vocab_import.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

using namespace vox;

namespace {

// One record as text for failure messages; the brackets make empty slots and blanks at the ends
// visible.
std::string shown(const LessonRecord& r) {
    std::string s;
    for (const auto& m : r.side1)
        s += "[" + m + "]";
    s += " / ";
    for (const auto& m : r.side2)
        s += "[" + m + "]";
    return s + " hint[" + r.hint + "] sound[" + r.soundFile + "] " + std::to_string(r.language1) +
           "/" + std::to_string(r.language2) + (r.hintForSide1 ? " h1" : " h2");
}

// Makes lessons that an import can give back unchanged. The random values come from one engine, so
// a fixed seed repeats the run, and an added or moved draw changes the lessons after it.
class RandomLessons {
public:
    explicit RandomLessons(unsigned seed) : engine_(seed) {}

    // Gives 0 to n - 1, both included; n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

    // A text of the characters that make trouble: umlauts, sharp s, quotes, the
    // delimiters; `withBreaks` adds the separators and line breaks (hints are not split).
    // `markup` adds the characters of HTML, which a CSV field may not hold: a field
    // that looks like HTML is read as HTML.
    std::string text(std::size_t maxLength, bool withBreaks, bool markup = false) {
        // These are Windows-1252 bytes. Semicolon and slash are left out because meanings are
        // joined with "; " on export and split at both on import: a meaning holding one would come
        // back as two.
        static const std::string plain = "abcXYZ 09\xE4\xF6\xFC\xC4\xD6\xDC\xDF\xE9\"',\t.!?-";
        static const std::string breaks = plain + ";/\r\n";
        static const std::string html = breaks + "<>&";
        const std::string& chars = markup ? html : withBreaks ? breaks : plain;
        std::string s;
        const int length = 1 + below(static_cast<int>(maxLength));
        for (int k = 0; k < length; ++k)
            s += chars[static_cast<std::size_t>(below(static_cast<int>(chars.size())))];
        // What the import makes of blanks at the ends and of lone line-break halves.
        std::string clean;
        // Keeps CR and LF just as a pair, since hints come back with CR LF: "a\rb\nc\r\nd" becomes
        // "abc\r\nd".
        for (std::size_t k = 0; k < s.size(); ++k) {
            if (s[k] == '\r' && (k + 1 >= s.size() || s[k + 1] != '\n')) continue;
            if (s[k] == '\n' && (k == 0 || s[k - 1] != '\r')) continue;
            clean += s[k];
        }
        const std::size_t first = clean.find_first_not_of(" \t\r\n");
        // If nothing is left, x stands in, because an empty meaning would not come back in its
        // slot. Cleaning shortens a text at most, so maxLength still holds.
        if (first == std::string::npos) return "x";
        const std::size_t last = clean.find_last_not_of(" \t\r\n");
        return clean.substr(first, last - first + 1);
    }

    std::unique_ptr<Lesson> lesson(bool markup, bool hintOnEitherSide) {
        auto l = std::make_unique<Lesson>();
        // At most 40 records, well below the 300 after which an import starts a second lesson.
        l->recordCount = 1 + below(40);
        // Codes 1 to 6 need no language name. They are drawn once per lesson because the exported
        // table has one locale per column.
        const auto code1 = static_cast<std::uint8_t>(1 + below(6));
        const auto code2 = static_cast<std::uint8_t>(1 + below(6));
        for (int i = 1; i <= l->recordCount; ++i) {
            LessonRecord& r = l->record(i);
            r = LessonRecord{};
            // One to five meanings, filled from the front without gaps, since a gap could not be
            // told from the end of the list in the joined text.
            const int n1 = 1 + below(5), n2 = 1 + below(5);
            for (int k = 0; k < n1; ++k)
                r.side1[static_cast<std::size_t>(k)] = text(maxTextLength, false);
            for (int k = 0; k < n2; ++k)
                r.side2[static_cast<std::size_t>(k)] = text(maxTextLength, false);
            if (below(2)) r.hint = text(maxHintLength, true, markup);
            // Without hintOnEitherSide this is true and no number is drawn.
            r.hintForSide1 = !hintOnEitherSide || below(2);
            if (below(3) == 0) r.soundFile = "s" + std::to_string(below(100000)) + ".wav";
            r.language1 = code1;
            r.language2 = code2;
        }
        return l;
    }

private:
    std::mt19937 engine_;
};

// An ASSERT in here leaves just this function, so the caller has to look at HasFailure itself.
// Notes count as an error, as nothing in these lessons should need cutting or replacing.
void expectSameRecords(const Lesson& original, const ImportPlan& plan, ExchangeFormat format) {
    ASSERT_EQ(plan.lessons.size(), 1u);
    ASSERT_EQ(static_cast<int>(plan.lessons[0].records.size()), original.recordCount);
    EXPECT_TRUE(plan.notes.empty()) << reportLines(plan).front();
    for (int i = 1; i <= original.recordCount; ++i) {
        LessonRecord expected = original.record(i);
        if (format != ExchangeFormat::Kvtml) expected.hintForSide1 = true;
        // Without a hint the file has nothing to carry its side, and the import sets the flag.
        if (expected.hint.empty()) expected.hintForSide1 = true;
        const LessonRecord& got = plan.lessons[0].records[static_cast<std::size_t>(i - 1)];
        EXPECT_TRUE(got == expected) << "record " << i << "\n"
                                     << shown(got) << "\n"
                                     << shown(expected);
    }
}

TEST(ExchangeRoundTrip, RandomLessonsComeBackTheSame) {
    RandomLessons random(4711);
    for (ExchangeFormat format :
         {ExchangeFormat::Kvtml, ExchangeFormat::Csv, ExchangeFormat::FlashCards}) {
        for (int round = 0; round < 60; ++round) {
            // Names the failing run: a format of value 1 in round 7 shows as 1007.
            SCOPED_TRACE(static_cast<int>(format) * 1000 + round);
            // HTML characters go into the formats that escape them, and a hint on side 2 into
            // KVTML, which can keep it.
            const std::unique_ptr<Lesson> lesson =
                random.lesson(format != ExchangeFormat::Csv, format == ExchangeFormat::Kvtml);
            const VocabTable table = exportTable({{"Probe", lesson.get()}}, "", "");
            const std::string bytes = formatExchange(table, format);
            // The format is not passed on: readExchange has to recognise it from the bytes.
            Result<VocabTable> back = readExchange(bytes);
            ASSERT_TRUE(back) << back.error();
            expectSameRecords(*lesson, planImport(*back, defaultChoice(*back)), format);
            if (HasFailure()) return;
        }
    }
}

TEST(ExchangeRoundTrip, OwnLanguagesAndSeveralLessonsInKvtml) {
    RandomLessons random(17);
    std::unique_ptr<Lesson> first = random.lesson(true, true), second = random.lesson(true, true);
    // Code 7 replaces the drawn codes, so that the language names passed to exportTable count.
    for (Lesson* l : {first.get(), second.get()})
        for (int i = 1; i <= l->recordCount; ++i) {
            l->record(i).language1 = 7;
            l->record(i).language2 = 7;
        }
    const VocabTable table =
        exportTable({{"Eins", first.get()}, {"Zwei", second.get()}}, "Russisch", "Klingonisch");
    EXPECT_EQ(table.columns[0].locale, "ru");
    Result<VocabTable> back = readExchange(formatExchange(table, ExchangeFormat::Kvtml));
    ASSERT_TRUE(back) << back.error();
    const ImportPlan plan = planImport(*back, defaultChoice(*back));
    ASSERT_EQ(plan.lessons.size(), 2u);
    EXPECT_EQ(plan.lessons[0].title, "Eins");
    EXPECT_EQ(plan.lessons[1].title, "Zwei");
    EXPECT_EQ(plan.lessons[1].records.size(), static_cast<std::size_t>(second->recordCount));
    EXPECT_EQ(plan.language1, 7);
    EXPECT_EQ(plan.ownLanguageName1, "Russisch");
    EXPECT_EQ(plan.ownLanguageName2, "Klingonisch");
}

TEST(ExchangeRoundTrip, ExportedFilesHaveTheirFormatsShape) {
    auto lesson = std::make_unique<Lesson>();
    lesson->recordCount = 1;
    LessonRecord& r = lesson->record(1);
    r.side1 = {"Haus", "Gebäude"};
    r.side2 = {"house"};
    // The hint holds quotes, a line break and angle brackets, so that the escaping of each format
    // shows.
    r.hint = "mit \"Dach\"\r\nund <Tür>";
    r.soundFile = "haus.wav";
    r.language1 = 1;
    r.language2 = 2;
    const VocabTable t = exportTable({{"Wohnen", lesson.get()}}, "", "");
    // Quotes are doubled, while CR LF and the angle brackets stay. The Windows-1252 texts of the
    // record come out as UTF-8.
    EXPECT_EQ(formatExchange(t, ExchangeFormat::Csv),
              "Deutsch,Englisch,Hinweis,Ton\r\n"
              "Haus; Geb\xC3\xA4ude,house,\"mit \"\"Dach\"\"\r\nund <T\xC3\xBCr>\",haus.wav\r\n");
    // There is no sound column here: the file name follows side 2 in brackets. The hint shows both
    // layers, HTML for the break and the angle brackets, doubled quotes for the TSV field.
    EXPECT_EQ(formatExchange(t, ExchangeFormat::FlashCards),
              "#separator:tab\n#html:true\n#columns:Deutsch\tEnglisch\tHinweis\n"
              "Haus; Geb\xC3\xA4ude\thouse[sound:haus.wav]\t"
              "\"mit \"\"Dach\"\"<br>und &lt;T\xC3\xBCr&gt;\"\n");
    // The break in the comment is a plain LF here. The first record has entry id 0, and the lesson
    // refers to it by that number.
    const std::string kvtml = formatExchange(t, ExchangeFormat::Kvtml);
    for (const char* part :
         {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<kvtml version=\"2.0\">",
          "<locale>de</locale>", "<locale>en</locale>", "<text>Haus; Geb\xC3\xA4ude</text>",
          "<comment>mit \"Dach\"\nund &lt;T\xC3\xBCr&gt;</comment>", "<sound>haus.wav</sound>",
          "<name>Wohnen</name>", "<entry id=\"0\" />"})
        EXPECT_NE(kvtml.find(part), std::string::npos) << part << "\n" << kvtml;
}

} // namespace

// Writing DOS lessons, hint records and DOS cloze texts, and reading the lessons
// back with the DOS import.
#include "core/cloze_text.h"
#include "core/codepage.h"
#include "core/dos_export.h"
#include "core/dos_lesson.h"
#include "support/records.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace vox;

namespace {

// Takes just the lines that a CR LF ends; text left behind the last one is not returned but fails
// the check below. Two breaks in a row give an empty entry.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string_view::npos; from = at + 2)
        lines.emplace_back(text.substr(from, at - from));
    EXPECT_EQ(from, text.size()) << "every line ends with CR LF";
    return lines;
}

LessonRecord vocabulary(std::string question, std::vector<std::string> side1,
                        std::vector<std::string> side2) {
    return test::lessonRecord(std::move(question), side1, side2);
}

// Record numbers start at 1, so list entry k goes to record k + 1, and recordCount is then set to
// the length of the list.
std::unique_ptr<Lesson> lessonOf(std::vector<LessonRecord> records) {
    auto lesson = std::make_unique<Lesson>();
    for (std::size_t k = 0; k < records.size(); ++k)
        lesson->record(static_cast<int>(k + 1)) = records[k];
    lesson->recordCount = static_cast<int>(records.size());
    return lesson;
}

} // namespace

TEST(DosExport, LanguageCodesFollowTheTableAndMultipleChoiceIsEightOnBothSides) {
    const int expected[] = {0, 0, 1, 2, 5, 4, 3, 6, 7, 7, 8, 0};
    for (int code = 0; code <= 11; ++code)
        EXPECT_EQ(dosLanguageCode(code), expected[code]) << code;
    LessonRecord text = vocabulary("", {"Satz"}, {"Lösung"});
    text.language1 = 8;
    text.language2 = 9;
    LessonRecord choice = text;
    choice.language2 = 10;
    // Behind the marker line stand the languages of side 1 and side 2. Codes 8 and 9 both map to
    // 7; with code 10 on side 2 an 8 is written for both sides, though language1 alone would give
    // 7.
    EXPECT_EQ(linesOf(formatDosLesson(*lessonOf({text})).lesson)[1], "7");
    auto lines = linesOf(formatDosLesson(*lessonOf({choice})).lesson);
    EXPECT_EQ(lines[1], "8");
    EXPECT_EQ(lines[2], "8");
}

TEST(DosExport, ReadBackByTheImportGivesTheRecordsWithinTheDosLimits) {
    const std::string longText(90, 'x');
    LessonRecord house =
        vocabulary("Bitte übersetzen Sie.", {"Haus", "Gebäude"}, {"house", "building"});
    house.hint = "Ein Gebäude";
    house.hintWithSolution = false;
    house.hintForSide1 = false;
    LessonRecord go = vocabulary("Bitte übersetzen Sie.", {"gehen"},
                                 {"to go", "to walk", "to leave", "to depart", "to quit"});
    go.isVerb = true;
    LessonRecord street =
        vocabulary("Neue Frage", {"Straße", "", "Weg", "Pfad", "Gasse"}, {"street", longText});
    street.soundFile = "STRASSE.WAV";
    street.hint = std::string(80, 'h') + "\r\nzwei";
    LessonRecord noSide1 = vocabulary("Neue Frage", {}, {"alone"});
    auto lesson = lessonOf({house, go, street, noSide1});

    DosLessonFiles files = formatDosLesson(*lesson);
    auto back = std::make_unique<Lesson>();
    // The hints are not part of the lesson text, so they are parsed from files.hints and handed to
    // the lesson parser.
    DosRead read = parseDosLesson(files.lesson, *back, parseDosHints(files.hints));
    ASSERT_TRUE(read.markerOk);
    ASSERT_EQ(read.count, 4);
    EXPECT_FALSE(read.tooMany);

    // What the DOS format cannot hold: side-1 meanings 3 to 5, side-2 meaning 5, texts
    // beyond 77 characters, the sound file, an empty first meaning; a hint comes back
    // in its five lines of 77, each followed by a blank.
    LessonRecord want = house;
    // Each of the five hint lines adds its blank, the four empty ones too, which makes 5 blanks
    // behind a short hint.
    want.hint = "Ein Gebäude" + std::string(5, ' ');
    EXPECT_EQ(back->record(1), want);
    want = go;
    want.side2[4].clear();
    EXPECT_EQ(back->record(2), want);
    want = street;
    want.side1[2] = want.side1[3] = want.side1[4] = "";
    want.side2[1] = std::string(77, 'x');
    want.soundFile.clear();
    want.hint = std::string(77, 'h') + " " + "hhh\nzwei" + " " + "   ";
    EXPECT_EQ(back->record(3), want);
    want = noSide1;
    want.side1[0] = " ";
    EXPECT_EQ(back->record(4), want);
}

TEST(DosExport, SkippedRecordsCountInHintNumbersAndLongQuestionsRepeat) {
    const std::string longQuestion(85, 'q');
    LessonRecord first = vocabulary(longQuestion, {"a"}, {"b"});
    LessonRecord empty = vocabulary(longQuestion, {"c"}, {});
    empty.hint = "never written";
    LessonRecord third = vocabulary(longQuestion, {"d"}, {"e"});
    third.hint = "Tipp";
    // All three records share one question of 85 characters. The middle one has no side 2 and is
    // left out together with its hint; the third still counts as 3, which the low and high byte at
    // the start of its hint record show.
    DosLessonFiles files = formatDosLesson(*lessonOf({first, empty, third}));
    // The remembered question holds 80 characters, so the longer one never equals it.
    EXPECT_EQ(
        linesOf(files.lesson),
        (std::vector<std::string>{std::string(dosMarker), "0", "1", "@" + std::string(77, 'q'),
                                  "a@", "b@", "@" + std::string(77, 'q'), "d@", "e@"}));
    ASSERT_EQ(files.hints.size(), dosHintRecordSize);
    EXPECT_EQ(files.hints[0], 3);
    EXPECT_EQ(files.hints[1], 0);
}

TEST(DosExport, HintRecordLayout) {
    LessonRecord r;
    r.hint = "Straße\r\n" + std::string(400, 'z');
    r.hintWithSolution = true;
    r.hintForSide1 = false;
    std::string rec = formatDosHintRecord(258, r);
    // A head of 4 bytes and five lines of 86 make 434. Each line is a length byte and 85 bytes of
    // room, of which at most 77 are used.
    ASSERT_EQ(rec.size(), 434u);
    // 258 is 1 * 256 + 2, stored low byte first as 02 01; then come hintWithSolution as 1 and
    // hintForSide1 as 0.
    EXPECT_EQ(rec.substr(0, 4), std::string("\x02\x01\x01\x00", 4));
    // Carriage returns dropped, line feeds kept, 77 characters a line in code page 850.
    EXPECT_EQ(rec[4], 77);
    EXPECT_EQ(rec.substr(5, 8), "Stra\xE1"
                                "e\nz");
    // The hint has 407 characters once the CR is gone and five lines hold 385, so the last 22 are
    // cut off.
    for (std::size_t line = 1; line < 5; ++line) {
        EXPECT_EQ(rec[4 + line * 86], 77) << line;
        EXPECT_EQ(rec.substr(5 + line * 86, 77), std::string(77, 'z')) << line;
    }
    EXPECT_EQ(rec.substr(5 + 77, 8), std::string(8, '\0')) << "bytes behind a line are 0";

    r.hint = "kurz";
    rec = formatDosHintRecord(1, r);
    EXPECT_EQ(rec[4], 4);
    EXPECT_EQ(rec[4 + 86], 0);
}

TEST(DosExport, ExpandGapsPutsTheFirstSolutions) {
    const std::vector<GapRecord> records = {
        {0, 0, ""}, {2, 0, "zwei"}, {1, 0, "eins"}, {1, 0, "uno"}};
    const std::string text =
        "A " + GapMarker(1) + " B " + GapMarker(2) + GapMarker(3) + " C @____________________#xy";
    // Gap 1 has two records and the earlier in the list, eins, is taken. Gap 3 has no record and
    // the marker with xy is broken, so both leave nothing behind.
    EXPECT_EQ(expandGaps(text, records), "A eins B zwei C ");
    EXPECT_EQ(expandGaps("ohne Lücke", records), "ohne Lücke");
    // A solution that is itself a marker is not expanded again.
    EXPECT_EQ(expandGaps(GapMarker(1), {{1, 0, GapMarker(1)}}), GapMarker(1));
}

TEST(DosExport, ClozeLinesOf73Then74AndLineBreaksAsEmptyLines) {
    EXPECT_EQ(linesOf(formatDosClozeText(std::string(100, 'a'))),
              (std::vector<std::string>{std::string(73, 'a'), std::string(27, 'a')}));
    EXPECT_EQ(linesOf(formatDosClozeText(std::string(73 + 74 + 1, 'b'))),
              (std::vector<std::string>{std::string(73, 'b'), std::string(74, 'b'), "b"}));
    // The octal escapes are o umlaut and sharp s in code page 850; they end after three digits, so
    // the e can follow directly. The break at the end gives one empty line for itself and one for
    // the empty rest behind it.
    EXPECT_EQ(linesOf(formatDosClozeText("Größe\r\nzwei\r\n")),
              (std::vector<std::string>{"Gr\224\341e", "", "zwei", "", ""}));
    EXPECT_EQ(formatDosClozeText("x\r\ny"), "x\r\n\r\ny\r\n");
}

// Record-level operations: reading single records for the mixed quiz, deleting,
// initialising, the hint rule, titles, language names and lesson kinds.
#include "core/configuration.h"
#include "lesson_fixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vox::test {
namespace {

using namespace std::string_literals;
using ui::Icon;
using ui::Reply;

// Builds one record in the file layout with language codes of the caller's choice, which
// simpleRecord fixes at 1 and 2. The x stands on the seventh text line, which a load puts into
// side2[0], so a test can tell that the lines after the question landed in the right fields. The s
// suffix is needed: the literal holds a NUL byte, and as a plain C string it would end there and
// lose the number lines.
std::string recordWithCodes(std::string_view question, int language1, int language2) {
    return std::string(question) +
           "\r\n\r\n\r\n\r\n\r\n\r\nx\r\n\r\n\r\n\r\n\r\n\0\r\n0\r\n1\r\n1\r\n"s +
           std::to_string(language1) + "\r\n" + std::to_string(language2) + "\r\n\r\n";
}

class LessonRecordsTest : public LessonTest {
protected:
    std::vector<std::string> questions() const { return questionsOf(lesson); }
};

// ReadRecordAt takes the slot to fill first and the record's position in the file second. Reading
// into slot 1 sets the language pair, and reads into other slots return whether their codes match
// it.
TEST_F(LessonRecordsTest, ReadRecordAtComparesWithTheCodesReadIntoSlotOne) {
    dir.write("en.vwd", recordWithCodes("E1", 1, 2) + recordWithCodes("E2", 1, 2) +
                            recordWithCodes("E3", 1, 2));
    dir.write("fr.vwd", recordWithCodes("F1", 1, 3) + recordWithCodes("F2", 1, 3));
    // With a null configuration the slots start with codes 8 and 9. The first read into slot 1
    // still succeeds with 1 and 2, so slot 1 is not compared with what it held before.
    InitRecords(lesson, nullptr, true, false);

    EXPECT_TRUE(ReadRecordAt(ui, lesson, 1, 2, dir.file("en.vwd")));
    EXPECT_EQ(lesson.record(1).question, "E2");
    EXPECT_TRUE(lesson.record(1).selected); // working flags stay as initialised
    EXPECT_TRUE(ReadRecordAt(ui, lesson, 2, 3, dir.file("en.vwd")));
    EXPECT_EQ(lesson.record(2).question, "E3");
    EXPECT_EQ(lesson.record(2).side2[0], "x");
    // Codes 1 and 3 differ from the pair 1 and 2 in slot 1, so the result is false. The record is
    // stored all the same, and no message appears: a caller has to look at the return value to
    // notice the mismatch.
    EXPECT_FALSE(ReadRecordAt(ui, lesson, 3, 2, dir.file("fr.vwd")));
    EXPECT_EQ(lesson.record(3).question, "F2");
    EXPECT_TRUE(ui.messages().empty());

    // Slot 1 read anew sets a new pair.
    EXPECT_TRUE(ReadRecordAt(ui, lesson, 1, 1, dir.file("fr.vwd")));
    EXPECT_TRUE(ReadRecordAt(ui, lesson, 4, 2, dir.file("fr.vwd")));
    // The English file matched earlier but fails now, because slot 1 holds 1 and 3 since the last
    // read into it.
    EXPECT_FALSE(ReadRecordAt(ui, lesson, 5, 1, dir.file("en.vwd")));

    // A missing file also gives false, but with an error message. That message is the only one of
    // the whole test, which tells this failure from a mere mismatch of codes.
    EXPECT_FALSE(ReadRecordAt(ui, lesson, 6, 1, dir.file("fehlt.vwd")));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Datei laden");
    EXPECT_EQ(ui.messages()[0].icon, Icon::Error);
    EXPECT_TRUE(ui.messages()[0].beep);
}

// A lesson keeps at least one record. The refusal comes as an error instead of the usual
// confirmation, so no answer is scripted here.
TEST_F(LessonRecordsTest, DeletingTheOnlyRecordIsRefused) {
    make(1);
    int shown = 1;
    EXPECT_FALSE(DeleteRecord(ui, lesson, 1, shown, true));
    EXPECT_EQ(lesson.recordCount, 1);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Datensatz löschen");
    EXPECT_EQ(ui.messages()[0].icon, Icon::Error);
    EXPECT_TRUE(ui.messages()[0].beep);
    EXPECT_EQ(ui.messages()[0].text,
              "Sie können nicht alle Datensätze einer Lektion löschen. Wenn Sie die Lektion ganz "
              "entfernen möchten, dann können Sie dies mit den Datei-Bearbeitungs-Funktionen im "
              "Dateimenü tun.");
}

// Each case starts with R1 to R4 and deletes one slot. The records behind it move down by one, and
// the shown position changes just when it would lie past the new end: with 4 shown and three
// records left it becomes 3. Deleting slot 2 while it is shown leaves the position at 2, where R3
// now stands.
TEST_F(LessonRecordsTest, DeleteMovesTheFollowingRecordsDown) {
    struct Case {
        const char* name;
        int deleted;
        int current, currentAfter;
        bool withHints;
        Reply reply;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {"shown record in the middle", 2, 2, 2, true, Reply::Yes, {"R1", "R3", "R4"}},
        {"last record deleted while shown", 4, 4, 3, false, Reply::Yes, {"R1", "R2", "R3"}},
        {"the current one was the last", 1, 4, 3, true, Reply::Yes, {"R2", "R3", "R4"}},
        {"last record behind the shown one", 4, 1, 1, true, Reply::Yes, {"R1", "R2", "R3"}},
        {"declined", 3, 4, 4, false, Reply::No, {"R1", "R2", "R3", "R4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUi u;
        make(4);
        // These values differ from what InitRecords sets, such as codes 8 and 9. Without them the
        // checks of the freed slot could not tell a cleared field from one that was never touched,
        // nor kept codes from default ones.
        for (int i = 1; i <= 4; ++i) {
            lesson.record(i).language1 = 7;
            lesson.record(i).language2 = 3;
            lesson.record(i).hint = "h";
            lesson.record(i).isVerb = true;
        }
        // DeleteRecord changes this variable, so it gets a copy and the table row stays constant.
        int shown = c.current;
        u.answer("Datensatz löschen", c.reply);

        EXPECT_EQ(DeleteRecord(u, lesson, c.deleted, shown, c.withHints), c.reply == Reply::Yes);

        ASSERT_EQ(u.messages().size(), 1u);
        EXPECT_EQ(u.messages()[0].icon, Icon::Question);
        EXPECT_EQ(u.messages()[0].text, "Möchten Sie diesen Eintrag wirklich löschen ?");
        // The last argument decides whether the confirmation beeps; it has no influence on which
        // records remain.
        EXPECT_EQ(u.messages()[0].beep, c.withHints);
        EXPECT_EQ(questions(), c.after);
        EXPECT_EQ(shown, c.currentAfter);
        if (c.reply == Reply::Yes) {
            // The freed slot is empty with initial flags and the lesson's codes.
            const LessonRecord& freed = lesson.record(4);
            EXPECT_EQ(freed.question, "");
            EXPECT_EQ(freed.hint, "");
            EXPECT_FALSE(freed.isVerb);
            EXPECT_TRUE(freed.hintWithSolution);
            EXPECT_EQ(freed.language1, 7);
            EXPECT_EQ(freed.language2, 3);
        }
    }
}

// A configuration wins over the multiple choice flag: with 3 and 6 configured, both settings of
// the flag give 3 and 6. Only without one does the flag choose, 10 and 10 for multiple choice, 8
// and 9 otherwise.
TEST_F(LessonRecordsTest, InitRecordsTakesTheLanguagesOfItsArguments) {
    Configuration config;
    config.defaultLanguage1 = 3;
    config.defaultLanguage2 = 6;
    struct Case {
        const char* name;
        const Configuration* config;
        bool multipleChoice;
        int language1, language2;
    };
    for (Case c : {Case{"configured languages", &config, false, 3, 6},
                   Case{"configuration over multiple choice", &config, true, 3, 6},
                   Case{"multiple choice without configuration", nullptr, true, 10, 10},
                   Case{"short text without configuration", nullptr, false, 8, 9}}) {
        SCOPED_TRACE(c.name);
        // Slot 300 is spoilt anew in each pass, since the previous InitRecords has already cleaned
        // it. It lies far behind the record count of 1, so the checks below show that slots
        // outside the count are reset as well.
        lesson.record(300).question = "alt";
        lesson.record(300).hintWithSolution = false;
        InitRecords(lesson, c.config, true, c.multipleChoice);
        EXPECT_EQ(lesson.recordCount, 1);
        for (int slot : {1, 300}) {
            const LessonRecord& r = lesson.record(slot);
            EXPECT_EQ(r.language1, c.language1);
            EXPECT_EQ(r.language2, c.language2);
            EXPECT_TRUE(r.selected);
            EXPECT_TRUE(r.hintWithSolution);
            EXPECT_TRUE(r.hintForSide1);
            EXPECT_EQ(r.question, "");
        }
    }
}

// While asking, a hint is due if it is not meant for the solution and forSide1 differs from
// swapped. In the solution phase of a vocabulary lesson it must be meant for the solution and
// forSide1 must equal swapped: side 1 is the solution when the sides are swapped. In other lessons
// the side is ignored in the solution phase, and withSolution alone decides.
TEST(HintDueNow, FollowsPhaseSideAndKind) {
    struct Case {
        const char* name;
        bool withSolution, forSide1, swapped, solutionPhase, vocabulary, due;
    };
    const std::vector<Case> cases = {
        // Question phase: only hints shown with the question, for the side asked.
        {"hint for side 1, side 1 asked", false, true, false, false, true, true},
        {"hint for side 1, side 2 asked", false, true, true, false, true, false},
        {"hint for side 2, side 2 asked", false, false, true, false, true, true},
        {"hint for side 2, side 1 asked", false, false, false, false, false, false},
        {"solution hint while asking", true, true, false, false, true, false},
        // Solution phase of a vocabulary lesson: for the side of the solution.
        {"solution hint for side 1, swapped", true, true, true, true, true, true},
        {"solution hint for side 2, unswapped", true, false, false, true, true, true},
        {"solution hint for the side asked", true, true, false, true, true, false},
        {"question hint after the question", false, true, true, true, true, false},
        // Solution phase of other lessons: always, when it belongs there.
        {"other lesson, side 1", true, true, false, true, false, true},
        {"other lesson, side 2 swapped", true, false, true, true, false, true},
        {"other lesson, question hint", false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        // No hint text is set, so the flags alone produce the results; a caller that needs a text
        // has to check for one itself.
        LessonRecord r;
        r.hintWithSolution = c.withSolution;
        r.hintForSide1 = c.forSide1;
        EXPECT_EQ(HintDueNow(r, c.swapped, c.solutionPhase, c.vocabulary), c.due) << c.name;
    }
}

// In mixed mode the title leaves out the file name, although one is set. Otherwise the path stands
// in brackets after two spaces.
TEST(LessonTitle, NamesTheFileOrTheMixedMode) {
    auto lesson = std::make_unique<Lesson>();
    lesson->currentFileName = "/daten/englisch.vwd";
    EXPECT_EQ(lessonTitle(*lesson, "Lektion bearbeiten", false),
              "Lektion bearbeiten -  [ /daten/englisch.vwd ]");
    EXPECT_EQ(lessonTitle(*lesson, "Abfrage", true), "Abfrage im Querbeetmodus");
    // The path has 301 characters. With 7 for the word, 6 for the opening separator and 2 for the
    // closing one the title would reach 316, so it is cut to 255.
    lesson->currentFileName = "/" + std::string(300, 'd');
    EXPECT_EQ(lessonTitle(*lesson, "Abfrage", false).size(), 255u);
}

// The side matters for code 7, which picks one of the two configured names. Code 0 and codes
// outside the known range, negative ones included, give an empty name and not an error.
TEST(LanguageName, NamesEveryCode) {
    Configuration config;
    config.ownLanguageName1 = "Plattdeutsch";
    config.ownLanguageName2 = "Schwäbisch";
    struct Case {
        const char* what;
        int code;
        bool side1;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"no language", 0, true, ""},
        {"German", 1, true, "Deutsch"},
        {"English", 2, false, "Englisch"},
        {"French", 3, true, "Französisch"},
        {"Spanish", 4, true, "Spanisch"},
        {"Italian", 5, false, "Italienisch"},
        {"Latin", 6, true, "Latein"},
        {"own language of side 1", 7, true, "Plattdeutsch"},
        {"own language of side 2", 7, false, "Schwäbisch"},
        {"source sentence", 8, true, "Ausgangssatz"},
        {"solution", 9, false, "Lösung"},
        {"proposed solutions", 10, true, "Lösungsvorschläge"},
        {"first unknown code", 11, true, ""},
        {"largest code", 255, false, ""},
        {"negative code", -1, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageName(c.code, c.side1, config), c.name) << c.what;
}

// The first code separates vocabulary from texts: 7 with 10 is still vocabulary, although 10
// stands for proposals. Once the first code is 8 or higher, a second code of 10 makes the lesson
// multiple choice, and 9 or 2 makes it short text.
TEST(LessonKind, FollowsTheFirstRecordsCodes) {
    struct Case {
        const char* name;
        int language1, language2;
        LessonKind kind;
    };
    for (Case c : {Case{"two languages", 1, 2, LessonKind::Vocabulary},
                   Case{"own language, then proposals", 7, 10, LessonKind::Vocabulary},
                   Case{"no codes", 0, 0, LessonKind::Vocabulary},
                   Case{"sentence and solution", 8, 9, LessonKind::ShortText},
                   Case{"sentence and proposals", 8, 10, LessonKind::MultipleChoice},
                   Case{"proposals on both sides", 10, 10, LessonKind::MultipleChoice},
                   Case{"solution, then a language", 9, 2, LessonKind::ShortText}}) {
        EXPECT_EQ(kindOf(c.language1, c.language2), c.kind) << c.name;
    }
    // The overload for a whole lesson must agree with the table row for 8 and 10.
    auto lesson = std::make_unique<Lesson>();
    lesson->record(1).language1 = 8;
    lesson->record(1).language2 = 10;
    lesson->record(2).language1 = 1; // only the first record counts
    EXPECT_EQ(kindOf(*lesson), LessonKind::MultipleChoice);
}

} // namespace
} // namespace vox::test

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

std::string recordWithCodes(std::string_view question, int language1, int language2) {
    return std::string(question) +
           "\r\n\r\n\r\n\r\n\r\n\r\nx\r\n\r\n\r\n\r\n\r\n\0\r\n0\r\n1\r\n1\r\n"s +
           std::to_string(language1) + "\r\n" + std::to_string(language2) + "\r\n\r\n";
}

class LessonRecordsTest : public LessonTest {
protected:
    std::vector<std::string> questions() const { return questionsOf(lesson); }
};

TEST_F(LessonRecordsTest, ReadRecordAtComparesWithTheCodesReadIntoSlotOne) {
    dir.write("en.vwd", recordWithCodes("E1", 1, 2) + recordWithCodes("E2", 1, 2) +
                            recordWithCodes("E3", 1, 2));
    dir.write("fr.vwd", recordWithCodes("F1", 1, 3) + recordWithCodes("F2", 1, 3));
    InitRecords(lesson, nullptr, true, false);

    EXPECT_TRUE(ReadRecordAt(ui, lesson, 1, 2, dir.file("en.vwd")));
    EXPECT_EQ(lesson.record(1).question, "E2");
    EXPECT_TRUE(lesson.record(1).selected); // working flags stay as initialised
    EXPECT_TRUE(ReadRecordAt(ui, lesson, 2, 3, dir.file("en.vwd")));
    EXPECT_EQ(lesson.record(2).question, "E3");
    EXPECT_EQ(lesson.record(2).side2[0], "x");
    EXPECT_FALSE(ReadRecordAt(ui, lesson, 3, 2, dir.file("fr.vwd")));
    EXPECT_EQ(lesson.record(3).question, "F2");
    EXPECT_TRUE(ui.messages().empty());

    // Slot 1 read anew sets a new pair.
    EXPECT_TRUE(ReadRecordAt(ui, lesson, 1, 1, dir.file("fr.vwd")));
    EXPECT_TRUE(ReadRecordAt(ui, lesson, 4, 2, dir.file("fr.vwd")));
    EXPECT_FALSE(ReadRecordAt(ui, lesson, 5, 1, dir.file("en.vwd")));

    EXPECT_FALSE(ReadRecordAt(ui, lesson, 6, 1, dir.file("fehlt.vwd")));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Datei laden");
    EXPECT_EQ(ui.messages()[0].icon, Icon::Error);
    EXPECT_TRUE(ui.messages()[0].beep);
}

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

TEST_F(LessonRecordsTest, DeleteMovesTheFollowingRecordsDown) {
    struct Case {
        int deleted;
        int current, currentAfter;
        bool withHints;
        Reply reply;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {2, 2, 2, true, Reply::Yes, {"R1", "R3", "R4"}},
        {4, 4, 3, false, Reply::Yes, {"R1", "R2", "R3"}},
        {1, 4, 3, true, Reply::Yes, {"R2", "R3", "R4"}}, // the current one was the last
        {4, 1, 1, true, Reply::Yes, {"R1", "R2", "R3"}},
        {3, 4, 4, false, Reply::No, {"R1", "R2", "R3", "R4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        ScriptedUi u;
        make(4);
        for (int i = 1; i <= 4; ++i) {
            lesson.record(i).language1 = 7;
            lesson.record(i).language2 = 3;
            lesson.record(i).hint = "h";
            lesson.record(i).isVerb = true;
        }
        int shown = c.current;
        u.answer("Datensatz löschen", c.reply);

        EXPECT_EQ(DeleteRecord(u, lesson, c.deleted, shown, c.withHints), c.reply == Reply::Yes);

        ASSERT_EQ(u.messages().size(), 1u);
        EXPECT_EQ(u.messages()[0].icon, Icon::Question);
        EXPECT_EQ(u.messages()[0].text, "Möchten Sie diesen Eintrag wirklich löschen ?");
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

TEST_F(LessonRecordsTest, InitRecordsTakesTheLanguagesOfItsArguments) {
    Configuration config;
    config.defaultLanguage1 = 3;
    config.defaultLanguage2 = 6;
    struct Case {
        const Configuration* config;
        bool multipleChoice;
        int language1, language2;
    };
    for (Case c : {Case{&config, false, 3, 6}, Case{&config, true, 3, 6},
                   Case{nullptr, true, 10, 10}, Case{nullptr, false, 8, 9}}) {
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

TEST(HintDueNow, FollowsPhaseSideAndKind) {
    struct Case {
        bool withSolution, forSide1, swapped, solutionPhase, vocabulary, due;
    };
    const std::vector<Case> cases = {
        // Question phase: only hints shown with the question, for the side asked.
        {false, true, false, false, true, true},
        {false, true, true, false, true, false},
        {false, false, true, false, true, true},
        {false, false, false, false, false, false},
        {true, true, false, false, true, false},
        // Solution phase of a vocabulary lesson: for the side of the solution.
        {true, true, true, true, true, true},
        {true, false, false, true, true, true},
        {true, true, false, true, true, false},
        {false, true, true, true, true, false},
        // Solution phase of other lessons: always, when it belongs there.
        {true, true, false, true, false, true},
        {true, false, true, true, false, true},
        {false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        LessonRecord r;
        r.hintWithSolution = c.withSolution;
        r.hintForSide1 = c.forSide1;
        EXPECT_EQ(HintDueNow(r, c.swapped, c.solutionPhase, c.vocabulary), c.due)
            << c.withSolution << c.forSide1 << c.swapped << c.solutionPhase << c.vocabulary;
    }
}

TEST(LessonTitle, NamesTheFileOrTheMixedMode) {
    auto lesson = std::make_unique<Lesson>();
    lesson->currentFileName = "/daten/englisch.vwd";
    EXPECT_EQ(lessonTitle(*lesson, "Lektion bearbeiten", false),
              "Lektion bearbeiten -  [ /daten/englisch.vwd ]");
    EXPECT_EQ(lessonTitle(*lesson, "Abfrage", true), "Abfrage im Querbeetmodus");
    lesson->currentFileName = "/" + std::string(300, 'd');
    EXPECT_EQ(lessonTitle(*lesson, "Abfrage", false).size(), 255u);
}

TEST(LanguageName, NamesEveryCode) {
    Configuration config;
    config.ownLanguageName1 = "Plattdeutsch";
    config.ownLanguageName2 = "Schwäbisch";
    struct Case {
        int code;
        bool side1;
        const char* name;
    };
    const std::vector<Case> cases = {
        {0, true, ""},
        {1, true, "Deutsch"},
        {2, false, "Englisch"},
        {3, true, "Französisch"},
        {4, true, "Spanisch"},
        {5, false, "Italienisch"},
        {6, true, "Latein"},
        {7, true, "Plattdeutsch"},
        {7, false, "Schwäbisch"},
        {8, true, "Ausgangssatz"},
        {9, false, "Lösung"},
        {10, true, "Lösungsvorschläge"},
        {11, true, ""},
        {255, false, ""},
        {-1, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageName(c.code, c.side1, config), c.name) << c.code << c.side1;
}

TEST(LessonKind, FollowsTheFirstRecordsCodes) {
    struct Case {
        int language1, language2;
        LessonKind kind;
    };
    for (Case c : {Case{1, 2, LessonKind::Vocabulary}, Case{7, 10, LessonKind::Vocabulary},
                   Case{0, 0, LessonKind::Vocabulary}, Case{8, 9, LessonKind::ShortText},
                   Case{8, 10, LessonKind::MultipleChoice},
                   Case{10, 10, LessonKind::MultipleChoice}, Case{9, 2, LessonKind::ShortText}}) {
        EXPECT_EQ(kindOf(c.language1, c.language2), c.kind) << c.language1 << "/" << c.language2;
    }
    auto lesson = std::make_unique<Lesson>();
    lesson->record(1).language1 = 8;
    lesson->record(1).language2 = 10;
    lesson->record(2).language1 = 1; // only the first record counts
    EXPECT_EQ(kindOf(*lesson), LessonKind::MultipleChoice);
}

} // namespace
} // namespace vox::test

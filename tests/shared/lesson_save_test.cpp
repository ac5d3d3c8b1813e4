// Saving lessons: the confirmation, partial saves appended to another lesson, the
// retry question, DOS lessons saved in the Windows format; counting records.
#include "core/lesson_file.h"
#include "lesson_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vox::test {
namespace {

using namespace std::string_literals;
using ui::Icon;
using ui::Reply;

// The tests fill the fixture's lesson with make, save it under a name in a scratch directory and
// then look at the file, either byte for byte or by loading it again.
class LessonSaveTest : public LessonTest {
protected:
    // Reads a saved file back through a lesson and a platform of its own. The fixture's load would
    // overwrite the records just saved, and its messages would mix with those the test counts. A
    // file that loads with any message fails the check.
    std::vector<std::string> questionsIn(std::string_view name) {
        ScriptedUi u;
        Lesson l;
        InitRecords(l, nullptr, false, false);
        l.currentFileName = dir.file(name);
        LoadLesson(u, l);
        EXPECT_TRUE(u.messages().empty()) << name;
        return questionsOf(l);
    }
};

// The check for a single record comes before the confirmation: that case sees one message, the
// error, and no question. With two records the one message is the question, and the answer decides
// whether the file appears.
TEST_F(LessonSaveTest, FullSaveAsksFirstAndRefusesASingleRecord) {
    struct Case {
        const char* name;
        int records;
        std::optional<Reply> reply; // none: refused without a question
        bool written;
    };
    for (Case c : {Case{"single record refused", 1, std::nullopt, false},
                   Case{"saved after Yes", 2, Reply::Yes, true},
                   Case{"kept after No", 2, Reply::No, false}}) {
        SCOPED_TRACE(c.name);
        // A directory for each case, so that a file written by an earlier case cannot pass for one
        // written by this one.
        TempDir d;
        ScriptedUi u;
        make(c.records);
        lesson.currentFileName = d.file("l.vwd");
        if (c.reply) u.answer("Speichern", *c.reply);
        SaveLesson(u, lesson, {.ask = true});

        EXPECT_EQ(d.exists("l.vwd"), c.written);
        ASSERT_EQ(u.messages().size(), 1u);
        const MessageRecord& m = u.messages()[0];
        EXPECT_EQ(m.caption, "Speichern");
        EXPECT_TRUE(m.beep);
        if (c.reply) {
            EXPECT_EQ(m.icon, Icon::Question);
            EXPECT_EQ(m.text, "Möchten Sie die Datei jetzt speichern ?");
        } else {
            EXPECT_EQ(m.icon, Icon::Error);
            EXPECT_EQ(m.text, "Der Vokari kann nur Lektionen mit mehr als einem Datensatz "
                              "speichern. Das ist bei dieser Lektion leider nicht der Fall.");
        }
    }
}

// Five old records and two new ones tell replacing from appending, which would read back seven.
// The directory listing then shows that nothing but the lesson itself remains after the save.
TEST_F(LessonSaveTest, FullSaveReplacesTheFileAndLeavesNoTemporary) {
    dir.write("l.vwd", simpleRecords(5));
    make(2);
    lesson.currentFileName = dir.file("l.vwd");
    SaveLesson(ui, lesson, {});
    EXPECT_EQ(questionsIn("l.vwd"), (std::vector<std::string>{"R1", "R2"}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"l.vwd"});
}

TEST_F(LessonSaveTest, PartialSaveAppendsAfterTheLastRecordOfTheTarget) {
    // However the target ends, the new records start a record of their own.
    const std::string old = simpleRecord("A1") + simpleRecord("A2", "s.wav");
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"clean", old},
        {"no line end after the last line", old.substr(0, old.size() - 2)},
        {"old end-of-file byte", old + "\x1A"},
        {"empty lines", old + "\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi u;
        dir.write("ziel.vwd", c.bytes);
        make(4, {2, 4});
        lesson.currentFileName = dir.file("ziel.vwd");
        SaveLesson(u, lesson,
                   {.partial = true, .append = true, .ask = true}); // a partial save asks nothing
        EXPECT_TRUE(u.messages().empty());
        EXPECT_EQ(questionsIn("ziel.vwd"), (std::vector<std::string>{"A1", "A2", "R2", "R4"}));
        // The exact bytes are compared for the clean target alone: its old content must stay as it
        // was, followed directly by the selected records in slot order. The other endings are
        // judged by what loads from them.
        if (c.bytes == old) {
            EXPECT_EQ(dir.read("ziel.vwd"),
                      old + formatRecord(lesson.record(2)) + formatRecord(lesson.record(4)));
        }
    }
}

// Records appended to a record cut off inside would become part of it: the save is
// refused with the load message and the file stays as it is.
TEST_F(LessonSaveTest, AppendingToACutOffRecordIsRefused) {
    const std::string whole = simpleRecord("A1");
    const std::string last = simpleRecord("A2", "s.wav");
    // The NUL byte closes the hint, so its position is the reference point for the cuts below.
    // Searching for a char matters here, because the C string "\0" is empty and would be found at
    // position 0.
    const std::size_t hintAt = last.find('\0');
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case stops before the last number line is complete. The cut at hintAt + 6 keeps the
    // NUL, its line end and the first number line of three bytes, so four number lines are
    // missing.
    const std::vector<Case> cases = {
        {"hint cut off", whole + last.substr(0, hintAt) + "halber Hinweis"},
        {"file ends at the hint's end", whole + last.substr(0, hintAt + 1)},
        {"inside the number lines", whole + last.substr(0, hintAt + 6)},
        {"inside a text line", whole + "A2\r\n\r\nhal"},
        {"only a question", whole + "A2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi u;
        dir.write("ziel.vwd", c.bytes);
        make(4, {2, 4});
        lesson.currentFileName = dir.file("ziel.vwd");
        SaveLesson(u, lesson, {.partial = true, .append = true, .ask = true});
        ASSERT_EQ(u.messages().size(), 1u);
        EXPECT_EQ(u.messages()[0].caption, "Datei laden");
        EXPECT_EQ(u.messages()[0].icon, Icon::Error);
        // The target is compared byte for byte, because a refused save must not repair or shorten
        // the damaged record either.
        EXPECT_EQ(dir.read("ziel.vwd"), c.bytes);
    }
    // A last record whose empty sound line is missing altogether still ends cleanly.
    const std::string noSound = simpleRecord("A2");
    // Dropping the last two bytes removes the empty sound line. The file then ends with the line
    // end of the second language code, which is enough to append after it.
    dir.write("ziel.vwd", whole + noSound.substr(0, noSound.size() - 2));
    make(4, {2, 4});
    lesson.currentFileName = dir.file("ziel.vwd");
    SaveLesson(ui, lesson, {.partial = true, .append = true, .ask = true});
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(questionsIn("ziel.vwd"), (std::vector<std::string>{"A1", "A2", "R2", "R4"}));
}

// A missing target counts as an empty one and brings up no message. The new file starts directly
// with the first selected record, with no header before it.
TEST_F(LessonSaveTest, PartialSaveIntoANewFileCreatesIt) {
    make(3, {1, 3});
    lesson.currentFileName = dir.file("neu.vwd");
    SaveLesson(ui, lesson, {.partial = true, .append = true, .ask = true});
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(dir.read("neu.vwd"), formatRecord(lesson.record(1)) + formatRecord(lesson.record(3)));
}

// A lesson holds at most 300 records, so 290 in the target and 11 selected are one too many. The
// save then writes nothing, not even the ten that would fit, and asks for another file until one
// has room or the dialog is cancelled.
TEST_F(LessonSaveTest, SelectedRecordsThatDoNotFitAskForAnotherFile) {
    dir.write("voll.vwd", simpleRecords(290));
    make(11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    lesson.currentFileName = dir.file("voll.vwd");
    ui.cancelFile();
    SaveLesson(ui, lesson, {.partial = true, .append = true, .ask = true});

    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Zu viele Datzensätze");
    EXPECT_EQ(ui.messages()[0].text,
              "In die gewählte Lektion passen leider nicht alle zu speichernden Datensätze "
              "hinein. Bitte wählen Sie eine andere Lektion zum Speichern.");
    EXPECT_EQ(ui.messages()[0].icon, Icon::Error);
    EXPECT_TRUE(ui.messages()[0].beep);
    ASSERT_EQ(ui.fileRequests().size(), 1u);
    const ui::FileRequest& request = ui.fileRequests()[0];
    EXPECT_FALSE(request.open);
    // The chosen file is appended to and not replaced, so the dialog does not warn about existing
    // files. The conversion of DOS lessons, which does replace, sets this flag.
    EXPECT_FALSE(request.overwritePrompt);
    EXPECT_EQ(request.defaultExtension, "vwd");
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].patterns, "*.vwd");
    EXPECT_EQ(dir.read("voll.vwd"), simpleRecords(290));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"voll.vwd"});

    // Another full target first, then one that takes them.
    ScriptedUi u;
    // With 295 records this target is too full as well, as 295 + 11 is 306. The new choice has to
    // be checked like the first one, which gives the second message below.
    dir.write("auch.vwd", simpleRecords(295));
    lesson.currentFileName = dir.file("voll.vwd"); // the cancelled dialog emptied it
    u.chooseFile(dir.file("auch.vwd")).chooseFile(dir.file("frei.vwd"));
    SaveLesson(u, lesson, {.partial = true, .append = true, .ask = true});
    EXPECT_EQ(u.messages().size(), 2u);
    // The lesson keeps the name of the file that finally took the records.
    EXPECT_EQ(lesson.currentFileName, dir.file("frei.vwd"));
    EXPECT_EQ(questionsIn("frei.vwd").size(), 11u);
    EXPECT_EQ(dir.read("auch.vwd"), simpleRecords(295));

    // Ten records just fit.
    ScriptedUi fits;
    // 290 + 10 is exactly 300, so the limit itself is still allowed.
    make(10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    lesson.currentFileName = dir.file("voll.vwd");
    SaveLesson(fits, lesson, {.partial = true, .append = true, .ask = true});
    EXPECT_TRUE(fits.messages().empty());
    EXPECT_EQ(CountRecords(dir.file("voll.vwd")), 300);
}

// The first target is a directory with a file in it, the second lies in a directory that does not
// exist, so writing fails for both however often it is tried.
TEST_F(LessonSaveTest, FailedWriteAsksForAnotherTry) {
    dir.write("ordner.vwd/datei", "");
    for (const std::string& target : {dir.file("ordner.vwd"), dir.file("fehlt/l.vwd")}) {
        SCOPED_TRACE(target);
        ScriptedUi u;
        make(2);
        lesson.currentFileName = target;
        // Yes starts a second attempt, which fails and asks again; No ends the loop. That makes
        // two questions for each target.
        u.answer("Problem", Reply::Yes).answer("Problem", Reply::No);
        SaveLesson(u, lesson, {});
        ASSERT_EQ(u.messages().size(), 2u);
        for (const MessageRecord& m : u.messages()) {
            EXPECT_EQ(m.caption, "Problem");
            EXPECT_EQ(m.icon, Icon::Question);
            EXPECT_TRUE(m.beep);
            EXPECT_EQ(m.text, "Sorry, aber es ist ein Fehler beim Schreiben der Datei "
                              "aufgetreten. Bitte prüfen Sie, ob der Datenträger in Ordnung "
                              "ist. Soll ein weiterer Schreibversuch gestartet werden ?");
        }
    }
    // The failed attempts leave no temporary file behind, and the missing directory was not
    // created.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"ordner.vwd"});
}

// After the confirmation comes a notice about the new format and then the file dialog. The saved
// records come from make; the DOS file is there to show that its bytes survive. If its own name is
// chosen again, the extension is exchanged, so alt.vda leads to alt.VWD.
TEST_F(LessonSaveTest, DosLessonWithQuestionGetsANewNameAndStaysUntouched) {
    const std::string dos = " \\\\\\ Vokari 3 \\\\\\ \r\n0\r\n1\r\nHaus@\r\nhouse@\r\n";
    struct Case {
        const char* name;
        const char* source;
        std::optional<std::string> chosen; // none: cancelled
        std::optional<std::string> written;
    };
    const std::vector<Case> cases = {
        {"vocabulary under a new name", "alt.VDA", "neu.vwd", "neu.vwd"},
        {"text under a new name", "alt.vgr", "text.vwd", "text.vwd"},
        {"chosen again: never overwritten", "alt.vda", "alt.vda", "alt.VWD"},
        {"cancelled", "alt.VDA", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        ScriptedUi u;
        d.write(c.source, dos);
        make(2);
        lesson.currentFileName = d.file(c.source);
        u.answer("Speichern", Reply::Yes);
        if (c.chosen)
            u.chooseFile(d.file(*c.chosen));
        else
            u.cancelFile();
        SaveLesson(u, lesson, {.ask = true});

        ASSERT_EQ(u.messages().size(), 2u);
        const MessageRecord& info = u.messages()[1];
        EXPECT_EQ(info.caption, "Konvertierung");
        EXPECT_EQ(info.icon, Icon::Information);
        EXPECT_FALSE(info.beep);
        EXPECT_EQ(info.text,
                  "Die Lektion wird jetzt im neuen Format für Windows gespeichert. Dazu müssen "
                  "Sie ihr einen neuen Namen (ohne Extension) geben. Beim nächsten Aufruf dieser "
                  "Lektion können Sie diese direkt als Windowslektion aufrufen. Die alte "
                  "DOS-Version bleibt bestehen.");
        ASSERT_EQ(u.fileRequests().size(), 1u);
        EXPECT_FALSE(u.fileRequests()[0].open);
        EXPECT_TRUE(u.fileRequests()[0].overwritePrompt);
        EXPECT_EQ(u.fileRequests()[0].defaultExtension, "vwd");
        EXPECT_EQ(d.read(c.source), dos);
        std::vector<std::string> expected{c.source};
        if (c.written) {
            expected.push_back(*c.written);
            EXPECT_EQ(CountRecords(d.file(*c.written)), 2);
        }
        // The expected names need sorting to match the listing, as the order depends on the case:
        // alt.VWD comes before alt.vda, but neu.vwd after alt.VDA.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(d.entries(), expected);
    }
}

// The DOS name chosen again leads to a Windows lesson the save dialog did not ask about.
TEST_F(LessonSaveTest, DosNameChosenAgainAsksBeforeReplacingTheWindowsLesson) {
    const std::string dos = " \\\\\\ Vokari 3 \\\\\\ \r\n0\r\n1\r\nHaus@\r\nhouse@\r\n";
    struct Case {
        const char* name;
        Reply reply;
        bool chooseOther; // after No: another name, else cancel
    };
    for (Case c :
         {Case{"replaced", Reply::Yes, false}, Case{"another name after No", Reply::No, true},
          Case{"cancelled after No", Reply::No, false}}) {
        SCOPED_TRACE(c.name);
        TempDir d;
        ScriptedUi u;
        d.write("x.vda", dos);
        d.write("x.vwd", simpleRecords(7));
        make(2);
        lesson.currentFileName = d.file("x.vda");
        // The confirmation and the later question about replacing share one caption, so the two
        // answers are used in the order in which they are scripted. The first must be Yes, or the
        // save would end before the dialog.
        u.answer("Speichern", Reply::Yes);
        u.chooseFile(d.file("x.vda"));
        u.answer("Speichern", c.reply);
        if (c.chooseOther)
            u.chooseFile(d.file("y.vwd"));
        else if (c.reply == Reply::No)
            u.cancelFile();
        SaveLesson(u, lesson, {.ask = true});

        // Confirmation, notice and the question about replacing. The count is the same when
        // another name is chosen after No, so the notice is not shown a second time.
        ASSERT_EQ(u.messages().size(), 3u);
        EXPECT_EQ(u.messages()[2].text, "Die Datei " + d.file("x.vwd") +
                                            " existiert bereits. Möchten Sie sie ersetzen ?");
        EXPECT_EQ(CountRecords(d.file("x.vwd")), c.reply == Reply::Yes ? 2 : 7);
        // CountRecords gives 0 for a missing file, so the 0 here means that y.vwd was not written.
        EXPECT_EQ(CountRecords(d.file("y.vwd")), c.chooseOther ? 2 : 0);
        EXPECT_EQ(d.read("x.vda"), dos);
    }
}

// Without the confirmation there is no notice, no dialog and no question before an existing
// Windows lesson is replaced. If none exists, the new extension is written in capitals; if one
// does, its own spelling is kept.
TEST_F(LessonSaveTest, DosLessonWithoutQuestionTakesTheWindowsExtension) {
    const std::string dos = " \\\\\\ Vokari 3 \\\\\\ \r\n0\r\n1\r\nHaus@\r\nhouse@\r\n";
    struct Case {
        const char* name;
        const char* source;
        const char* existing; // a Windows lesson of the same name already there
        const char* written;
    };
    for (Case c : {Case{"vocabulary lesson", "l.VDA", nullptr, "l.VWD"},
                   Case{"text lesson", "l.vgr", nullptr, "l.VWD"},
                   Case{"Windows lesson replaced", "l.VDA", "l.vwd", "l.vwd"}}) {
        SCOPED_TRACE(c.name);
        TempDir d;
        ScriptedUi u;
        d.write(c.source, dos);
        if (c.existing) d.write(c.existing, simpleRecords(7));
        make(2);
        lesson.currentFileName = d.file(c.source);
        SaveLesson(u, lesson, {});
        EXPECT_TRUE(u.messages().empty());
        // The lesson goes on under the Windows name, so a later save no longer starts from the DOS
        // file.
        EXPECT_EQ(lesson.currentFileName, d.file(c.written));
        EXPECT_EQ(CountRecords(d.file(c.written)), 2);
        EXPECT_EQ(d.read(c.source), dos);
        // The DOS file and one Windows lesson. A third entry would mean that l.VWD was written
        // beside an existing l.vwd instead of replacing it.
        EXPECT_EQ(d.entries().size(), 2u);
    }
}

// Counting never complains: missing and empty files both give 0. A record cut off at the end
// counts in full, while an empty line or an end-of-file byte behind the last record adds nothing.
TEST_F(LessonSaveTest, CountRecordsAndRecordsFit) {
    dir.write("leer.vwd", "");
    dir.write("drei.vwd", simpleRecords(3));
    dir.write("rest.vwd", simpleRecords(3) + "\r\n\x1A");
    // Nine bytes are the question A3, three line ends and half of a fourth, so the third record
    // breaks off among its text lines and is still counted.
    dir.write("halb.vwd", simpleRecords(2) + simpleRecord("A3").substr(0, 9));
    dir.write("viele.vwd", simpleRecords(299));
    struct Count {
        const char* what;
        const char* name;
        int records;
    };
    for (Count c : {Count{"missing file", "fehlt.vwd", 0}, Count{"empty file", "leer.vwd", 0},
                    Count{"whole records", "drei.vwd", 3},
                    Count{"empty line and end-of-file byte behind", "rest.vwd", 3},
                    Count{"last record cut off", "halb.vwd", 3},
                    Count{"one short of the limit", "viele.vwd", 299}}) {
        EXPECT_EQ(CountRecords(dir.file(c.name)), c.records) << c.what;
    }

    struct Fit {
        const char* what;
        const char* name;
        int selected;
        bool fits;
    };
    // The records in the target and the selected ones together may reach 300 but not pass it: 3 +
    // 297 fits, 3 + 298 does not.
    for (Fit c : {Fit{"one more fills the limit", "viele.vwd", 1, true},
                  Fit{"two more are too many", "viele.vwd", 2, false},
                  Fit{"missing target takes the limit", "fehlt.vwd", 300, true},
                  Fit{"exactly the limit", "drei.vwd", 297, true},
                  Fit{"one over the limit", "drei.vwd", 298, false}}) {
        SCOPED_TRACE(c.what);
        // All 300 slots are in use but none is selected, so the loop alone sets the number that
        // counts; the size of the lesson itself plays no part.
        make(300);
        for (int i = 1; i <= c.selected; ++i)
            lesson.record(i).selected = true;
        lesson.currentFileName = dir.file(c.name);
        EXPECT_EQ(RecordsFit(lesson), c.fits);
    }
}

} // namespace
} // namespace vox::test

// The mixed lesson: equal shares, the reductions with their messages, the draws.
#include "voxlern/chooser/chooser_fixture.h"

#include <map>
#include <set>

namespace vox::test {
namespace {

// The text expected when a lesson is too small for its share. The name is the file name with its
// extension, as passed to the build.
std::string shortMessage(const std::string& name) {
    return "Die Lektion " + name +
           " hat nicht genug Datensätze für die gewünschte Querbeetabfrage, weswegen weniger "
           "Fragen gestellt werden, als Sie angegeben haben.";
}

// Runs the build over a table of lesson sizes and checks three things in each case: how many
// records every lesson gave, that none was drawn twice, and which lessons were reported as too
// short.
TEST_F(ChooserTest, SharesAndReductions) {
    struct Case {
        const char* name;
        std::vector<int> sizes; // records of the lessons L0, L1, ...
        int total;
        std::vector<int> taken;        // records drawn from each lesson
        std::vector<int> shortLessons; // lessons named in a reduction message
    };
    // The share is the total divided by the number of lessons, rounded down. It is cut to half of
    // a lesson's records if it exceeds that, and the cut share holds for the lessons after it. For
    // {10, 3, 40} and 30 questions it starts at 10, becomes 5, then 1, and stays 1 for the lesson
    // with 40. Just the first two report a reduction.
    const Case cases[] = {
        {"50 cut to 20 at the first, kept for the second", {40, 40}, 100, {20, 20}, {0}},
        {"equal shares", {100, 100}, 100, {50, 50}, {}},
        {"7 div 3", {4, 5, 6}, 7, {2, 2, 2}, {}},
        {"a reduction holds for all later lessons", {10, 3, 40}, 30, {5, 1, 1}, {0, 1}},
        {"one record gives no share at all", {1, 10}, 10, {0, 0}, {0}},
        {"fewer questions than lessons", {10, 10, 10}, 2, {0, 0, 0}, {}},
        {"half of an odd number of records, rounded down", {3, 3}, 4, {1, 1}, {0}},
    };
    int caseNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++caseNumber;
        // A new ui and context for each case keep messages and drawn records from adding up over
        // the table.
        ScriptedUi local;
        auto context = std::make_unique<hub::HubContext>(local, clock, programDirectory());
        std::vector<std::string> names;
        for (std::size_t j = 0; j < c.sizes.size(); ++j) {
            // The case number is part of the name because the cases write their lessons side by
            // side; L0 alone would be overwritten by the next case.
            names.push_back("L" + std::to_string(caseNumber) + "_" + std::to_string(j) + ".vwd");
            writeLesson(names.back(), c.sizes[j]);
        }
        InitRecords(context->lesson, &context->settings.config, true, false);

        // The build succeeds even where the share drops to 0 and no record is drawn, as with 2
        // questions for three lessons.
        ASSERT_TRUE(hub::BuildMixedLesson(*context, names, c.total));

        const auto records = drawnFrom(context->lesson);
        std::map<std::string, std::set<int>> byLesson;
        std::size_t slot = 0;
        for (std::size_t j = 0; j < names.size(); ++j) {
            // Lesson after lesson, each record once, from 1 to the lesson's size.
            for (int k = 0; k < c.taken[j]; ++k, ++slot) {
                ASSERT_LT(slot, records.size());
                EXPECT_EQ(records[slot].first, names[j]);
                EXPECT_GE(records[slot].second, 1);
                EXPECT_LE(records[slot].second, c.sizes[j]);
                byLesson[names[j]].insert(records[slot].second);
            }
            // A record drawn twice would enter the set once and make it smaller than expected. For
            // a lesson without a share, the lookup creates an empty set, which matches 0.
            EXPECT_EQ(byLesson[names[j]].size(), static_cast<std::size_t>(c.taken[j]));
        }
        // After the loop, slot is the sum of the expected shares, so this catches records beyond
        // them.
        EXPECT_EQ(records.size(), slot);
        EXPECT_EQ(context->lesson.loadedCount, context->lesson.recordCount);

        // The count has to match before the messages are read by index below.
        ASSERT_EQ(local.messages().size(), c.shortLessons.size());
        for (std::size_t m = 0; m < c.shortLessons.size(); ++m) {
            const MessageRecord& message = local.messages()[m];
            EXPECT_EQ(message.caption, "Querbeetdatei erstellen");
            EXPECT_EQ(message.text,
                      shortMessage(names[static_cast<std::size_t>(c.shortLessons[m])]));
            EXPECT_TRUE(message.beep);
        }
    }
}

// 100 questions over 50 lessons give a share of 2, exactly half of the 4 records in each, so no
// lesson is cut and every one must appear.
TEST_F(ChooserTest, FiftyLessonsAllContribute) {
    std::vector<std::string> names;
    for (int j = 0; j < 50; ++j) {
        names.push_back("L" + std::to_string(j) + ".vwd");
        writeLesson(names.back(), 4);
    }
    ASSERT_TRUE(hub::BuildMixedLesson(*ctx, names, 100));
    std::map<std::string, int> perLesson;
    for (const auto& [lesson, record] : drawn())
        ++perLesson[lesson];
    EXPECT_EQ(perLesson.size(), 50u);
    for (const auto& [lesson, count] : perLesson)
        EXPECT_EQ(count, 2) << lesson;
}

// The draw depends on the clock alone, which the test sets by hand: the same time must repeat the
// numbers, another time must change them.
TEST_F(ChooserTest, EachLessonIsDrawnAfreshFromTheClock) {
    writeLesson("a.vwd", 100);
    writeLesson("b.vwd", 100);
    clock.set({1995, 3, 14, 9, 26, 53, 58});
    ASSERT_TRUE(hub::BuildMixedLesson(*ctx, {"a.vwd", "b.vwd"}, 100));
    const auto first = drawn();
    // The loop reads up to index 99, so a shorter draw must stop the test here. Slots 0 to 49
    // belong to a.vwd and 50 to 99 to b.vwd.
    ASSERT_EQ(first.size(), 100u);
    // Reseeded from the same time, both lessons give the same record numbers.
    for (std::size_t i = 0; i < 50; ++i)
        EXPECT_EQ(first[i].second, first[i + 50].second) << i;

    // Another time of day draws other records.
    clock.set({1995, 3, 14, 17, 2, 11, 4});
    ASSERT_TRUE(hub::BuildMixedLesson(*ctx, {"a.vwd", "b.vwd"}, 100));
    const auto second = drawn();
    EXPECT_NE(first, second);
}

// Both an empty choice and a single lesson are refused with a message, and the context's lesson
// stays empty.
TEST_F(ChooserTest, FewerThanTwoLessonsBuildNothing) {
    writeLesson("a.vwd", 10);
    for (const std::vector<std::string>& names :
         {std::vector<std::string>{}, std::vector<std::string>{"a.vwd"}}) {
        EXPECT_FALSE(hub::BuildMixedLesson(*ctx, names, 10));
    }
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].caption, "Querbeetdatei erstellen");
    // The comparison is exact, including the double blank before "gestartet".
    EXPECT_EQ(ui.messages()[0].text,
              "Sinn der Querbeetabfrage ist es, Fragen aus mehreren Lektionen gleichzeitig zu "
              "stellen. Sie haben allerdings eine oder keine Lektion markiert, weswegen die "
              "Abfrage nicht  gestartet wird !");
    EXPECT_TRUE(ui.messages()[0].beep);
    EXPECT_EQ(ctx->lesson.recordCount, 0);
}

// The lessons differ in the last two arguments, 1 and 2 against 8 and 9, and are long enough for
// their share of 5. The one message is therefore about their kind, not their size.
TEST_F(ChooserTest, UnlikeRecordsStopTheBuild) {
    writeLesson("a.vwd", 10, 1, 2);
    writeLesson("b.vwd", 10, 8, 9);
    EXPECT_FALSE(hub::BuildMixedLesson(*ctx, {"a.vwd", "b.vwd"}, 10));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Querbeetdatei erstellen");
    EXPECT_EQ(ui.messages()[0].text,
              "Beim Abfragen im Querbeetmodus müssen alle Lektionen vom gleichen Typ und ggf. der "
              "gleichen Sprache sein. Dies ist bei Ihrer Wahl nicht der Fall. Bitte wählen Sie "
              "nur  gleichartige Lektionen aus.");
    EXPECT_TRUE(ui.messages()[0].beep);
}

} // namespace
} // namespace vox::test

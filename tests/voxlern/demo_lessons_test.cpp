// The demo directory's lessons let every quiz be tried: they are whole lesson files of
// the kinds the menu commands need.
#include "core/bitmap_header.h"
#include "core/cloze_text.h"
#include "core/gap_contents.h"
#include "core/lesson_file.h"
#include "demo_cloze.h"
#include "demo_lessons.h"
#include "support/records.h"
#include "voxlern/quiz/answer_check.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace vox::test {
namespace {

// Each sample is turned into file bytes and parsed again, so the checks see what a reader of the
// file would get. Counts gathered over all samples are judged only after the loop.
TEST(DemoLessons, EveryKindIsThereAndTheVocabularyLessonsCanBeMixed) {
    std::map<std::pair<int, int>, int> largeVocabulary; // language codes -> lessons of 10+
    std::map<LessonKind, int> kinds;
    bool helpLesson = false;
    for (const demo::SampleLesson& sample : demo::sampleLessons()) {
        SCOPED_TRACE(sample.fileName);
        // The call to front() below needs at least one record; the assertion leaves the test
        // before it.
        ASSERT_FALSE(sample.records.empty());
        const std::string bytes = test::lessonBytes(sample.records);
        // A fresh Lesson for each sample keeps records of the previous one from passing for this
        // one's.
        auto lesson = std::make_unique<Lesson>();
        const LessonRead read = parseLessonInto(bytes, *lesson);
        EXPECT_FALSE(read.damaged);
        // This must stop the test on a mismatch, because the loop below uses the count as index
        // into the sample's records.
        ASSERT_EQ(read.count, static_cast<int>(sample.records.size()));
        const LessonRecord& first = sample.records.front();
        // Lesson records count from 1, the sample's vector from 0.
        for (int i = 1; i <= read.count; ++i) {
            // Read back unchanged: no text over its limit; one kind and language per lesson.
            EXPECT_EQ(lesson->record(i), sample.records[static_cast<std::size_t>(i - 1)]) << i;
            EXPECT_EQ(lesson->record(i).language1, first.language1) << i;
            EXPECT_EQ(lesson->record(i).language2, first.language2) << i;
        }
        const LessonKind kind = kindOf(*lesson);
        ++kinds[kind];
        if (kind == LessonKind::Vocabulary && read.count >= 10)
            ++largeVocabulary[{first.language1, first.language2}];
        // The comparison is exact, so the name has to be in capitals.
        helpLesson = helpLesson || std::string(sample.fileName) == "HILFE.VWD";
    }
    int mixable = 0;
    for (const auto& [codes, lessons] : largeVocabulary)
        mixable = std::max(mixable, lessons);
    // The chooser mixes only lessons of one language pair and wants at least two. Two large
    // lessons with different pairs give 1 here and fail.
    EXPECT_GE(mixable, 2);
    // Indexing the map yields 0 for a kind that never occurred, so a missing kind fails the
    // comparison.
    EXPECT_GE(kinds[LessonKind::ShortText], 1);
    EXPECT_GE(kinds[LessonKind::MultipleChoice], 1);
    EXPECT_TRUE(helpLesson);
}

} // namespace
} // namespace vox::test

namespace vox::test {
namespace {

TEST(DemoClozeText, EveryGapHasItsSolutionAndThePictureIsWhole) {
    const demo::SampleClozeText sample = demo::sampleClozeText();
    EXPECT_EQ(GapContentsFileName(sample.textFile), "Hund.vld");
    const GapContents contents = parseGapContents(sample.contents);
    EXPECT_EQ(contents.damagedTail, 0u);
    std::vector<std::string> firstSolutions;
    // Solutions are looked up by gap number but collected in the order of the gaps in the text,
    // which is the order expected below.
    for (const GapInText& gap : ListGaps(sample.text))
        firstSolutions.push_back(FirstSolution(contents.records, gap.number));
    EXPECT_EQ(firstSolutions, (std::vector<std::string>{"Haustier", "Tür", "Fleisch", "Ball"}));
    // The text has to name the picture file that is delivered with it.
    EXPECT_NE(sample.text.find(sample.pictureFile), std::string::npos);
    const std::optional<BitmapHeader> header = parseBitmapHeader(sample.picture);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->width, 160);
    // The size of the whole file is compared with what the header demands, so a picture cut off at
    // the end fails.
    EXPECT_TRUE(PixelRowsPresent(*header, sample.picture.size()));
}

} // namespace
} // namespace vox::test

namespace vox::test {
namespace {

// Each pair of the demo list lets an answer to a sample lesson right that differs from a
// solution in that word alone.
TEST(DemoSynonyms, EveryPairAppliesToASampleSolution) {
    const std::vector<SynonymPair> pairs = parseSynonymPairs(demo::sampleSynonyms());
    // With an empty list the loop below would not run and the test would pass without checking
    // anything.
    ASSERT_FALSE(pairs.empty());
    // Only the second rule is switched on, so the match further down cannot come from either of
    // the others.
    const hub::AnswerRules synonymsOnly{false, true, false};
    for (const SynonymPair& pair : pairs) {
        SCOPED_TRACE(pair.left + " = " + pair.right);
        int applied = 0;
        for (const demo::SampleLesson& sample : demo::sampleLessons())
            for (const LessonRecord& r : sample.records)
                for (const auto* side : {&r.side1, &r.side2})
                    for (const std::string& solution : *side)
                        for (const auto& [word, other] :
                             {std::pair{pair.left, pair.right}, std::pair{pair.right, pair.left}}) {
                            // The added spaces make only whole words match. The position found
                            // also fits the unpadded text: "go" in "to go" is found at 3 in " to
                            // go ", and 3 is where "go" starts in "to go".
                            const std::size_t at = (" " + solution + " ").find(" " + word + " ");
                            if (at == std::string::npos) continue;
                            const std::string answer =
                                solution.substr(0, at) + other + solution.substr(at + word.size());
                            // The changed answer has to fail without synonyms first; otherwise the
                            // match below would prove nothing about the pair.
                            EXPECT_FALSE(hub::PlainMatch(answer, solution, false)) << answer;
                            EXPECT_TRUE(hub::AnswerMatches(answer, solution, pairs, synonymsOnly))
                                << answer << " / " << solution;
                            ++applied;
                        }
        // A pair whose words occur in no sample solution never reaches the checks above, so it has
        // to fail here.
        EXPECT_GT(applied, 0);
    }
}

} // namespace
} // namespace vox::test

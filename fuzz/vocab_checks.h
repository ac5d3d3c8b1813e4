#pragma once
// What every table a word-list reader gives must allow: an import whose records keep
// the lesson's limits, whose entries are all taken or skipped, and whose lessons hold
// at most 300 records and come back from their file bytes.

#include "core/lesson_file.h"
#include "core/vocab_exchange.h"
#include "core/vocab_import.h"
#include "fuzz_target.h"

#include <memory>

namespace vox::fuzz {

inline void checkImport(const VocabTable& table) {
    const ImportPlan plan = planImport(table, defaultChoice(table));
    VOX_FUZZ_CHECK(plan.taken + plan.skipped == plan.entries);
    VOX_FUZZ_CHECK(plan.entries == static_cast<int>(table.entries.size()));
    std::size_t records = 0;
    for (const ImportedLesson& lesson : plan.lessons) {
        VOX_FUZZ_CHECK(!lesson.records.empty() && lesson.records.size() <= maxRecords);
        records += lesson.records.size();
        for (const LessonRecord& r : lesson.records) {
            VOX_FUZZ_CHECK(!r.side1[0].empty());
            for (const auto* side : {&r.side1, &r.side2})
                for (const std::string& m : *side)
                    VOX_FUZZ_CHECK(m.size() <= maxTextLength &&
                                   m.find_first_of("\r\n") == std::string::npos);
            VOX_FUZZ_CHECK(r.hint.size() <= maxHintLength &&
                           r.soundFile.size() <= maxSoundFileLength);
        }
        auto back = std::make_unique<Lesson>();
        const LessonRead read = parseLessonInto(lessonFileBytes(lesson.records), *back);
        VOX_FUZZ_CHECK(read.count == static_cast<int>(lesson.records.size()) && !read.damaged);
    }
    // Without containers every record is in exactly one lesson.
    if (table.groups.empty()) VOX_FUZZ_CHECK(records == static_cast<std::size_t>(plan.taken));
    for (const ImportNote& note : plan.notes)
        VOX_FUZZ_CHECK(!note.what.empty() && note.what.size() < 400);
}

} // namespace vox::fuzz

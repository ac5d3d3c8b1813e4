#pragma once
// Lessons on disk for the Querbeet tests, and a hub context for calling the
// chooser's steps directly. Record r of a lesson "X.vwd" carries "X.vwd#r" as its
// first side-1 text, so a drawn record tells where it came from.

#include "core/lesson_file.h"
#include "voxlern/chooser/chooser.h"
#include "voxlern/hub_fixture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vox::test {

class ChooserTest : public HubTest {
protected:
    ChooserTest() : ctx(std::make_unique<hub::HubContext>(ui, clock, programDirectory())) {}

    void writeLesson(const std::string& name, int records, int language1 = 1, int language2 = 2) {
        std::vector<LessonRecord> lesson;
        const std::string tag = name.substr(name.find_last_of('/') + 1);
        for (int r = 1; r <= records; ++r) {
            LessonRecord record;
            record.question = "Bitte übersetzen Sie.";
            record.side1[0] = tag + "#" + std::to_string(r);
            record.side2[0] = "Lösung " + std::to_string(r);
            record.language1 = static_cast<std::uint8_t>(language1);
            record.language2 = static_cast<std::uint8_t>(language2);
            lesson.push_back(record);
        }
        HubTest::writeLesson(name, lesson);
    }

    // (lesson, record number) of every record of a built lesson, slot by slot.
    static std::vector<std::pair<std::string, int>> drawnFrom(const Lesson& lesson) {
        std::vector<std::pair<std::string, int>> out;
        for (int i = 1; i <= lesson.recordCount; ++i) {
            const std::string& text = lesson.record(i).side1[0];
            const std::size_t hash = text.find('#');
            out.emplace_back(text.substr(0, hash), std::stoi(text.substr(hash + 1)));
        }
        return out;
    }
    std::vector<std::pair<std::string, int>> drawn() const { return drawnFrom(ctx->lesson); }

    // A configuration that keeps the quiz quiet: no synonym list, no ranking.
    void writeQuizConfig() { writeConfig(quizConfig()); }

    std::unique_ptr<hub::HubContext> ctx;
};

} // namespace vox::test

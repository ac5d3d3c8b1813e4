#pragma once
// Lessons on disk for the quiz's feature tests, and a configuration that keeps the
// quiz predictable: no shuffling, no synonym list, no ranking list.

#include "core/lesson_file.h"
#include "core/quiz_random.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "voxlern/hub_fixture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vox::test {

inline LessonRecord vocabularyRecord(std::string word, std::vector<std::string> solutions,
                                     std::string soundFile = {}) {
    LessonRecord r;
    r.question = "Bitte übersetzen Sie folgende Vokabel.";
    r.side1[0] = std::move(word);
    for (std::size_t k = 0; k < solutions.size() && k < 5; ++k)
        r.side2[k] = solutions[k];
    r.language1 = 1;
    r.language2 = 2;
    r.soundFile = std::move(soundFile);
    return r;
}

inline LessonRecord choiceRecord(std::string question, std::vector<std::string> alternatives) {
    LessonRecord r;
    r.question = std::move(question);
    r.side1[0] = "Ausgangssatz";
    for (std::size_t k = 0; k < alternatives.size() && k < 5; ++k)
        r.side2[k] = alternatives[k];
    r.language1 = r.language2 = 10;
    return r;
}

class QuizTest : public HubTest {
protected:
    std::vector<LessonRecord> readLesson(const std::string& name) {
        auto lesson = std::make_unique<Lesson>();
        LessonRead read = parseLessonInto(dir.read(name), *lesson);
        return {lesson->records.begin() + 1, lesson->records.begin() + 1 + read.count};
    }
    // The n-th dialog of a layout opened in this run.
    const DialogRecord& opened(std::string_view layout, int n = 0) {
        for (const DialogRecord& d : ui.dialogs())
            if (d.layout == layout && n-- == 0) return d;
        throw ScriptError("no dialog " + std::string(layout));
    }
    // A quiz of one lesson, with suggestions or without.
    void quizLesson(const std::string& name, bool withSuggestions = false) {
        ui.menu(withSuggestions ? layout::voxlern::HAUPTMENUE::quizLessonWithSuggestions
                                : layout::voxlern::HAUPTMENUE::quizLesson);
        ui.chooseFile(dir.file(name));
    }
    static LocalTime at(int hour, int minute, int second = 0, int hundredths = 0) {
        LocalTime t;
        t.hour = hour;
        t.minute = minute;
        t.second = second;
        t.hundredths = hundredths;
        return t;
    }
};

} // namespace vox::test

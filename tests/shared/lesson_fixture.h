#pragma once
// Lesson files in the file layout, and a lesson with a scratch directory and a
// scripted platform for the lesson tests.

#include "core/lesson.h"
#include "shared/lesson_io.h"
#include "support/fixtures.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vox::test {

// A record in the file layout with only a question (and a sound file); codes 1 and 2.
inline std::string simpleRecord(std::string_view question, std::string_view sound = "") {
    using namespace std::string_literals;
    std::string r(question);
    r += "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\0\r\n0\r\n1\r\n1\r\n1\r\n2\r\n"s;
    r += sound;
    r += "\r\n";
    return r;
}

// Records with the questions <prefix>1 .. <prefix>n.
inline std::string simpleRecords(int n, std::string_view prefix = "A") {
    std::string out;
    for (int i = 1; i <= n; ++i)
        out += simpleRecord(std::string(prefix) + std::to_string(i));
    return out;
}

class LessonTest : public ::testing::Test {
protected:
    // Loads `name` of the test's directory into the lesson, with LoadLesson's messages on `u`.
    void load(std::string_view name, ScriptedUi& u) {
        InitRecords(lesson, nullptr, false, false);
        lesson.currentFileName = dir.file(name);
        LoadLesson(u, lesson);
    }
    void load(std::string_view name) { load(name, ui); }
    // A lesson of n records R1..Rn; the listed ones selected.
    void make(int n, const std::set<int>& selected = {}) {
        InitRecords(lesson, nullptr, false, false);
        lesson.recordCount = n;
        for (int i = 1; i <= n; ++i) {
            lesson.record(i).question = "R" + std::to_string(i);
            lesson.record(i).selected = selected.count(i) > 0;
        }
    }
    static std::vector<std::string> questionsOf(const Lesson& l) {
        std::vector<std::string> out;
        for (int i = 1; i <= l.recordCount; ++i)
            out.push_back(l.record(i).question);
        return out;
    }

    TempDir dir;
    ScriptedUi ui;
    Lesson lesson;
};

} // namespace vox::test

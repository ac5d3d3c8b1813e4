/*
 * Holds the rules for lesson records kept in memory: naming their languages, deriving the lesson
 * kind, resetting and clearing slots, and deciding when a hint shows. The language codes tie these
 * together, because the defaults set by InitRecord are what kindOf later reads.
 */
#include "lesson.h"

#include "configuration.h"
#include "text.h"

namespace vox {

std::string LanguageName(int code, bool side1, const Configuration& config) {
    switch (code) {
    case 1:
        return "Deutsch";
    case 2:
        return "Englisch";
    case 3:
        return "Französisch";
    case 4:
        return "Spanisch";
    case 5:
        return "Italienisch";
    case 6:
        return "Latein";
    case 7:
        return side1 ? config.ownLanguageName1 : config.ownLanguageName2;
    case 8:
        return "Ausgangssatz";
    case 9:
        return "Lösung";
    case 10:
        return "Lösungsvorschläge";
    default:
        return {};
    }
}

// The pairs from InitRecord map back here: 8/9 gives ShortText and 10/10 MultipleChoice. Codes
// below 8, including 0, count as vocabulary.
LessonKind kindOf(int language1, int language2) {
    if (language1 < 8) return LessonKind::Vocabulary;
    return language2 == 10 ? LessonKind::MultipleChoice : LessonKind::ShortText;
}

void InitRecord(Lesson& lesson, int slot, const Configuration* config, bool selected,
                bool multipleChoice) {
    if (slot < 1 || slot > maxRecords) return;
    LessonRecord& r = lesson.record(slot);
    r = LessonRecord{};
    r.selected = selected;
    // A given config takes precedence; multipleChoice then has no effect.
    if (config) {
        r.language1 = config->defaultLanguage1;
        r.language2 = config->defaultLanguage2;
    } else if (multipleChoice) {
        r.language1 = r.language2 = 10;
    } else {
        r.language1 = 8;
        r.language2 = 9;
    }
}

void InitRecords(Lesson& lesson, const Configuration* config, bool selected, bool multipleChoice) {
    for (int i = 1; i <= maxRecords; ++i)
        InitRecord(lesson, i, config, selected, multipleChoice);
    lesson.recordCount = 1;
}

// Flags, language codes, sound file names and recordCount stay as they are.
void FreeRecords(Lesson& lesson) {
    for (int i = 1; i <= lesson.recordCount && i <= maxRecords; ++i) {
        LessonRecord& r = lesson.record(i);
        r.question.clear();
        for (auto& t : r.side1)
            t.clear();
        for (auto& t : r.side2)
            t.clear();
        r.hint.clear();
    }
}

// A vocabulary hint belongs to one side. With hintForSide1 set and the sides not swapped, it shows
// in the question phase if hintWithSolution is off; with hintWithSolution on, it needs swapped
// sides to show in the solution phase. Other lessons show a solution hint regardless of side.
bool HintDueNow(const LessonRecord& r, bool sidesSwapped, bool solutionPhase,
                bool vocabularyLesson) {
    if (r.hintWithSolution != solutionPhase) return false;
    if (!solutionPhase) return r.hintForSide1 != sidesSwapped;
    return vocabularyLesson ? r.hintForSide1 == sidesSwapped : true;
}

std::string lessonTitle(const Lesson& lesson, std::string_view base, bool mixedMode) {
    std::string title(base);
    if (mixedMode)
        title += " im Querbeetmodus";
    else
        title += " -  [ " + lesson.currentFileName + " ]";
    return cut(title, countedMax);
}

} // namespace vox

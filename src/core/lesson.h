#pragma once
// The lesson: up to 300 records of question, two sides of five texts, a hint,
// flags, two language codes and a sound file; and its file form (.VWD).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vox {

struct Configuration;

inline constexpr int maxRecords = 300;
inline constexpr std::size_t maxTextLength = 100;
inline constexpr std::size_t maxHintLength = 500;
inline constexpr std::size_t maxSoundFileLength = 12;

struct LessonRecord {
    std::string question;
    std::array<std::string, 5> side1, side2;
    std::string hint; // may hold CR LF
    bool isVerb = false;
    bool hintWithSolution = true;
    bool hintForSide1 = true;
    // Marked: by the user in the editor, by a quiz while not known. Never saved; a
    // partial save writes the marked records.
    bool selected = false;
    std::uint8_t language1 = 0, language2 = 0;
    std::string soundFile;
    friend bool operator==(const LessonRecord&, const LessonRecord&) = default;
};

enum class LessonKind { Vocabulary, ShortText, MultipleChoice };

struct Lesson {
    std::array<LessonRecord, maxRecords + 1> records; // slot 0 unused
    int recordCount = 0;
    int loadedCount = 0;
    std::string currentFileName;
    // Language codes of record 1 as ReadRecordAt read them (mixed lessons).
    std::uint8_t referenceLanguage1 = 0, referenceLanguage2 = 0;

    LessonRecord& record(int i) { return records[static_cast<std::size_t>(i)]; }
    const LessonRecord& record(int i) const { return records[static_cast<std::size_t>(i)]; }
};

// Language codes 1..6 named, 7 the configured own names, 8..10 the text-lesson sides.
std::string LanguageName(int code, bool side1, const Configuration& config);

// The kind follows from the first record's codes.
LessonKind kindOf(int language1, int language2);
inline LessonKind kindOf(const Lesson& l) {
    return kindOf(l.record(1).language1, l.record(1).language2);
}

// Resets a slot. With `config` its default languages are used, else 10/10 for
// multiple choice, else 8/9.
void InitRecord(Lesson& lesson, int slot, const Configuration* config, bool selected,
                bool multipleChoice);
// All 300 slots; then recordCount = 1.
void InitRecords(Lesson& lesson, const Configuration* config, bool selected, bool multipleChoice);
// Releases the texts of slots 1..recordCount.
void FreeRecords(Lesson& lesson);

// Whether the record's hint shows now, with its sides as shown (exchanged or not).
bool HintDueNow(const LessonRecord& record, bool sidesSwapped, bool solutionPhase,
                bool vocabularyLesson);

// Title of a window showing the lesson.
std::string lessonTitle(const Lesson& lesson, std::string_view base, bool mixedMode);

} // namespace vox

#pragma once
// From an exchange file's table to our lessons: which columns become side 1, side 2,
// the hint and the sound; meanings split on separators into up to five texts; texts
// made Windows-1252 and cut to the record's limits. Nothing is lost silently: every
// cut, replaced character, dropped meaning, empty side and unreadable row is a note.

#include "lesson.h"
#include "vocab_table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vox {

struct ImportChoice {
    int side1 = 0;
    int side2 = 1;  // -1: a list of one language (word and comment, as word games have)
    int hint = -1;  // a column whose text becomes the hint; -1 none (comments always do)
    int sound = -1; // a column of sound file names; -1: the sounds of the sides
    std::string separators = ";/"; // meanings of one text are split on each of these
    // 0: the language the column names (locale, name), else this code.
    std::uint8_t language1 = 0, language2 = 0;
};

// The first two columns that are no tags or the like, a column named as a hint or
// a sound, when the table has them.
ImportChoice defaultChoice(const VocabTable& table);

struct ImportNote {
    int source = 0;   // the entry's line or place; 0 the file as a whole
    std::string what; // German, Windows-1252
};

struct ImportedLesson {
    std::string title; // the container's name, else empty
    std::vector<LessonRecord> records;
};

struct ImportPlan {
    std::vector<ImportedLesson> lessons;
    std::vector<ImportNote> notes; // in the order of the file
    VocabTable::Source sourceKind = VocabTable::Source::Line;
    int entries = 0; // entries of the file
    int taken = 0;   // entries that became records
    int changed = 0; // of those, with a loss (cut, replaced, dropped)
    int skipped = 0; // entries that did not
    int broken = 0;  // rows or elements the reader could not take
    std::uint8_t language1 = 1, language2 = 2;
    std::string ownLanguageName1, ownLanguageName2; // offered when a code is 7
};

// The lessons and notes for a table. At most 300 records a lesson: more make
// further lessons; a file with lesson containers gives a lesson (or several) per
// container, and one more for entries in none.
ImportPlan planImport(const VocabTable& table, const ImportChoice& choice);

// "NAME.vwd" for one lesson; "NAME-01.vwd", "NAME-02.vwd", ... (as many digits as
// the count needs, at least two) for more.
std::vector<std::string> lessonFileNames(std::string_view base, std::size_t count);

// The notes as lines of the report ("Zeile 12: Seite 1 auf 100 Zeichen gekürzt").
std::vector<std::string> reportLines(const ImportPlan& plan);
// What came of the file in one sentence.
std::string reportSummary(const ImportPlan& plan);

} // namespace vox

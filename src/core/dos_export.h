#pragma once
// Writing for the DOS generation: a lesson as a DOS lesson with its hint file of
// 434-byte records, a cloze text as a DOS cloze text (.VTX). Texts go to code page
// 850 and are cut to 77 characters.

#include "gap_contents.h"
#include "lesson.h"

#include <string>
#include <string_view>
#include <vector>

namespace vox {

inline constexpr std::size_t dosExportLineLength = 77;

// LanguageCode -> DOS language code; 0 for unknown codes.
int dosLanguageCode(int languageCode);

// A DOS text lesson when the first record's language1 is above 7.
bool isDosTextLesson(const Lesson& lesson);

// The 434-byte hint record of record `number`: its two flags and its hint in five
// lines of 77 characters (carriage returns dropped, the rest behind the fifth line
// dropped). Bytes behind a line's length are 0.
std::string formatDosHintRecord(int number, const LessonRecord& record);

struct DosLessonFiles {
    std::string lesson; // the DOS lesson, CR LF lines
    std::string hints;  // the hint file; empty when no written record has a hint
};
// Records without a first side-2 meaning are left out; hint records keep the
// record's number in the Windows lesson.
DosLessonFiles formatDosLesson(const Lesson& lesson);

// Every gap marker replaced by its gap's first solution from `records` (empty when
// it has none). The search goes on behind each marker.
std::string expandGaps(std::string_view text, const std::vector<GapRecord>& records);

// A cloze text broken into DOS lines: the first takes 73 characters, each further
// full one 74; a carriage return begins a new line, so a line break shows as an
// empty line. Every line ends with CR LF.
std::string formatDosClozeText(std::string_view text);

} // namespace vox

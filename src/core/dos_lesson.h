#pragma once
// Lessons of the DOS generation (.VDA vocabulary, .VGR text lessons) in code page
// 850, with their hint files (.vhw / .ghw) of 434-byte records.

#include "lesson.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace vox {

inline constexpr std::string_view dosMarker = " \\\\\\ Vokari 3 \\\\\\ ";
inline constexpr std::size_t dosHintRecordSize = 434;

// DOS language code → LanguageCode for side 1 or side 2; 0 for unknown codes.
std::uint8_t dosLanguage(long dosCode, bool side1);

// The hint file of a DOS lesson whose bytes are `data`: ".vhw" beside a vocabulary
// lesson, ".ghw" beside a text lesson.
std::string dosHintFileName(const std::string& lessonName, std::string_view data);

struct DosHint {
    bool hintWithSolution = false;
    bool hintForSide1 = false;
    std::string text; // Windows-1252
};
// Hints by record number (1..300, the only ones a lesson can use); the first record of
// a number counts.
std::map<int, DosHint> parseDosHints(std::string_view data);

struct DosRead {
    bool markerOk = false;
    int count = 0;
    bool tooMany = false;
};
// Reads the records of a DOS lesson into slots 1..; hints from `hints`.
DosRead parseDosLesson(std::string_view data, Lesson& lesson, const std::map<int, DosHint>& hints);

} // namespace vox

/*
 * Produces repeatable lesson bytes for timing: a small number generator picks syllables, Words
 * joins them into words, and lessonFile fills records with those words and appends each one in its
 * formatted form. The generator's state lives in the Words object, so handing one object to
 * several calls continues the sequence from file to file, while a fresh object starts it again.
 */
#pragma once
// The lessons the benchmarks time: words made of syllables, the same for every run.
#include "core/lesson_file.h"

#include <cstdint>
#include <string>

namespace vox::bench {

// Words made of syllables, the same for every run.
class Words {
public:
    std::string next() {
        static const char* const syllables[] = {
            "ka",  "ti", "mo",  "ber", "haus", "gar", "ten", "lo",  "wi",    "ne",   "sch",   "ein",
            "um",  "pf", "ra",  "zu",  "ter",  "al",  "ge",  "st",  "\xFCr", "\xF6", "\xE4n", "bra",
            "kle", "mi", "sen", "dor", "fu",   "pe",  "ro",  "ze",  "qua",   "li",   "ven",   "tor",
            "ach", "ul", "ise", "nor", "ba",   "di",  "gu",  "hel", "jo",    "ko",   "mu"};
        constexpr std::uint32_t count = sizeof syllables / sizeof syllables[0];
        std::string word;
        const std::uint32_t n = 2 + draw(3);
        for (std::uint32_t i = 0; i < n; ++i)
            word += syllables[draw(count)];
        return word;
    }
    // Advances the state, which wraps at 32 bits, and scales its upper half to 0 .. below - 1.
    // From state 1 the next state is 134775814 with upper half 2056; for below = 3 that gives 6168
    // >> 16 = 0.
    std::uint32_t draw(std::uint32_t below) {
        state_ = state_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((std::uint64_t{state_ >> 16} * below) >> 16);
    }

private:
    std::uint32_t state_ = 1;
};

inline std::string lessonFile(Words& words, int records) {
    std::string out;
    for (int i = 0; i < records; ++i) {
        vox::LessonRecord r;
        // Split in two because b and e are hex digits and would be read as part of the \xFC
        // escape.
        r.question = "Bitte \xFC"
                     "bersetzen Sie folgende Vokabel.";
        const std::uint32_t n1 = 1 + words.draw(3), n2 = 1 + words.draw(3);
        for (std::uint32_t k = 0; k < n1; ++k)
            r.side1[k] = words.next();
        for (std::uint32_t k = 0; k < n2; ++k)
            r.side2[k] = words.next();
        if (words.draw(5) == 0) r.hint = "Hinweis: " + words.next() + " " + words.next();
        r.language1 = 1;
        r.language2 = 2;
        out += vox::formatRecord(r);
    }
    return out;
}

} // namespace vox::bench

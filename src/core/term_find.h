#pragma once
// Finding a search term in texts and whole files, with or without regard to case.
// Without it, term and text are compared as UpperText folds them.

#include "vectors.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vox {

// Each byte as the comparison sees it: UpperText's upper case, or itself with `matchCase`.
std::array<unsigned char, 256> foldTable(bool matchCase);

class TermFinder {
public:
    // `term` as typed; folded here unless `matchCase`.
    TermFinder(std::string_view term, bool matchCase);

    const std::string& term() const { return term_; }
    bool matchCase() const { return matchCase_; }

    // Whether the term occurs in `text` (an empty term occurs in every text).
    bool occursIn(std::string_view text) const;
    // Whether `text` equals the term.
    bool equals(std::string_view text) const;

    static constexpr std::size_t npos = std::string_view::npos;
    // The first position of `data` from `from` on where the term begins (overlapping ones
    // count); npos when there is none, and for an empty term.
    std::size_t find(std::string_view data, std::size_t from,
                     Vectors vectors = bestVectors()) const;

private:
    bool matchesAt(const char* at) const;
    template <class Bytes> bool findInBlocks(std::string_view data, std::size_t& p) const;
    bool findInBlocksAvx2(std::string_view data, std::size_t& p) const;

    std::string term_;
    bool matchCase_;
    std::array<unsigned char, 256> fold_{};
    // The bytes that fold to the term's first and last character (twice the same when
    // only one does).
    unsigned char first_[2]{}, last_[2]{};
};

} // namespace vox

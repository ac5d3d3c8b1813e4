#pragma once
// Finding a search term in texts and whole files, with or without regard to case.
// Without it, term and text are compared as UpperText folds them.

#include "vectors.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

    // Every position of `data` where the term begins, ascending (overlapping ones too).
    // An empty term gives none.
    void findAll(std::string_view data, std::vector<std::size_t>& positions,
                 Vectors vectors = bestVectors()) const;

private:
    bool matchesAt(const char* at) const;
    // From `p` on, as far as whole blocks of starting positions reach; returns where
    // it stopped.
    template <class Bytes>
    std::size_t findBlocks(std::string_view data, std::size_t p,
                           std::vector<std::size_t>& positions) const;
    std::size_t findAvx2(std::string_view data, std::size_t p,
                         std::vector<std::size_t>& positions) const;

    std::string term_;
    bool matchCase_;
    std::array<unsigned char, 256> fold_{};
    // The bytes that fold to the term's first and last character (twice the same when
    // only one does).
    unsigned char first_[2]{}, last_[2]{};
};

} // namespace vox

#pragma once
// The gaps answered in the running cloze quiz, in the order they were filled: one
// signed 16-bit little-endian number each, in the file GAPQTEMP.TMP of a directory
// private to this program run, so two users or a crash never mix their quizzes.

#include <filesystem>
#include <string>
#include <vector>

namespace vox::gapquiz {

class AnsweredGaps {
public:
    // The private directory is made below `parent` (the system's temporary directory
    // when empty) when the first number is written.
    explicit AnsweredGaps(std::string parent = {});
    // Removes the file and its directory.
    ~AnsweredGaps();
    AnsweredGaps(const AnsweredGaps&) = delete;
    AnsweredGaps& operator=(const AnsweredGaps&) = delete;

    // A new quiz: no gap is answered.
    void clear();
    // Appends a number; false when the file cannot be created or written.
    bool append(int gap);
    bool contains(int gap) const;
    // The numbers as the file holds them.
    std::vector<int> numbers() const;
    // The file; empty before the first number was written.
    std::string fileName() const;

private:
    bool makeDirectory();

    std::string parent_;
    std::filesystem::path directory_;
};

} // namespace vox::gapquiz

// The file loops of the searches: every file of the current directory read once.
#include "core/cloze_text.h"
#include "core/file_names.h"
#include "core/file_work.h"
#include "core/files.h"
#include "core/text.h"
#include "layout/voxlern/SUCHDIALOG.h"
#include "shared/directory_list.h"
#include "voxlern/search/search.h"

#include <array>
#include <optional>

namespace vox::hub {
using namespace vox::layout::voxlern;

// Searches the files of the current directory for a term or for duplicates, and converts hits to
// list lines and back. The lesson, cloze and duplicate searches differ in their searcher and in
// what they do with a result; the loop over the files is shared in searchFiles. Worker threads
// only read and search, while the progress callbacks run on the caller's thread in the order of
// the names. writeHitLine and parseHitLine must agree on the line format, because the dialogs keep
// nothing but the line. The directory functions at the end serve both search dialogs.
void writeHitLine(std::string& line, std::string_view fileName, int record) {
    // At least three digits; records count up to 300.
    char digits[12];
    // The digits are written backwards from the end of the buffer; 12 places hold any 32-bit
    // number.
    char* first = digits + sizeof digits;
    // Goes on after the number is used up until three digits stand: 42 gives 2, 4, 0 and so "042".
    for (unsigned n = static_cast<unsigned>(record); n != 0 || digits + sizeof digits - first < 3;
         n /= 10)
        *--first = static_cast<char>('0' + n % 10);
    line.assign(fileName).append(", Satz: ").append(first, digits + sizeof digits);
}

std::string hitLine(std::string_view fileName, int record) {
    std::string line;
    writeHitLine(line, fileName, record);
    return line;
}

// Splits "TIERE.VWD, Satz: 042", 20 characters, into its first 9 as the file name and record 42. A
// line without a number at its end, such as a note in the list, gives nullopt.
std::optional<FoundRecord> parseHitLine(std::string_view line) {
    // The number stands in the last three characters, ", Satz: " before them.
    constexpr std::size_t tail = 11;
    if (line.size() <= tail) return std::nullopt;
    std::optional<long> n = parseNumber(line.substr(line.size() - 3));
    if (!n || *n < 1) return std::nullopt;
    return FoundRecord{std::string(line.substr(0, line.size() - tail)), static_cast<int>(*n)};
}

namespace {

// Every file of `names` read once and searched, on two threads where there are two
// processors, each with a searcher of its own; in order, `each` gets what was found in the
// files that could be read and `progress` hears of every one. False when stopped.
template <class Searcher, class Each>
bool searchFiles(std::vector<std::string> names, std::array<Searcher, 2>& searchers,
                 const SearchProgress& progress, Each&& each) {
    using Found = decltype(searchers[0].search(std::string_view()));
    FileWork<std::optional<Found>> files(
        std::move(names), [&searchers](int worker, const std::string* bytes) {
            // An empty optional marks a file that could not be read, as distinct from one searched
            // without a hit.
            if (!bytes) return std::optional<Found>();
            return std::optional<Found>(searchers[static_cast<std::size_t>(worker)].search(*bytes));
        });
    for (auto file = files.next(); file.name; file = files.next()) {
        // Asked before a result is delivered, so a stop drops the results not yet handed over.
        if (!progress.visiting(*file.name)) return false;
        // Tests whether the file was read, not whether anything was found: for cloze texts the
        // inner value is a bool that may be false.
        if (*file.result)
            each(*file.name, **file.result);
        else
            progress.read(nullptr);
    }
    return true;
}

// Whether a cloze text holds the term.
class ClozeSearch {
public:
    explicit ClozeSearch(const SearchSettings& settings)
        : term_(settings.term, settings.matchCase) {}
    bool search(std::string_view bytes) const { return term_.occursIn(clozeTextFromBytes(bytes)); }

private:
    TermFinder term_;
};

} // namespace

bool SearchLessonFiles(const SearchSettings& settings, const SearchProgress& progress) {
    std::array<LessonSearch, 2> searches{LessonSearch(settings), LessonSearch(settings)};
    return searchFiles(listFiles("*.vwd", true), searches, progress,
                       [&](const std::string& name, const LessonHits& hits) {
                           // Reported for lessons without hits too, so that the caller hears how
                           // each readable file was read.
                           progress.read(&hits.read);
                           if (!hits.records.empty()) progress.found(name, hits.records);
                       });
}

bool SearchClozeFiles(const SearchSettings& settings, const SearchProgress& progress) {
    std::array<ClozeSearch, 2> searches{ClozeSearch(settings), ClozeSearch(settings)};
    // Stays empty, because a cloze hit means the whole file and has no record number.
    const std::vector<int> wholeFile;
    return searchFiles(listFiles("*.vwl", true), searches, progress,
                       [&](const std::string& name, bool found) {
                           if (found) progress.found(name, wholeFile);
                       });
}

Duplicates FindDuplicates(const std::vector<std::string>& terms, bool matchCase, bool partWords,
                          std::string_view sourceLesson, const SearchProgress& progress) {
    Duplicates result;
    // Sized beforehand, so that a term without hits still has its empty entry at the same index as
    // in terms.
    result.lines.resize(terms.size());
    const std::string source = UpperText(baseName(sourceLesson));
    std::vector<std::string> names = listFiles("*.vwd", true);
    // Compared by name without directory or case, and removed before the search, so the source
    // lesson is neither read nor reported.
    std::erase_if(names, [&](const std::string& name) { return UpperText(name) == source; });
    std::array<DuplicateSearch, 2> searches{DuplicateSearch(terms, matchCase, partWords),
                                            DuplicateSearch(terms, matchCase, partWords)};
    result.stopped =
        !searchFiles(std::move(names), searches, progress,
                     [&](const std::string& name, const std::vector<DuplicateHit>& hits) {
                         // Bit i stands for terms[i]: a hit with terms 5 (binary 101) adds its
                         // line to lines[0] and lines[2].
                         for (const DuplicateHit& hit : hits)
                             for (std::size_t i = 0; i < terms.size(); ++i)
                                 if (hit.terms & (1u << i))
                                     result.lines[i].push_back(hitLine(name, hit.record));
                     });
    return result;
}

void showDirectories(ui::Dialog& d) {
    fillDirectoryList(d, SUCHDIALOG::directoryList);
    d.setText(SUCHDIALOG::directoryText, shownDirectory());
}

void directoryListCommand(ui::Dialog& d, ui::Notify notify) {
    // The list is refilled only after a directory was really entered.
    if (notify == ui::Notify::DoubleClicked && enterSelectedDirectory(d, SUCHDIALOG::directoryList))
        fillDirectoryList(d, SUCHDIALOG::directoryList);
    d.setText(SUCHDIALOG::directoryText, shownDirectory());
}

} // namespace vox::hub

// The file loops of the searches: every file of the current directory read once.
#include "core/cloze_text.h"
#include "core/file_names.h"
#include "core/files.h"
#include "core/read_ahead.h"
#include "core/text.h"
#include "layout/voxlern/SUCHDIALOG.h"
#include "shared/directory_list.h"
#include "voxlern/search/search.h"

namespace vox::hub {
using namespace vox::layout::voxlern;

void writeHitLine(std::string& line, std::string_view fileName, int record) {
    // At least three digits; records count up to 300.
    char digits[12];
    char* first = digits + sizeof digits;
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

std::optional<FoundRecord> parseHitLine(std::string_view line) {
    // The number stands in the last three characters, ", Satz: " before them.
    constexpr std::size_t tail = 11;
    if (line.size() <= tail) return std::nullopt;
    std::optional<long> n = parseNumber(line.substr(line.size() - 3));
    if (!n || *n < 1) return std::nullopt;
    return FoundRecord{std::string(line.substr(0, line.size() - tail)), static_cast<int>(*n)};
}

namespace {

// Every file of `names` read once, in order: `each` gets the bytes of those that could be
// read, `progress` hears of every one. False when stopped.
template <class Each>
bool searchFiles(std::vector<std::string> names, const SearchProgress& progress, Each&& each) {
    ReadAhead files(std::move(names));
    for (ReadAhead::File file = files.next(); file.name; file = files.next()) {
        if (!progress.visiting(*file.name)) return false;
        if (file.bytes)
            each(*file.name, *file.bytes);
        else
            progress.read(nullptr);
    }
    return true;
}

} // namespace

bool SearchLessonFiles(const SearchSettings& settings, const SearchProgress& progress) {
    LessonSearch search(settings);
    return searchFiles(listFiles("*.vwd", true), progress,
                       [&](const std::string& name, const std::string& bytes) {
                           const LessonHits hits = search.search(bytes);
                           progress.read(&hits.read);
                           if (!hits.records.empty()) progress.found(name, hits.records);
                       });
}

bool SearchClozeFiles(const SearchSettings& settings, const SearchProgress& progress) {
    const TermFinder term(settings.term, settings.matchCase);
    const std::vector<int> wholeFile;
    return searchFiles(listFiles("*.vwl", true), progress,
                       [&](const std::string& name, const std::string& bytes) {
                           if (term.occursIn(clozeTextFromBytes(bytes)))
                               progress.found(name, wholeFile);
                       });
}

Duplicates FindDuplicates(const std::vector<std::string>& terms, bool matchCase, bool partWords,
                          std::string_view sourceLesson, const SearchProgress& progress) {
    Duplicates result;
    result.lines.resize(terms.size());
    const std::string source = UpperText(baseName(sourceLesson));
    std::vector<std::string> names = listFiles("*.vwd", true);
    std::erase_if(names, [&](const std::string& name) { return UpperText(name) == source; });
    DuplicateSearch search(terms, matchCase, partWords);
    result.stopped = !searchFiles(
        std::move(names), progress, [&](const std::string& name, const std::string& bytes) {
            for (const DuplicateHit& hit : search.search(bytes))
                for (std::size_t i = 0; i < terms.size(); ++i)
                    if (hit.terms & (1u << i)) result.lines[i].push_back(hitLine(name, hit.record));
        });
    return result;
}

void showDirectories(ui::Dialog& d) {
    fillDirectoryList(d, SUCHDIALOG::directoryList);
    d.setText(SUCHDIALOG::directoryText, shownDirectory());
}

void directoryListCommand(ui::Dialog& d, ui::Notify notify) {
    if (notify == ui::Notify::DoubleClicked && enterSelectedDirectory(d, SUCHDIALOG::directoryList))
        fillDirectoryList(d, SUCHDIALOG::directoryList);
    d.setText(SUCHDIALOG::directoryText, shownDirectory());
}

} // namespace vox::hub

// The file loops of the searches: every file of the current directory read once.
#include "core/cloze_text.h"
#include "core/files.h"
#include "core/text.h"
#include "search.h"
#include "shared/directory_list.h"

namespace vox::hub {

// Runs the lesson, cloze and duplicate searches over the current directory, one file after the
// other, and converts hits to list lines and back. Each loop asks the visiting callback before it
// reads a file, reports an unreadable file with a null pointer and goes on with the next. Lesson
// and cloze hits are reported as they are found, while duplicates are collected per term and
// returned together.
std::string hitLine(std::string_view fileName, int record) {
    std::string number = std::to_string(record);
    // Pads to the three digits that parseHitLine cuts off again: 7 becomes "007".
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    std::string line;
    line.reserve(fileName.size() + 8 + number.size());
    line.append(fileName).append(", Satz: ").append(number);
    return line;
}

// From "A.VWD, Satz: 120", 16 characters, the first 5 give the file name and the last 3 the
// record.
std::optional<FoundRecord> parseHitLine(std::string_view line) {
    // The number stands in the last three characters, ", Satz: " before them.
    constexpr std::size_t tail = 11;
    if (line.size() <= tail) return std::nullopt;
    std::optional<long> n = parseNumber(line.substr(line.size() - 3));
    if (!n || *n < 1) return std::nullopt;
    return FoundRecord{std::string(line.substr(0, line.size() - tail)), static_cast<int>(*n)};
}

bool SearchLessonFiles(const SearchSettings& settings, const SearchProgress& progress) {
    LessonSearch search(settings);
    // Kept outside the loop, so that one buffer serves all files.
    std::string bytes;
    for (const std::string& name : listFiles("*.vwd", true)) {
        if (!progress.visiting(name)) return false;
        if (!readFileInto(name, bytes)) {
            progress.read(nullptr);
            continue;
        }
        const LessonHits hits = search.search(bytes);
        progress.read(&hits.read);
        for (int record : hits.records)
            progress.found(hitLine(name, record));
    }
    return true;
}

bool SearchClozeFiles(const SearchSettings& settings, const SearchProgress& progress) {
    const TermFinder term(settings.term, settings.matchCase);
    for (const std::string& name : listFiles("*.vwl", true)) {
        if (!progress.visiting(name)) return false;
        Result<std::string> text = ReadClozeText(name);
        if (!text) {
            progress.read(nullptr);
            continue;
        }
        // Only the file name is reported, without a record number; the dialog passes such a line
        // on to the editor.
        if (term.occursIn(*text)) progress.found(name);
    }
    return true;
}

Duplicates FindDuplicates(const std::vector<std::string>& terms, bool matchCase, bool partWords,
                          std::string_view sourceLesson, const SearchProgress& progress) {
    Duplicates result;
    result.lines.resize(terms.size());
    // Only the part after the last separator counts, as the listed names are compared without a
    // directory; a name without separator is taken whole.
    const std::size_t slash = sourceLesson.rfind(pathSeparator);
    const std::string source =
        UpperText(slash == std::string_view::npos ? sourceLesson : sourceLesson.substr(slash + 1));
    DuplicateSearch search(terms, matchCase, partWords);
    std::string bytes;
    for (const std::string& name : listFiles("*.vwd", true)) {
        // Skipped before visiting, so the source lesson does not appear as a searched file.
        if (UpperText(name) == source) continue;
        if (!progress.visiting(name)) {
            // The lines found up to here are still returned; the flag tells the caller that they
            // may be incomplete.
            result.stopped = true;
            break;
        }
        if (!readFileInto(name, bytes)) {
            progress.read(nullptr);
            continue;
        }
        // One hit can count for several terms: with terms 6 (binary 110) its line goes to lines[1]
        // and lines[2].
        for (const DuplicateHit& hit : search.search(bytes))
            for (std::size_t i = 0; i < terms.size(); ++i)
                if (hit.terms & (1u << i)) result.lines[i].push_back(hitLine(name, hit.record));
    }
    return result;
}

void showDirectories(ui::Dialog& d) {
    fillDirectoryList(d, directoryList);
    d.setText(directoryText, shownDirectory());
}

void directoryListCommand(ui::Dialog& d, ui::Notify notify) {
    if (notify == ui::Notify::DoubleClicked && enterSelectedDirectory(d, directoryList))
        fillDirectoryList(d, directoryList);
    d.setText(directoryText, shownDirectory());
}

} // namespace vox::hub

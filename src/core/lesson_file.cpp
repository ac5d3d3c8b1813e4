#include "lesson_file.h"

#include "text.h"

namespace vox {
namespace {

constexpr std::string_view crlf = "\r\n";

void appendLine(std::string& out, std::string_view text) {
    out += text;
    out += crlf;
}

// A number line: any value counts, text where a number belongs marks the file damaged.
long numberLine(LineReader& reader, bool& damaged) {
    std::optional<std::string_view> line = reader.next();
    if (!line) {
        damaged = true;
        return 0;
    }
    std::string_view text = *line;
    if (reader.atEnd() && !text.empty() && text.back() == '\r') text.remove_suffix(1);
    std::optional<long> n = parseNumber(text);
    if (!n) damaged = true;
    return n.value_or(0);
}

// What the reader keeps of a one-line field and the writer writes: a line break inside
// would shift every following line of the file.
void appendKept(std::string& out, std::string_view text, std::size_t limit) {
    if (text.find('\r') == std::string_view::npos && text.find('\n') == std::string_view::npos) {
        out += text.substr(0, limit);
        return;
    }
    std::size_t kept = 0;
    for (char c : text)
        if (c != '\r' && c != '\n' && kept++ < limit) out += c;
}

void appendLineField(std::string& out, std::string_view text, std::size_t limit) {
    appendKept(out, text, limit);
    out += crlf;
}

std::string lineField(std::string_view text, std::size_t limit) {
    std::string out;
    appendKept(out, text, limit);
    return out;
}

// A NUL would end the hint early and shift the rest of the file.
void appendHintField(std::string& out, std::string_view hint) {
    std::size_t kept = 0;
    for (std::size_t at = 0; at < hint.size() && kept < maxHintLength;) {
        const std::size_t nul = std::min(hint.find('\0', at), hint.size());
        const std::size_t take = std::min(nul - at, maxHintLength - kept);
        out += hint.substr(at, take);
        kept += take;
        at = nul + 1;
    }
}

} // namespace

void appendRecord(std::string& out, const LessonRecord& r) {
    appendLineField(out, r.question, maxTextLength);
    for (const auto& t : r.side1)
        appendLineField(out, t, maxTextLength);
    for (const auto& t : r.side2)
        appendLineField(out, t, maxTextLength);
    appendHintField(out, r.hint);
    out += '\0';
    out += crlf;
    appendLine(out, r.isVerb ? "1" : "0");
    appendLine(out, r.hintWithSolution ? "1" : "0");
    appendLine(out, r.hintForSide1 ? "1" : "0");
    appendLine(out, std::to_string(r.language1));
    appendLine(out, std::to_string(r.language2));
    appendLineField(out, r.soundFile, maxSoundFileLength);
}

std::string formatRecord(const LessonRecord& r) {
    std::string out;
    out.reserve(256 + r.hint.size());
    appendRecord(out, r);
    return out;
}

bool readRecord(LineReader& reader, LessonRecord& r, bool& damagedFile) {
    bool damaged = false;
    auto text = [&](std::string& field) {
        std::optional<std::string_view> line = reader.next();
        if (!line) return false;
        field = lineField(*line, maxTextLength);
        return true;
    };
    bool complete = text(r.question);
    for (auto& t : r.side1)
        complete = complete && text(t);
    for (auto& t : r.side2)
        complete = complete && text(t);
    if (complete) {
        // A file that ends inside the hint keeps the part of it that is there.
        std::string_view rest = reader.remaining();
        std::optional<std::string> hint = reader.until('\0', maxHintLength);
        complete = hint.has_value();
        r.hint = hint ? std::move(*hint) : cut(rest, maxHintLength);
    }
    if (complete) {
        r.isVerb = numberLine(reader, damaged) != 0;
        r.hintWithSolution = numberLine(reader, damaged) != 0;
        r.hintForSide1 = numberLine(reader, damaged) != 0;
        // Language codes take the low byte, as the old reader did.
        r.language1 = static_cast<std::uint8_t>(numberLine(reader, damaged) & 0xFF);
        r.language2 = static_cast<std::uint8_t>(numberLine(reader, damaged) & 0xFF);
        // The sound line of the file's last record may lack its line end, or be missing
        // when it was empty: writers leave out the final CR LF.
        std::optional<std::string_view> sound = reader.next();
        if (sound) {
            std::string_view name = *sound;
            if (reader.atEnd() && !name.empty() && name.back() == '\r') name.remove_suffix(1);
            r.soundFile = lineField(name, maxSoundFileLength);
        }
        complete = !damaged;
    }
    if (!complete) damagedFile = true;
    return complete;
}

void skipRecord(LineReader& reader) {
    for (int i = 0; i < 11; ++i)
        reader.next();
    reader.until('\0', 0);
    for (int i = 0; i < 6; ++i)
        reader.next();
}

bool onlyLineEndsLeft(const LineReader& reader, std::string_view data) {
    for (std::size_t i = reader.position(); i < data.size(); ++i) {
        char c = data[i];
        if (c != '\r' && c != '\n' && c != '\x1A') return false;
    }
    return true;
}

LessonRead parseRecords(std::string_view data, int limit,
                        const std::function<LessonRecord&(int)>& slot) {
    LessonRead result;
    LineReader reader(data);
    while (!onlyLineEndsLeft(reader, data) && result.count < limit) {
        readRecord(reader, slot(result.count), result.damaged);
        ++result.count;
    }
    result.tooMany = !onlyLineEndsLeft(reader, data);
    return result;
}

LessonRead parseLessonInto(std::string_view data, Lesson& lesson, int first) {
    return parseRecords(data, maxRecords - first + 1, [&lesson, first](int k) -> LessonRecord& {
        return lesson.record(first + k);
    });
}

std::optional<std::string> appendBase(std::string_view data) {
    LineReader reader(data);
    auto endedLine = [&reader] {
        std::size_t start = reader.position();
        std::optional<std::string_view> line = reader.next();
        return line && reader.position() - start > line->size();
    };
    std::size_t end = 0;
    bool lastLineEnded = true;
    while (!onlyLineEndsLeft(reader, data)) {
        for (int i = 0; i < 11; ++i)
            if (!endedLine()) return std::nullopt;
        if (!reader.until('\0', 0)) return std::nullopt;
        for (int i = 0; i < 5; ++i)
            if (!endedLine()) return std::nullopt;
        // The sound line: a missing line end (or a missing empty line) is added below.
        lastLineEnded = endedLine();
        end = reader.position();
    }
    std::string base(data.substr(0, end));
    if (!lastLineEnded) base += !base.empty() && base.back() == '\r' ? "\n" : "\r\n";
    return base;
}

int countRecordsIn(std::string_view data) {
    LineReader reader(data);
    int n = 0;
    while (!onlyLineEndsLeft(reader, data)) {
        skipRecord(reader);
        ++n;
    }
    return n;
}

} // namespace vox

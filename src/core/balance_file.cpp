// The balance and ranking file: 68 lines with CR LF, one value a line.
#include "balance_file.h"

#include "text.h"

#include <cstdint>
#include <limits>

namespace vox {
namespace {

constexpr std::size_t dateLimit = 12, timeLimit = 12;
constexpr std::size_t nameLimit = 30, rankDateLimit = 10, minutesLimit = 10;

// A text field as one line of at most `limit` bytes: a line break would shift
// every later line of the file.
std::string field(std::string_view text, std::size_t limit) {
    return cut(text.substr(0, text.find_first_of("\r\n")), limit);
}

// A number line within the range of its field; anything else makes the file unusable.
class Fields {
public:
    explicit Fields(std::string_view data) : lines_(data) {}

    // Read as the writer writes it (up to a CR inside), so what is read can be written.
    std::optional<std::string> text(std::size_t limit) {
        std::optional<std::string_view> line = lines_.next();
        if (!line) return std::nullopt;
        return field(*line, limit);
    }

    std::optional<long> number(long low, long high) {
        std::optional<std::string_view> line = lines_.next();
        if (!line) return std::nullopt;
        std::optional<long> n = parseNumber(*line);
        if (!n || *n < low || *n > high) return std::nullopt;
        return n;
    }
    std::optional<int> small() {
        std::optional<long> n = number(-32768, 32767);
        return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
    }
    std::optional<long> large() {
        return number(std::numeric_limits<std::int32_t>::min(),
                      std::numeric_limits<std::int32_t>::max());
    }

private:
    LineReader lines_;
};

void line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

} // namespace

std::optional<BalanceFile> parseBalanceFile(std::string_view data) {
    Fields in(data);
    BalanceFile file;
    // One field after the other, in the order of the lines.
    auto date = in.text(dateLimit);
    auto time = in.text(timeLimit);
    auto points = in.small();
    auto unknown = in.small();
    auto tips = in.small();
    auto elapsed = in.small();
    auto allowed = in.large();
    auto questions = in.small();
    if (!date || !time || !points || !unknown || !tips || !elapsed || !allowed || !questions)
        return std::nullopt;
    file.last = {*date, *time, *points, *unknown, *tips, *elapsed, *allowed, *questions};
    for (RankingEntry& entry : file.ranking) {
        auto name = in.text(nameLimit);
        auto rankDate = in.text(rankDateLimit);
        auto minutes = in.text(minutesLimit);
        auto rankUnknown = in.small();
        auto rankTips = in.small();
        auto rankPoints = in.small();
        if (!name || !rankDate || !minutes || !rankUnknown || !rankTips || !rankPoints)
            return std::nullopt;
        entry = {*name, *rankDate, *minutes, *rankUnknown, *rankTips, *rankPoints};
    }
    return file;
}

std::string formatBalanceFile(const BalanceFile& file) {
    const LastBalance& last = file.last;
    std::string out;
    line(out, field(last.date, dateLimit));
    line(out, field(last.time, timeLimit));
    for (long n : {long(last.points), long(last.unknownCount), long(last.tipCount),
                   long(last.elapsedMinutes), last.allowedMinutes, long(last.questionCount)})
        line(out, std::to_string(n));
    for (const RankingEntry& entry : file.ranking) {
        line(out, field(entry.name, nameLimit));
        line(out, field(entry.date, rankDateLimit));
        line(out, field(entry.minutes, minutesLimit));
        for (int n : {entry.unknownCount, entry.tipCount, entry.points})
            line(out, std::to_string(n));
    }
    return out;
}

} // namespace vox

// voxlern.cfg line by line. One walk over the settings in file order serves both
// the writer and the reader, so the two cannot drift apart.

#include "configuration.h"
#include "text.h"

#include <climits>

namespace vox {
namespace {

constexpr std::size_t nameLimit = 30;
constexpr std::size_t soundLimit = 50;
constexpr std::size_t faceLimit = 31;
constexpr std::size_t passwordLimit = 30;

template <class C, class V> void walkFont(C& f, V& v) {
    v.word(f.height);
    v.word(f.width);
    v.word(f.escapement);
    v.word(f.orientation);
    v.word(f.weight);
    v.byte(f.italic);
    v.byte(f.underline);
    v.byte(f.strikeOut);
    v.byte(f.charSet);
    v.byte(f.outPrecision);
    v.byte(f.clipPrecision);
    v.byte(f.quality);
    v.byte(f.pitchAndFamily);
    v.text(f.faceName, faceLimit);
}

// The 73 lines in their order.
template <class C, class V> void walk(C& c, V& v, std::size_t pathLimit) {
    v.text(c.userName, nameLimit);
    v.flag(c.caseSensitive);
    v.flag(c.mixQuestions);
    v.flag(c.cancelCountsAsError);
    v.flag(c.confirmRightAnswers);
    v.flag(c.rememberTips);
    v.flag(c.rememberWrongAnswers);
    v.flag(c.hintOnRightAnswer);
    v.flag(c.solutionsOnRightAnswer);
    v.flag(c.repeatWrongAnswers);
    v.flag(c.keepAnswerField);
    v.flag(c.useSynonyms);
    v.flag(c.ignorePunctuation);
    v.flag(c.showRankingList);
    v.flag(c.updateStartDirectoryAtExit);
    v.text(c.startDirectory, pathLimit);
    v.text(c.pictureViewer, pathLimit);
    v.text(c.soundRightAnswer, soundLimit);
    v.text(c.soundWrongAnswer, soundLimit);
    v.text(c.soundFirstPlace, soundLimit);
    v.text(c.soundBalance, soundLimit);
    v.text(c.soundSolutions, soundLimit);
    v.text(c.soundTip, soundLimit);
    v.number(c.maxTipPercent);
    for (auto& seconds : c.secondsPerQuestion)
        v.number(seconds);
    v.byte(c.defaultLanguage1);
    v.byte(c.defaultLanguage2);
    v.text(c.ownLanguageName1, nameLimit);
    v.text(c.ownLanguageName2, nameLimit);
    v.password(c.password);
    v.reserved(c.reserved);
    walkFont(c.clozeFont, v);
    walkFont(c.printFont, v);
    v.byte(c.leftMargin);
    v.byte(c.rightMargin);
    v.flag(c.pauseForPaperChange);
    v.flag(c.alwaysPrintQuestion);
    v.flag(c.numberQuestionnaire);
    v.flag(c.swapSourceAndSolution);
    v.byte(c.linesPerPage);
    v.byte(c.lineSpacing);
    v.flag(c.soundOn);
    v.flag(c.speechAlways);
    v.withoutHints(c.withHints);
}

class Writer {
public:
    void text(const std::string& value, std::size_t) {
        // A line end inside a value would shift every following line.
        for (char ch : value)
            if (ch != '\r' && ch != '\n') out_ += ch;
        end();
    }
    void flag(bool value) { line(value ? "1" : "0"); }
    void number(int value) { line(std::to_string(value)); }
    void word(std::int16_t value) { line(std::to_string(value)); }
    void byte(std::uint8_t value) { line(std::to_string(value)); }
    void password(const std::string& value) { text(EncipherPassword(value), 0); }
    // The reserved line keeps what the file held, so files of other writers survive.
    void reserved(long value) { line(std::to_string(value)); }
    void withoutHints(bool withHints) { flag(!withHints); }
    std::string result() { return std::move(out_); }

private:
    void line(const std::string& s) {
        out_ += s;
        end();
    }
    void end() { out_ += "\r\n"; }
    std::string out_;
};

// Missing lines and text where a number belongs leave the setting as it is; the
// parser resets the record first, so that is the default.
class Reader {
public:
    explicit Reader(std::string_view data) : lines_(data) {}
    void text(std::string& value, std::size_t limit) {
        if (auto s = textLine(limit)) value = std::move(*s);
    }
    void flag(bool& value) {
        if (auto n = number()) value = *n == 1;
    }
    void number(int& value) {
        if (auto n = number(); n && *n >= INT_MIN && *n <= INT_MAX) value = static_cast<int>(*n);
    }
    void word(std::int16_t& value) {
        if (auto n = number())
            value = static_cast<std::int16_t>(static_cast<std::uint16_t>(lowBits(*n) & 0xFFFF));
    }
    void byte(std::uint8_t& value) {
        if (auto n = number()) value = static_cast<std::uint8_t>(lowBits(*n) & 0xFF);
    }
    void password(std::string& value) {
        if (auto s = textLine(passwordLimit)) value = DecipherPassword(*s);
    }
    void reserved(long& value) {
        if (auto n = number()) value = *n;
    }
    // The last line may be missing: then the hints stay on.
    void withoutHints(bool& withHints) {
        auto n = number();
        withHints = !(n && *n == 1);
    }

private:
    // A CR inside a line is dropped, as the writer drops it: what is read can be written.
    std::optional<std::string> textLine(std::size_t limit) {
        auto line = lines_.next();
        if (!line) return std::nullopt;
        std::string text;
        for (char ch : *line)
            if (ch != '\r' && text.size() < limit) text += ch;
        return text;
    }
    std::optional<long> number() {
        auto line = lines_.next();
        return line ? parseNumber(*line) : std::nullopt;
    }
    static unsigned long lowBits(long n) { return static_cast<unsigned long>(n); }
    LineReader lines_;
};

} // namespace

std::string formatConfiguration(const Configuration& c) {
    Writer w;
    walk(c, w, 0);
    return w.result();
}

void parseConfiguration(std::string_view data, Configuration& c, std::size_t pathLimit) {
    SetDefaults(c);
    Reader r(data);
    walk(c, r, pathLimit);
}

} // namespace vox

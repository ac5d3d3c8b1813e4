/*
 * Turns the text of an accelerator table into entries and finds entries by key. Reading and
 * searching both go through parseKey, which brings spellings to one form, so equal results of
 * Accelerator::name() mean the same key. parseAccelerators takes each line apart from its right
 * end, and the first bad line ends the work with an error and an empty table.
 */
#include "accelerators.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vox::ui {
namespace {

// The spelling used here is the one stored in Accelerator::key; input matches it in upper or lower
// case.
constexpr std::string_view namedKeys[] = {"Del", "Ins", "Backspace", "Enter",
                                          "Esc", "Tab", "Space"};

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Writes `canonical` only on success. A single "f" is caught by the first test as a letter, so the
// function keys need at least two characters.
bool validKey(std::string_view key, std::string& canonical) {
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) {
        canonical = upper(key);
        return true;
    }
    if (key.size() >= 2 && (key[0] == 'F' || key[0] == 'f')) {
        int n = 0;
        auto [end, ec] = std::from_chars(key.data() + 1, key.data() + key.size(), n);
        // The number must reach the end of the text, which refuses "F5x". The name is rebuilt from
        // the number, so "f05" becomes "F5".
        if (ec == std::errc() && end == key.data() + key.size() && n >= 1 && n <= 12) {
            // Built apart and moved in: copying a literal into the string here makes GCC's
            // release build report an overlap that cannot happen.
            std::string name(1, 'F');
            name += std::to_string(n);
            canonical = std::move(name);
            return true;
        }
    }
    for (std::string_view named : namedKeys)
        if (upper(named) == upper(key)) {
            canonical = std::string(named);
            return true;
        }
    return false;
}

// Removes the last blank-separated word of `line` (and the blanks before it) and
// returns it; `line` keeps what stood before.
std::string_view takeLastWord(std::string_view& line) {
    // Expects no blanks at the end of `line`, or the word would come out empty. "Alt+N   114"
    // returns "114" and leaves "Alt+N"; a single word leaves `line` empty, which tells the caller
    // that a field is missing.
    std::size_t gap = line.find_last_of(" \t");
    std::string_view word = gap == std::string_view::npos ? line : line.substr(gap + 1);
    line = gap == std::string_view::npos ? std::string_view() : line.substr(0, gap);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.remove_suffix(1);
    return word;
}

// "Ctrl+Alt+N" or "\"a\"" into an accelerator without id; false when malformed.
bool parseKey(std::string_view text, Accelerator& a) {
    // Comes before the search for plus signs so that "+" in quotes is a character. The text
    // between the quotes is kept exactly, without folding case, and must not be empty.
    if (text.size() >= 3 && text.front() == '"' && text.back() == '"') {
        a.character = std::string(text.substr(1, text.size() - 2));
        return true;
    }
    // Takes modifiers off the front in whatever order they stand; name() writes them in a fixed
    // one, so "shift+ctrl+n" becomes "Ctrl+Shift+N". A plus at the very end is left in the text
    // and validKey refuses it.
    while (true) {
        std::size_t plus = text.find('+');
        if (plus == std::string_view::npos || plus + 1 == text.size()) break;
        std::string modifier = upper(text.substr(0, plus));
        if (modifier == "CTRL")
            a.ctrl = true;
        else if (modifier == "ALT")
            a.alt = true;
        else if (modifier == "SHIFT")
            a.shift = true;
        else
            return false;
        text.remove_prefix(plus + 1);
    }
    return validKey(text, a.key);
}

} // namespace

std::string Accelerator::name() const {
    if (!character.empty()) return "\"" + character + "\"";
    std::string out;
    if (ctrl) out += "Ctrl+";
    if (alt) out += "Alt+";
    if (shift) out += "Shift+";
    return out + key;
}

AcceleratorParse parseAccelerators(std::string_view source) {
    AcceleratorParse result;
    int lineNumber = 0;
    while (!source.empty()) {
        std::size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        ++lineNumber;
        // Also removes the carriage return of a Windows line ending.
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
            line.remove_suffix(1);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
            line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        auto fail = [&](const std::string& what) {
            result.error = "line " + std::to_string(lineNumber) + ": " + what;
            result.table.clear();
            return result;
        };
        Accelerator a;
        std::string_view idText = takeLastWord(line);
        if (line.empty()) return fail("key and command id expected");
        // Looks ahead on a copy, because without SYMBOL `line` already holds just the key. For "F2
        // 103 SYMBOL save" the first word taken is "save", `before` shrinks to "F2 103", and the
        // second round yields "103" and leaves "F2".
        if (std::string_view before = line; takeLastWord(before) == "SYMBOL") {
            a.symbol = std::string(idText);
            line = before;
            idText = takeLastWord(line);
            if (line.empty()) return fail("key and command id expected");
        }
        std::string_view key = line;
        int id = 0;
        auto [ptr, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
        // The pointer test refuses trailing characters such as "10x".
        if (ec != std::errc() || ptr != idText.data() + idText.size() || id < 0)
            return fail("bad command id");
        a.id = ControlId{id};
        if (!parseKey(key, a)) return fail("unknown key " + std::string(key));
        if (!a.symbol.empty() && a.id == noControl)
            return fail("SYMBOL for a key without a command");
        // Compares canonical names, so "alt+n" after "Alt+N" is a duplicate even with another id.
        if (findAccelerator(result.table, a.name())) return fail("key twice: " + a.name());
        result.table.push_back(std::move(a));
    }
    return result;
}

// A malformed key gives null just as an absent one does. The result points into `table` and holds
// only while that vector is unchanged.
const Accelerator* findAccelerator(const std::vector<Accelerator>& table, std::string_view key) {
    Accelerator wanted;
    if (!parseKey(key, wanted)) return nullptr;
    auto it = std::find_if(table.begin(), table.end(),
                           [&](const Accelerator& a) { return a.name() == wanted.name(); });
    return it == table.end() ? nullptr : &*it;
}

} // namespace vox::ui

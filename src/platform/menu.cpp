/*
 * Turns the text of a menu resource into a tree of items, one line at a time, and flattens such a
 * tree into its commands. The parser keeps the unread rest of the current line, and its take
 * functions cut their token off the front, so the order of the calls is the grammar of a line.
 * Parsing stops at the first error, which carries the line number; the items read up to then stay
 * in the result.
 */
#include "menu.h"

#include <cctype>
#include <charconv>

namespace vox::ui {
namespace {

class Parser {
public:
    explicit Parser(std::string_view src) : src_(src) {}

    MenuParse run() {
        MenuParse result;
        // The lists still open, the menu's own at the bottom and the innermost popup's on top. The
        // pointers stay valid because a list grows only while it is on top, so no list moves while
        // one of its popups is still open.
        std::vector<std::vector<MenuItem>*> stack{&result.menu.items};
        while (nextLine()) {
            if (line_.empty()) continue;
            std::string_view word = takeWord();
            if (word.empty()) return fail(result, "keyword expected");
            if (word == "END") {
                if (!restIsEmpty()) return fail(result, "text after END");
                if (stack.size() == 1) return fail(result, "END without POPUP");
                stack.pop_back();
                continue;
            }
            MenuItem item;
            if (word == "SEPARATOR") {
                item.kind = MenuItem::Kind::Separator;
                if (!restIsEmpty()) return fail(result, "text after SEPARATOR");
            } else if (word == "POPUP" || word == "ITEM") {
                item.kind = word == "POPUP" ? MenuItem::Kind::Popup : MenuItem::Kind::Command;
                int id = 0;
                // A popup takes no id and keeps 0; a command needs a positive one, so 0 and
                // negative numbers are refused here.
                if (item.kind == MenuItem::Kind::Command && (!takeNumber(id) || id <= 0))
                    return fail(result, "ITEM needs an id");
                item.id = ControlId{id};
                if (!takeQuoted(item.text)) return fail(result, "text in quotes expected");
                // takeWord gives an empty word at the end of the line and also at a character that
                // is no letter, so restIsEmpty has to tell the two apart after the loop.
                for (std::string_view opt = takeWord(); !opt.empty(); opt = takeWord()) {
                    if (opt == "CHECKED")
                        item.checked = true;
                    else if (opt == "GRAYED")
                        item.grayed = true;
                    else if (opt == "SYMBOL" && item.kind == MenuItem::Kind::Command &&
                             item.symbol.empty())
                        item.symbol = std::string(takeName());
                    else
                        return fail(result, "unknown option " + std::string(opt));
                    if (opt == "SYMBOL" && item.symbol.empty())
                        return fail(result, "SYMBOL needs a name");
                }
                if (!restIsEmpty()) return fail(result, "unexpected text after the item");
            } else {
                return fail(result, "unknown word " + std::string(word));
            }
            stack.back()->push_back(std::move(item));
            if (stack.back()->back().kind == MenuItem::Kind::Popup) {
                // The stack also holds the menu's own list, so 16 popups may be nested: the 16th
                // finds a size of 16 and passes, the 17th finds 17 and fails.
                if (stack.size() > maxDepth) return fail(result, "popups nested too deeply");
                stack.push_back(&stack.back()->back().items);
            }
        }
        if (stack.size() != 1) return fail(result, "POPUP without END");
        return result;
    }

private:
    static constexpr std::size_t maxDepth = 16;

    bool restIsEmpty() {
        skipBlanks();
        return line_.empty();
    }
    // Comment lines become empty lines instead of being skipped here, so they still count in
    // lineNo_ and run passes over them.
    bool nextLine() {
        if (pos_ >= src_.size()) return false;
        std::size_t end = src_.find('\n', pos_);
        if (end == std::string_view::npos) end = src_.size();
        line_ = src_.substr(pos_, end - pos_);
        pos_ = end + 1;
        ++lineNo_;
        skipBlanks();
        if (!line_.empty() && line_.front() == '#') line_ = {};
        return true;
    }
    // isspace also takes a carriage return, so files with CR LF line ends parse the same way. The
    // cast is needed because isspace is undefined for negative char values, which UTF-8 bytes can
    // give.
    void skipBlanks() {
        while (!line_.empty() && std::isspace(static_cast<unsigned char>(line_.front())))
            line_.remove_prefix(1);
    }
    std::string_view takeWord() {
        skipBlanks();
        std::size_t n = 0;
        while (n < line_.size() && std::isalpha(static_cast<unsigned char>(line_[n])))
            ++n;
        std::string_view w = line_.substr(0, n);
        line_.remove_prefix(n);
        return w;
    }
    // A name for the code: letters, digits and underscores.
    std::string_view takeName() {
        skipBlanks();
        std::size_t n = 0;
        while (n < line_.size() &&
               (std::isalnum(static_cast<unsigned char>(line_[n])) || line_[n] == '_'))
            ++n;
        std::string_view w = line_.substr(0, n);
        line_.remove_prefix(n);
        return w;
    }
    bool takeNumber(int& out) {
        skipBlanks();
        auto [p, ec] = std::from_chars(line_.data(), line_.data() + line_.size(), out);
        // No digits and a number too large for int both end here, with the line left as it was.
        if (ec != std::errc()) return false;
        line_.remove_prefix(static_cast<std::size_t>(p - line_.data()));
        return true;
    }
    bool takeQuoted(std::string& out) {
        skipBlanks();
        if (line_.empty() || line_.front() != '"') return false;
        // There is no escape for a quote inside the text: the next one closes it. An empty text ""
        // is accepted.
        std::size_t close = line_.find('"', 1);
        if (close == std::string_view::npos) return false;
        out = std::string(line_.substr(1, close - 1));
        line_.remove_prefix(close + 1);
        return true;
    }
    MenuParse& fail(MenuParse& r, const std::string& what) {
        r.error = "line " + std::to_string(lineNo_) + ": " + what;
        return r;
    }

    std::string_view src_;
    std::string_view line_;
    std::size_t pos_ = 0;
    int lineNo_ = 0;
};

// Goes depth first, so a popup's commands stand where the popup stood; separators are dropped.
void collect(const std::vector<MenuItem>& items, std::vector<const MenuItem*>& out) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command)
            out.push_back(&item);
        else if (item.kind == MenuItem::Kind::Popup)
            collect(item.items, out);
    }
}

} // namespace

MenuParse parseMenu(std::string_view source) {
    return Parser(source).run();
}

// The pointers lead into `menu` and hold only while it lives and its item lists are unchanged.
std::vector<const MenuItem*> commandItems(const Menu& menu) {
    std::vector<const MenuItem*> out;
    collect(menu.items, out);
    return out;
}

} // namespace vox::ui

/*
 * Converts between HTML and plain text and guesses whether a string holds HTML. htmlToText walks
 * its input from front to back, drops tags, decodes entities and turns some tags into line breaks.
 * looksLikeHtml shares the entity lookup with it, so an entity that makes a text count as HTML is
 * one that htmlToText decodes. textToHtml goes the other way, with three entities and the br tag
 * for line breaks.
 */
#include "html_text.h"

#include "byte_set.h"
#include "codepage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace vox {
namespace {

// Names are compared exactly, so case counts: auml and Auml are two letters. The entry for nbsp
// holds an ordinary blank.
struct Entity {
    std::string_view name;
    char32_t code;
};

// The entities word lists use: markup, blanks, quotes and the accented letters.
constexpr std::array<Entity, 62> entities{{
    {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},     {"apos", '\''},
    {"nbsp", ' '},     {"shy", 0xAD},     {"auml", 0xE4},    {"ouml", 0xF6},    {"uuml", 0xFC},
    {"Auml", 0xC4},    {"Ouml", 0xD6},    {"Uuml", 0xDC},    {"szlig", 0xDF},   {"aacute", 0xE1},
    {"agrave", 0xE0},  {"acirc", 0xE2},   {"atilde", 0xE3},  {"aring", 0xE5},   {"aelig", 0xE6},
    {"ccedil", 0xE7},  {"eacute", 0xE9},  {"egrave", 0xE8},  {"ecirc", 0xEA},   {"euml", 0xEB},
    {"iacute", 0xED},  {"igrave", 0xEC},  {"icirc", 0xEE},   {"iuml", 0xEF},    {"ntilde", 0xF1},
    {"oacute", 0xF3},  {"ograve", 0xF2},  {"ocirc", 0xF4},   {"otilde", 0xF5},  {"oslash", 0xF8},
    {"uacute", 0xFA},  {"ugrave", 0xF9},  {"ucirc", 0xFB},   {"yacute", 0xFD},  {"yuml", 0xFF},
    {"Aacute", 0xC1},  {"Agrave", 0xC0},  {"Acirc", 0xC2},   {"Ccedil", 0xC7},  {"Eacute", 0xC9},
    {"Egrave", 0xC8},  {"Ecirc", 0xCA},   {"Ntilde", 0xD1},  {"Oacute", 0xD3},  {"Uacute", 0xDA},
    {"oelig", 0x153},  {"OElig", 0x152},  {"euro", 0x20AC},  {"laquo", 0xAB},   {"raquo", 0xBB},
    {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E}, {"lsquo", 0x2018}, {"rsquo", 0x2019},
    {"ndash", 0x2013}, {"mdash", 0x2014},
}};

bool isAsciiAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Changes A to Z only and keeps the length, so an offset found in the lowered copy holds in the
// original too; htmlToText relies on that.
std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The character of the entity that starts at text[i] ('&'); its length in `used`.
bool entityAt(std::string_view text, std::size_t i, char32_t& code, std::size_t& used) {
    const std::size_t end = text.find(';', i + 1);
    // The ';' may stand at most 12 places behind the '&', which leaves 11 characters for the body.
    // A plain '&' in running text mostly ends here, before the table is searched.
    if (end == std::string_view::npos || end - i > 12) return false;
    const std::string_view body = text.substr(i + 1, end - i - 1);
    if (body.size() >= 2 && body[0] == '#') {
        const bool hex = body[1] == 'x' || body[1] == 'X';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        unsigned long value = 0;
        auto [ptr, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        // The digits must be used up to the last one: "&#12a;" is no entity, and neither is a
        // number too large for the type.
        if (ec != std::errc() || ptr != digits.data() + digits.size() || digits.empty())
            return false;
        // Surrogates and values above 0x10FFFF have no UTF-8 form. They and 0 become the
        // replacement character, and the entity still counts as read.
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) value = 0xFFFD;
        code = static_cast<char32_t>(value);
        // "&#38;" at i = 0 has its ';' at 4, so 5 characters are used.
        used = end - i + 1;
        return true;
    }
    for (const Entity& e : entities)
        if (e.name == body) {
            code = e.code;
            used = end - i + 1;
            return true;
        }
    return false;
}

// Tags after which the text goes on in a new line.
bool breaksLine(std::string_view name, bool closing) {
    if (name == "br") return true;
    static constexpr std::string_view blocks[] = {"p", "div", "li", "tr", "h1", "h2", "h3"};
    return closing && std::find(std::begin(blocks), std::end(blocks), name) != std::end(blocks);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::string htmlToText(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t close = html.find('>', i + 1);
            std::size_t at = i + 1;
            const bool closing = at < html.size() && html[at] == '/';
            if (closing) ++at;
            // Digits count only behind a first letter, so h1 is read as a whole name while "<3"
            // stays text.
            std::size_t nameEnd = at;
            while (nameEnd < html.size() &&
                   (isAsciiAlpha(html[nameEnd]) ||
                    (nameEnd > at && std::isdigit(static_cast<unsigned char>(html[nameEnd])))))
                ++nameEnd;
            // A '<' that opens no tag ("a < b") is text.
            if (close == std::string_view::npos || nameEnd == at) {
                out += c;
                ++i;
                continue;
            }
            const std::string name = lowerAscii(html.substr(at, nameEnd - at));
            if (breaksLine(name, closing)) out += '\n';
            i = close + 1;
            if (!closing && (name == "script" || name == "style")) {
                // The content of script and style is skipped as a whole, because a '<' or '&' in
                // it is code and must not be read as a tag or an entity.
                const std::string lower = lowerAscii(html.substr(i));
                const std::size_t end = lower.find("</" + name);
                // Without an end tag the rest of the input is dropped.
                if (end == std::string::npos) break;
                // `end` counts from i, since the lowered copy holds only the rest of the input.
                const std::size_t endClose = html.find('>', i + end);
                i = endClose == std::string_view::npos ? html.size() : endClose + 1;
            }
        } else if (c == '&') {
            char32_t code = 0;
            std::size_t used = 0;
            // The decoded character goes straight to the output and is not scanned again, so
            // "&amp;lt;" yields "&lt;" and no '<'.
            if (entityAt(html, i, code, used)) {
                // Text holds its line breaks as LF alone, as the readers give them.
                appendUtf8(out, code == U'\r' ? U'\n' : code);
                i += used;
            } else {
                out += c;
                ++i;
            }
        } else {
            out += c;
            ++i;
        }
    }
    // Trimming works on the decoded text, so nbsp entities at either end and the line break of a
    // last closing tag go too. Blanks and line breaks inside stay.
    std::size_t first = 0, last = out.size();
    while (first < last && isBlank(out[first]))
        ++first;
    while (last > first && isBlank(out[last - 1]))
        --last;
    return out.substr(first, last - first);
}

bool looksLikeHtml(std::string_view text) {
    constexpr ByteSet markup(std::string_view("<&"));
    for (std::size_t i = markup.findIn(text); i != std::string_view::npos;
         i = markup.findIn(text, i + 1)) {
        if (text[i] == '&') {
            char32_t code = 0;
            std::size_t used = 0;
            if (entityAt(text, i, code, used)) return true;
            // An '&' that starts no known entity, as in "R&D", decides nothing, and the search
            // goes on behind it.
            continue;
        }
        std::size_t at = i + 1;
        if (at < text.size() && text[at] == '/') ++at;
        std::size_t end = at;
        while (end < text.size() && isAsciiAlpha(text[end]))
            ++end;
        // The whole run of letters is compared, so a name such as bold does not pass for b. In "a
        // < b" the name is empty and matches nothing.
        const std::string name = lowerAscii(text.substr(at, end - at));
        static constexpr std::string_view known[] = {
            "br", "div", "p", "b", "i", "u", "span", "em", "strong", "font", "li", "sup", "sub"};
        // The name needs a '>', a blank or a '/' behind it, so "<b" at the very end of the text is
        // not enough. Whether a '>' follows later is not checked.
        if (end < text.size() && (text[end] == '>' || text[end] == ' ' || text[end] == '/') &&
            std::find(std::begin(known), std::end(known), name) != std::end(known))
            return true;
    }
    return false;
}

// Each '&' is escaped, even one that already starts an entity, so the input has to be plain text:
// a second pass turns "&lt;" into "&amp;lt;".
std::string textToHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\r':
            // Steps over the LF of a CR LF pair, so the pair gives one break, just as a lone CR or
            // LF does.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "<br>";
            break;
        case '\n':
            out += "<br>";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace vox

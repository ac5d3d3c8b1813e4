/*
 * Parses a small subset of XML into a tree of XmlElement values and offers lookups on that tree. A
 * single pass moves a position through the source and keeps the elements still open on a stack; a
 * closed element moves into its parent, or becomes the root when the stack is empty. Helpers note
 * the first error and return false, and the main loop turns it into a Result carrying a line
 * number. The finished tree owns its strings, so the source is needed only during parsing.
 */
#include "xml_reader.h"

#include "core/codepage.h"

#include <charconv>
#include <optional>

namespace vox::test {

// A missing attribute and an empty one both give an empty string; hasAttribute tells them apart.
std::string XmlElement::attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes)
        if (k == key) return v;
    return {};
}

bool XmlElement::hasAttribute(std::string_view key) const {
    for (const auto& attr : attributes)
        if (attr.first == key) return true;
    return false;
}

// Looks at direct children only and returns the first of that name. The pointer leads into the
// children vector, so it is good only while that vector is unchanged.
const XmlElement* XmlElement::child(std::string_view childName) const {
    for (const XmlElement& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Defined by what ends a name, not by what XML allows in one. Bytes of non-ASCII UTF-8 characters
// therefore pass, and so does a leading digit.
bool isNameChar(char c) {
    return !isBlank(c) && c != '<' && c != '>' && c != '/' && c != '=' && c != '"' && c != '\'' &&
           c != '&' && c != '?' && c != '!';
}

class Reader {
public:
    explicit Reader(std::string_view src) : src_(src) {}

    Result<XmlElement> run() {
        // A UTF-8 byte order mark is skipped; left in place it would count as text outside the
        // root.
        if (src_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        std::vector<XmlElement> open; // the elements not yet closed, innermost last
        std::optional<XmlElement> root;
        while (pos_ < src_.size()) {
            if (src_[pos_] != '<') {
                std::string text;
                if (!readText(text)) return failure();
                if (!open.empty()) {
                    // Pieces of text are joined, whatever stands between them: <a>x<b/>y</a> gives
                    // a the text "xy", and the place of b within it is not kept.
                    open.back().text += text;
                } else if (text.find_first_not_of(" \t\r\n") != std::string::npos) {
                    return fail("text outside the root element");
                }
                continue;
            }
            std::string_view rest = src_.substr(pos_);
            // Comments and CDATA sections must be tested before the general "<!" case, which
            // refuses everything else that begins that way.
            if (rest.substr(0, 4) == "<!--") {
                if (!skipPast("-->", 4)) return fail("unterminated comment");
            } else if (rest.substr(0, 2) == "<?") {
                if (!skipPast("?>", 2)) return fail("unterminated processing instruction");
            } else if (rest.substr(0, 9) == "<![CDATA[") {
                std::size_t end = src_.find("]]>", pos_ + 9);
                if (end == std::string_view::npos) return fail("unterminated CDATA section");
                if (open.empty()) return fail("CDATA outside the root element");
                // Taken over as it stands, without decode, so an & in a CDATA section stays an &.
                open.back().text += src_.substr(pos_ + 9, end - pos_ - 9);
                pos_ = end + 3;
            } else if (rest.substr(0, 2) == "<!") {
                return fail("declarations are not supported");
            } else if (rest.substr(0, 2) == "</") {
                pos_ += 2;
                std::string name = readName();
                skipBlanks();
                if (name.empty() || !expect('>')) return fail("malformed end tag");
                // Only the innermost open element may be closed. This also catches an end tag
                // after the root, when the stack is empty.
                if (open.empty() || open.back().name != name)
                    return fail("end tag </" + name + "> does not match");
                XmlElement done = std::move(open.back());
                open.pop_back();
                if (open.empty())
                    root = std::move(done);
                else
                    open.back().children.push_back(std::move(done));
            } else {
                if (root) return fail("a second root element");
                // Tested before the element is read, so an empty element counts towards the depth
                // too. The limit bounds how deep the finished tree can get.
                if (open.size() >= xmlMaxDepth) return fail("elements nested too deeply");
                XmlElement element;
                bool empty = false;
                if (!readStartTag(element, empty)) return failure();
                if (!empty) {
                    open.push_back(std::move(element));
                } else if (open.empty()) {
                    root = std::move(element);
                } else {
                    open.back().children.push_back(std::move(element));
                }
            }
        }
        // The end of the source is reached in good order only with an empty stack and a root. An
        // empty source ends at the next check.
        if (!open.empty()) return fail("element <" + open.back().name + "> not closed");
        if (!root) return fail("no root element");
        return std::move(*root);
    }

private:
    // Start tag after '<'; sets `empty` for "<name/>".
    bool readStartTag(XmlElement& element, bool& empty) {
        ++pos_;
        element.name = readName();
        if (element.name.empty()) return setError("malformed start tag");
        for (;;) {
            bool blank = skipBlanks();
            if (pos_ >= src_.size()) return setError("unterminated start tag");
            if (src_[pos_] == '>') {
                ++pos_;
                return true;
            }
            if (src_.substr(pos_, 2) == "/>") {
                pos_ += 2;
                empty = true;
                return true;
            }
            // Tested after the two tag endings, so that <a> and <a/> need no blank, while a second
            // attribute directly behind a closing quote is refused.
            if (!blank) return setError("blank expected before an attribute");
            std::string key = readName();
            if (key.empty()) return setError("malformed attribute");
            skipBlanks();
            if (!expect('=')) return setError("'=' expected after " + key);
            skipBlanks();
            if (pos_ >= src_.size() || (src_[pos_] != '"' && src_[pos_] != '\''))
                return setError("quoted value expected for " + key);
            char quote = src_[pos_++];
            // The value ends at the same kind of quote that opened it, so the other kind may
            // appear inside.
            std::size_t end = src_.find(quote, pos_);
            if (end == std::string_view::npos) return setError("unterminated attribute value");
            std::string value;
            if (!decode(src_.substr(pos_, end - pos_), value)) return false;
            if (value.find('<') != std::string::npos) return setError("'<' in attribute value");
            if (element.hasAttribute(key)) return setError("attribute " + key + " twice");
            pos_ = end + 1;
            element.attributes.emplace_back(std::move(key), std::move(value));
        }
    }

    bool readText(std::string& out) {
        std::size_t end = src_.find('<', pos_);
        if (end == std::string_view::npos) end = src_.size();
        std::string_view raw = src_.substr(pos_, end - pos_);
        // The position moves on before decoding, so an error in a reference is reported with the
        // line where the text ends.
        pos_ = end;
        return decode(raw, out);
    }

    // Replaces entity and character references.
    bool decode(std::string_view raw, std::string& out) {
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            std::size_t semi = raw.find(';', i);
            // Bounds the search for the semicolon, so a stray & does not pair with one far away.
            // The longest useful character reference, &#x10FFFF;, has a distance of 9.
            if (semi == std::string_view::npos || semi - i > 12)
                return setError("unterminated reference");
            std::string_view ref = raw.substr(i + 1, semi - i - 1);
            if (ref == "lt")
                out += '<';
            else if (ref == "gt")
                out += '>';
            else if (ref == "amp")
                out += '&';
            else if (ref == "quot")
                out += '"';
            else if (ref == "apos")
                out += '\'';
            else if (!characterReference(ref, out))
                return setError("unknown reference &" + std::string(ref) + ";");
            // Continues behind the semicolon, and the replacement is not read again: &amp;lt;
            // gives the text &lt; and not a '<'.
            i = semi;
        }
        return true;
    }

    static bool characterReference(std::string_view ref, std::string& out) {
        // With at least two characters, one is left after the '#' is removed, so looking for the
        // 'x' below is in range.
        if (ref.size() < 2 || ref[0] != '#') return false;
        int base = 10;
        ref.remove_prefix(1);
        if (ref[0] == 'x') {
            base = 16;
            ref.remove_prefix(1);
        }
        std::uint32_t cp = 0;
        auto [p, ec] = std::from_chars(ref.data(), ref.data() + ref.size(), cp, base);
        // Refuses missing digits ("#x"), numbers too large for 32 bits, and trailing characters
        // ("#12z"). "#x41" passes with 65, the letter A.
        if (ec != std::errc() || p != ref.data() + ref.size()) return false;
        // Zero, values above the Unicode range and surrogates are not characters that could be
        // written as UTF-8 text.
        if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        appendUtf8(out, cp);
        return true;
    }

    std::string readName() {
        std::size_t start = pos_;
        while (pos_ < src_.size() && isNameChar(src_[pos_]))
            ++pos_;
        return std::string(src_.substr(start, pos_ - start));
    }

    bool skipBlanks() {
        std::size_t start = pos_;
        while (pos_ < src_.size() && isBlank(src_[pos_]))
            ++pos_;
        return pos_ > start;
    }

    // On a mismatch the position stays put, so the error names the line of the unexpected
    // character.
    bool expect(char c) {
        if (pos_ >= src_.size() || src_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    bool skipPast(std::string_view terminator, std::size_t openerLength) {
        // The search starts behind the opener so that the two cannot overlap: in <!--> the dashes
        // belong to the opener and do not also end the comment.
        std::size_t end = src_.find(terminator, pos_ + openerLength);
        if (end == std::string_view::npos) return false;
        pos_ = end + terminator.size();
        return true;
    }

    bool setError(std::string what) {
        // The first error is kept, as it is the one nearest to the cause. Returning false lets
        // callers report and leave in one statement.
        if (error_.empty()) error_ = std::move(what);
        return false;
    }
    Result<XmlElement> failure() { return fail(error_); }
    Result<XmlElement> fail(const std::string& what) {
        // Lines are counted only when an error occurs, from the start up to the current position.
        // A CR LF pair counts once, since only the LF is looked at.
        std::size_t line = 1;
        for (std::size_t i = 0; i < pos_ && i < src_.size(); ++i)
            if (src_[i] == '\n') ++line;
        return Error{"line " + std::to_string(line) + ": " + what};
    }

    std::string_view src_;
    std::size_t pos_ = 0;
    std::string error_;
};

} // namespace

Result<XmlElement> parseXml(std::string_view source) {
    return Reader(source).run();
}

} // namespace vox::test

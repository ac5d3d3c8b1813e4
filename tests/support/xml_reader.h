#pragma once
// A small XML reader for the layout files: elements, attributes, text, the five
// named entities and character references, comments, processing instructions and
// CDATA. Anything else (a DOCTYPE, a damaged file) gives an error, never a crash.

#include "core/result.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vox::test {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text; // the element's own character data, children's text left out
    std::vector<XmlElement> children;

    // Value of an attribute, empty when absent.
    std::string attribute(std::string_view key) const;
    bool hasAttribute(std::string_view key) const;
    // First child element of that name, nullptr when none.
    const XmlElement* child(std::string_view childName) const;
};

// Elements nest at most this deep; deeper files are refused.
inline constexpr std::size_t xmlMaxDepth = 200;

// Parses a whole document (UTF-8) into its root element. Texts stay UTF-8.
Result<XmlElement> parseXml(std::string_view source);

} // namespace vox::test

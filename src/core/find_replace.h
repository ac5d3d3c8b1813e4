#pragma once
// Find and replace in a text, case-sensitively, as the cloze editor offers them.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace vox {

// Where `search` stands first at or behind `from`; nothing for an empty search or a
// start behind the text.
std::optional<std::size_t> findFrom(std::string_view text, std::string_view search,
                                    std::size_t from);

// The places where replacing every `search` from `from` on puts `replacement`, each in
// the text as the replacements before it left it. Each search goes on behind the text
// put in, so a replacement that holds the search ends all the same.
std::vector<std::size_t> replaceAllPlaces(std::string_view text, std::string_view search,
                                          std::string_view replacement, std::size_t from);

} // namespace vox

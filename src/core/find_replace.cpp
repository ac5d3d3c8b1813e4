/*
 * Searches a text and lists the places where replacing would put the new text. replaceAllPlaces
 * runs findFrom over a copy that it really edits, so later places shift with each change in
 * length.
 */
#include "find_replace.h"

#include <string>

namespace vox {

std::optional<std::size_t> findFrom(std::string_view text, std::string_view search,
                                    std::size_t from) {
    if (search.empty() || from > text.size()) return std::nullopt;
    const std::size_t at = text.find(search, from);
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

std::vector<std::size_t> replaceAllPlaces(std::string_view text, std::string_view search,
                                          std::string_view replacement, std::size_t from) {
    std::vector<std::size_t> places;
    std::string replaced(text);
    while (std::optional<std::size_t> at = findFrom(replaced, search, from)) {
        places.push_back(*at);
        replaced.replace(*at, search.size(), replacement);
        // With "a" replaced by "aa" in "aba" the places are 0 and 3: the copy reads "aaba" when
        // the second search starts at 2.
        from = *at + replacement.size();
    }
    return places;
}

} // namespace vox

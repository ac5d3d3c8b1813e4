#pragma once
// The HTML that flash-card programs keep in their fields, turned into plain text and
// back. UTF-8 in, UTF-8 out.

#include <string>
#include <string_view>

namespace vox {

// Tags go (a line break for <br> and the ends of blocks, nothing inside <script>
// and <style>), entities become their characters (&nbsp; a blank; an unknown
// entity stays as written), blanks and line breaks at both ends go.
std::string htmlToText(std::string_view html);

// Whether a field holds markup: a tag we know or an entity.
bool looksLikeHtml(std::string_view text);

// Plain text as HTML: &, < and > as entities, line breaks as <br>.
std::string textToHtml(std::string_view text);

} // namespace vox

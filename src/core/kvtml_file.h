#pragma once
// The word lists of the KDE learning programs: KVTML 2.0 (identifiers, entries with
// a translation per identifier, lesson containers) read and written, and the older
// KVTML 1 (<e><o>...</o><t>...</t></e>) read. XML through pugixml, which expands
// no entity a document declares; a document that declares any is refused.

#include "result.h"
#include "vocab_table.h"

#include <string>
#include <string_view>

namespace vox {

// Reads the file's bytes (UTF-8, UTF-16 or Latin-1 as the XML declaration says).
// Error: no well-formed XML, a root other than <kvtml>, entity declarations, no
// identifiers. Elements that cannot be taken (a translation of an identifier the file
// does not declare, a reference to an entry that does not exist) are problems of the
// table; entries count from 1 in the file's order.
Result<VocabTable> readKvtml(std::string_view bytes);

// KVTML 2.0 of the table: an identifier per column, an entry per entry with a
// translation per non-empty text (its comment, pronunciation, synonyms and sound
// beside it), a lesson container per group. UTF-8, indented.
std::string formatKvtml(const VocabTable& table);

} // namespace vox

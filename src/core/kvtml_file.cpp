/*
 * Converts between KVTML documents and a VocabTable. Reading parses the bytes into a pugixml tree,
 * turns away documents that declare entities or have another root, and picks one of two readers by
 * the version attribute; both fill the caller's table directly. The version 2 reader depends on
 * its order: identifiers give the columns, entries are then placed by column, and lessons and
 * synonym pairs are resolved last through the id maps built on the way. Writing uses positions in
 * the table as ids, so group indexes go out unchanged as entry references.
 */
#include "kvtml_file.h"

#include "codepage.h"

#include <charconv>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

namespace vox {
namespace {

std::string trimmed(std::string_view s) {
    const char* blanks = " \t\r\n";
    const std::size_t first = s.find_first_not_of(blanks);
    // Empty or all-blank input ends here; substr would throw if it were given npos as its start.
    if (first == std::string_view::npos) return {};
    const std::size_t last = s.find_last_not_of(blanks);
    return std::string(s.substr(first, last - first + 1));
}

// The text of an element: its character data and CDATA sections, trimmed.
std::string textOf(const pugi::xml_node& node) {
    // The pieces are joined first and trimmed once, so "a " followed by a CDATA section "b" gives
    // "a b". Text inside nested elements is not collected.
    std::string out;
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
    return trimmed(out);
}

// Accepts a whole non-negative decimal number with blanks around it: " 7 " gives 7, while "7a",
// "-1", an empty value and a number too large for int give nullopt. A null pugixml node has no
// attributes, so a missing element ends as nullopt too; readSynonymPair relies on that.
std::optional<int> idOf(const pugi::xml_node& node) {
    const pugi::xml_attribute a = node.attribute("id");
    if (!a) return std::nullopt;
    const std::string value = trimmed(a.value());
    int id = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), id);
    // from_chars stops at the first non-digit without an error: "7a" yields 7 with ptr on the "a".
    // Comparing ptr with the end is what rejects it.
    if (ec != std::errc() || ptr != value.data() + value.size() || id < 0) return std::nullopt;
    return id;
}

std::string at(int number) {
    return std::to_string(number);
}

class Version2 {
public:
    explicit Version2(VocabTable& table) : t_(table) {}

    // False means that no usable identifier was found. The steps must stay in this order:
    // readEntry needs columnOf_ and the final column count, and the last two loops need a complete
    // indexOf_.
    bool read(const pugi::xml_node& root) {
        t_.title = textOf(root.child("information").child("title"));
        for (const pugi::xml_node& ident : root.child("identifiers").children("identifier")) {
            const std::optional<int> id = idOf(ident);
            // For a repeated id the first identifier keeps its column and the later one is
            // reported and dropped.
            if (!id || columnOf_.count(*id)) {
                t_.problems.push_back({0, "Sprache ohne gültige Nummer übergangen"});
                continue;
            }
            // Taken before the push_back, the size is the index of the new column. Ids need not be
            // dense: 3 and 7 become columns 0 and 1.
            columnOf_[*id] = t_.columns.size();
            t_.columns.push_back(
                {textOf(ident.child("name")), textOf(ident.child("locale")), false});
        }
        if (t_.columns.empty()) return false;
        int place = 0;
        for (const pugi::xml_node& entry : root.child("entries").children("entry"))
            readEntry(entry, ++place);
        for (const pugi::xml_node& container : root.child("lessons").children("container"))
            readContainer(container, "");
        for (const pugi::xml_node& pair : root.child("synonym").children("pair"))
            readSynonymPair(pair);
        return true;
    }

private:
    void readEntry(const pugi::xml_node& entry, int place) {
        VocabEntry e;
        e.source = place;
        // One slot per column even where a translation is missing, so the column indexes from
        // columnOf_ are valid in each entry; readSynonymPair indexes texts without a check of its
        // own.
        e.texts.resize(t_.columns.size());
        for (const pugi::xml_node& tr : entry.children("translation")) {
            const std::optional<int> id = idOf(tr);
            auto column = id ? columnOf_.find(*id) : columnOf_.end();
            if (column == columnOf_.end()) {
                t_.problems.push_back(
                    {place, "Übersetzung einer nicht erklärten Sprache übersprungen"});
                continue;
            }
            // A second translation with the same id lands in the same slot: it replaces the text,
            // comment, pronunciation and sound, but its synonyms are added to those already there.
            VocabText& text = e.texts[column->second];
            text.text = textOf(tr.child("text"));
            text.comment = textOf(tr.child("comment"));
            text.pronunciation = textOf(tr.child("pronunciation"));
            text.sound = textOf(tr.child("sound"));
            for (const pugi::xml_node& syn : tr.children("synonym")) {
                // A synonym is taken from its text child if it has one, otherwise from its own
                // character data.
                std::string s = syn.child("text") ? textOf(syn.child("text")) : textOf(syn);
                if (!s.empty()) text.synonyms.push_back(std::move(s));
            }
        }
        if (const std::optional<int> id = idOf(entry)) {
            // emplace leaves an existing id alone, so references keep pointing to the first entry
            // with it. The later entry still joins the table. The size is its index because the
            // push_back comes afterwards.
            if (!indexOf_.emplace(*id, t_.entries.size()).second)
                t_.problems.push_back(
                    {place, "Eintragsnummer doppelt, Lektionszuordnung nach dem ersten"});
        }
        t_.entries.push_back(std::move(e));
    }

    // Walks the lesson tree depth first and flattens it: each container that has entries of its
    // own becomes a group, placed before the groups of its children. indexOf_ must be complete by
    // then, or valid references would be reported as missing.
    void readContainer(const pugi::xml_node& container, const std::string& parent) {
        std::string name = textOf(container.child("name"));
        // Nested names carry their path: "Unit 1" inside "Book" becomes "Book / Unit 1", and that
        // whole string is the parent for the next level. Below an unnamed container a child keeps
        // just its own name.
        if (!parent.empty()) name = trimmed(parent + " / " + name);
        VocabGroup group;
        group.name = name;
        for (const pugi::xml_node& ref : container.children("entry")) {
            const std::optional<int> id = idOf(ref);
            auto found = id ? indexOf_.find(*id) : indexOf_.end();
            if (found == indexOf_.end()) {
                t_.problems.push_back({0, "Lektion \"" + noteExcerpt(utf8ToCp1252(name)) +
                                              "\": Verweis auf Eintrag " +
                                              (id ? at(*id) : std::string("?")) +
                                              ", den es nicht gibt"});
                continue;
            }
            group.entries.push_back(found->second);
        }
        // A container that merely holds other containers gives no group, yet its name still
        // reaches the children through the recursion.
        if (!group.entries.empty()) t_.groups.push_back(std::move(group));
        for (const pugi::xml_node& child : container.children("container"))
            readContainer(child, name);
    }

    // Each side of a pair is an entry id plus the id of a translation within it; both must resolve
    // for the side to count.
    void readSynonymPair(const pugi::xml_node& pair) {
        std::vector<std::pair<std::size_t, std::size_t>> refs; // entry, column
        for (const pugi::xml_node& ref : pair.children("entry")) {
            const std::optional<int> id = idOf(ref);
            const std::optional<int> tr = idOf(ref.child("translation"));
            auto entry = id ? indexOf_.find(*id) : indexOf_.end();
            auto column = tr ? columnOf_.find(*tr) : columnOf_.end();
            if (entry != indexOf_.end() && column != columnOf_.end())
                refs.emplace_back(entry->second, column->second);
        }
        // Unresolved sides were left out above, so a pair with one bad reference has a single
        // element here and is ignored without a problem being noted.
        if (refs.size() != 2) return;
        VocabText& a = t_.entries[refs[0].first].texts[refs[0].second];
        VocabText& b = t_.entries[refs[1].first].texts[refs[1].second];
        // The link is stored in both directions, so either text lists the other; an empty text is
        // not added as a synonym.
        if (!b.text.empty()) a.synonyms.push_back(b.text);
        if (!a.text.empty() && &a != &b) b.synonyms.push_back(a.text);
    }

    VocabTable& t_;
    std::map<int, std::size_t> columnOf_; // identifier id -> column
    std::map<int, std::size_t> indexOf_;  // entry id -> entry
};

// KVTML 1: <e m="lesson"><o l="en">word</o><t l="de">Wort</t>...</e>.
bool readVersion1(const pugi::xml_node& root, VocabTable& t) {
    t.title = trimmed(root.attribute("title").value());
    // Lesson number to index in t.groups. The indexes must hold until the last entry is read,
    // which is why empty groups are removed at the very end.
    std::map<int, std::size_t> groupOf;
    for (const pugi::xml_node& desc : root.child("lesson").children("desc")) {
        const int no = desc.attribute("no").as_int(0);
        // A missing or unreadable number comes back as 0 and is skipped with the negative ones; of
        // a repeated number the first description stays.
        if (no <= 0 || groupOf.count(no)) continue;
        groupOf[no] = t.groups.size();
        t.groups.push_back({textOf(desc), {}});
    }
    int place = 0;
    for (const pugi::xml_node& e : root.children("e")) {
        ++place;
        VocabEntry entry;
        entry.source = place;
        // The column the next part goes to. The original is column 0 and translations follow from
        // 1: o, t, t fill 0, 1, 2. An entry that starts with a translation moves on to 1, leaving
        // column 0 empty.
        std::size_t column = 0;
        for (const pugi::xml_node& part : e.children()) {
            const std::string_view name = part.name();
            if (name != "o" && name != "t") continue;
            if (name == "o")
                column = 0;
            else if (column == 0)
                column = 1;
            if (t.columns.size() <= column) t.columns.resize(column + 1);
            // The first non-empty language attribute seen for a column names it, so later entries
            // may omit it.
            if (t.columns[column].locale.empty())
                t.columns[column].locale = trimmed(part.attribute("l").value());
            // Texts grow just as far as the parts go, so entries may be shorter than the column
            // list, unlike those of Version2. Code that walks them has to check both sizes.
            if (entry.texts.size() <= column) entry.texts.resize(column + 1);
            VocabText& text = entry.texts[column];
            text.text = textOf(part);
            text.comment = trimmed(part.attribute("r").value());
            text.pronunciation = trimmed(part.attribute("p").value());
            ++column;
        }
        const int lesson = e.attribute("m").as_int(0);
        if (auto g = groupOf.find(lesson); g != groupOf.end())
            t.groups[g->second].entries.push_back(t.entries.size());
        else if (lesson > 0)
            t.problems.push_back({place, "Lektion " + at(lesson) +
                                             " nicht erklärt, "
                                             "Eintrag ohne Lektion"});
        t.entries.push_back(std::move(entry));
    }
    std::erase_if(t.groups, [](const VocabGroup& g) { return g.entries.empty(); });
    return !t.columns.empty();
}

// Works because the document is loaded with parse_doctype; pugixml's default flags drop the
// doctype node. The search is for the bare word, so a doctype that just points to an external DTD
// passes.
bool declaresEntities(const pugi::xml_document& doc) {
    for (const pugi::xml_node& node : doc.children())
        if (node.type() == pugi::node_doctype &&
            std::string_view(node.value()).find("ENTITY") != std::string_view::npos)
            return true;
    return false;
}

// XML 1.0 cannot hold control characters other than tab and line breaks.
std::string xmlText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    // The cast matters where char is signed: bytes of UTF-8 sequences from 0x80 up would be
    // negative there and be dropped as control characters.
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += c;
    return out;
}

void addText(pugi::xml_node parent, const char* name, std::string_view value) {
    if (value.empty()) return;
    parent.append_child(name).text().set(xmlText(value).c_str());
}

} // namespace

Result<VocabTable> readKvtml(std::string_view bytes) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_doctype);
    if (!parsed)
        return Error("Die Datei ist kein gültiges XML (" + std::string(parsed.description()) +
                     " bei Byte " + std::to_string(parsed.offset) + ").");
    if (declaresEntities(doc))
        return Error("Die Datei erklärt eigene XML-Entitäten; solche Dateien werden aus "
                     "Sicherheitsgründen nicht gelesen.");
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "kvtml")
        return Error("Die Datei ist keine KVTML-Vokabeldatei (das Wurzelelement heißt nicht "
                     "kvtml).");
    VocabTable table;
    table.sourceKind = VocabTable::Source::Entry;
    const std::string version = trimmed(root.attribute("version").value());
    // "2.0" goes to Version2 and "1" to readVersion1; without a version the presence of an
    // identifiers element decides.
    const bool second = version.starts_with("2") || (version.empty() && root.child("identifiers"));
    const bool read = second ? Version2(table).read(root) : readVersion1(root, table);
    if (!read) return Error("Die KVTML-Datei nennt keine Sprachen.");
    return table;
}

// Columns and entries get their positions as ids, counted from 0. Nothing may be left out of the
// entries loop, or the indexes in the groups would refer to other entries.
std::string formatKvtml(const VocabTable& table) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    doc.append_child(pugi::node_doctype)
        .set_value("kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\"");
    pugi::xml_node root = doc.append_child("kvtml");
    root.append_attribute("version") = "2.0";
    pugi::xml_node info = root.append_child("information");
    info.append_child("generator").text().set("vokari");
    info.append_child("title").text().set(xmlText(table.title).c_str());
    pugi::xml_node idents = root.append_child("identifiers");
    for (std::size_t k = 0; k < table.columns.size(); ++k) {
        pugi::xml_node ident = idents.append_child("identifier");
        ident.append_attribute("id") = static_cast<unsigned>(k);
        ident.append_child("name").text().set(xmlText(table.columns[k].name).c_str());
        ident.append_child("locale").text().set(xmlText(table.columns[k].locale).c_str());
    }
    pugi::xml_node entries = root.append_child("entries");
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        pugi::xml_node entry = entries.append_child("entry");
        entry.append_attribute("id") = static_cast<unsigned>(i);
        const VocabEntry& e = table.entries[i];
        // Bounded by both sizes, since an entry can have fewer texts than the table has columns.
        for (std::size_t k = 0; k < e.texts.size() && k < table.columns.size(); ++k) {
            const VocabText& t = e.texts[k];
            if (t.text.empty() && t.comment.empty() && t.sound.empty() && t.pronunciation.empty())
                continue;
            pugi::xml_node tr = entry.append_child("translation");
            tr.append_attribute("id") = static_cast<unsigned>(k);
            tr.append_child("text").text().set(xmlText(t.text).c_str());
            addText(tr, "comment", t.comment);
            addText(tr, "pronunciation", t.pronunciation);
            addText(tr, "sound", t.sound);
        }
    }
    pugi::xml_node lessons = root.append_child("lessons");
    // Groups are written flat. A name such as "Book / Unit 1" stays one string and is read back
    // unchanged as the name of a top-level container.
    for (const VocabGroup& g : table.groups) {
        pugi::xml_node container = lessons.append_child("container");
        container.append_child("name").text().set(xmlText(g.name).c_str());
        container.append_child("inpractice").text().set("true");
        for (std::size_t index : g.entries)
            container.append_child("entry").append_attribute("id") = static_cast<unsigned>(index);
    }
    std::ostringstream out;
    // The declaration node above names the encoding; no second one.
    doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

} // namespace vox

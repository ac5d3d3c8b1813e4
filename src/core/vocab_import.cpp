/*
 * Turns a parsed table into lessons of limited size, along with notes on what was skipped,
 * shortened or replaced. defaultChoice proposes which columns are the sides, the hint and the
 * sound; planImport takes such a choice, settles the languages and runs every entry through a
 * RecordMaker. Both write into one ImportPlan, which reportLines and reportSummary then put into
 * words. Table texts are UTF-8 and are split and trimmed as such; records and titles are
 * Windows-1252.
 */
#include "vocab_import.h"

#include "byte_set.h"
#include "codepage.h"
#include "language_codes.h"
#include "text.h"

#include <algorithm>

namespace vox {
namespace {

constexpr std::size_t meaningsPerSide = 5;

// Control characters count as blanks too. The casts matter where char is signed: bytes of 0x80 and
// above would be negative, and the letters of a UTF-8 text would be trimmed away. The result
// points into the argument.
std::string_view trimmedView(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

// "„Haus“" for a note.
std::string quoted(std::string_view text1252) {
    // These are Windows-1252 quotation marks, so the text between them must be in that code page
    // as well.
    std::string out = "\x84";
    out += noteExcerpt(text1252);
    out += "\x93";
    return out;
}

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Makes the records of one import, one entry at a time. It refers to the table, the choice and the
// plan, which must outlive it. source_ and lossy_ belong to the entry in hand and are set at the
// start of make, before any note is written. Notes and the changed count go into the plan; taken
// and skipped entries are counted by the caller.
class RecordMaker {
public:
    RecordMaker(const VocabTable& table, const ImportChoice& choice, ImportPlan& plan)
        : table_(table), choice_(choice), plan_(plan) {
        for (char c : choice.separators) {
            // The texts are UTF-8, where an ASCII byte is never part of a longer character, so
            // ASCII separators can be looked up as single bytes. Any other separator takes several
            // bytes and has to be searched for as a string.
            if (static_cast<unsigned char>(c) < 0x80) {
                asciiSeparators_.add(c);
            } else {
                std::string utf8 = cp1252ToUtf8(std::string_view(&c, 1));
                otherSeparators_.push_back(std::move(utf8));
            }
        }
        // A line break inside a cell separates meanings, however it is written: a lone CR
        // can come from a character reference ("&#x0d;"), and a meaning is one line.
        asciiSeparators_.add('\n');
        asciiSeparators_.add('\r');
    }

    // The record of an entry; false (and the note) when it is skipped.
    bool make(const VocabEntry& e, LessonRecord& r) {
        source_ = e.source;
        lossy_ = false;
        const VocabText& t1 = textAt(e, choice_.side1);
        const VocabText& t2 = textAt(e, choice_.side2);
        // A negative side2 means a list with one language: side 2 stays empty, and its emptiness
        // does not skip the entry.
        const bool oneLanguage = choice_.side2 < 0;
        // Kept from entry to entry, so a long list does not allocate them each time.
        std::vector<std::string_view>& m1 = meanings1_;
        std::vector<std::string_view>& m2 = meanings2_;
        meanings(t1, m1);
        m2.clear();
        if (!oneLanguage) meanings(t2, m2);
        if (m1.empty() || (!oneLanguage && m2.empty())) {
            note(m1.empty() && !oneLanguage && m2.empty() ? "beide Seiten leer, übersprungen"
                 : m1.empty()                             ? "Seite 1 leer, übersprungen"
                                                          : "Seite 2 leer, übersprungen");
            return false;
        }
        // Clears what the previous entry left, since planImport passes the same record again and
        // again for a table without groups.
        r = LessonRecord{};
        fillSide(r.side1, m1, 1);
        fillSide(r.side2, m2, 2);
        r.language1 = plan_.language1;
        r.language2 = plan_.language2;

        std::string hint;
        // Joins the non-empty parts with line breaks, in the order hint column, comment of side 1,
        // comment of side 2.
        auto addHint = [&](std::string_view part) {
            part = trimmedView(part);
            if (part.empty()) return;
            if (!hint.empty()) hint += '\n';
            hint += part;
        };
        if (choice_.hint >= 0) addHint(textAt(e, choice_.hint).text);
        addHint(t1.comment);
        if (!oneLanguage) addHint(t2.comment);
        // False only when side 2 alone has a comment and no hint column is chosen; a record
        // without any hint gets true.
        r.hintForSide1 = !(trimmedView(t1.comment).empty() && !trimmedView(t2.comment).empty() &&
                           choice_.hint < 0);
        if (!hint.empty()) r.hint = hintText(hint);

        // A chosen sound column decides even when its cell is empty. Without one, the sound of
        // side 2 goes before that of side 1.
        std::string_view sound = choice_.sound >= 0  ? textAt(e, choice_.sound).text
                                 : !t2.sound.empty() ? std::string_view(t2.sound)
                                                     : std::string_view(t1.sound);
        if (!trimmedView(sound).empty()) r.soundFile = soundName(trimmedView(sound));
        // Pronunciations are not carried into the record. They are counted once per entry, for the
        // single note planImport adds at the end; skipped entries do not get this far.
        if (!t1.pronunciation.empty() || (!oneLanguage && !t2.pronunciation.empty()))
            ++pronunciations_;
        // Counts the record once, however many losses it had.
        if (lossy_) ++plan_.changed;
        return true;
    }

    int pronunciations() const { return pronunciations_; }

private:
    const VocabText& textAt(const VocabEntry& e, int column) const {
        static const VocabText none;
        // An entry may have fewer texts than the table has columns, and an unused column is -1;
        // both give the shared empty text, so callers need no check.
        if (column < 0 || static_cast<std::size_t>(column) >= e.texts.size()) return none;
        return e.texts[static_cast<std::size_t>(column)];
    }

    void note(std::string what) { plan_.notes.push_back({source_, std::move(what)}); }
    // Unlike a plain note, this also marks the record as changed.
    void loss(std::string what) {
        lossy_ = true;
        note(std::move(what));
    }

    // The text split into its meanings, trimmed, empty ones left out; the synonyms after.
    void meanings(const VocabText& t, std::vector<std::string_view>& out) const {
        out.clear();
        std::string_view rest = t.text;
        while (true) {
            // The nearest separator of either kind wins; npos is the largest value, so one that is
            // not found never does. "Haus; Heim" split at ";" gives at = 4 and "Haus", then "
            // Heim" without a separator, trimmed to "Heim". The pieces point into the entry's
            // text.
            std::size_t at = asciiSeparators_.findIn(rest);
            std::size_t len = 1;
            for (const std::string& s : otherSeparators_) {
                const std::size_t found = rest.find(s);
                if (found < at) {
                    at = found;
                    len = s.size();
                }
            }
            const std::string_view piece = trimmedView(rest.substr(0, at));
            if (!piece.empty()) out.push_back(piece);
            if (at == std::string_view::npos) break;
            rest.remove_prefix(at + len);
        }
        // Synonyms are taken whole, not split at separators.
        for (const std::string& s : t.synonyms)
            if (!trimmedView(s).empty()) out.push_back(trimmedView(s));
    }

    // A text in Windows-1252 within `limit` bytes; what was lost is a note about the
    // text `what` names (made only then: most texts lose nothing).
    template <class What>
    std::string fitted(std::string_view utf8, std::size_t limit, const What& what) {
        // Beyond limit + 1 characters (at most four bytes each) only the cut matters.
        const std::size_t enough = 4 * (limit + 1);
        // Saves converting a huge cell in full. With a limit of 50, enough is 204 bytes; stepping
        // back to the start of a character leaves at least 201, which is 51 characters or more, so
        // the text still counts as too long below and the cut is noted.
        if (utf8.size() > enough) {
            std::size_t end = enough;
            while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
                --end;
            utf8 = utf8.substr(0, end);
        }
        bool lossless = true;
        std::string text = utf8ToCp1252(utf8, &lossless);
        if (!lossless)
            loss(what() + ": Zeichen ohne Windows-1252-Form durch ? ersetzt " + quoted(text));
        // The limit is checked after conversion, when a character is one byte. The note is written
        // before the cut and so quotes from the longer text.
        if (text.size() > limit) {
            loss(what() + " auf " + std::to_string(limit) + " Zeichen gekürzt " + quoted(text));
            text = cut(text, limit);
        }
        return text;
    }

    // Stores the first five meanings, each fitted on its own, and reports the others in one note.
    // With seven meanings, indexes 0 to 4 fill the side and the last two are quoted as dropped.
    // `number` serves only the wording of the notes.
    void fillSide(std::array<std::string, 5>& side, const std::vector<std::string_view>& m,
                  int number) {
        const auto name = [number] { return "Seite " + std::to_string(number); };
        for (std::size_t k = 0; k < m.size() && k < meaningsPerSide; ++k)
            side[k] = fitted(m[k], maxTextLength, [&] {
                return m.size() > 1 ? name() + ", Bedeutung " + std::to_string(k + 1) : name();
            });
        if (m.size() > meaningsPerSide) {
            std::string dropped;
            for (std::size_t k = meaningsPerSide; k < m.size(); ++k)
                dropped += (dropped.empty() ? "" : "; ") + utf8ToCp1252(m[k]);
            loss(name() + ": " + std::to_string(m.size() - meaningsPerSide) +
                 (m.size() - meaningsPerSide == 1 ? " Bedeutung über fünf weggelassen "
                                                  : " Bedeutungen über fünf weggelassen ") +
                 quoted(dropped));
        }
    }

    // Gives every line break the form CR LF: "a\nb" and "a\r\nb" both become "a\r\nb". This comes
    // before fitted, so the added CRs count towards the limit.
    std::string hintText(std::string_view utf8) {
        std::string crlf;
        crlf.reserve(utf8.size() + 8);
        for (char c : utf8) {
            if (c == '\r') continue;
            if (c == '\n') crlf += '\r';
            if (c != '\0') crlf += c;
        }
        std::string hint = fitted(crlf, maxHintLength, [] { return std::string("Hinweis"); });
        // A cut between CR and LF would leave half a line break.
        if (!hint.empty() && hint.back() == '\r') hint.pop_back();
        return hint;
    }

    // Keeps what follows the last slash of either kind: "media/haus.wav" gives "haus.wav". A name
    // that is too long or cannot be converted is dropped rather than altered, since a changed name
    // would no longer match its file. A path ending in a slash leaves no name and is dropped too.
    std::string soundName(std::string_view path) {
        const std::size_t slash = path.find_last_of("/\\");
        const std::string_view base =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        bool lossless = true;
        std::string name = utf8ToCp1252(base, &lossless);
        if (!lossless || name.size() > maxSoundFileLength || name.empty()) {
            loss("Tondatei " + quoted(name) + " nicht übernommen (höchstens " +
                 std::to_string(maxSoundFileLength) + " Zeichen, nur Windows-1252)");
            return {};
        }
        return name;
    }

    const VocabTable& table_;
    const ImportChoice& choice_;
    ImportPlan& plan_;
    ByteSet asciiSeparators_;
    std::vector<std::string> otherSeparators_;
    std::vector<std::string_view> meanings1_, meanings2_;
    int source_ = 0;
    bool lossy_ = false;
    int pronunciations_ = 0;
};

// The code of a column: its locale, its name, else 7 when it names a language we do
// not know, else `fallback`. The own name when the code is 7.
std::uint8_t languageOf(const VocabTable& table, int column, std::uint8_t fallback,
                        std::string& ownName) {
    if (column < 0 || static_cast<std::size_t>(column) >= table.columns.size()) return fallback;
    const VocabColumn& c = table.columns[static_cast<std::size_t>(column)];
    // A code of 0 means not recognised and passes on to the next test. ownName is written only on
    // the paths that return ownLanguageCode.
    if (std::uint8_t code = languageCodeOf(c.locale)) return code;
    if (std::uint8_t code = languageCodeOf(c.name)) return code;
    if (!c.locale.empty()) {
        ownName = ownLanguageName(c.locale, c.name);
        return ownLanguageCode;
    }
    // A KVTML identifier is a language, whatever its name.
    if (table.sourceKind == VocabTable::Source::Entry && !c.name.empty()) {
        ownName = utf8ToCp1252(c.name);
        return ownLanguageCode;
    }
    // A header naming a language of no code of its own ("Russisch").
    const std::string_view locale = localeOfName(utf8ToCp1252(c.name));
    if (!locale.empty()) {
        ownName = ownLanguageName(locale, c.name);
        return ownLanguageCode;
    }
    return fallback;
}

void addChunks(ImportPlan& plan, std::string title, std::vector<LessonRecord> records) {
    // Rounds up: at 300 to a lesson, 650 records make 949 / 300 = 3 lessons of 300, 300 and 50,
    // titled with " (1)" to " (3)". A single lesson keeps its title bare, and no records make no
    // lesson.
    const std::size_t chunks = (records.size() + maxRecords - 1) / maxRecords;
    for (std::size_t k = 0; k < chunks; ++k) {
        ImportedLesson lesson;
        lesson.title =
            chunks > 1 && !title.empty() ? title + " (" + std::to_string(k + 1) + ")" : title;
        const auto from = records.begin() + static_cast<std::ptrdiff_t>(k * maxRecords);
        const auto to = records.begin() +
                        static_cast<std::ptrdiff_t>(std::min(records.size(), (k + 1) * maxRecords));
        lesson.records.assign(std::make_move_iterator(from), std::make_move_iterator(to));
        plan.lessons.push_back(std::move(lesson));
    }
}

} // namespace

// Finds hint and sound columns by name, and the first of each kind wins; a second one is left out
// and does not become a side. The first two other columns not marked meta are the sides, so
// "Deutsch, Englisch, Hinweis, Ton" gives 0, 1, 2 and 3.
ImportChoice defaultChoice(const VocabTable& table) {
    ImportChoice choice;
    std::vector<int> sides;
    for (std::size_t k = 0; k < table.columns.size(); ++k) {
        const VocabColumn& c = table.columns[k];
        const std::string name = lowerAscii(trimmedView(c.name));
        if (name == "hinweis" || name == "kommentar" || name == "comment" || name == "hint" ||
            name == "notes") {
            if (choice.hint < 0) choice.hint = static_cast<int>(k);
        } else if (name == "ton" || name == "sound" || name == "audio") {
            if (choice.sound < 0) choice.sound = static_cast<int>(k);
        } else if (!c.meta) {
            sides.push_back(static_cast<int>(k));
        }
    }
    choice.side1 = sides.empty() ? 0 : sides[0];
    choice.side2 = sides.size() >= 2 ? sides[1] : -1;
    // When meta columns leave fewer than two sides, one of the first two columns is used after
    // all. If column 0 is meta and column 1 is not, side1 is 1 and side2 becomes 0.
    if (sides.size() < 2 && table.columns.size() >= 2 && choice.hint < 0 && choice.sound < 0)
        choice.side2 = choice.side1 == 0 ? 1 : 0;
    return choice;
}

ImportPlan planImport(const VocabTable& table, const ImportChoice& choice) {
    ImportPlan plan;
    plan.sourceKind = table.sourceKind;
    plan.entries = static_cast<int>(table.entries.size());
    for (const VocabProblem& p : table.problems) {
        plan.notes.push_back({p.source, p.what});
        ++plan.broken;
    }
    // A language set in the choice wins and leaves the own name empty; otherwise the column
    // decides, with 1 and 2 as fallbacks for the two sides. Both codes must be settled before the
    // first call of make, which copies them into each record.
    plan.language1 = choice.language1 ? choice.language1
                                      : languageOf(table, choice.side1, 1, plan.ownLanguageName1);
    if (choice.side2 < 0) {
        plan.language2 = plan.language1;
        plan.ownLanguageName2 = plan.ownLanguageName1;
    } else {
        plan.language2 = choice.language2
                             ? choice.language2
                             : languageOf(table, choice.side2, 2, plan.ownLanguageName2);
    }

    RecordMaker maker(table, choice, plan);
    if (table.groups.empty()) {
        // In the file's order, straight into lessons of 300: a list of 100,000 rows
        // never holds its records twice.
        LessonRecord r;
        for (const VocabEntry& e : table.entries) {
            if (!maker.make(e, r)) {
                ++plan.skipped;
                continue;
            }
            ++plan.taken;
            // A lesson is opened only once a record is waiting for it, so none stays empty.
            if (plan.lessons.empty() || plan.lessons.back().records.size() == maxRecords) {
                plan.lessons.emplace_back();
                plan.lessons.back().records.reserve(maxRecords);
            }
            plan.lessons.back().records.push_back(std::move(r));
        }
    } else {
        // All entries are made first, in the table's order, so that each is counted and noted once
        // even if several groups list it or none does.
        std::vector<LessonRecord> records(table.entries.size());
        std::vector<char> made(table.entries.size(), 0);
        for (std::size_t i = 0; i < table.entries.size(); ++i) {
            made[i] = maker.make(table.entries[i], records[i]) ? 1 : 0;
            if (made[i])
                ++plan.taken;
            else
                ++plan.skipped;
        }
        std::vector<char> grouped(table.entries.size(), 0);
        for (const VocabGroup& g : table.groups) {
            std::vector<LessonRecord> chosen;
            for (std::size_t index : g.entries) {
                // Ignores an index that points past the table's entries.
                if (index >= records.size()) continue;
                grouped[index] = 1;
                // Copied, not moved, because a later group may list the same entry.
                if (made[index]) chosen.push_back(records[index]);
            }
            std::string title = utf8ToCp1252(g.name);
            // The number follows the lessons made so far: after a group split into three, the next
            // group without a name is "Lektion 4".
            if (title.empty()) title = "Lektion " + std::to_string(plan.lessons.size() + 1);
            if (!chosen.empty()) addChunks(plan, std::move(title), std::move(chosen));
        }
        std::vector<LessonRecord> rest;
        // Nothing reads these records afterwards, so here they can be moved.
        for (std::size_t i = 0; i < records.size(); ++i)
            if (made[i] && !grouped[i]) rest.push_back(std::move(records[i]));
        if (!rest.empty()) addChunks(plan, "Ohne Lektion", std::move(rest));
    }
    // Source 0 sorts this note to the front and makes reportLines print it without a line or entry
    // number.
    if (maker.pronunciations() > 0)
        plan.notes.push_back({0, "Aussprache nicht übernommen (" +
                                     std::to_string(maker.pronunciations()) +
                                     (maker.pronunciations() == 1 ? " Eintrag)" : " Einträge)")});
    // Must be stable: notes with the same source keep the order in which they arose, with the
    // table's own problems first.
    std::stable_sort(plan.notes.begin(), plan.notes.end(),
                     [](const ImportNote& a, const ImportNote& b) { return a.source < b.source; });
    return plan;
}

// Numbers are padded to one width so that the names sort in lesson order: two digits up to 99
// files ("-01"), three for 120 ("-001"). A single file gets no number, and a count of 0 gives an
// empty list.
std::vector<std::string> lessonFileNames(std::string_view base, std::size_t count) {
    if (count == 1) return {std::string(base) + ".vwd"};
    const std::size_t digits = std::max<std::size_t>(2, std::to_string(count).size());
    std::vector<std::string> names;
    for (std::size_t k = 1; k <= count; ++k) {
        std::string number = std::to_string(k);
        number.insert(0, digits - number.size(), '0');
        names.push_back(std::string(base) + "-" + number + ".vwd");
    }
    return names;
}

std::vector<std::string> reportLines(const ImportPlan& plan) {
    const std::string where = plan.sourceKind == VocabTable::Source::Line ? "Zeile " : "Eintrag ";
    std::vector<std::string> lines;
    lines.reserve(plan.notes.size());
    for (const ImportNote& n : plan.notes)
        lines.push_back(n.source > 0 ? where + std::to_string(n.source) + ": " + n.what : n.what);
    return lines;
}

// Changed and unreadable counts appear only when above zero, for example "3 Einträge gelesen, 2
// übernommen, 1 übersprungen; 1 Lektion."
std::string reportSummary(const ImportPlan& plan) {
    std::string s = std::to_string(plan.entries) +
                    (plan.entries == 1 ? " Eintrag gelesen, " : " Einträge gelesen, ") +
                    std::to_string(plan.taken) + " übernommen";
    if (plan.changed > 0) s += " (" + std::to_string(plan.changed) + " davon verändert)";
    s += ", " + std::to_string(plan.skipped) + " übersprungen";
    if (plan.broken > 0) s += ", " + std::to_string(plan.broken) + " nicht lesbare Stellen";
    s += "; " + std::to_string(plan.lessons.size()) +
         (plan.lessons.size() == 1 ? " Lektion." : " Lektionen.");
    return s;
}

} // namespace vox

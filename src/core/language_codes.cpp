/*
 * Maps between language codes, locales and language names through one constant table. Lookups go
 * through find, which compares case-folded Windows-1252 text; functions that take UTF-8 convert
 * first, while localeOfName expects Windows-1252 already. The row order carries meaning: a code is
 * the row index plus one for the first six rows, so new languages belong after them.
 */
#include "language_codes.h"

#include "codepage.h"

#include <array>

namespace vox {
namespace {

struct Language {
    std::string_view locale;
    std::string_view german;  // Windows-1252
    std::string_view english; // ASCII
};

// The first six are our codes 1..6 in order.
constexpr std::array<Language, 24> languages{{
    {"de", "Deutsch", "German"},           {"en", "Englisch", "English"},
    {"fr", "Französisch", "French"},       {"es", "Spanisch", "Spanish"},
    {"it", "Italienisch", "Italian"},      {"la", "Latein", "Latin"},
    {"ru", "Russisch", "Russian"},         {"nl", "Niederländisch", "Dutch"},
    {"pt", "Portugiesisch", "Portuguese"}, {"pl", "Polnisch", "Polish"},
    {"sv", "Schwedisch", "Swedish"},       {"da", "Dänisch", "Danish"},
    {"no", "Norwegisch", "Norwegian"},     {"nb", "Norwegisch", "Norwegian Bokmal"},
    {"fi", "Finnisch", "Finnish"},         {"cs", "Tschechisch", "Czech"},
    {"el", "Griechisch", "Greek"},         {"tr", "Türkisch", "Turkish"},
    {"hu", "Ungarisch", "Hungarian"},      {"ja", "Japanisch", "Japanese"},
    {"zh", "Chinesisch", "Chinese"},       {"ar", "Arabisch", "Arabic"},
    {"uk", "Ukrainisch", "Ukrainian"},     {"eo", "Esperanto", "Esperanto"},
}};

// Lower case of ASCII and the Windows-1252 capitals with umlauts.
std::string folded(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        // In Windows-1252, as in ASCII, these capitals lie 32 below their small letters: 0xDC
        // becomes 0xFC. 0xD7 is the multiplication sign and would turn into the division sign
        // 0xF7.
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
            c = static_cast<char>(b + 32);
    }
    return out;
}

// The language part of a locale: "en_GB", "en-gb" -> "en".
std::string_view languagePart(std::string_view locale) {
    const std::size_t cut = locale.find_first_of("_-@.");
    return cut == std::string_view::npos ? locale : locale.substr(0, cut);
}

// Returns the first matching row or nullptr, so "Norwegisch" gives "no" and not "nb". The pointer
// refers to the constant table and outlives the argument; an empty key matches no row.
const Language* find(std::string_view localeOrName) {
    const std::string key = folded(localeOrName);
    const std::string part = folded(languagePart(localeOrName));
    for (const Language& l : languages)
        if (part == l.locale || key == folded(l.german) || key == folded(l.english)) return &l;
    return nullptr;
}

} // namespace

std::uint8_t languageCodeOf(std::string_view localeOrName) {
    // Names in files are UTF-8; the table is Windows-1252.
    const std::string name = utf8ToCp1252(localeOrName);
    const Language* l = find(name);
    if (!l) return 0;
    const auto index = static_cast<std::size_t>(l - languages.data());
    // "la" is row 5 and gives code 6; "ru" is known too, but as row 6 it gives 0.
    return index < 6 ? static_cast<std::uint8_t>(index + 1) : 0;
}

std::string_view localeOfLanguage(int code) {
    return code >= 1 && code <= 6 ? languages[static_cast<std::size_t>(code - 1)].locale
                                  : std::string_view{};
}

// A known locale wins over the name in the file, so "ru" with the name "Russian" gives "Russisch".
std::string ownLanguageName(std::string_view locale, std::string_view nameInFile) {
    if (const Language* l = find(utf8ToCp1252(locale))) return std::string(l->german);
    if (!nameInFile.empty()) return utf8ToCp1252(nameInFile);
    return utf8ToCp1252(locale);
}

// Since find also compares locales, passing "ru" itself returns "ru".
std::string_view localeOfName(std::string_view name) {
    const Language* l = find(name);
    return l ? l->locale : std::string_view{};
}

} // namespace vox

/*
 * Works out what a lesson record says aloud and the language tag to say it in. utteranceFor picks
 * the side, gathers its text and asks speechLanguage for the tag. That request ends in tagOfCode,
 * which uses a fixed table or, for code 7, looks up the user's own language name. An unknown code
 * or name gives an empty tag instead of an error. No state is kept between calls.
 */
#include "pronunciation.h"

#include "text.h"

#include <array>
#include <utility>

namespace vox {
namespace {

// The lesson's six languages first, then what users name as their own language.
constexpr std::array<std::pair<std::string_view, std::string_view>, 48> namedLanguages{{
    {"Deutsch", "de"},          {"Englisch", "en"},
    {"Französisch", "fr"},      {"Spanisch", "es"},
    {"Italienisch", "it"},      {"Latein", "la"},
    {"Amerikanisch", "en-us"},  {"Russisch", "ru"},
    {"Niederländisch", "nl"},   {"Holländisch", "nl"},
    {"Polnisch", "pl"},         {"Portugiesisch", "pt"},
    {"Brasilianisch", "pt-br"}, {"Schwedisch", "sv"},
    {"Dänisch", "da"},          {"Norwegisch", "nb"},
    {"Finnisch", "fi"},         {"Isländisch", "is"},
    {"Tschechisch", "cs"},      {"Slowakisch", "sk"},
    {"Slowenisch", "sl"},       {"Ungarisch", "hu"},
    {"Rumänisch", "ro"},        {"Bulgarisch", "bg"},
    {"Kroatisch", "hr"},        {"Serbisch", "sr"},
    {"Bosnisch", "bs"},         {"Mazedonisch", "mk"},
    {"Albanisch", "sq"},        {"Griechisch", "el"},
    {"Altgriechisch", "grc"},   {"Türkisch", "tr"},
    {"Ukrainisch", "uk"},       {"Lettisch", "lv"},
    {"Litauisch", "lt"},        {"Estnisch", "et"},
    {"Irisch", "ga"},           {"Walisisch", "cy"},
    {"Katalanisch", "ca"},      {"Baskisch", "eu"},
    {"Esperanto", "eo"},        {"Luxemburgisch", "lb"},
    {"Arabisch", "ar"},         {"Hebräisch", "he"},
    {"Persisch", "fa"},         {"Hindi", "hi"},
    {"Japanisch", "ja"},        {"Chinesisch", "cmn"},
}};

constexpr std::array<std::string_view, 6> codeTags{"de", "en", "fr", "es", "it", "la"};

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// `depth` is 0 for a record's own code and 1 for a configured default. A default of 7 still
// resolves through the own-language name, but a default of 8, 9 or 10 ends as an empty tag instead
// of recursing without end.
std::string tagOfCode(int code, bool firstSide, const Configuration& config, int depth) {
    if (code >= 1 && code <= 6) return std::string(codeTags[static_cast<std::size_t>(code - 1)]);
    if (code == 7)
        return std::string(
            languageTagOfName(firstSide ? config.ownLanguageName1 : config.ownLanguageName2));
    // Texts and multiple choice name no language: the default languages stand in,
    // which cannot themselves be text codes in a sensible configuration.
    if (depth > 0) return {};
    if (code == 8 || code == 10) return tagOfCode(config.defaultLanguage1, true, config, 1);
    if (code == 9) return tagOfCode(config.defaultLanguage2, false, config, 1);
    return {};
}

} // namespace

std::string_view languageTagOfName(std::string_view germanName) {
    // Both sides of the comparison are upper-cased, so " russisch " finds "Russisch" and gives
    // "ru".
    const std::string name = UpperText(trimmed(germanName));
    for (const auto& [known, tag] : namedLanguages)
        if (name == UpperText(known)) return tag;
    return {};
}

std::string_view languageNameOfTag(std::string_view tag) {
    for (const auto& [name, known] : namedLanguages)
        if (tag == known) return name;
    // An unknown tag comes back as a view of the caller's own characters, so it is valid only as
    // long as they are.
    return tag;
}

std::string speechLanguage(int code, bool firstSide, const Configuration& config) {
    return tagOfCode(code, firstSide, config, 0);
}

Utterance utteranceFor(const LessonRecord& record, bool sidesSwapped, SpokenSide side, int fields,
                       const Configuration& config) {
    // After an exchange, side 1 holds what was entered as side 2.
    const bool question = side == SpokenSide::Question;
    // For an exchanged record the question came from side 2: true != true gives false, and code 7
    // then takes ownLanguageName2.
    const bool enteredFirst = question != sidesSwapped;
    Utterance u;
    u.language =
        speechLanguage(question ? record.language1 : record.language2, enteredFirst, config);
    if (!question) {
        for (const std::string& t : record.side2)
            if (!t.empty()) {
                u.text = t;
                break;
            }
        return u;
    }
    // `fields` counts positions, empty ones included: with 3 and "gehen", "", "ging" the text is
    // "gehen, ging". The bound of 5 holds even when more are asked for.
    for (int k = 0; k < fields && k < 5; ++k) {
        const std::string& t = record.side1[static_cast<std::size_t>(k)];
        if (t.empty()) continue;
        if (!u.text.empty()) u.text += ", ";
        u.text += t;
    }
    return u;
}

} // namespace vox

#include "pronunciation.h"

#include "text.h"

#include <array>
#include <utility>

namespace vox {
namespace {

// The lesson's six languages first, then what users name as their own language,
// spelt as they would (upper case, 1252).
constexpr std::array<std::pair<std::string_view, std::string_view>, 48> namedLanguages{{
    {"DEUTSCH", "de"},          {"ENGLISCH", "en"},
    {"FRANZÖSISCH", "fr"},      {"SPANISCH", "es"},
    {"ITALIENISCH", "it"},      {"LATEIN", "la"},
    {"AMERIKANISCH", "en-us"},  {"RUSSISCH", "ru"},
    {"NIEDERLÄNDISCH", "nl"},   {"HOLLÄNDISCH", "nl"},
    {"POLNISCH", "pl"},         {"PORTUGIESISCH", "pt"},
    {"BRASILIANISCH", "pt-br"}, {"SCHWEDISCH", "sv"},
    {"DÄNISCH", "da"},          {"NORWEGISCH", "nb"},
    {"FINNISCH", "fi"},         {"ISLÄNDISCH", "is"},
    {"TSCHECHISCH", "cs"},      {"SLOWAKISCH", "sk"},
    {"SLOWENISCH", "sl"},       {"UNGARISCH", "hu"},
    {"RUMÄNISCH", "ro"},        {"BULGARISCH", "bg"},
    {"KROATISCH", "hr"},        {"SERBISCH", "sr"},
    {"BOSNISCH", "bs"},         {"MAZEDONISCH", "mk"},
    {"ALBANISCH", "sq"},        {"GRIECHISCH", "el"},
    {"ALTGRIECHISCH", "grc"},   {"TÜRKISCH", "tr"},
    {"UKRAINISCH", "uk"},       {"LETTISCH", "lv"},
    {"LITAUISCH", "lt"},        {"ESTNISCH", "et"},
    {"IRISCH", "ga"},           {"WALISISCH", "cy"},
    {"KATALANISCH", "ca"},      {"BASKISCH", "eu"},
    {"ESPERANTO", "eo"},        {"LUXEMBURGISCH", "lb"},
    {"ARABISCH", "ar"},         {"HEBRÄISCH", "he"},
    {"PERSISCH", "fa"},         {"HINDI", "hi"},
    {"JAPANISCH", "ja"},        {"CHINESISCH", "cmn"},
}};

constexpr std::array<std::string_view, 6> codeTags{"de", "en", "fr", "es", "it", "la"};

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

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
    const std::string name = UpperText(trimmed(germanName));
    for (const auto& [known, tag] : namedLanguages)
        if (name == known) return tag;
    return {};
}

std::string speechLanguage(int code, bool firstSide, const Configuration& config) {
    return tagOfCode(code, firstSide, config, 0);
}

Utterance utteranceFor(const LessonRecord& record, SpokenSide side, int fields,
                       const Configuration& config) {
    // After an exchange, side 1 holds what was entered as side 2.
    const bool question = side == SpokenSide::Question;
    const bool enteredFirst = question != record.sidesSwapped;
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
    for (int k = 0; k < fields && k < 5; ++k) {
        const std::string& t = record.side1[static_cast<std::size_t>(k)];
        if (t.empty()) continue;
        if (!u.text.empty()) u.text += ", ";
        u.text += t;
    }
    return u;
}

} // namespace vox

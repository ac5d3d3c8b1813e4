#pragma once
// Our language codes and the languages exchange files name: KVTML locales ("de",
// "en_GB"), identifier and header names ("Deutsch", "English"). Codes 1..6 are the
// named languages, 7 the own language whose name the configuration keeps.

#include <cstdint>
#include <string>
#include <string_view>

namespace vox {

inline constexpr std::uint8_t ownLanguageCode = 7;

// The code of a locale or language name (case ignored; "en_GB" counts as "en");
// 0 when it names none of 1..6.
std::uint8_t languageCodeOf(std::string_view localeOrName);

// The locale of codes 1..6 ("de" ... "la"); empty for any other.
std::string_view localeOfLanguage(int code);

// The German name of a language for the own-language name: from a locale we know
// ("ru" -> "Russisch"), else the given name, else the locale itself. Windows-1252.
std::string ownLanguageName(std::string_view locale, std::string_view nameInFile);

// The locale of a language name, the inverse of ownLanguageName where it knows one
// ("Russisch" -> "ru"); empty otherwise. The name is Windows-1252.
std::string_view localeOfName(std::string_view name);

} // namespace vox

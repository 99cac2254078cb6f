#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tw::shell {

// The UI languages in menu order; the index is `Sprache` and the registry
// value "Sprache".
struct Language
{
    const char* code;        // suffix of the language files
    const char* menuCaption; // item of the menu "Sprache/Language/Langue"
    const char* action;      // objectName of that menu item
    const char* handler;     // its click handler
    const char* locale;      // number formats of the language (the decimal sign in charts)
};

inline constexpr std::array<Language, 9> kLanguages{{
    {"de", "Deutsch", "Deutsch1", "Deutsch1Click", "de_DE"},
    {"en", "Englisch", "Englisch1", "Englisch1Click", "en_GB"},
    {"fr", "Französisch", "Franzsisch1", "Franzsisch1Click", "fr_FR"},
    {"sp", "Spanisch", "Spanisch1", "Spanisch1Click", "es_ES"},
    {"tr", "Türkisch", "Trkisch1", "Trkisch1Click", "tr_TR"},
    {"ru", "Russisch", "Russisch1", "Russisch1Click", "ru_RU"},
    {"nl", "Niederländisch", "Niederlndisch1", "Niederlndisch1Click", "nl_NL"},
    {"cz", "Tschechisch", "schechisch1", "schechisch1Click", "cs_CZ"},
    {"pl", "Polnisch", "Polnisch1", "Polnisch1Click", "pl_PL"},
}};

// The language of a `Sprache` value; nullopt outside 0..8 (such a value
// switches nothing).
std::optional<Language> languageAt(int index);

} // namespace tw::shell

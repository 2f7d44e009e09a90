#pragma once

struct Language {
    const char* code;
    const char* flag;  ///< A region code.
    const char* ownName;
};

/// In the order of the translation document. Players' preferences hold an index into it: add only at the end.
inline constexpr Language languages[]{{"en", "GB", "English"},   {"fr", "FR", "Français"}, {"de", "DE", "Deutsch"},
                                      {"it", "IT", "Italiano"},  {"ja", "JP", "日本語"},   {"ko", "KR", "한국어"},
                                      {"pt", "PT", "Português"}, {"ru", "RU", "Русский"},  {"es", "ES", "Español"},
                                      {"tr", "TR", "Türkçe"},    {"zh", "CN", "简体中文"}};

/// Gives TranslateSO its flags, and the files of assets/translations merged into one document, which it starts
/// merging at once.
void ShipTranslations();

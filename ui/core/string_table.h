// The environment's string table: the texts of string ids (messages, captions, prompts).
//
// Each subsystem registers its table (ide/<subsystem>/res/) once at start-up. Texts are
// UTF-8; the Japanese text stands at its id, the English one at id + 10000.
#pragma once

#include "ui/core/export.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace q3v::ui {

inline constexpr int kEnglishStringOffset = 10000;

struct StringEntry {
    int id;
    std::string_view text;
};

enum class StringLanguage { japanese, english };

// Adds a table; the entries must outlive the process (static data). A later table's entry
// for an id already known replaces it.
Q3V_UICORE_API void RegisterStrings(std::span<const StringEntry> table);
// The language LoadString answers in (Japanese unless set).
Q3V_UICORE_API void SetStringLanguage(StringLanguage language);
Q3V_UICORE_API StringLanguage GetStringLanguage();
// The text of `id` in the current language; English falls back to the Japanese text when
// the table has no English one. nullopt for an unknown id.
Q3V_UICORE_API std::optional<std::string_view> LoadString(int id);
// The language of a language offset: 10000 English, anything else Japanese.
Q3V_UICORE_API void SetStringLanguageOffset(int offset);
// The text of `id` in the current language, "" for an unknown id.
Q3V_UICORE_API std::string StringText(int id);

} // namespace q3v::ui

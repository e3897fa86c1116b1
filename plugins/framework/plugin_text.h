// A plug-in's own texts: its string table (Japanese at the id, English at id + 10000), the
// language offset of the current context, and its prompts, named "<plug-in>/<id>".
#pragma once

#include "ui/core/string_table.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace q3v::plugin {

class PluginText {
public:
    PluginText(const char* module, std::span<const ui::StringEntry> table)
        : module_(module), table_(table) {}

    const char* module() const { return module_; }
    // 0 for language 17 (Japanese), 10000 for any other.
    void SetLanguage(int32_t language_id) {
        offset_ = language_id == 17 ? 0 : ui::kEnglishStringOffset;
    }
    int offset() const { return offset_; }
    // The text at id + offset; empty when missing.
    std::string LoadResString(int id) const { return Fixed(id + offset_); }
    // The text at the id itself (keys and other texts that are not translated).
    std::string Fixed(int id) const;
    // Formats the text at id + offset with the arguments and presents it (a message the
    // table holds in Japanese only shows its Japanese text in either language); the button
    // code, 0 when no presenter is installed.
    int Prompt(int id, std::vector<std::string> args, unsigned style) const;
    // Presents a text the caller composed, under the id at id + offset.
    int PromptText(int id, std::string text, unsigned style) const;

    // The label of an output name: string 500 ("output file name") for a single source's
    // scope, else 501 ("output path name").
    std::string OutputLabel(int32_t scope) const { return LoadResString(scope == 1 ? 500 : 501); }

private:
    const char* module_;
    std::span<const ui::StringEntry> table_;
    int offset_ = 0;
};

} // namespace q3v::plugin

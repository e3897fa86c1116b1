// Lookups over the keyword table.
#include "ide/macro/macro_keywords.h"

namespace q3v::ide::macro {

const MACROKEYWORD* KeywordRow(uint32_t id) {
    if (id < kFirstKeywordId || id > kLastKeywordId) return nullptr;
    return &MacroKeywordTable[id - kFirstKeywordId];
}

std::string_view KeywordName(uint32_t id) {
    const MACROKEYWORD* row = KeywordRow(id);
    return row ? std::string_view(row->name) : std::string_view();
}

uint16_t FindKeyword(std::string_view name, uint8_t flags, bool without) {
    for (int i = 0; i < kKeywordRows; ++i) {
        const MACROKEYWORD& row = MacroKeywordTable[i];
        bool has = (row.flags & flags) != 0;
        if (has != without && name == row.name) return uint16_t(i + kFirstKeywordId);
    }
    return 0;
}

uint16_t FindOption(uint32_t statement, std::string_view token) {
    const MACROKEYWORD* row = KeywordRow(statement);
    if (!row || row->kind == kKindOption) return 0;
    for (int i = 1; i <= row->optionCount; ++i) {
        const MACROKEYWORD& option = row[i];
        if (option.id == 0) break;
        if (token == option.name) return option.id;
    }
    return 0;
}

uint32_t GetKeywordInfo(uint32_t code, int what) {
    const MACROKEYWORD* row = KeywordRow(code);
    if (what == 1) return row ? row->kind : 0;
    if (what == 2) return row ? row->optionCount : code;
    return 0;
}

} // namespace q3v::ide::macro

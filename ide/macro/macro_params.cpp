// The templates as stored. openworkspace, the word-find commands and addmark take their
// path, search text or mark name as a text, as they are recorded.
#include "ide/macro/macro_params.h"

#include "ide/macro/macro_keywords.h"

namespace q3v::ide::macro {

namespace {
constexpr uint16_t H = 0x8000;
constexpr uint16_t O1 = kParamOptional | kParamOption;
constexpr uint16_t O8 = kParamOptional | kParamNumber;
} // namespace

const uint16_t MacroParamTemplates[] = {
    H + 15, O1,
    H + 17, kParamText, O1, O1, O1,
    H + 25, kParamText,
    H + 26, O1,
    H + 28, kParamText,
    H + 31, kParamText, O1, O1, O1, O1, O1,
    H + 49, O8,
    H + 50, O1,
    H + 58, kParamText, O1, O1, O1, O1, O1, O1, O1,
    H + 71, kParamText, O1, O1, O1, O1, O1, O1, O1,
    H + 80, kParamText, O1, O1, O1, O1, O1, O1, O1,
    H + 89, kParamText,
    H + 90, kParamText,
    H + 91, kParamText, kParamText, O1, O1, O1, O1, O1, O1, O1, O1,
    H + 101, kParamText, kParamText, kParamText, O1, O1, O1, O1, O1, O1, O1, O1,
    H + 116, kParamText, O1, O1, O1, O1, O1, O1,
    H + 137, kParamNumber, O1,
    H + 139, kParamNumber, O1,
    H + 149, kParamText,
    H + 150, kParamNumber,
    H + 151, kParamNumber,
    H + 178, kParamText,
    H + 180, kParamText,
    H + 181, kParamText,
    H + 179, O8, H + 182, O8, H + 183, O8, H + 184, O8, H + 185, O8,
    H + 190, O8, H + 191, O8, H + 192, O8,
    H + 196, kParamOptionOrText, kParamOptional | kParamOption2,
    H + 198, kParamText,
    H + 199, kParamText,
    0,
};

std::vector<uint16_t> GetParamTemplate(uint16_t keyword) {
    std::vector<uint16_t> out;
    const MACROKEYWORD* row = KeywordRow(keyword);
    if (!row || row->paramCount == 0) return out;
    for (const uint16_t* p = MacroParamTemplates; *p; ++p) {
        if (*p != H + keyword) continue;
        for (int i = 1; i <= row->paramCount && p[i]; ++i) out.push_back(p[i]);
        break;
    }
    return out;
}

} // namespace q3v::ide::macro

// The reserved words: C keywords, punctuators, preprocessor words and the target's keywords,
// with the modes in which each is installed as a class-9 symbol.
#include "compiler/core/pass_records.h"
#include "compiler/core/record_access.h"
#include "compiler/front/front_state.h"
#include "compiler/front/lexer.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"

#include <cstring>
#include <string_view>
#include <unordered_set>

namespace q3v::front {
namespace {

enum class When : std::uint8_t {
    Always,
    NotStrict, // not in strict-ANSI mode
    NewBanks,  // not under the old bank specification
    OldBanks,  // only under the old bank specification
};

struct Reserved {
    std::int32_t code;
    const char* word;
    When when = When::Always;
};

// The table in its order; a word's first entry also names its code in listings.
const Reserved reserved[] = {
    {264, "auto"},
    {265, "break"},
    {266, "case"},
    {267, "char"},
    {268, "const"},
    {269, "continue"},
    {270, "default"},
    {271, "do"},
    {272, "double"},
    {273, "else"},
    {274, "enum"},
    {275, "extern"},
    {276, "float"},
    {277, "for"},
    {278, "goto"},
    {279, "if"},
    {280, "int"},
    {281, "long"},
    {282, "register"},
    {283, "return"},
    {284, "short"},
    {285, "signed"},
    {286, "sizeof"},
    {287, "static"},
    {288, "struct"},
    {289, "switch"},
    {290, "typedef"},
    {291, "union"},
    {292, "unsigned"},
    {293, "void"},
    {294, "volatile"},
    {295, "while"},
    {296, "{"},
    {297, "}"},
    {298, "["},
    {299, "]"},
    {300, "("},
    {301, ")"},
    {302, "."},
    {303, "..."},
    {304, "->"},
    {305, "++"},
    {306, "--"},
    {307, "&"},
    {308, "*"},
    {309, "+"},
    {310, "-"},
    {311, "~"},
    {312, "!"},
    {313, "/"},
    {314, "%"},
    {315, "<<"},
    {316, ">>"},
    {317, "<"},
    {318, ">"},
    {319, "<="},
    {320, ">="},
    {321, "=="},
    {322, "!="},
    {323, "^"},
    {324, "|"},
    {325, "&&"},
    {326, "||"},
    {327, "?"},
    {328, ":"},
    {329, "="},
    {330, "*="},
    {331, "/="},
    {332, "%="},
    {333, "+="},
    {334, "-="},
    {335, "<<="},
    {336, ">>="},
    {337, "&="},
    {338, "^="},
    {339, "|="},
    {340, ","},
    {421, "#"},
    {422, "##"},
    {341, "\\"},
    {342, ";"},
    {423, "#if"},
    {424, "#ifdef"},
    {425, "#ifndef"},
    {426, "#elif"},
    {427, "#else"},
    {428, "#endif"},
    {429, "#include"},
    {430, "#define"},
    {431, "#undef"},
    {432, "#line"},
    {433, "#error"},
    {434, "#pragma"},
    {435, "defined"},
    {343, "callt", When::NotStrict},
    {344, "callf", When::NotStrict},
    {345, "noauto", When::NotStrict},
    {346, "norec", When::NotStrict},
    {347, "sreg", When::NotStrict},
    {348, "bit", When::NotStrict},
    {349, "#asm", When::NotStrict},
    {350, "#endasm", When::NotStrict},
    {348, "boolean", When::NotStrict},
    {351, "__asm"},
    {352, "__interrupt"},
    {353, "__interrupt_brk"},
    {343, "__callt"},
    {344, "__callf"},
    {346, "__leaf"},
    {347, "__sreg"},
    {348, "__boolean"},
    {378, "__banked", When::NewBanks},
    {379, "__non_banked", When::NewBanks},
    {356, "__banked1", When::OldBanks},
    {357, "__banked2", When::OldBanks},
    {358, "__banked3", When::OldBanks},
    {359, "__banked4", When::OldBanks},
    {360, "__banked5", When::OldBanks},
    {361, "__banked6", When::OldBanks},
    {362, "__banked7", When::OldBanks},
    {363, "__banked8", When::OldBanks},
    {364, "__banked9", When::OldBanks},
    {365, "__banked10", When::OldBanks},
    {366, "__banked11", When::OldBanks},
    {367, "__banked12", When::OldBanks},
    {368, "__banked13", When::OldBanks},
    {369, "__banked14", When::OldBanks},
    {370, "__banked15", When::OldBanks},
    {371, "__rtos_interrupt"},
    {372, "__mxcall"},
    {373, "__flash"},
    {374, "__pascal"},
    {375, "__flashf"},
    {376, "__directmap"},
    {377, "__temp"},
};
static_assert(sizeof reserved / sizeof reserved[0] == 135);

bool installed(const Reserved& r) {
    const core::CommData& b = commdata;
    if (r.when == When::NotStrict && b.portability != 0) return false;
    if (r.when == When::NewBanks && b.old_bank_spec != 0) return false;
    if (r.when == When::OldBanks && b.old_bank_spec == 0) return false;
    return true;
}

// Every word of the table: a word outside it needs no walk of the symbol table.
const std::unordered_set<std::string_view>& all_words() {
    static const std::unordered_set<std::string_view> words = [] {
        std::unordered_set<std::string_view> w;
        for (const Reserved& r : reserved)
            w.insert(r.word);
        return w;
    }();
    return words;
}

} // namespace

std::int32_t tokenid(const char* word) {
    if (all_words().count(word) == 0) return 442;
    std::uint32_t sym = isdefined(word, 0);
    if (sym == 0) return 442;
    return static_cast<std::int32_t>(core::sym_load(sym).value());
}

void setReserved() {
    for (const Reserved& r : reserved) {
        if (!installed(r)) continue;
        std::uint32_t pos = gen_sym();
        core::SymRec s = core::sym_load(pos);
        s.set_name(core::vmstrdup(r.word));
        s.set_cls(core::kClsReserved);
        s.set_value(static_cast<std::uint32_t>(r.code));
        core::sym_store(pos, s);
        addsym(pos);
    }
}

const char* reserved_word(std::int32_t code) {
    for (const Reserved& r : reserved)
        if (r.code == code) return r.word;
    return nullptr;
}

} // namespace q3v::front

// The reserved words installed as class-9 symbols of the symbol table.
#include "compiler/core/pass_records.h"
#include "compiler/core/record_access.h"
#include "compiler/front/front_state.h"
#include "compiler/front/lexer.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"
#include "compiler/ppcommon/reserved_words.h"

#include <cstring>
#include <string_view>
#include <unordered_set>

namespace q3v::front {
namespace {

using pp::ReservedWord;

// Every word of the table: a word outside it needs no walk of the symbol table.
const std::unordered_set<std::string_view>& all_words() {
    // Built on the first call and then kept. The views point at the text of the table itself, so
    // that text must stay in place as long as the set is used.
    static const std::unordered_set<std::string_view> words = [] {
        std::unordered_set<std::string_view> w;
        for (const ReservedWord& r : pp::reserved_table())
            w.insert(r.word);
        return w;
    }();
    return words;
}

} // namespace

// Gives the code that setReserved stored in the word's symbol, so setReserved has to run first.
// 442 answers a word outside the table as well as one that was not installed.
std::int32_t tokenid(const char* word) {
    if (all_words().count(word) == 0) return 442;
    std::uint32_t sym = isdefined(word, 0);
    if (sym == 0) return 442;
    return static_cast<std::int32_t>(core::sym_load(sym).value());
}

void setReserved() {
    for (const ReservedWord& r : pp::reserved_table()) {
        // Words that the current options leave out get no symbol, so tokenid finds nothing for
        // them.
        if (!pp::reserved_installed(r, commdata)) continue;
        std::uint32_t pos = gen_sym();
        core::SymRec s = core::sym_load(pos);
        s.set_name(core::vmstrdup(r.word));
        s.set_cls(core::kClsReserved);
        s.set_value(static_cast<std::uint32_t>(r.code));
        core::sym_store(pos, s);
        addsym(pos);
    }
}

// Searches the whole table, installed or not. The first entry with the code wins, and null means
// that there is none.
const char* reserved_word(std::int32_t code) {
    for (const ReservedWord& r : pp::reserved_table())
        if (r.code == code) return r.word;
    return nullptr;
}

} // namespace q3v::front

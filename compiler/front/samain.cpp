#include "compiler/front/samain.h"

#include "compiler/core/fin_file.h"
#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_file.h"
#include "compiler/front/front_state.h"
#include "compiler/front/getchip.h"
#include "compiler/front/listing.h"
#include "compiler/front/pending.h"
#include "compiler/front/symtab.h"
#include "compiler/front/target_decls.h"
#include "compiler/front/xref.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace q3v::front {
namespace {

using namespace core;

constexpr std::uint32_t kNoBank = 17;
constexpr std::uint32_t kBankedStaticBit = 1u << 30;

bool error_lists() {
    return commdata.ecc_kind == 1 || commdata.cer_kind == 1;
}

bool function_information() {
    return (commdata.fin_kind & 1) != 0;
}

std::string prog_word() {
    return std::string(field_text(commdata.prog_word));
}

// Step 3: an unknown chip ends the pass before any temporary file exists.
void identify_chip() {
    std::string chip(field_text(commdata.chip_name));
    if (chip.empty()) {
        commdata.chip_known = 0;
        return;
    }
    commdata.chip_known = static_cast<std::uint16_t>(chipIdno(chip.c_str()));
    if (commdata.chip_known != 0) return;
    std::printf("%s error F0018: Option is not recognized '-C%s'\n", prog_word().c_str(),
                chip.c_str());
    std::fflush(stdout);
    ++commdata.error_count;
    commdata.abort_flag = 1;
    msgshut();
    ccabort();
}

int create_published(const char* name, std::uint32_t kb, std::uint16_t flag) {
    commdata.tmp_flags |= flag;
    int slot = vcreate(name, kb);
    putcomdata(commdata);
    return slot;
}

// Step 12: the unit's bank and banking marks from the function-information file.
void read_unit_attributes() {
    open_func_file(commdata.fin_name, kFinParse, vmfunc);
    std::uint32_t attr =
        get_file_attr_by_vmsym(vmstrdup(std::string(field_text(commdata.source_name)).c_str()));
    const std::uint32_t bank = attr & 0x1F;
    commdata.unit_bank = static_cast<std::uint8_t>(bank);
    commdata.bank_func = bank == kNoBank ? 0 : 1;
    commdata.banked_static = (attr & kBankedStaticBit) != 0 ? 1 : 0;
    putcomdata(commdata);
}

// Steps 5-16: everything up to and including the parse.
void parse_unit() {
    if (commdata.verbose == 1) {
        std::printf("Phase:parser\n");
        std::fflush(stdout);
    }
    // The collected-message bit belongs to the message set-up and stays.
    commdata.tmp_flags &= kTmpCollected;
    vmnode = create_published("$12", 100, kTmpNodes);
    vmsym = create_published("$11", 80, kTmpSymbols);
    vmmac = create_published("$13", 16, kTmpMacros);
    setvmnode(vmnode);
    setvmsym(vmsym);
    if (function_information()) {
        vmfunc = vcreate("$20", 16);
        commdata.tmp_flags |= kTmpFuncInfo;
        putcomdata(commdata);
    }
    putXref(kXrefOpen);
    parsinit();
    initmac();
    if (function_information()) read_unit_attributes();
    rootWordPos = v_alloc(vmnode, kRootWordSize);
    // The later passes read the root at position 1: nothing may come into "$12" before it.
    if (rootWordPos != kRootWordPos) internal_abort("samain", __LINE__, "root word misplaced");
    mactblPos = v_alloc(vmmac, kMacTableBytes);
    initq3vkanji();
    for (unsigned n = 0; n < commdata.bank_count; ++n) {
        std::string name = "__BANK" + std::to_string(n);
        makeINEXTnode(name.c_str(), kTyUlong, kNoArg, kTyUint, kNoArg, kNoArg, kNoArg, kNoArg,
                      kFnCompiler);
    }
    if (commdata.code_bits & kCodeMobile) makeVECTnode();
    if (commdata.promo_ext & kPromoIntToChar)
        s_char_int = (commdata.code_bits & kCodeCharUnsigned) ? kTyUchar : kTyChar;
    else
        s_char_int = kTyInt;
    if (listing_wanted())
        run_listing();
    else if (yyparse() != 0)
        error(301, yyfilename, static_cast<int>(yylineno));
}

// Step 18: a unit of nothing but sections is empty.
void check_empty_unit() {
    for (std::uint32_t at = startNode; at != 0;) {
        SnodeRec n = snode_load(at);
        if (n.kind() != kSnSection) return;
        at = n.next();
    }
    if (commdata.error_count == 0) error(623, yyfilename, static_cast<int>(yylineno));
}

void closing() {
    if (rootWordPos != 0) {
        std::uint8_t word[kRootWordSize];
        store_le(word, kRootWordSize, startNode);
        vput(vmnode, rootWordPos, word, kRootWordSize);
    }
    if (vmnode >= 0 && !listing_wanted()) check_empty_unit(); // a listing has no parse
    if (mactblPos != 0) {
        std::uint8_t table[kMacTableBytes];
        for (std::uint32_t i = 0; i < kMacTableEntries; ++i)
            store_le(table + 4 * i, 4, mactbl[i]);
        vput(vmmac, mactblPos, table, kMacTableBytes);
    }
    if (vmsym >= 0) fileScopeSnapshot = file_scope_symbols();
    if (function_information() && vmfunc >= 0) close_func_file(1);
    for (int* slot : {&vmsym, &vmnode, &vmmac, &vmfunc}) {
        if (*slot < 0) continue;
        vclose(*slot, 1);
        putcomdata(commdata);
    }
    putXref(kXrefClose);
    msgshut();
}

} // namespace

void samain() {
    if (error_lists()) {
        std::string name(field_text(commdata.tmp_dir));
        name += field_text(commdata.tmp_base);
        name += ".$19";
        ::unlink(name.c_str());
    }
    msginit();
    identify_chip();
    try {
        parse_unit();
    } catch (const ParseStop&) {
    }
    closing();
}

void putcomdata(const CommData& block) {
    publish_block(block, comw);
}

const char* fnameDisp(std::uint32_t pos) {
    SymRec s = sym_load(pos);
    read_name(s.name(), nowFuncName);
    if (commdata.verbose == 1) {
        std::printf("%s():\n", nowFuncName);
        std::fflush(stdout);
    }
    return nowFuncName;
}

} // namespace q3v::front

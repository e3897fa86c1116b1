/*
 * Makes the front end's records and links its nodes into lists. A record is taken from its store
 * as a position, and a zeroed record is then written there; callers load a copy, change it and
 * store it back. Nodes also get the lexer's current position, so they must be made while the lexer
 * still stands at the source they belong to. Statement lists keep a remembered end between calls,
 * which reset_links must drop before positions are used anew.
 */
#include "compiler/front/records.h"

#include "compiler/core/pass_records.h"
#include "compiler/front/byte_values.h"
#include "compiler/front/front_state.h"
#include "compiler/front/pending.h"

#include <unordered_map>

namespace q3v::front {
namespace {

using namespace core;

// The node appended last to each list that st_lnk appended to, by the list's head: lists
// grow in turn (the top level, a level's declarations and its enumeration constants), and
// each append resumes where that list ended.
std::unordered_map<std::uint32_t, std::uint32_t> g_tails;

// Writes the whole record, because the space that get returns may still hold old bytes.
template <class Rec>
std::uint32_t zeroed(std::uint32_t (*get)(), void (*put)(std::uint32_t, const void*)) {
    std::uint32_t pos = get();
    Rec r;
    put(pos, r.data());
    return pos;
}

} // namespace

std::uint32_t gen_sym() {
    return zeroed<SymRec>(symget, symput);
}
std::uint32_t gen_typ() {
    return zeroed<TypRec>(typget, typput);
}
std::uint32_t gen_vect() {
    return zeroed<VectRec>(vectget, vectput);
}
std::uint32_t gen_mem() {
    return zeroed<MemRec>(memget, memput);
}
std::uint32_t gen_para() {
    return zeroed<ParaRec>(paraget, paraput);
}
std::uint32_t gen_init() {
    return zeroed<InitRec>(initget, initput);
}
std::uint32_t gen_sec() {
    return zeroed<SecRec>(secget, secput);
}

std::uint32_t newType(std::uint32_t word) {
    std::uint32_t pos = gen_typ();
    core::TypRec t = core::typ_load(pos);
    t.set_kind(word);
    core::typ_store(pos, t);
    return pos;
}

std::uint32_t gen_snode() {
    std::uint32_t pos = snodeget();
    SnodeRec n;
    n.set_file(yyfilename);
    n.set_line(yylineno);
    snode_store(pos, n);
    return pos;
}

std::uint32_t gen_enode() {
    std::uint32_t pos = enodeget();
    EnodeRec n;
    n.set_file(yyfilename);
    n.set_line(yylineno);
    enode_store(pos, n);
    return pos;
}

std::uint32_t st_lnk(std::uint32_t head, std::uint32_t stmt) {
    // Tested before the error check, so an error statement can begin a list though it is never
    // appended to one.
    if (head == 0) return stmt;
    if (stmt == 0) return head;
    if (snode_load(stmt).kind() == kSnError) return head;
    // The first append to a list creates its entry with 0, which means that the search starts at
    // the head.
    std::uint32_t& tail = g_tails[head];
    std::uint32_t at = tail != 0 ? tail : head;
    SnodeRec n = snode_load(at);
    // The remembered node need not be the last one: after a chain x, y is appended the entry holds
    // x, and the next append walks on to y.
    while (n.next() != 0) {
        at = n.next();
        n = snode_load(at);
    }
    n.set_next(stmt);
    snode_store(at, n);
    tail = stmt;
    return head;
}

std::uint32_t l_make(std::uint32_t code, std::uint32_t first, std::uint32_t further) {
    // With further set, first is the existing list and only the new argument is prepared; its
    // earlier ones were treated when they were added.
    std::uint32_t arg = further != 0 ? further : first;
    // An argument is passed as its whole value (an int where no prototype says char).
    if (code == kOpArg) wholeValue(arg);
    constExpCalc(arg);
    EnodeRec a = enode_load(arg);
    refSet(kOpArg, arg, 0, a.file(), a.line());
    std::uint32_t node = gen_enode();
    EnodeRec n = enode_load(node);
    n.set_op(code);
    n.set_left(arg);
    enode_store(node, n);
    if (further == 0) return node;
    std::uint32_t at = first;
    EnodeRec e = enode_load(at);
    // No end is remembered here, so each append walks the whole list.
    while (e.right() != 0) {
        at = e.right();
        e = enode_load(at);
    }
    e.set_right(node);
    enode_store(at, e);
    return first;
}

std::uint32_t e_make() {
    std::uint32_t node = gen_enode();
    EnodeRec n = enode_load(node);
    n.set_op(kOpError);
    n.set_type(gen_typ()); // kind 0: void
    enode_store(node, n);
    return node;
}

std::uint32_t err_make() {
    std::uint32_t node = gen_snode();
    SnodeRec n = snode_load(node);
    n.set_kind(kSnError);
    snode_store(node, n);
    return node;
}

std::uint32_t p_make(std::uint32_t expr) {
    EnodeRec n = enode_load(expr);
    n.set_paren(1);
    enode_store(expr, n);
    w505off();
    return expr;
}

void reset_links() {
    g_tails.clear();
}

} // namespace q3v::front

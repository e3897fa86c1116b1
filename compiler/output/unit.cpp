/*
 * Connects the encoder and the relocation resolver to the state of one unit. Encoded bytes go to
 * the staging channels while relocations gather in lists per section; finish_relocations then
 * resolves the lists against the symbol table and label chain and moves them into the parts.
 * Compiler symbols get their table index on demand, so symbol entries should be collected after
 * that step.
 */
#include "compiler/output/unit.h"

#include "compiler/core/messages.h"

#include <cstdio>

namespace q3v::lo {

void UnitWriter::emit(Encoder& enc, const cg::OpRec& rec) {
    // Encoding comes first because oplen and opcode describe the record just encoded. The bytes
    // are not staged yet, so a relocation raised meanwhile takes the instruction's start as its
    // base.
    enc.gen_op(rec, 1);
    parts.staging.calfseg = walk.calfseg;
    parts.staging.bankseg = walk.bankseg;
    parts.staging.putraw(std::uint32_t(enc.oplen()), enc.opcode());
    walk.ladrs += std::uint32_t(enc.oplen());
}

void UnitWriter::finish_relocations() {
    writereloc(*this, vrel);
    writereloc(*this, vrcf);
    writereloc(*this, vrba);
    writereloc(*this, vcalt);
    writereloc(*this, vcnst);
    writereloc(*this, vrinit);
    writereloc(*this, vrinis);
    // Conversion waits until the lists have been resolved, as to_object takes their final
    // contents.
    parts.relocs[kRelCode] = to_object(vrel);
    parts.relocs[kRelCalf] = to_object(vrcf);
    parts.relocs[kRelBank] = to_object(vrba);
    parts.relocs[kRelCalt] = to_object(vcalt);
    parts.relocs[kRelCnst] = to_object(vcnst);
    parts.relocs[kRelRInit] = to_object(vrinit);
    parts.relocs[kRelRInis] = to_object(vrinis);
}

SymbolView UnitWriter::symbol(std::uint32_t sym) const {
    auto it = syms.find(sym);
    return it == syms.end() ? SymbolView{} : it->second.view;
}

LabelView UnitWriter::label(std::uint32_t number) const {
    // The cast is there because the lookup is not const; a null result becomes a default view.
    const LabelEntry* l = const_cast<LabelTable&>(labels).at(number);
    return l ? LabelView{std::uint16_t(l->offset), l->section, l->node} : LabelView{};
}

void UnitWriter::gen_reloc(int action, int position, std::uint32_t c, std::uint32_t d,
                           std::uint16_t type, bool in_vrel) {
    RelList16& list = in_vrel ? vrel : code_list();
    const std::uint32_t base = in_vrel ? parts.staging.obj.size() : code_top();
    // The qualifier is required, since the member of the same name hides the namespace function.
    lo::gen_reloc(*this, list, base, action, std::uint32_t(position), c, d, type);
}

void UnitWriter::new_label(int kind, std::uint32_t number) {
    chain.new_label(std::uint8_t(kind), number);
}

void UnitWriter::put_raw(std::span<const std::uint8_t> bytes) {
    parts.staging.calfseg = walk.calfseg;
    parts.staging.bankseg = walk.bankseg;
    parts.staging.putraw(std::uint32_t(bytes.size()), bytes.data());
    walk.ladrs += std::uint32_t(bytes.size());
}

void UnitWriter::rewrite(const cg::OpRec& rec) {
    // Does nothing without a record list or with cpos past its end; the caller keeps cpos on the
    // record being emitted.
    if (records && cpos < records->size()) (*records)[cpos] = rec;
}

void UnitWriter::print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
}

void UnitWriter::internal_error(const char* file, int line, const char* text) {
    internal.push_back(text);
    core::internal_check(file, line, text);
}

std::uint8_t UnitWriter::storage_class(std::uint32_t sym) const {
    // Keeps the low four bits, so storage 0x21 and 0x01 both give class 1.
    return symbol(sym).storage & 0x0F;
}

std::uint32_t UnitWriter::sym_value(std::uint32_t sym) const {
    return symbol(sym).value;
}

std::uint32_t UnitWriter::symindex(std::uint32_t sym) {
    auto it = syms.find(sym);
    if (it == syms.end()) return formats::kNoSymbol;
    // Writes the entry on first use. The index is read back from the map, whose iterators survive
    // insertions.
    if (it->second.index == kNoIndex) gen_symbol(sym);
    return it->second.index;
}

std::uint32_t UnitWriter::symbol_index_as_is(std::uint32_t sym) {
    auto it = syms.find(sym);
    // Unlike symindex this writes no entry, so a known symbol may still return kNoIndex.
    return it == syms.end() ? formats::kNoSymbol : it->second.index;
}

std::uint32_t UnitWriter::table_label(std::uint32_t sym, bool callt, std::uint32_t address) {
    UnitSymbol& s = syms[sym];
    // Zero means no label yet. Later calls return the first label and ignore callt and address.
    if (s.table_label == 0)
        s.table_label = chain.new_label(callt ? kNodeCallt : kNodeCallf, sym,
                                        std::uint16_t(callt ? sn_calt : sn_calf), address);
    return s.table_label;
}

std::uint32_t UnitWriter::node_symbol(std::uint32_t node) {
    // The subject is a symbol-table index only once the chain's symbols have been written; before
    // that it is the compiler symbol.
    return node ? chain.get_labelptr(node).subject : formats::kNoSymbol;
}

std::uint32_t UnitWriter::callt_node_symbol(std::uint32_t sym) {
    const UnitSymbol& s = syms[sym];
    return s.table_label ? chain.get_labelptr(s.table_label).subject : formats::kNoSymbol;
}

std::uint32_t UnitWriter::gen_saddrsym(std::uint32_t code) {
    return symbols.gen_saddrsym(code);
}

std::uint32_t UnitWriter::gen_rtlib(std::uint32_t index) {
    return symbols.gen_rtlib(index, lib_variant_);
}

std::uint32_t UnitWriter::gen_calllab(std::uint32_t label, std::uint32_t address) {
    return symbols.gen_calllab(label, address);
}

} // namespace q3v::lo

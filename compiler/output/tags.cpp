// Debug entries of structure, union and enumeration tags: the tag, its members and ".eos",
// written before the first symbol whose type names the tag.
#include "compiler/output/record_walk.h"

#include <cstdlib>

namespace q3v::lo {
namespace {

using core::SymRec;
using core::TypRec;
using formats::SymbolEntry;

constexpr std::uint8_t kClassEos = 102;
constexpr std::uint8_t kWriting = 1; // the tag's mark byte while its entries are written

// The storage classes of a tag and of its members, with the base type word, which equals the one
// base_type() gives for the same kind. Other kinds get zeros throughout.
struct TagClasses {
    std::uint8_t member, tag;
    std::uint16_t base;
};
TagClasses tag_classes(std::uint32_t kind) {
    switch (kind) {
    case core::kTyStruct:
        return {8, 10, 8};
    case core::kTyUnion:
        return {11, 12, 9};
    case core::kTyEnum:
        return {16, 15, 10};
    default:
        return {0, 0, 0};
    }
}

bool is_tag_kind(std::uint32_t kind) {
    return kind == core::kTyStruct || kind == core::kTyUnion || kind == core::kTyEnum;
}

// Names get a leading underscore unless they begin with a dot; an empty name becomes a lone
// underscore.
std::string entry_name(const std::string& name) {
    return !name.empty() && name[0] == '.' ? name : "_" + name;
}

} // namespace

void RecordWalk::char2enum(std::uint32_t type) {
    TypRec t = f_.load<TypRec>(type);
    const std::uint32_t k = t.kind_code();
    if ((k == core::kTyChar || k == core::kTyUchar) && t.size() == 1 && t.tag() != 0 &&
        f_.load<SymRec>(t.tag()).cls() == core::kClsEnumTag) {
        // Only the low byte is replaced, so the memory bits above it survive. The record is stored
        // back, and later loads of this type see an enumeration.
        t.set_kind((t.kind() & ~0xFFu) | core::kTyEnum);
        f_.store(type, t);
    }
}

// The tag a type leads to through arrays, pointers and functions (0: none).
std::uint32_t RecordWalk::type_tag(std::uint32_t type) const {
    // The step limit ends the walk if damaged records form a loop.
    for (int guard = 0; type != 0 && guard < 64; ++guard) {
        const TypRec t = f_.load<TypRec>(type);
        const std::uint32_t k = t.kind_code();
        if (is_tag_kind(k)) return t.tag();
        if (k == core::kTyArray)
            type = t.list();
        else if (k == core::kTyPointer || k == core::kTyFunc)
            type = t.ref();
        else
            return 0;
    }
    return 0;
}

void RecordWalk::gen_typetag(std::uint32_t type) {
    char2enum(type);
    const std::uint32_t tag = type_tag(type);
    if (tag != 0 && f_.load<SymRec>(tag).level() == 0) gen_struct(tag);
}

void RecordWalk::gen_vartag(std::uint32_t sym) {
    const SymRec s = f_.load<SymRec>(sym);
    const bool external = (s.storage() & 0x0F) == core::kStExtern;
    const bool old_lk = std::getenv("CCQ3V_OLDLK") != nullptr;
    if (s.cls() == core::kClsTypedef) return;
    // An external symbol needs no tag if nothing refers to it or if it is a function; under the
    // old linker setting no external symbol brings its tag along.
    if (external &&
        (old_lk || s.refs() == 0 || f_.load<TypRec>(s.type()).kind_code() == core::kTyFunc))
        return;
    // The symbol may itself be a tag, which is written directly and not through its type.
    if ((s.cls() & core::kSpaceMask) == core::kSpaceTag) {
        if (s.level() == 0) gen_struct(sym);
        return;
    }
    gen_typetag(s.type());
}

// Writes tags depth first: the tags that members need are finished before this tag's own entries
// begin, so the groups never interleave. A tag already written returns its index from tag_index,
// and one still in progress returns kNoIndex.
std::uint32_t RecordWalk::gen_struct(std::uint32_t tag) {
    auto known = w_.tag_index.find(tag);
    if (known != w_.tag_index.end()) return known->second;
    SymRec ts = f_.load<SymRec>(tag);
    if (ts.level() != 0) return kNoIndex; // being written: a member refers back to it
    w_.symbols.gen_filename(w_.config(), tab_, w_.file_group, w_.parts.vectors, w_.parts.ftbl,
                            &w_.chain);
    // The mark must be stored before any member is followed. It stops the recursion when a member
    // leads back here, and gettaginfo() recognizes by it a reference that has to wait for the
    // index.
    ts.set_level(kWriting);
    f_.store(tag, ts);
    // A char-sized enumeration's type reads as char until marked: mark it before reading
    // the kind, or the tag and its members get no class.
    char2enum(ts.type());
    const TypRec tt = f_.load<TypRec>(ts.type());
    const TagClasses tc = tag_classes(tt.kind_code());
    // The member list, and the tags its members' types need first.
    std::vector<std::uint32_t> members;
    // Each node is a pair of member symbol and next node. The size limit ends a list that loops.
    for (std::uint32_t node = tt.list(); node != 0 && members.size() < 65536;) {
        std::uint32_t pair[2] = {0, 0};
        if (!f_.has(node, sizeof pair)) break;
        f_.read(node, pair, sizeof pair);
        members.push_back(pair[0]);
        node = pair[1];
    }
    for (std::uint32_t m : members) {
        const SymRec ms = f_.load<SymRec>(m);
        if ((ms.cls() & core::kSpaceMask) == core::kSpaceTag) {
            gen_struct(m);
            continue;
        }
        const std::uint32_t inner = type_tag(ms.type());
        // A member that points to its own structure needs no tag written first; its index is known
        // by the time the members are put.
        if (inner != 0 && inner != tag) gen_struct(inner);
    }
    const std::uint32_t size = tt.size() & 0xFFFF;
    // Taken only now, since the inner tags above have appended entries of their own.
    const std::uint32_t index = w_.symbols.symidx();
    w_.tag_index[tag] = index;
    // If A has a pointer to B and B one to A, B was written during the loop above while A had no
    // index. B's member is still waiting for it and is completed here.
    patchaux(tag, index);
    w_.symbols.put_symentry(SymbolEntry::symbol(entry_name(f_.text(ts.name())), 0,
                                                formats::kSectionDebug, tc.base, tc.tag, 1));
    w_.symbols.put_symentry(SymbolEntry::aux_entry());
    const bool static_model = o_.model == 2;
    for (std::uint32_t m : members) {
        const SymRec ms = f_.load<SymRec>(m);
        const TypRec mt = f_.load<TypRec>(ms.type());
        const std::uint32_t k = mt.kind_code();
        const TypeWord tw = w_.type_words ? w_.type_words(m) : type_word(f_, m, static_model, {});
        std::uint32_t value = ms.value();
        std::uint8_t cls = tc.member;
        if (k == core::kTyField || k == core::kTyUfield) {
            // A bit-field's value is its bit offset from the start: byte offset 2 and bit position
            // 3 give 2 * 8 + 3 = 19.
            value = ms.value() * 8 + mt.bitpos();
            cls = 18;
        } else if (tc.member == 16) {
            // Enumeration constants keep 16 bits: -1 becomes 0xFFFF.
            value &= 0xFFFF;
        }
        const std::uint32_t inner = type_tag(ms.type());
        // The mask strips the attribute bits and leaves the base type, where 8, 9 and 10 are
        // structure, union and enumeration.
        const bool aux = tw.array() || (tw.type & 0x3F) == 8 || (tw.type & 0x3F) == 9 ||
                         (tw.type & 0x3F) == 10 || cls == 18;
        w_.symbols.put_symentry(SymbolEntry::symbol(entry_name(f_.text(ms.name())), value,
                                                    formats::kSectionAbsolute, tw.type, cls,
                                                    aux ? 1 : 0, tw.derived));
        if (!aux) continue;
        SymbolEntry e = SymbolEntry::aux_entry();
        auto ti = w_.tag_index.find(inner);
        // An index not known yet is queued under symidx(), the place the auxiliary entry takes
        // when it is put below. No other entry may be put in between.
        if (ti != w_.tag_index.end())
            e.set_aux_word(0, ti->second);
        else
            gettaginfo(inner, w_.symbols.symidx());
        const std::uint32_t msize = cls == 18 ? mt.width() : tw.size;
        // The size goes into the upper half of the word: 6 bytes give 0x60000. For a bit-field it
        // is the width in bits.
        e.set_aux_word(1, (msize & 0xFFFF) << 16);
        for (int i = 0; i < tw.ndims; ++i) {
            // Dimensions are 16-bit values from byte 8 on, low byte first, so the second one lies
            // at bytes 10 and 11.
            const std::size_t at = 8 + 2 * std::size_t(i);
            e.aux[at] = std::uint8_t(tw.dims[std::size_t(i)]);
            e.aux[at + 1] = std::uint8_t(tw.dims[std::size_t(i)] >> 8);
        }
        w_.symbols.put_symentry(std::move(e));
    }
    w_.symbols.put_symentry(
        SymbolEntry::symbol(".eos", size, formats::kSectionAbsolute, 0, kClassEos, 1));
    SymbolEntry eos = SymbolEntry::aux_entry();
    eos.set_aux_word(0, index);
    eos.set_aux_word(1, size << 16);
    w_.symbols.put_symentry(std::move(eos));
    // The tag's aux entry: its size and the index after ".eos".
    formats::SymbolEntry& taux = w_.symbols.entries()[index + 1];
    taux.set_aux_word(1, size << 16);
    // For a tag at 20 with two members that have no auxiliary entry, ".eos" is at 24 and its
    // auxiliary entry at 25, so this word is 26.
    taux.set_aux_word(3, w_.symbols.symidx());
    return index;
}

bool RecordWalk::gettaginfo(std::uint32_t tag, std::uint32_t aux) {
    // Only a tag still being written is queued; for tag 0 or an unmarked one the word is left as
    // it is.
    if (tag == 0 || f_.load<SymRec>(tag).level() != kWriting) return false;
    pending_tags_.push_back({tag, aux});
    return true;
}

void RecordWalk::patchaux(std::uint32_t tag, std::uint32_t index) {
    // Each waiting entry is completed and dropped from the queue in one pass; those waiting for
    // other tags remain.
    std::erase_if(pending_tags_, [&](const PendingTag& p) {
        if (p.tag != tag) return false;
        auto& e = w_.symbols.entries()[p.aux];
        e.set_aux_word(0, e.aux_word(0) | index);
        return true;
    });
}

} // namespace q3v::lo

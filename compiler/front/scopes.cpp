// Declaration levels: entering a level's names, frame offsets of parameters and automatic
// variables with the register area, the end of a level with its warnings on unused names,
// the labels of a function, and two storage-class checks.
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/declarations.h"
#include "compiler/front/frame.h"
#include "compiler/front/front_state.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"
#include "compiler/front/types.h"

#include <cstring>

namespace q3v::front {

std::uint32_t enumstk[kDeclLevels];
std::uint32_t regstk[kDeclLevels];
std::uint32_t funcparamsize, funcparamtop, funclocaltop;

namespace {

using namespace core;

constexpr std::uint32_t kRegisterArea = 12;
constexpr std::uint32_t kMaxLevelNames = 255;
std::vector<std::uint32_t> g_labels;

bool large_register_area() {
    return (commdata.code_bits & 0x10) != 0;
}

std::uint32_t even(std::uint32_t n) {
    return (n + 1) & ~1u;
}

std::uint32_t level_index() {
    return dclstkidx < kDeclLevels ? dclstkidx : kDeclLevels - 1;
}

core::MsgArg arg(const char* text) {
    return text != nullptr ? core::MsgArg(text) : core::MsgArg();
}

} // namespace

void decl_error(int number, const char* a1, const char* a2) {
    error(number, yyfilename, static_cast<int>(yylineno), arg(a1), arg(a2));
}

void decl_error_at(int number, std::uint32_t sym, bool with_name) {
    SymRec s = sym_load(sym);
    if (with_name)
        error(number, s.file(), static_cast<int>(s.line()), sym_name(sym).c_str());
    else
        error(number, s.file(), static_cast<int>(s.line()));
}

std::string sym_name(std::uint32_t sym) {
    SymRec s = sym_load(sym);
    if (s.name() == 0) return {};
    char name[kNameMax];
    read_name(s.name(), name);
    return name;
}

std::uint32_t decl_node(std::uint32_t sym) {
    SymRec s = sym_load(sym);
    std::uint32_t node = gen_snode();
    SnodeRec n = snode_load(node);
    n.set_kind(kSnDecl);
    n.set_file(s.file());
    n.set_line(s.line());
    n.set_a(sym);
    snode_store(node, n);
    return node;
}

std::uint32_t new_object(const char* name, std::uint32_t level, std::uint32_t file,
                         std::uint32_t line) {
    std::uint32_t sym = gen_sym();
    SymRec s;
    if (name != nullptr) s.set_name(vmstrdup(name));
    s.set_cls(kClsObject);
    s.set_storage(level != 0 ? kStAuto : kStNone);
    s.set_level(level);
    s.set_file(file);
    s.set_line(line);
    sym_store(sym, s);
    return sym;
}

bool label_push(std::uint32_t label) {
    if (g_labels.size() >= kLabelStackMax) return false;
    g_labels.push_back(label);
    return true;
}

void dcl_hash(std::uint32_t decls) {
    for (std::uint32_t at = decls; at != 0;) {
        SnodeRec n = snode_load(at);
        at = n.next();
        if (n.kind() == kSnError || n.a() == 0) continue;
        SymRec s = sym_load(n.a());
        if (s.name() == 0) continue;
        std::string name = sym_name(n.a());
        std::uint32_t earlier = isdefined(name.c_str(), s.cls() & kSpaceMask);
        if (earlier != 0 && sym_load(earlier).level() == s.level()) decl_error(713, name.c_str());
        addsym(n.a());
    }
}

std::uint32_t setParamOffset(std::uint32_t params) {
    std::uint32_t offset = 0;
    for (std::uint32_t at = params; at != 0;) {
        SnodeRec n = snode_load(at);
        at = n.next();
        if (n.kind() == kSnError || n.a() == 0) continue;
        SymRec s = sym_load(n.a());
        if (s.name() == 0) continue;
        const std::uint32_t bits = s.storage() & 0xF0;
        const std::uint32_t size = typsize(s.type());
        if (bits == 0) {
            s.set_value(offset);
            sym_store(n.a(), s);
            offset += size;
        } else if (bits & kStRegister) {
            if (!large_register_area()) offset += kindOf(s.type()) == kTyArray ? 2 : size;
        }
    }
    funcparamsize = offset;
    return offset;
}

std::uint32_t setOffset(std::uint32_t decls) {
    const std::uint32_t lvl = level_index();
    std::uint32_t base = 0, reg_base = 0;
    for (std::uint32_t l = 0; l < lvl; ++l) {
        base += offstk[l];
        reg_base += regstk[l];
    }
    const bool auto_reg = (commdata.code_bits & kCodeAutoRegister) != 0;
    const bool large = large_register_area();
    std::uint32_t autos = 0, regs = 0;
    for (std::uint32_t at = decls; at != 0;) {
        SnodeRec n = snode_load(at);
        at = n.next();
        if (n.kind() == kSnError || n.a() == 0) continue;
        SymRec s = sym_load(n.a());
        if (s.name() == 0 || s.cls() != kClsObject) continue;
        // A local declared `register` has no class of its own: it is automatic all the same.
        const std::uint32_t cls = s.storage() & kStorageClassMask;
        if (cls != kStAuto && !(cls == kStNone && (s.storage() & kStRegister))) continue;
        const std::uint32_t bits = s.storage() & 0xF0;
        const std::uint32_t size = typsize(s.type());
        if (bits == 0) {
            s.set_value(base + autos);
            autos += size;
        } else if (bits & kStRegister) {
            std::uint32_t start = size >= 2 ? even(regs) : regs;
            bool fits = true;
            if (auto_reg) {
                std::uint32_t need = start + even(size) + reg_base;
                fits = large ? need <= kRegisterArea
                             : need <= 2 && funcparamsize == 0 && autos == 0 && base == 0;
            }
            if (fits) {
                regs = start + size;
            } else {
                if (commdata.mem_model != kModelStatic) s.set_storage(s.storage() & ~kStRegister);
                s.set_value(base + autos);
                autos += size;
            }
        }
        sym_store(n.a(), s);
    }
    regstk[lvl] = even(regs);
    autos = even(autos);

    std::uint32_t local = base + autos;
    const std::uint32_t total_regs = reg_base + regstk[lvl];
    if (large) {
        if (total_regs > kRegisterArea) local += total_regs - kRegisterArea;
    } else if (funcparamsize != 0) {
        local += total_regs;
    } else if (total_regs > 2 || local != 0) {
        local += total_regs;
        frame.reg_in_frame = total_regs;
    }
    frame.local = local;
    if (local > frame.max_local) frame.max_local = local;
    return autos;
}

void dcl_del(std::uint32_t decls) {
    std::uint32_t counted = 0;
    for (std::uint32_t at = decls; at != 0;) {
        SnodeRec n = snode_load(at);
        at = n.next();
        if (n.kind() == kSnError || n.a() == 0) continue;
        const std::uint32_t sym = n.a();
        SymRec s = sym_load(sym);
        const std::uint32_t cls = s.storage() & kStorageClassMask;
        if (cls == kStStatic || cls == kStAuto || cls == kStParam) {
            if (++counted > kMaxLevelNames) decl_error(305);
        }
        if (s.name() == 0 || s.level() == 0) continue;
        if (s.cls() == kClsFunction) {
            s.set_level(0);
            sym_store(sym, s);
            continue;
        }
        if (in_table(sym)) delsym(sym);
        if (cls == kStExtern) continue;
        if (s.refs() == 0)
            decl_error_at(309, sym, true);
        else if (s.refs() == kRefAssigned)
            decl_error_at(cls == kStParam ? 749 : 310, sym, true);
    }
}

void dcl_stack_del() {
    const std::uint32_t lvl = level_index();
    dcl_del(dclstk[lvl]);
    dcl_del(enumstk[lvl]);
    dclstk[lvl] = enumstk[lvl] = regstk[lvl] = 0;
    if (dclstkidx > 0) --dclstkidx;
}

void label_del() {
    for (std::uint32_t label : g_labels) {
        if (label == 0) continue;
        SymRec s = sym_load(label);
        if (s.name() != 0 && in_table(label)) delsym(label);
        std::string name = sym_name(label);
        if (s.cls() == kClsLabelUndefined)
            error(711, s.file(), static_cast<int>(s.line()), name.c_str(), nowFuncName);
        if (s.refs() != 1) error(340, s.file(), static_cast<int>(s.line()), name.c_str());
    }
    g_labels.clear();
}

int chkclass(std::uint32_t sym) {
    SymRec s = sym_load(sym);
    if (s.level() != 0) return 1;
    const std::uint32_t st = s.storage();
    if ((st & kStorageClassMask) == kStAuto || (st & 0xF0) == kStRegister || (st & kStTempArea)) {
        decl_error(710);
        return 0;
    }
    return 1;
}

int isvoid(std::uint32_t sym) {
    SymRec s = sym_load(sym);
    if (s.cls() != kClsObject || s.type() == 0) return 0;
    const bool param = (s.storage() & kStorageClassMask) == kStParam;
    const std::uint32_t kind = kindOf(s.type());
    if (commdata.mem_model == kModelStatic && commdata.static_size == 0 && param &&
        (kind == kTyStruct || kind == kTyUnion)) {
        decl_error(782);
        return 0;
    }
    if (s.name() == 0) return 0;
    std::uint32_t t = s.type();
    while (kindOf(t) == kTyArray && typ_load(t).list() != 0)
        t = typ_load(t).list();
    if (kindOf(t) == kTyVoid) {
        decl_error(720, sym_name(sym).c_str());
        return 1;
    }
    if (param) {
        if (kind == kTyBit) decl_error(706);
        if ((s.storage() & kStSreg) && commdata.mem_model != kModelStatic) decl_error(706);
        if (s.storage() & kStDirectMap) decl_error(706);
    }
    return 0;
}

void scopes_reset() {
    std::memset(enumstk, 0, sizeof enumstk);
    std::memset(regstk, 0, sizeof regstk);
    funcparamsize = funcparamtop = funclocaltop = 0;
    g_labels.clear();
}

} // namespace q3v::front

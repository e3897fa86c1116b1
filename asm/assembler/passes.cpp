#include "asm/assembler/passes.h"

#include "asm/assembler/lexer.h"
#include "asm/assembler/object_writer.h"

namespace q3v::asm_ {

namespace {

const char* extension_kind(StmtKind k) {
    switch (k) {
    case StmtKind::Control:
        return "controls";
    case StmtKind::MacroDef:
    case StmtKind::MacroCall:
    case StmtKind::Rept:
    case StmtKind::Irp:
    case StmtKind::Exitm:
        return "macros and repeat blocks";
    default:
        return nullptr;
    }
}

} // namespace

StatementLayer::StatementLayer(Assembler& a)
    : a_(a), segs_(a), rules_(a, segs_), encoder_(a, segs_, rules_) {
    a.exprs().set_env(&segs_);
}

void StatementLayer::label(Symbol& s) {
    if (ended_) return;
    segs_.define_label(s);
}

bool StatementLayer::statement(Statement& st, Lexer& lexer) {
    if (ended_) return false;
    switch (st.kind) {
    case StmtKind::Empty:
    case StmtKind::Ignored:
        return false;
    case StmtKind::End:
        ended_ = true;
        return false;
    case StmtKind::HeaderControl:
        a_.diag().fatal(Msg::F2104);
    case StmtKind::UnexpectedEndm:
        a_.diag().error(Msg::E2625);
        return false;
    case StmtKind::UnexpectedLocal:
        a_.diag().error(Msg::E2626);
        return false;
    case StmtKind::Instruction:
        encoder_.instruction(st);
        return false;
    case StmtKind::AutoBranch:
        encoder_.auto_branch(st);
        return false;
    case StmtKind::Segment:
        segs_.open_directive(st);
        return false;
    case StmtKind::Org:
        segs_.org(st);
        return false;
    case StmtKind::Dbit:
        dbit(st);
        return false;
    case StmtKind::Equ:
        equ(st);
        return false;
    case StmtKind::Set:
        set(st);
        return false;
    case StmtKind::SfrDef:
    case StmtKind::SfrpDef:
        sfr(st, st.kind == StmtKind::SfrpDef);
        return false;
    case StmtKind::Public:
        publics(st);
        return false;
    case StmtKind::Extrn:
    case StmtKind::Extbit:
        externs(st, st.kind == StmtKind::Extbit);
        return false;
    case StmtKind::Name:
        module_name(lexer);
        return false;
    case StmtKind::Db:
    case StmtKind::Dw:
        data(st, st.kind == StmtKind::Db ? 1 : 2);
        return false;
    case StmtKind::Ds:
        reserve(st);
        return false;
    default:
        break;
    }
    if (ext_) return ext_->statement(st, lexer);
    if (const char* k = extension_kind(st.kind)) a_.not_implemented(k);
    return false;
}

void StatementLayer::end_of_statement() {
    if (ext_) ext_->end_of_statement();
    a_.diag().begin_statement(++statement_no_);
}

void StatementLayer::begin_pass(Assembler&, int pass) {
    statement_no_ = 0;
    ended_ = false;
    segs_.begin_pass(pass);
}

void StatementLayer::apply_definition(Assembler&, std::string_view name, uint16_t value) {
    SymbolTable& sy = a_.symbols();
    auto [s, found] = sy.find_or_enter(name);
    (void)found;
    if (sy.defined(*s) || s->is_external()) {
        a_.diag().error(Msg::E2408, sy.name(*s));
        return;
    }
    define_number(*s, value, kSegNone, 0);
}

void StatementLayer::between_passes(Assembler&) {
    segs_.end_pass();
    segs_.relax();
}

void StatementLayer::after_pass2(Assembler&) {
    segs_.end_pass();
}

bool StatementLayer::write_outputs(Assembler&) {
    if (!a_.settings().object) return true;
    if (a_.diag().errors() && !a_.settings().keep_object) return true;
    write_object_module(a_, segs_);
    return true;
}

} // namespace q3v::asm_

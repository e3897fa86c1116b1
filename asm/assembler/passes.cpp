#include "asm/assembler/passes.h"

#include "asm/assembler/lexer.h"
#include "asm/assembler/object_writer.h"
#include "asm/assembler/source_reader.h"

namespace q3v::asm_ {

StatementLayer::StatementLayer(Assembler& a)
    : a_(a), segs_(a), rules_(a, segs_), encoder_(a, segs_, rules_), lines_(a), debug_(a),
      xref_(a) {
    a.exprs().set_env(&segs_);
    segs_.set_line_records(&lines_);
}

namespace {

void symbol_met(void* ctx, Symbol& s) {
    auto* l = static_cast<StatementLayer*>(ctx);
    l->cross_references().add(s, XrefKind::Use, l->statement_number());
}

} // namespace

void StatementLayer::declarations(std::span<Symbol* const> names) {
    const uint32_t stno = statement_number();
    for (const Symbol* s : names)
        if (s) xref_.add(*s, XrefKind::Declaration, stno);
}

void StatementLayer::record_references(const Statement& st) {
    const uint32_t stno = statement_number();
    switch (st.kind) {
    case StmtKind::Public:
    case StmtKind::Extrn:
    case StmtKind::Extbit:
        declarations(st.names);
        break;
    case StmtKind::Equ:
    case StmtKind::Set:
    case StmtKind::SfrDef:
    case StmtKind::SfrpDef:
    case StmtKind::Dbit:
        if (st.name) xref_.add(*st.name, XrefKind::Definition, stno);
        break;
    default:
        break;
    }
}

std::optional<ListSection> StatementLayer::symbol_list_section(int width, bool banks) {
    const Settings& set = a_.settings();
    SymbolListSettings s{width, set.long_names, banks};
    if (set.xref_list) return cross_reference_list(a_.symbols(), segs_, xref_, s, a_.diag());
    if (set.symbol_list) return symbol_table_list(a_.symbols(), segs_, s, a_.diag());
    return std::nullopt;
}

bool StatementLayer::debug_control(Statement& st, Lexer& lexer) {
    if (st.token == tok::kDgl) {
        Segment* cur = segs_.current();
        uint16_t section = cur && cur->type == kSegCode ? cur->number : 0;
        debug_.dgl_line(st.numbers[0], st.numbers[1], lines_, section, segs_.location());
        return false;
    }
    std::string text;
    SourceReader& r = lexer.reader();
    for (int c; (c = r.next()) != SourceReader::kEof && c != '\n';)
        text += static_cast<char>(c);
    if (st.token == tok::kDgs)
        debug_.dgs_line(text);
    else
        debug_.tol_inf_line(text);
    lines_.set_line_only(debug_.line_only());
    rules_.set_debug_mode(debug_.compiler_mode() ? DebugSymbolMode::Full
                          : debug_.line_only()   ? DebugSymbolMode::LineOnly
                                                 : DebugSymbolMode::Off);
    return true;
}

void StatementLayer::label(Symbol& s) {
    if (ended_) return;
    segs_.define_label(s);
    xref_.add(s, XrefKind::Definition, statement_number());
}

// What every statement does first: the segments learn of a return to the main source, and
// while references are recorded the lexer reports the uses as it meets the names.
void StatementLayer::statement_begins(Lexer& lexer) {
    segs_.note_main_returns(lexer.main_returns());
    if (xref_.recording()) {
        lexer.on_symbol = &symbol_met;
        lexer.symbol_ctx = this;
    }
}

bool StatementLayer::repeat(uint32_t origin, Lexer& lexer) {
    if (ended_) return false;
    statement_begins(lexer); // as statement() would: it may come next
    return encoder_.repeat(origin);
}

bool StatementLayer::branch(const Keyword& keyword, Symbol& target, Lexer& lexer) {
    if (ended_) return false;
    statement_begins(lexer);
    return encoder_.branch(keyword, target);
}

bool StatementLayer::symbol_operand(const Keyword& keyword, const Operand& operand, Symbol& target,
                                    Lexer& lexer) {
    if (ended_) return false;
    statement_begins(lexer);
    return encoder_.symbol_operand(keyword, operand, target);
}

// What statement() does with a name list.
void StatementLayer::name_list(uint16_t token, std::span<Symbol* const> names, Lexer& lexer) {
    if (ended_) return;
    statement_begins(lexer);
    if (xref_.recording()) declarations(names);
    if (token == tok::kPublic)
        publics(names);
    else
        externs(names, token == tok::kExtbit);
}

// What data() does with items of constant value where it gives no message: in a byte or code
// segment, byte values within a byte. Emitted item by item as there.
bool StatementLayer::constant_data(int width, const uint16_t* values, size_t count, Lexer& lexer) {
    constexpr size_t kMaxItems = 2; // the parser's lines of constants
    const Segment* seg = segs_.current();
    if (ended_ || !seg || seg->is_bit() || count > kMaxItems) return false;
    if (width == 1)
        for (size_t i = 0; i < count; ++i)
            if (values[i] > 0xFF) return false; // E2312 in pass 2
    statement_begins(lexer);                    // as statement() would
    const bool pass2 = a_.pass() == 2;
    uint8_t bytes[2 * kMaxItems];
    for (size_t i = 0; i < count; ++i) {
        uint8_t* item = bytes + i * static_cast<size_t>(width);
        item[0] = pass2 ? static_cast<uint8_t>(values[i]) : uint8_t{0};
        if (width == 2) item[1] = pass2 ? static_cast<uint8_t>(values[i] >> 8) : uint8_t{0};
    }
    segs_.emit_items(bytes, static_cast<size_t>(width), count);
    return true;
}

// What data() does in pass 2 with the one item of a DW line that is a label of a relocatable
// segment (its expression evaluates to the label itself and gives no message): the word's
// relocation. Anything else takes the statement.
bool StatementLayer::label_word(Symbol& target, Lexer& lexer) {
    const Segment* seg = segs_.current();
    if (ended_ || a_.pass() != 2 || !seg || seg->is_bit()) return false;
    // A label met further on is known from pass 1, as the evaluation takes it.
    if (target.is_external() || target.is_bit_kind() || target.kind() != kLabel) return false;
    const Segment* home = segs_.get(target.segment);
    if (!home || home->is_absolute()) return false;
    statement_begins(lexer); // as statement() would
    EvalResult r{true, ResultClass::Relocatable, kTypeRelocatable, 0};
    r.symbol = &target;
    const uint16_t v = rules_.data_item(r, segs_.statement_location(), 2);
    const uint8_t bytes[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    segs_.emit(bytes, 2);
    return true;
}

bool StatementLayer::statement(Statement& st, Lexer& lexer) {
    if (ended_) return false;
    statement_begins(lexer);
    if (xref_.recording()) record_references(st);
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
        publics(st.names);
        return false;
    case StmtKind::Extrn:
    case StmtKind::Extbit:
        externs(st.names, st.kind == StmtKind::Extbit);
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
    case StmtKind::Control:
        if (st.token == tok::kDgs || st.token == tok::kDgl || st.token == tok::kTolInf)
            return debug_control(st, lexer);
        break;
    default:
        break; // every other control, macros and repeat blocks stay in the control layer
    }
    return false;
}

void StatementLayer::end_of_statement() {
    lines_.end_statement();
    a_.diag().begin_statement(++statement_no_);
}

void StatementLayer::begin_pass(Assembler&, int pass) {
    const uint32_t statements = statement_no_; // of pass 1 when pass 2 begins
    statement_no_ = 0;
    ended_ = false;
    if (pass == 1) encoder_.size_repeats(a_.source_size());
    lines_.begin_pass(pass, pass == 2 ? statements : 0);
    xref_.clear();
    xref_.set_recording(pass == 2 && a_.settings().list && a_.settings().xref_list);
    debug_.begin_pass(pass);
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
    lines_.close_open_scopes();
    segs_.end_pass();
    segs_.relax();
}

void StatementLayer::after_pass2(Assembler&) {
    lines_.close_open_scopes();
    segs_.end_pass();
}

void StatementLayer::write_outputs(Assembler&) {
    if (!a_.settings().object) return;
    a_.symbols().check_count();
    if (a_.diag().errors() && !a_.settings().keep_object) return;
    write_object_module(a_, segs_, {&lines_, &debug_});
}

} // namespace q3v::asm_

#include "asm/assembler/parser.h"

#include "asm/assembler/diagnostics.h"
#include "asm/assembler/expr.h"
#include "asm/assembler/source_reader.h"
#include "asm/assembler/symbol_table.h"

#include <algorithm>

namespace q3v::asm_ {

namespace {
constexpr size_t kMaxNames = 20;

bool is_unary_op(uint16_t c) {
    return c == tok::kPlus || c == tok::kMinus || c == tok::kNot || c == tok::kHigh ||
           c == tok::kLow || c == tok::kBanknum;
}

// The directives whose lines are kept as instruction lines are, by their token (Empty for
// any other token).
StmtKind directive_kind(uint16_t token) {
    switch (token) {
    case tok::kDb:
        return StmtKind::Db;
    case tok::kDw:
        return StmtKind::Dw;
    case tok::kPublic:
        return StmtKind::Public;
    case tok::kExtrn:
        return StmtKind::Extrn;
    case tok::kExtbit:
        return StmtKind::Extbit;
    default:
        return StmtKind::Empty;
    }
}
} // namespace

void Parser::advance() {
    lex_.next(t_);
    have_token_ = true;
    if (t_.symbol && keepable_) note_symbol();
}

void Parser::begin_line() {
    SourceReader& r = lex_.reader();
    keepable_ = keep_ && r.depth() == 1 && r.at_line_start();
    if (!keepable_) return;
    line_start_ = r.offset();
    reports_at_start_ = diag_.reports();
    kept_.symbol_count = 0;
}

// Every symbol of the line: only plain symbol names make a line that can be kept.
void Parser::note_symbol() {
    if (t_.code != tok::kSymbol || kept_.symbol_count == KeptLine::kMaxSymbols) {
        keepable_ = false;
        return;
    }
    kept_.symbols[kept_.symbol_count++] = t_.symbol;
}

// An instruction statement complete up to its line end: kept when nothing but its text
// and the state of its symbols went into it (no message, no location counter, no operand
// that holds a symbol itself).
void Parser::keep_line(const Statement& st) {
    SourceReader& r = lex_.reader();
    if (!keepable_ || r.depth() != 1 || !r.at_line_start() ||
        diag_.reports() != reports_at_start_ || !ex_.calls_replayable() || st.operands.size() > 2)
        return;
    KeptLine& k = kept_;
    // The label was the line's first symbol; it is found by its colon in any state.
    size_t first = 0;
    if (st.label) {
        if (k.symbol_count == 0 || k.symbols[0] != st.label) return;
        first = 1;
    }
    if (r.offset() - line_start_ > UINT16_MAX) return;
    k.length = static_cast<uint16_t>(r.offset() - line_start_);
    if (first) {
        // The label out (a few symbols: one by one, not through a library move).
        for (size_t i = 1; i < k.symbol_count; ++i)
            k.symbols[i - 1] = k.symbols[i];
        --k.symbol_count;
    }
    k.start = line_start_;
    k.auto_branch = st.kind == StmtKind::AutoBranch;
    k.directive = directive_kind(st.token) != StmtKind::Empty;
    k.token = st.token;
    k.keyword = st.keyword;
    k.label = st.label;
    k.expr = ex_.call_of(st.expr);
    k.operand_count = static_cast<uint8_t>(st.operands.size());
    for (size_t i = 0; i < st.operands.size(); ++i) {
        const Operand& o = st.operands[i];
        if (o.symbol) return;
        k.operands[i] = {
            o.kind,    o.code, o.code2, o.indirect, ex_.call_of(o.expr), ex_.call_of(o.expr2),
            o.keyword, o.sfr};
    }
    if (st.kind == StmtKind::Db || st.kind == StmtKind::Dw) {
        // Values only, at most two: each as the value of an operand.
        if (st.count_form || st.items.size() > 2) return;
        k.operand_count = static_cast<uint8_t>(st.items.size());
        for (size_t i = 0; i < st.items.size(); ++i) {
            const DataItem& d = st.items[i];
            if (d.is_string || !d.expr) return;
            k.operands[i] = KeptOperand{};
            k.operands[i].expr = ex_.call_of(d.expr);
        }
    } else if (k.directive) {
        // The names are the line's symbols.
        if (st.names.size() != k.symbol_count) return;
        for (size_t i = 0; i < st.names.size(); ++i)
            if (st.names[i] != k.symbols[i]) return;
    }
    const std::span<const ExprCall> calls = ex_.calls();
    k.call_count = static_cast<uint8_t>(calls.size());
    for (size_t i = 0; i < calls.size(); ++i) // a few as a rule: no library copy
        k.calls[i] = calls[i];
    const uint8_t* record = keep_->keep(k);
    if (record && !k.label && line_text_.size() == k.length)
        cache_->add(line_text_, line_hash_, record);
    if (record && k.label && !rest_text_.empty() &&
        rest_text_.data() + rest_text_.size() == lex_.reader().window().data())
        label_cache_->add(rest_text_, rest_hash_, record);
}

// A kept line at the read position whose symbols still read as plain names: the statement
// is built from it as the parse would build it, and the text is passed over.
bool Parser::replayed(Statement& st) {
    SourceReader& r = lex_.reader();
    if (r.depth() != 1 || !r.at_line_start()) return false;
    const uint8_t* record = replay_->take(r.offset());
    return record && from_record(*replay_, record, st);
}

// Pass 1: a line of the same text as one kept before is taken from that line's record.
bool Parser::repeated(Statement& st) {
    SourceReader& r = lex_.reader();
    line_text_ = {};
    if (r.depth() != 1 || !r.at_line_start()) return false;
    // A line that starts with a name has a label, or is no instruction as a rule: never
    // looked up (nor kept in the cache below).
    const std::string_view w = r.window();
    if (w.empty() || (w[0] != '\t' && w[0] != ' ')) return false;
    // Where lines hardly ever repeat, a stretch of lines goes without lookups now and then (a
    // miss costs a few hundred instructions and as a rule a cache miss); each pause that
    // follows one without a hit is twice as long, up to kMaxSkipped lines.
    if (skip_lookups_) {
        --skip_lookups_;
        return false;
    }
    return looked_up(w, st);
}

// The rest of repeated() (apart: the lines without a lookup pass through fewer instructions).
bool Parser::looked_up(std::string_view w, Statement& st) {
    const std::string_view text = LineCache::line_text(w);
    if (text.empty()) return false;
    const uint32_t h = LineCache::hash(text);
    const uint8_t* record = cache_->find(text, h);
    if (!record) {
        line_text_ = text, line_hash_ = h;
        if (--lookup_credit_ == 0) {
            skip_lookups_ = next_skip_;
            next_skip_ = std::min(next_skip_ * 2, kMaxSkipped);
            lookup_credit_ = kMissCredit;
        }
        return false;
    }
    lookup_credit_ = std::min(lookup_credit_ + kHitCredit, kMaxCredit);
    next_skip_ = kSkippedLookups;
    return from_record(*keep_, record, st);
}

// Pass 1: a line "name:" whose text after the colon is that of a line "label:" kept before:
// the label is defined as the parse defines it and the rest is taken from that line's record
// (whose label stays unused). The name has been read, the lexer's look-ahead stopped at the
// colon, without a message.
bool Parser::labelled(Statement& st) {
    rest_text_ = {};
    if (!keepable_ || !at(tok::kSymbol) || diag_.reports() != reports_at_start_) return false;
    const std::string_view w = lex_.reader().window();
    if (w.size() < 2 || w[0] != ':' || (w[1] != '\t' && w[1] != ' ')) return false;
    return label_looked_up(w, st);
}

// The rest of labelled() (apart, as looked_up()).
bool Parser::label_looked_up(std::string_view w, Statement& st) {
    const std::string_view text = LineCache::line_text(w.substr(1));
    if (text.empty()) return false;
    const uint32_t h = LineCache::hash(text);
    const uint8_t* record = label_cache_->find(text, h);
    if (!record) {
        rest_text_ = text, rest_hash_ = h;
        return false;
    }
    return taken<true>(*keep_, record, st, t_.symbol, text.size());
}

// The sink's work on a line without its statement (`done`: true when it did it), then the
// symbol alone of the line noted as build() notes it, with the symbol hook as it was before.
template <class Done> bool Parser::noted_after(Symbol& s, Done done) {
    const auto hook = lex_.on_symbol;
    void* const ctx = lex_.symbol_ctx;
    if (!done()) return false;
    symbols_.note_use(s);
    if (hook) hook(ctx, s);
    return true;
}

// The line at the read position from its record, when its symbols still read as plain names
// (false, nothing done, otherwise): its text is passed over and its statement built as the
// parse would build it. A plain line (after its label, which is defined first, in pass 2),
// and a line whose one expression is a symbol alone, go to the sink without a statement where
// the sink can do it so. With `label` (pass 1) the line began
// with that label, read up to its colon, the record is that of a line "label:" of the same
// `rest` of `rest` bytes after the colon, and its label stays unused. In pass 1 the record is
// kept again for this line, unless the label or building the statement gave a message
// (parsing would give it too, and such a line is not kept).
template <bool Labelled>
bool Parser::taken(const LineReplay& lines, const uint8_t* record, Statement& st, Symbol* label,
                   size_t rest) {
    SourceReader& r = lex_.reader();
    const size_t start = Labelled ? line_start_ : r.offset();
    const KeptHead h = lines.head(record);
    // A record's own label (pass 2: pass 1 reads a label and takes such lines in labelled()).
    Symbol* const own = Labelled ? nullptr : h.label;
    const bool plain = h.plain || h.label;
    const bool whole = !plain && !h.target; // read before the text is passed over
    if (whole) {
        KeptLine& k = kept_;
        lines.read(record, k);
        for (size_t i = 0; i < k.symbol_count; ++i)
            if (lex_.symbol_token(*k.symbols[i]) != tok::kSymbol) return false;
    } else if (h.target && lex_.symbol_token(*h.target) != tok::kSymbol) {
        return false;
    }
    if (!r.skip_line(Labelled ? rest + 1 : h.length)) return false;
    t_.reset(tok::kNewline);
    bool clean = true; // no message the parse would give: only then is the line kept
    if constexpr (Labelled) {
        sink_.label(*label);
        clean = diag_.reports() == reports_at_start_;
    } else if (own) {
        const uint64_t reports = diag_.reports();
        define_label(*own);
        clean = diag_.reports() == reports;
    }
    if (plain       ? sink_.repeat(h.origin, lex_)
        : h.operand ? symbol_operand(lines, record, h)
                    : h.target && branched(*h.keyword, *h.target)) {
        if (cache_ && clean) keep_copy<Labelled>(record, start, label);
        return true;
    }
    return built<Labelled>(lines, record, st, Labelled ? label : own, start, whole, clean,
                           plain ? h.origin : Statement::kNoOrigin);
}

// The rest of taken() (apart: the plain lines and the branches pass through fewer
// instructions): a data line of constants and a name list without their statement, any other
// line with it; `label`, when not null, is the line's label, defined already.
template <bool Labelled>
bool Parser::built(const LineReplay& lines, const uint8_t* record, Statement& st, Symbol* label,
                   size_t start, bool whole, bool clean, uint32_t origin) {
    if (whole && kept_.directive) {
        if (constant_data(Labelled) || label_word(Labelled)) {
            if (cache_ && clean) keep_copy<Labelled>(record, start, label);
            return true;
        }
        if (name_line<Labelled>(record, start, label, clean)) return true;
    }
    KeptLine& k = kept_;
    if (!whole) lines.read(record, k);
    if (label) k.label = nullptr; // defined above
    const uint64_t reports = diag_.reports();
    build(st);
    if (label) st.label = label;
    if (cache_ && clean && diag_.reports() == reports) keep_copy<Labelled>(record, start, label);
    st.origin = origin;
    sink_.statement(st, lex_);
    return true;
}

// Pass 1: the line taken from `record` is kept as a copy of it.
template <bool Labelled>
void Parser::keep_copy(const uint8_t* record, size_t start, Symbol* label) {
    if constexpr (Labelled)
        keep_->keep_labelled(record, start, *label, lex_.reader().offset() - start);
    else
        keep_->keep_again(record, start);
}

// A DB or DW line of kept_ (read whole) whose items are constants, done by the sink without
// its statement where it can; a label of the record's own is defined by the statement, so
// such a line goes that way (`labelled`: the line's label is defined already).
bool Parser::constant_data(bool labelled) {
    const KeptLine& k = kept_;
    if (!k.directive || k.symbol_count || (k.label && !labelled) || !k.operand_count ||
        k.operand_count > 2 || (k.token != tok::kDb && k.token != tok::kDw))
        return false;
    uint16_t values[2];
    for (size_t i = 0; i < k.operand_count; ++i) {
        const uint8_t c = k.operands[i].expr;
        if (c >= k.call_count || k.calls[c].kind != ExprCall::Constant) return false;
        values[i] = k.calls[c].value;
    }
    return sink_.constant_data(k.token == tok::kDb ? 1 : 2, values, k.operand_count, lex_);
}

// A DW line of kept_ (read whole) whose one item is a symbol name alone, done by the sink
// without its statement where it can.
bool Parser::label_word(bool labelled) {
    const KeptLine& k = kept_;
    if (!k.directive || k.token != tok::kDw || (k.label && !labelled) || k.operand_count != 1 ||
        k.symbol_count != 1 || k.call_count != 1 || k.operands[0].expr != 0 ||
        k.calls[0].kind != ExprCall::SymbolRef || k.calls[0].symbol != k.symbols[0])
        return false;
    Symbol& target = *k.symbols[0];
    return noted_after(target, [&] { return sink_.label_word(target, lex_); });
}

// A PUBLIC, EXTRN or EXTBIT line of kept_ (read whole) done without its statement: its names
// noted and met as build() does, the line kept again as built() keeps it, then the names'
// operation. A label of the record's own is defined by the statement: such a line goes that
// way (with `Labelled` the line's label is defined already).
template <bool Labelled>
bool Parser::name_line(const uint8_t* record, size_t start, Symbol* label, bool clean) {
    const KeptLine& k = kept_;
    if (!k.directive || !k.symbol_count || k.call_count || (k.label && !Labelled) ||
        (k.token != tok::kPublic && k.token != tok::kExtrn && k.token != tok::kExtbit))
        return false;
    const uint64_t reports = diag_.reports();
    for (size_t i = 0; i < k.symbol_count; ++i)
        symbols_.note_use(*k.symbols[i]);
    if (lex_.on_symbol)
        for (size_t i = 0; i < k.symbol_count; ++i)
            lex_.on_symbol(lex_.symbol_ctx, *k.symbols[i]);
    if (cache_ && clean && diag_.reports() == reports) keep_copy<Labelled>(record, start, label);
    sink_.name_list(k.token, {k.symbols, k.symbol_count}, lex_);
    return true;
}

bool Parser::from_record(const LineReplay& lines, const uint8_t* record, Statement& st) {
    return taken<false>(lines, record, st, nullptr, 0);
}

// An automatic branch to a symbol alone, done by the sink without its statement.
bool Parser::branched(const Keyword& keyword, Symbol& target) {
    return noted_after(target, [&] { return sink_.branch(keyword, target, lex_); });
}

// An instruction whose one operand's expression is a symbol alone, done by the sink without
// its statement.
bool Parser::symbol_operand(const LineReplay& lines, const uint8_t* record, const KeptHead& h) {
    Symbol& target = *h.target;
    const Operand o = lines.target_operand(record);
    return noted_after(target, [&] { return sink_.symbol_operand(*h.keyword, o, target, lex_); });
}

// A kept line's label: its use noted as a lookup notes it, then defined.
void Parser::define_label(Symbol& label) {
    symbols_.note_use(label);
    sink_.label(label);
}

// The statement of kept_, its label defined and its symbols noted as a lookup notes them.
void Parser::build(Statement& st) {
    KeptLine& k = kept_;
    for (size_t i = 0; i < k.symbol_count; ++i)
        symbols_.note_use(*k.symbols[i]);
    st.reset();
    if (k.label) {
        st.label = k.label;
        define_label(*k.label);
    }
    if (lex_.on_symbol)
        for (size_t i = 0; i < k.symbol_count; ++i)
            lex_.on_symbol(lex_.symbol_ctx, *k.symbols[i]);
    ExprNode* nodes[ExprBuilder::kMaxCalls];
    for (size_t i = 0; i < k.call_count; ++i)
        nodes[i] = ex_.replay(k.calls[i], nodes);
    auto node = [&](uint8_t i) { return i == ExprCall::kNone ? nullptr : nodes[i]; };
    st.kind = k.directive     ? directive_kind(k.token)
              : k.auto_branch ? StmtKind::AutoBranch
                              : StmtKind::Instruction;
    st.token = k.token;
    st.keyword = k.keyword;
    st.expr = node(k.expr);
    if (k.directive) {
        if (st.kind == StmtKind::Db || st.kind == StmtKind::Dw)
            for (size_t i = 0; i < k.operand_count; ++i)
                st.items.push_back({false, {}, node(k.operands[i].expr)});
        else
            st.names.assign(k.symbols, k.symbols + k.symbol_count);
        return;
    }
    for (size_t i = 0; i < k.operand_count; ++i) {
        const KeptOperand& o = k.operands[i];
        Operand& op = st.operands.emplace_back();
        op.kind = o.kind;
        op.code = o.code;
        op.code2 = o.code2;
        op.indirect = o.indirect;
        op.expr = node(o.expr);
        op.expr2 = node(o.expr2);
        op.keyword = o.keyword;
        op.sfr = o.sfr;
    }
}

void Parser::syntax_error() {
    throw SyntaxError{};
}

void Parser::expect(uint16_t code) {
    if (!at(code)) syntax_error();
    advance();
}

bool Parser::starts_expression() const {
    switch (t_.code) {
    case tok::kNumber:
    case tok::kConstantWord:
    case tok::kString:
    case tok::kSymbol:
    case tok::kDollar:
    case tok::kLParen:
    case tok::kPlus:
    case tok::kMinus:
    case tok::kNot:
    case tok::kHigh:
    case tok::kLow:
    case tok::kBanknum:
    case tok::kDatapos:
    case tok::kBitpos:
    case tok::kMask:
        return true;
    default:
        return false;
    }
}

int Parser::parse() {
    ended_ = false;
    have_token_ = false;
    Statement st;
    for (;;) {
        if (replay_ ? !replayed(st) : !cache_ || !repeated(st)) {
            begin_line();
            if (!have_token_) advance();
            if (at(tok::kEnd)) return 0;
            if (!cache_ || !labelled(st)) {
                st.reset();
                try {
                    if (!line(st)) end_line();
                } catch (SyntaxError&) {
                    recover();
                }
            }
        }
        have_token_ = false; // the next line's first token is read after the statement's end
        sink_.end_of_statement();
        ex_.end_statement();
        lex_.reset_line();
        if (ended_) {
            check_after_end();
            return 0;
        }
    }
}

// The lines after END are read but not assembled: blank and comment lines are welcome there,
// anything else is worth one warning.
void Parser::check_after_end() {
    SourceReader& r = lex_.reader();
    for (;;) {
        const SourceReader::NextLine next = r.next_line(false);
        if (!next.exists) return;
        std::string_view text = next.text;
        const size_t first = text.find_first_not_of(" \t\r");
        if (first != std::string_view::npos && text[first] != ';') {
            r.skip(std::min(first + 1, r.window().size())); // the warning names this line
            diag_.warning(Msg::W2707);
            return;
        }
        if (!r.skip_line(text.size() + 1)) return; // the last line, without its line end
    }
}

// A statement's tokens end with NEWLINE; the NEWLINE itself is consumed here.
bool Parser::rest_of_line(Statement& st) {
    if (sink_.statement(st, lex_)) return true;
    lex_.reader().skip_to_line_end();
    t_.reset(tok::kNewline);
    return false;
}

void Parser::end_line() {
    if (at(tok::kNewline) || at(tok::kEnd)) return;
    syntax_error();
}

void Parser::recover() {
    diag_.error(Msg::E2201);
    lex_.set_switch_list(false);
    lex_.set_raw_paren(false);
    while (!at(tok::kNewline) && !at(tok::kEnd))
        advance();
}

bool Parser::line(Statement& st) {
    switch (t_.code) {
    case tok::kNewline:
        return false;
    case tok::kSymbol: {
        Symbol* s = t_.symbol;
        advance();
        expect(tok::kColon);
        st.label = s;
        sink_.label(*s);
        switch (t_.code) {
        case tok::kNewline:
        case tok::kEnd:
            sink_.statement(st, lex_);
            return false;
        case tok::kPublic:
        case tok::kExtrn:
        case tok::kExtbit:
        case tok::kName:
        case tok::kDb:
        case tok::kDw:
        case tok::kDs:
            labelable(st);
            return st.kind == StmtKind::Name && rest_of_line(st);
        case tok::kMacroName:
        case tok::kRept:
        case tok::kIrp:
        case tok::kExitm:
            break;
        default:
            if (tok::is_mnemonic(t_.code)) {
                instruction(st);
                return false;
            }
            syntax_error();
        }
        [[fallthrough]];
    }
    case tok::kMacroName:
    case tok::kRept:
    case tok::kIrp:
    case tok::kExitm:
        if (at(tok::kMacroName)) {
            st.kind = StmtKind::MacroCall;
            st.name = t_.symbol;
            return rest_of_line(st);
        }
        if (at(tok::kRept)) {
            st.kind = StmtKind::Rept;
            advance();
            st.expr = expression();
            end_line();
            sink_.statement(st, lex_);
            return false;
        }
        if (at(tok::kIrp)) {
            st.kind = StmtKind::Irp;
            return rest_of_line(st);
        }
        st.kind = StmtKind::Exitm;
        advance();
        end_line();
        sink_.statement(st, lex_);
        return false;
    case tok::kStmtName:
        after_name(st);
        return st.kind == StmtKind::MacroDef && rest_of_line(st);
    case tok::kDollar:
        consumed_ = false;
        control(st);
        return consumed_;
    case tok::kCseg:
    case tok::kDseg:
    case tok::kBseg:
    case tok::kOrg:
    case tok::kDbit:
        directive_after_name(st);
        return false;
    case tok::kIgnored:
        st.kind = StmtKind::Ignored;
        advance();
        end_line();
        sink_.statement(st, lex_);
        return false;
    case tok::kEndDir:
        st.kind = StmtKind::End;
        st.token = t_.code;
        advance();
        end_line();
        lex_.set_end_seen(true);
        ended_ = true;
        sink_.statement(st, lex_);
        return false;
    case tok::kEndm:
    case tok::kLocal:
        st.kind = at(tok::kEndm) ? StmtKind::UnexpectedEndm : StmtKind::UnexpectedLocal;
        advance();
        end_line();
        sink_.statement(st, lex_);
        return false;
    case tok::kPublic:
    case tok::kExtrn:
    case tok::kExtbit:
    case tok::kName:
    case tok::kDb:
    case tok::kDw:
    case tok::kDs:
        labelable(st);
        return st.kind == StmtKind::Name && rest_of_line(st);
    default:
        if (tok::is_mnemonic(t_.code)) {
            instruction(st);
            return false;
        }
        syntax_error();
    }
}

void Parser::after_name(Statement& st) {
    st.name_text = t_.text;
    advance();
    switch (t_.code) {
    case tok::kMacro:
        st.kind = StmtKind::MacroDef;
        st.token = t_.code;
        return;
    case tok::kCseg:
    case tok::kDseg:
    case tok::kBseg:
    case tok::kOrg:
    case tok::kDbit:
        st.name = symbols_.find_or_enter(st.name_text).first;
        directive_after_name(st);
        return;
    case tok::kEqu:
    case tok::kSet:
    case tok::kSfrDef:
    case tok::kSfrpDef:
        break;
    default:
        syntax_error();
    }
    st.name = symbols_.find_or_enter(st.name_text).first;
    st.token = t_.code;
    uint16_t d = t_.code;
    advance();
    if (d == tok::kEqu) {
        st.kind = StmtKind::Equ;
        equ_operand(st);
    } else {
        st.kind = d == tok::kSet      ? StmtKind::Set
                  : d == tok::kSfrDef ? StmtKind::SfrDef
                                      : StmtKind::SfrpDef;
        st.expr = expression();
    }
    end_line();
    sink_.statement(st, lex_);
}

void Parser::equ_operand(Statement& st) {
    auto dot_expr = [&](EquForm form) {
        st.equ_form = form;
        st.equ_operand.code = t_.value;
        st.equ_operand.keyword = t_.keyword;
        st.equ_operand.sfr = t_.sfr;
        st.equ_operand.symbol = t_.symbol;
        advance();
        expect(tok::kDot);
        st.expr2 = expression();
    };
    switch (t_.code) {
    case tok::kBitSymbol:
        st.equ_form = EquForm::BitSymbol;
        st.equ_operand.symbol = t_.symbol;
        advance();
        return;
    case tok::kReg:
        dot_expr(EquForm::RegisterDotExpr);
        return;
    case tok::kClass274:
        dot_expr(EquForm::Class274DotExpr);
        return;
    case tok::kClass276:
        dot_expr(EquForm::Class276DotExpr);
        return;
    case tok::kClass277:
        dot_expr(EquForm::Class277DotExpr);
        return;
    case tok::kSfrAlias:
        dot_expr(EquForm::SfrAliasDotExpr);
        return;
    case tok::kSfr:
    case tok::kSfrp:
    case tok::kSfrBit: {
        uint16_t c = t_.code;
        st.equ_operand.sfr = t_.sfr;
        st.equ_operand.code = t_.value;
        advance();
        if (c == tok::kSfr && at(tok::kDot)) {
            st.equ_form = EquForm::SfrDotExpr;
            advance();
            st.expr2 = expression();
        } else {
            st.equ_form = c == tok::kSfr    ? EquForm::Sfr
                          : c == tok::kSfrp ? EquForm::Sfrp
                                            : EquForm::SfrBit;
        }
        return;
    }
    default:
        st.expr = expression();
        if (at(tok::kDot)) {
            advance();
            st.equ_form = EquForm::ExprDotExpr;
            st.expr2 = expression();
        }
    }
}

void Parser::directive_after_name(Statement& st) {
    uint16_t d = t_.code;
    st.token = d;
    advance();
    switch (d) {
    case tok::kCseg:
    case tok::kDseg:
    case tok::kBseg:
        st.kind = StmtKind::Segment;
        segment_attribute(st);
        break;
    case tok::kOrg:
        st.kind = StmtKind::Org;
        st.expr = expression();
        break;
    default:
        st.kind = StmtKind::Dbit;
        break;
    }
    end_line();
    sink_.statement(st, lex_);
}

void Parser::segment_attribute(Statement& st) {
    if (at(tok::kNewline) || at(tok::kEnd)) return;
    uint16_t a = t_.code;
    bool ok;
    switch (st.token) {
    case tok::kCseg:
        ok = a == tok::kUnit || a == tok::kUnitp || a == tok::kAt || a == tok::kCallt0 ||
             a == tok::kFixed || a == tok::kIxram || a == tok::kSecurId ||
             (a >= tok::kBank0 && a <= tok::kBank15);
        break;
    case tok::kDseg:
        ok = a == tok::kUnit || a == tok::kUnitp || a == tok::kAt || a == tok::kIhram ||
             a == tok::kLram || a == tok::kDspram || a == tok::kIxram || a == tok::kSaddr ||
             a == tok::kSaddrp || a == tok::kCodunit || a == tok::kCodunitp;
        break;
    default:
        ok = a == tok::kUnit || a == tok::kAt;
    }
    if (!ok) syntax_error();
    st.attribute = a;
    advance();
    if (a >= tok::kBank0 && a <= tok::kBank15) {
        st.bank = static_cast<uint8_t>(a - tok::kBank0);
        if (!at(tok::kAt)) return;
        advance();
        st.expr = expression();
        st.attribute = tok::kAt;
        return;
    }
    if (a == tok::kAt) st.expr = expression();
}

void Parser::labelable(Statement& st) {
    uint16_t d = t_.code;
    st.token = d;
    switch (d) {
    case tok::kPublic:
    case tok::kExtrn:
    case tok::kExtbit:
        st.kind = d == tok::kPublic  ? StmtKind::Public
                  : d == tok::kExtrn ? StmtKind::Extrn
                                     : StmtKind::Extbit;
        advance();
        name_list(st);
        break;
    case tok::kName:
        st.kind = StmtKind::Name;
        return; // the operation reads the rest
    case tok::kDb:
    case tok::kDw:
        st.kind = d == tok::kDb ? StmtKind::Db : StmtKind::Dw;
        advance();
        data_items(st, d == tok::kDb);
        break;
    default:
        st.kind = StmtKind::Ds;
        advance();
        st.expr = expression();
    }
    end_line();
    if (keepable_ && st.kind != StmtKind::Ds) keep_line(st);
    sink_.statement(st, lex_);
}

void Parser::name_list(Statement& st) {
    for (;;) {
        if (!at(tok::kSymbol) && !at(tok::kBitSymbol)) syntax_error();
        if (st.names.size() < kMaxNames)
            st.names.push_back(t_.symbol);
        else
            diag_.error(Msg::E2409);
        advance();
        if (!at(tok::kComma)) return;
        advance();
    }
}

void Parser::data_items(Statement& st, bool bytes) {
    bool first = true;
    for (;;) {
        DataItem item;
        if (bytes && at(tok::kString)) {
            Token s = t_;
            advance();
            if (at(tok::kComma) || at(tok::kNewline) || at(tok::kEnd)) {
                item.is_string = true;
                item.text = s.text;
                st.items.push_back(std::move(item));
                first = false;
                if (!at(tok::kComma)) return;
                advance();
                continue;
            }
            // A string that an operator follows is an expression.
            ExprNode* l = ex_.string_constant(s.text);
            item.expr = l; // continue the expression below
            // Re-enter the operator levels with the string as the left primary.
            while (!at(tok::kComma) && !at(tok::kNewline) && !at(tok::kEnd)) {
                uint16_t op = t_.code;
                if (!(op == tok::kPlus || op == tok::kMinus || op == tok::kStar ||
                      op == tok::kSlash || op == tok::kMod || op == tok::kShl || op == tok::kShr ||
                      op == tok::kAnd || op == tok::kOr || op == tok::kXor ||
                      tok::is_relational(op)))
                    syntax_error();
                advance();
                item.expr = ex_.binary(op, item.expr, multiplicative());
            }
        } else if (at(tok::kLParen)) {
            advance();
            ExprNode* e = expression();
            expect(tok::kRParen);
            if (at(tok::kNewline) || at(tok::kEnd)) {
                if (first) {
                    st.count_form = true;
                    st.expr = e;
                    return;
                }
                syntax_error();
            }
            if (at(tok::kComma)) syntax_error();
            // "(expr)" followed by an operator: an ordinary expression item.
            item.expr = e;
            while (!at(tok::kComma) && !at(tok::kNewline) && !at(tok::kEnd)) {
                uint16_t op = t_.code;
                advance();
                item.expr = ex_.binary(op, item.expr, multiplicative());
            }
        } else {
            item.expr = expression();
        }
        st.items.push_back(std::move(item));
        first = false;
        if (!at(tok::kComma)) return;
        advance();
    }
}

void Parser::instruction(Statement& st) {
    st.kind = StmtKind::Instruction;
    st.token = t_.code;
    st.keyword = t_.keyword;
    uint16_t m = t_.code;
    advance();
    switch (m) {
    case tok::kMnemonic0:
        break;
    case tok::kMnemonic1:
        st.operands.push_back(operand(false));
        break;
    case tok::kMnemonic2:
        st.operands.push_back(operand(false));
        if (at(tok::kComma)) {
            advance();
            st.operands.push_back(operand(false));
        } else {
            Operand missing;
            missing.kind = kOpMissing;
            st.operands.push_back(missing);
        }
        break;
    case tok::kBranchMnemonic:
        if (at(tok::kPair)) {
            Operand o;
            o.kind = kOpPair;
            o.code = t_.value;
            o.keyword = t_.keyword;
            advance();
            st.operands.push_back(o);
        } else if (at(tok::kLBracket)) {
            advance();
            if (!at(tok::kPair)) syntax_error();
            Operand o;
            o.kind = kOpIndirect;
            o.code = t_.value;
            o.keyword = t_.keyword;
            advance();
            expect(tok::kRBracket);
            st.operands.push_back(o);
        } else if (at(tok::kBang)) {
            advance();
            Operand o;
            o.kind = kOpAbsolute;
            o.expr = expression();
            st.operands.push_back(o);
        } else {
            Operand o = operand(true);
            if (o.kind == kOpExpr) {
                st.kind = StmtKind::AutoBranch;
                st.expr = o.expr;
            } else if (o.kind != kOpRelative) {
                syntax_error();
            }
            if (o.kind == kOpRelative) st.operands.push_back(o);
        }
        break;
    default: // test-and-branch
        st.operands.push_back(operand(false));
        expect(tok::kComma);
        {
            Operand o = operand(true);
            if (o.kind != kOpRelative) syntax_error();
            st.operands.push_back(o);
        }
    }
    end_line();
    if (keepable_) keep_line(st);
    sink_.statement(st, lex_);
}

Operand Parser::operand(bool branch) {
    Operand o;
    o.code = t_.value;
    o.keyword = t_.keyword;
    o.sfr = t_.sfr;
    o.symbol = t_.symbol;
    // One named result, so that it is built in place.
    auto simple = [&](uint16_t kind) {
        o.kind = kind;
        advance();
    };
    auto with_bit = [&](uint16_t plain, uint16_t bit) {
        advance();
        if (at(tok::kDot)) {
            advance();
            o.kind = bit;
            o.expr2 = expression();
        } else {
            o.kind = plain;
        }
    };
    switch (t_.code) {
    case tok::kReg:
        with_bit(kOpRegister, kOpRegisterBit);
        return o;
    case tok::kPair:
        simple(kOpPair);
        return o;
    case tok::kSfr:
        with_bit(kOpSfr, kOpSfrBitOf);
        return o;
    case tok::kSfrAlias:
        o.code = t_.symbol ? t_.symbol->value : 0;
        with_bit(kOpSfr, kOpSfrBitOf);
        return o;
    case tok::kSfrp:
        simple(kOpSfrp);
        return o;
    case tok::kSfrpAlias:
        o.code = t_.symbol ? t_.symbol->value : 0;
        simple(kOpSfrp);
        return o;
    case tok::kSfrBit:
        simple(kOpSfrBit);
        return o;
    case tok::kHash:
        advance();
        o.kind = kOpImmediate;
        o.expr = expression();
        return o;
    case tok::kBang:
        advance();
        o.kind = kOpAbsolute;
        o.expr = expression();
        return o;
    case tok::kLBracket:
        o = indirect_operand();
        if (at(tok::kDot)) {
            advance();
            o.indirect = o.kind;
            o.kind = kOpIndirectBit;
            o.expr2 = expression();
        }
        return o;
    case tok::kBitSymbol:
        simple(kOpBitSymbol);
        return o;
    case tok::kClass273:
        simple(kOpClass273);
        return o;
    case tok::kClass278:
        simple(kOpClass278);
        return o;
    case tok::kClass272:
        simple(kOpClass272);
        return o;
    case tok::kClass270:
        simple(kOpClass270);
        return o;
    case tok::kClass274:
        with_bit(kOpClass274, kOpClass274Bit);
        return o;
    case tok::kClass276:
        simple(kOpClass276);
        return o;
    case tok::kClass277:
        simple(kOpClass277);
        return o;
    case tok::kDollar:
        if (branch) {
            advance();
            if (starts_expression()) {
                o.kind = kOpRelative;
                o.expr = expression();
                return o;
            }
            // "$" alone is the location counter.
            o.kind = kOpExpr;
            o.expr = ex_.location_counter();
            return o;
        }
        break;
    default:
        break;
    }
    o = Operand{};
    o.expr = expression();
    if (at(tok::kDot)) {
        advance();
        o.kind = kOpAddressBit;
        o.expr2 = expression();
    } else if (at(tok::kLBracket)) {
        advance();
        if (!at(tok::kReg) && !at(tok::kPair)) syntax_error();
        o.kind = kOpBased;
        o.code = t_.value;
        advance();
        expect(tok::kRBracket);
    } else {
        o.kind = kOpExpr;
    }
    return o;
}

Operand Parser::indirect_operand() {
    advance(); // "["
    Operand o;
    if (at(tok::kPair)) {
        o.code = t_.value;
        o.keyword = t_.keyword;
        advance();
        if (at(tok::kRBracket)) {
            o.kind = kOpIndirect;
        } else if (at(tok::kMinus)) {
            advance();
            o.kind = kOpIndirectDec;
        } else {
            expect(tok::kPlus);
            if (at(tok::kRBracket)) {
                o.kind = kOpIndirectInc;
            } else if (at(tok::kReg) || at(tok::kPair)) {
                o.kind = kOpIndexedReg;
                o.code2 = t_.value;
                if (o.code < 4) diag_.error(Msg::E2202);
                advance();
            } else {
                o.kind = kOpIndexed;
                o.expr2 = expression();
            }
        }
    } else if (at(tok::kClass270)) {
        o.code = tok::kClass270;
        o.keyword = t_.keyword;
        advance();
        expect(tok::kPlus);
        o.kind = kOpIndexed;
        o.expr2 = expression();
    } else {
        o.kind = kOpTable;
        o.expr = expression();
    }
    expect(tok::kRBracket);
    return o;
}

void Parser::switch_list(Statement& st) {
    lex_.set_switch_list(true);
    advance();
    if (!at(tok::kLParen)) {
        lex_.set_switch_list(false);
        syntax_error();
    }
    advance();
    for (;;) {
        if (!at(tok::kStmtName)) {
            lex_.set_switch_list(false);
            syntax_error();
        }
        st.switches.push_back(t_.text);
        advance();
        if (!at(tok::kColon)) break;
        advance();
    }
    lex_.set_switch_list(false);
    expect(tok::kRParen);
}

void Parser::control(Statement& st) {
    advance(); // "$"
    st.kind = StmtKind::Control;
    st.token = t_.code;
    st.keyword = t_.keyword;
    switch (t_.code) {
    case tok::kExprIf:
    case tok::kExprElseIf:
        advance();
        st.expr = expression();
        break;
    case tok::kIf:
    case tok::kElseIf:
    case tok::kSet:
    case tok::kReset:
        switch_list(st);
        break;
    case tok::kElse:
    case tok::kEndif:
    case tok::kEject:
    case tok::kList:
    case tok::kNoList:
    case tok::kGen:
    case tok::kNoGen:
    case tok::kCond:
    case tok::kNoCond:
        advance();
        break;
    case tok::kInclude:
        lex_.set_raw_paren(true);
        advance();
        lex_.set_raw_paren(false);
        if (!at(tok::kString)) syntax_error();
        st.text = t_.text;
        advance();
        break;
    case tok::kSubtitle:
        advance();
        expect(tok::kLParen);
        if (!at(tok::kString)) syntax_error();
        st.text = t_.text;
        advance();
        expect(tok::kRParen);
        break;
    case tok::kDgl:
        advance();
        if (!at(tok::kNumber)) syntax_error();
        st.numbers[0] = t_.value;
        advance();
        expect(tok::kComma);
        if (!at(tok::kNumber)) syntax_error();
        st.numbers[1] = t_.value;
        advance();
        break;
    case tok::kDgs:
    case tok::kTolInf:
        // The operation reads the rest of the line itself.
        if (rest_of_line(st)) have_token_ = false, consumed_ = true;
        return;
    case tok::kHeaderControl:
        st.kind = StmtKind::HeaderControl;
        sink_.statement(st, lex_);
        return;
    default:
        syntax_error();
    }
    end_line();
    sink_.statement(st, lex_);
}

namespace {

// The binary operator levels of expressions, loosest first.
enum BinaryLevel { kRelational, kOrXor, kAnd, kAdditive, kMultiplicative };

// The level a binary operator binds at; -1 for a token that is none.
int binary_level_of(uint16_t code) {
    if (tok::is_relational(code)) return kRelational;
    switch (code) {
    case tok::kOr:
    case tok::kXor:
        return kOrXor;
    case tok::kAnd:
        return kAnd;
    case tok::kPlus:
    case tok::kMinus:
        return kAdditive;
    case tok::kStar:
    case tok::kSlash:
    case tok::kMod:
    case tok::kShr:
    case tok::kShl:
        return kMultiplicative;
    default:
        return -1;
    }
}

} // namespace

ExprNode* Parser::expression() {
    return binary_level(kRelational);
}

ExprNode* Parser::multiplicative() {
    return binary_level(kMultiplicative);
}

// Left-associative operators of `level` and tighter over unary operands, by precedence
// climbing: one step per operator instead of one call per level per operand.
ExprNode* Parser::binary_level(int level) {
    ExprNode* l = unary_level();
    // As a rule no operator follows: no call.
    return binary_level_of(t_.code) >= level ? climb(l, level) : l;
}

ExprNode* Parser::climb(ExprNode* l, int level) {
    for (int op_level; (op_level = binary_level_of(t_.code)) >= level;) {
        uint16_t op = t_.code;
        advance();
        ExprNode* r = unary_level();
        // Tighter operators behind the right operand take it first.
        while (binary_level_of(t_.code) > op_level)
            r = climb(r, op_level + 1);
        l = ex_.binary(op, l, r);
    }
    return l;
}

ExprNode* Parser::unary_level() {
    if (is_unary_op(t_.code)) {
        uint16_t op = t_.code == tok::kMinus ? uint16_t{tok::kNodeNeg} : t_.code;
        advance();
        if (op == tok::kLow) {
            switch (t_.code) {
            case tok::kSfr:
            case tok::kSfrp:
            case tok::kClass276:
            case tok::kClass277: {
                uint16_t v = t_.value;
                advance();
                return ex_.constant(v & 0xFF);
            }
            case tok::kSfrAlias:
            case tok::kSfrpAlias: {
                uint16_t v = t_.symbol ? t_.symbol->value : 0;
                advance();
                return ex_.constant(v & 0xFF);
            }
            default:
                break;
            }
        }
        return ex_.unary(op, unary_level());
    }
    if (at(tok::kDatapos) || at(tok::kBitpos)) {
        uint16_t op = t_.code;
        advance();
        return pos_argument(op);
    }
    return primary();
}

ExprNode* Parser::pos_argument(uint16_t op) {
    if (at(tok::kBitSymbol)) {
        ExprNode* b = ex_.bit_symbol_ref(t_.symbol);
        advance();
        return ex_.unary(op, b);
    }
    ExprNode* byte_part = expression();
    expect(tok::kDot);
    ExprNode* bit_part = expression();
    return ex_.dot_form(op, byte_part, bit_part);
}

ExprNode* Parser::mask() {
    advance(); // MASK
    expect(tok::kLParen);
    for (;;) {
        ExprNode* item;
        if (at(tok::kBitSymbol)) {
            item = ex_.bit_symbol_ref(t_.symbol);
            advance();
        } else {
            item = expression();
            if (at(tok::kDot)) {
                advance();
                item = ex_.dot_form(tok::kBitpos, item, expression());
            }
        }
        ex_.mask_item(item);
        if (!at(tok::kComma)) break;
        advance();
    }
    expect(tok::kRParen);
    return ex_.mask_end();
}

ExprNode* Parser::primary() {
    ExprNode* n = nullptr;
    switch (t_.code) {
    case tok::kNumber:
    case tok::kConstantWord:
        n = ex_.constant(t_.value);
        break;
    case tok::kString:
        n = ex_.string_constant(t_.text);
        break;
    case tok::kSymbol:
        n = ex_.symbol_ref(t_.symbol);
        break;
    case tok::kDollar:
        n = ex_.location_counter();
        break;
    case tok::kLParen:
        advance();
        n = expression();
        expect(tok::kRParen);
        return n;
    case tok::kMask:
        return mask();
    default:
        syntax_error();
    }
    advance();
    return n;
}

} // namespace q3v::asm_

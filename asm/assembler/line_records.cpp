/*
 * Turns events of the assembler's second pass into scope records and line records, then hands both
 * to the object module. begin_pass resets the state; after that, segment, include, macro and
 * repeat events keep two stacks, one of open scopes and one of source levels, while statements
 * append to lines_ and sections_, which stay parallel. Scopes refer to line records by running
 * number and get their symbol-table indexes as they are made. close_open_scopes has to run before
 * the entries are written, since it fills in the last line numbers of scopes still open.
 */
#include "asm/assembler/line_records.h"

#include "asm/assembler/assembler.h"

#include <algorithm>

namespace q3v::asm_ {

namespace fm = q3v::formats;

namespace {

constexpr size_t kClosed = static_cast<size_t>(-1); // a scope not recorded (inside REPT/IRP)

// Symbol-table entries a scope takes up: its own and one auxiliary entry, plus a file name entry
// for an include. This must agree with what append_scope_entries writes, or the indexes given out
// earlier point at wrong entries.
uint32_t entries_of(ScopeKind k) {
    return k == ScopeKind::IncludeBegin ? 3 : k == ScopeKind::Dropped ? 0 : 2;
}

} // namespace

LineRecords::LineRecords(Assembler& a) : a_(a), reader_(a.reader()) {}

bool LineRecords::source_debug() const {
    return a_.settings().source_debug;
}

bool LineRecords::active() const {
    return pass_ == 2 && source_debug();
}

// Both passes start from the same empty state. The line-only switch and the remembered line are
// not reset here, so they carry over.
void LineRecords::begin_pass(int pass, size_t statements) {
    pass_ = pass;
    scopes_.clear();
    next_entry_ = kFirstEntryIndex;
    open_.clear();
    code_scope_ = -1;
    levels_.assign(1, kLevelMain);
    repeat_depth_ = 0;
    repeat_bytes_ = 0;
    lines_.clear();
    sections_.clear();
    if (active()) {
        // Room that is reserved but never filled costs no memory; past the records a module
        // can hold, the store grows as needed.
        const size_t room = std::min<size_t>(statements, 65536);
        lines_.reserve(room);
        sections_.reserve(room);
    }
    statement_has_record_ = false;
    current_code_ = 0;
}

// Line records are numbered from 1, and last_line starts one below first_line, which marks an
// empty scope: with four records made, a new scope has 5 and 4. Entry indexes run on by
// entries_of: two code segments opened first get 3 and 5.
uint32_t LineRecords::add_scope(ScopeKind kind, std::string name) {
    ScopeRecord r;
    r.kind = kind;
    r.entry_index = next_entry_;
    r.name = std::move(name);
    // Callers push the new scope on open_ only afterwards, so this counts the enclosing scopes
    // alone.
    r.depth = static_cast<uint16_t>(open_.size());
    r.first_line = static_cast<uint32_t>(lines_.size()) + 1;
    r.last_line = r.first_line - 1;
    next_entry_ += entries_of(kind);
    scopes_.push_back(std::move(r));
    return scopes_.back().entry_index;
}

void LineRecords::close_scope(ScopeKind end_kind) {
    if (open_.empty()) return;
    size_t b = open_.back();
    open_.pop_back();
    // A scope that was never recorded only needed its place on the stack removed.
    if (b == kClosed) return;
    ScopeRecord& begin = scopes_[b];
    begin.last_line = static_cast<uint32_t>(lines_.size());
    // Removal is possible only while the scope is the last one made; otherwise later scopes would
    // already hold entry indexes and positions counted past it.
    if (end_kind == ScopeKind::MacroEnd && begin.code_size == 0 && b + 1 == scopes_.size()) {
        // An expansion that produced nothing leaves no entries behind.
        next_entry_ -= entries_of(begin.kind);
        scopes_.pop_back();
        return;
    }
    // Copied first because add_scope may reallocate scopes_ and leave the reference begin
    // dangling.
    uint32_t partner = begin.entry_index;
    uint16_t depth = begin.depth;
    add_scope(end_kind, {});
    scopes_.back().partner = partner;
    scopes_.back().depth = depth;
}

void LineRecords::close_open_scopes() {
    if (pass_ != 2) return;
    // The end kind comes from the begin record on top of the stack. For a kClosed mark the kind
    // does not matter, as close_scope returns before using it.
    while (!open_.empty())
        close_scope(scopes_.size() > open_.back() && open_.back() != kClosed &&
                            scopes_[open_.back()].kind == ScopeKind::MacroBegin
                        ? ScopeKind::MacroEnd
                        : ScopeKind::IncludeEnd);
    if (code_scope_ >= 0)
        scopes_[static_cast<size_t>(code_scope_)].last_line = static_cast<uint32_t>(lines_.size());
    code_scope_ = -1;
}

void LineRecords::segment_entered(uint16_t section, bool code, uint32_t location) {
    // Set before the check for active(), so the current segment is known even while no records are
    // made.
    current_code_ = code ? section : 0;
    if (!active()) return;
    if (code_scope_ >= 0)
        scopes_[static_cast<size_t>(code_scope_)].last_line = static_cast<uint32_t>(lines_.size());
    code_scope_ = -1;
    if (!code) return;
    uint32_t index = add_scope(ScopeKind::CodeSegment, {});
    code_scope_ = static_cast<int>(scopes_.size() - 1);
    scopes_.back().section = section;
    scopes_.back().code_start = location;
    add_record({index, 0, 0}, section);
    // Inside a repeat block the block's single record must point into the segment just entered,
    // not at the location where the block began.
    if (repeat_depth_) repeat_location_ = location;
}

void LineRecords::include_begin(const std::string& file_name) {
    levels_.push_back(kLevelInclude);
    if (!active() || repeat_depth_) {
        // A mark is pushed even when nothing is recorded, so that each end event pops the entry of
        // its own begin.
        open_.push_back(kClosed);
        return;
    }
    size_t s = file_name.find_last_of('/');
    add_scope(ScopeKind::IncludeBegin,
              s == std::string::npos ? file_name : file_name.substr(s + 1));
    open_.push_back(scopes_.size() - 1);
}

void LineRecords::include_end() {
    // The bottom level, the main source, stays: level_kind reads the back of levels_ without
    // checking for an empty stack.
    if (levels_.size() > 1) levels_.pop_back();
    if (pass_ == 2 && source_debug())
        close_scope(ScopeKind::IncludeEnd);
    else if (!open_.empty())
        open_.pop_back();
}

void LineRecords::macro_begin(const std::string& macro_name) {
    levels_.push_back(kLevelMacro);
    if (!active() || repeat_depth_) {
        open_.push_back(kClosed);
        return;
    }
    // The name is cut to the length a symbol entry holds inline.
    add_scope(ScopeKind::MacroBegin, macro_name.substr(0, fm::kSymbolInlineName));
    open_.push_back(scopes_.size() - 1);
}

void LineRecords::macro_end() {
    if (levels_.size() > 1) levels_.pop_back();
    if (pass_ == 2 && source_debug())
        close_scope(ScopeKind::MacroEnd);
    else if (!open_.empty())
        open_.pop_back();
}

void LineRecords::repeat_begin(uint32_t location, unsigned line) {
    levels_.push_back(kLevelRepeat);
    // Only the outermost block sets the location and line; nested ones just raise the depth,
    // because the whole nest yields one record.
    if (repeat_depth_++) return;
    repeat_location_ = location;
    repeat_line_ = line;
    repeat_bytes_ = 0;
    // In line-only mode a block of the main source carries the line the preprocessor gave.
    if (line_only_) {
        bool inner = false;
        // Starts below the repeat level just pushed and stops at the nearest include or macro.
        // Only an include keeps the line passed in; a macro or the main source takes the
        // remembered one.
        for (size_t i = levels_.size() - 1; i-- > 0;)
            if (levels_[i] == kLevelInclude || levels_[i] == kLevelMacro) {
                inner = levels_[i] == kLevelInclude;
                break;
            }
        if (!inner) repeat_line_ = remembered_line_;
    }
}

void LineRecords::repeat_end() {
    if (levels_.size() > 1 && levels_.back() == kLevelRepeat) levels_.pop_back();
    // The zero test comes first so that an unmatched end cannot wrap the unsigned depth; an inner
    // end stops here.
    if (!repeat_depth_ || --repeat_depth_) return;
    // A block that emitted no bytes gets no record.
    if (!active() || !current_code_ || !repeat_bytes_) return;
    uint16_t kind = fm::kLineMainSource;
    for (size_t i = levels_.size(); i-- > 1;)
        if (levels_[i] == kLevelMacro || levels_[i] == kLevelInclude) {
            kind = levels_[i] == kLevelMacro ? fm::kLineMacro : fm::kLineInclude;
            break;
        }
    add_record({repeat_location_, static_cast<uint16_t>(repeat_line_), kind}, current_code_);
}

uint16_t LineRecords::level_kind() const {
    uint16_t top = levels_.back();
    if (levels_.size() == 1) {
        // No level was announced: the reader's innermost level tells.
        switch (a_.reader().kind()) {
        case InputKind::Include:
            return fm::kLineInclude;
        case InputKind::Macro:
            return fm::kLineMacro;
        default:
            return fm::kLineMainSource;
        }
    }
    switch (top) {
    case kLevelMain:
        return fm::kLineMainSource;
    case kLevelMacro:
        return fm::kLineMacro;
    case kLevelInclude:
        return fm::kLineInclude;
    default:
        // A repeat level on top ends up here; statement_line avoids it by returning early while
        // repeat_depth_ is set.
        a_.diag().fatal(Msg::C2921);
    }
}

void LineRecords::statement_line(uint16_t section, uint32_t location, unsigned line) {
    // The flag holds until end_statement clears it, so a statement emitting in several steps gets
    // one record, at its first location.
    if (!active() || repeat_depth_ || statement_has_record_) return;
    statement_has_record_ = true;
    uint16_t kind = level_kind();
    // Line-only mode: the preprocessor's line numbers stand for the main source and for
    // the expansions of its macros.
    if (line_only_ && kind != fm::kLineInclude) line = remembered_line_;
    add_record({location, static_cast<uint16_t>(line), kind}, section);
}

void LineRecords::code_emitted(uint32_t n) {
    if (!active()) return;
    if (repeat_depth_) repeat_bytes_ += n;
    // Each enclosing include and macro grows, so an outer scope's size includes that of the scopes
    // nested in it.
    for (size_t b : open_)
        if (b != kClosed) scopes_[b].code_size += n;
    if (code_scope_ >= 0) scopes_[static_cast<size_t>(code_scope_)].code_size += n;
}

void LineRecords::function_start(uint16_t section, uint32_t debug_record) {
    if (pass_ == 2) add_record({debug_record, 0, 0}, section);
}

void LineRecords::compiler_line(uint16_t section, uint32_t location, unsigned line) {
    if (pass_ == 2) add_record({location, static_cast<uint16_t>(line), 0}, section);
}

void LineRecords::append_scope_entries(std::vector<fm::SymbolEntry>& out) const {
    for (const ScopeRecord& r : scopes_) {
        fm::SymbolEntry e;
        switch (r.kind) {
        case ScopeKind::Dropped:
            continue;
        case ScopeKind::CodeSegment:
            e = fm::SymbolEntry::symbol(".asm", r.code_start, static_cast<int16_t>(r.section), 0,
                                        fm::kClassScopeAsm, 1);
            break;
        case ScopeKind::IncludeBegin:
            e = fm::SymbolEntry::symbol(".bi", 0, fm::kSectionDebug, 0, fm::kClassScopeInclude, 2);
            break;
        case ScopeKind::IncludeEnd:
            e = fm::SymbolEntry::symbol(".ei", 0, fm::kSectionDebug, 0, fm::kClassScopeEnd, 1);
            break;
        case ScopeKind::MacroBegin:
            e = fm::SymbolEntry::symbol(r.name, 0, fm::kSectionDebug, 0, fm::kClassScopeMacro, 1);
            break;
        case ScopeKind::MacroEnd:
            e = fm::SymbolEntry::symbol(".em", 0, fm::kSectionDebug, 0, fm::kClassScopeEnd, 1);
            break;
        }
        out.push_back(e);
        // Auxiliary entry: line-record numbers of the scope, its code, and the link or depth.
        fm::SymbolEntry aux = fm::SymbolEntry::aux_entry();
        aux.set_aux_word(0, r.first_line);
        aux.set_aux_word(1, r.last_line);
        aux.set_aux_word(2, r.code_size);
        bool end = r.kind == ScopeKind::IncludeEnd || r.kind == ScopeKind::MacroEnd;
        // Code segments store their start, end records the entry index of their begin record, and
        // begin records 0.
        aux.set_aux_word(3, r.kind == ScopeKind::CodeSegment ? r.code_start : end ? r.partner : 0);
        aux.set_aux_word(4, r.depth);
        out.push_back(aux);
        if (r.kind == ScopeKind::IncludeBegin)
            out.push_back(fm::SymbolEntry::file_name_aux(r.name));
    }
}

void LineRecords::place_records(fm::ObjectModule& m, bool regroup,
                                uint16_t (*function_section)(void*, uint32_t), void* ctx) const {
    m.lines.clear();
    if (!regroup) {
        // Each code segment's records stay in the order made, but a segment entered again
        // after another one keeps all its records in one window: counted per segment
        // first, then each record goes straight to its place.
        const size_t n = m.sections.size();
        std::vector<uint32_t> next(n + 1, 0); // by section number: count, then next place
        bool in_order = true;                 // no segment entered again after another one
        uint16_t last = 0;
        for (uint16_t sec : sections_) {
            if (sec >= 1 && sec <= n) ++next[sec];
            // Falls to false as soon as a section number drops: 1, 1, 2 is in order, 1, 2, 1 is
            // not.
            in_order = in_order && sec >= last;
            last = sec;
        }
        uint32_t total = 0;
        for (size_t i = 0; i < n; ++i) {
            fm::Section& s = m.sections[i];
            const uint32_t count = next[i + 1];
            s.line_first = s.line_count = 0;
            // The count gives way to the section's first free place. For sections 1, 2, 1 the
            // counts 2 and 1 become places 0 and 2, and the three records land at 0, 2 and 1.
            next[i + 1] = total;
            if (s.type() != fm::kSectionCode || !count) continue;
            s.line_first = total;
            s.line_count = count;
            total += count;
        }
        // The totals differ when a record belongs to no code section; such records must be left
        // out, so the plain copy would be wrong.
        if (in_order && total == lines_.size()) {
            // Every record kept, each segment's already in one window: the order made.
            m.lines = lines_;
            return;
        }
        m.lines.resize(total);
        for (size_t k = 0; k < sections_.size(); ++k) {
            const uint16_t sec = sections_[k];
            if (sec >= 1 && sec <= n && m.sections[sec - 1].line_count)
                m.lines[next[sec]++] = lines_[k];
        }
        return;
    }
    for (size_t i = 0; i < m.sections.size(); ++i) {
        fm::Section& s = m.sections[i];
        s.line_first = static_cast<uint32_t>(m.lines.size());
        s.line_count = 0;
        if (s.type() != fm::kSectionCode) {
            s.line_first = 0;
            continue;
        }
        // A group is a line-0 record and the records up to the next one. It moves as a whole to
        // the section its function lies in, and groups of one section keep their order.
        for (size_t k = 0; k < lines_.size(); ++k) {
            if (lines_[k].line != 0) continue;
            if (function_section(ctx, lines_[k].address) != i + 1) continue;
            size_t e = k + 1;
            while (e < lines_.size() && lines_[e].line != 0)
                ++e;
            m.lines.insert(m.lines.end(), lines_.begin() + static_cast<long>(k),
                           lines_.begin() + static_cast<long>(e));
            s.line_count += static_cast<uint32_t>(e - k);
        }
        if (!s.line_count) s.line_first = 0;
    }
}

} // namespace q3v::asm_

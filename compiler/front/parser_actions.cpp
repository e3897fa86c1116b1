// The parser's shared state, its set-up before a unit, the helpers of the grammar actions
// (separators, nesting limits, declaration levels) and the recovery to file level.
#include "compiler/core/messages.h"
#include "compiler/front/frame.h"
#include "compiler/front/front.h"
#include "compiler/front/front_state.h"
#include "compiler/front/lexer.h"
#include "compiler/front/parser.h"
#include "compiler/front/pending.h"
#include "compiler/front/preprocessor.h"
#include "compiler/front/records.h"
#include "compiler/front/samain.h"

#include <cstring>
#include <iterator>

namespace q3v::front {

std::uint32_t scope, dclstkidx, paradclflg, exp_stk, fqwork, fndef;
std::uint32_t dclstk[kDeclLevels], offstk[kDeclLevels], type_spec_flags[kDeclLevels];
std::vector<std::uint32_t> class_type, st_stk, l_stk;
std::vector<SwitchEntry> swStk;
std::uint32_t enum_info, enum_no, type_info, w411ignore, label_count;
char wrkstr[256];

std::uint32_t& type_spec_flag() {
    return type_spec_flags[dclstkidx < kDeclLevels ? dclstkidx : kDeclLevels - 1];
}

void parsinit() {
    pp_reset();
    scope = enum_no = paradclflg = 0;
    for (int level = 0; level < kDeclLevels; ++level) {
        dclstk[level] = 0;
        offstk[level] = 0;
        type_spec_flags[level] = 1;
    }
    dclstkidx = 0;
    label_count = 0;
    frame_reset();
    // A parse that ended at a limit leaves its stacks open; the next unit starts clean.
    reset_to_file_level();
    lexinit();
}

void yyerror(const char* text) {
    if (std::strcmp(text, "syntax error") == 0)
        core::error(301, yyfilename, static_cast<int>(yylineno));
    else
        core::error(106, yyfilename, static_cast<int>(yylineno), "yacc");
}

void set_parse_trace(bool on) {
    parse_trace_on = on;
}

namespace gram {
void clear_marks();
}

void reset_to_file_level() {
    gram::clear_marks();
    for (std::uint32_t level = 1; level < kDeclLevels; ++level) {
        dclstk[level] = 0;
        offstk[level] = 0;
    }
    for (auto& flag : type_spec_flags)
        flag = 1;
    scope = dclstkidx = paradclflg = exp_stk = 0;
    class_type.clear();
    st_stk.clear();
    l_stk.clear();
    swStk.clear();
    fqwork = 0;
}

namespace gram {

int parser_depth(); // of the generated parser

namespace {
// Ends the parse at a nesting limit: the message, then the block published for the driver.
bool limit_reached(int number) {
    core::error(number, yyfilename, static_cast<int>(yylineno));
    putcomdata(commdata);
    return false;
}

// What an opening symbol or a mid-rule action opened, with the parser depth of the symbol
// that stands for it. Error recovery that discards that state closes it again, so that the
// nesting state follows the parser's stack; the normal close removes the mark.
enum class Opened { Block, Paren, Struct, Label, Switch, Params, OldStyle, Qualifiers };
struct Mark {
    int depth;
    Opened what;
};
std::vector<Mark> marks;

void undo(Opened what) {
    switch (what) {
    case Opened::Block:
        dclstk[dclstkidx] = offstk[dclstkidx] = 0;
        type_spec_flags[dclstkidx] = 1;
        if (dclstkidx > 0) --dclstkidx;
        if (scope > 0) --scope;
        break;
    case Opened::Paren:
        if (exp_stk > 0) --exp_stk;
        break;
    case Opened::Struct:
        if (!st_stk.empty()) st_stk.pop_back();
        break;
    case Opened::Label:
        if (!l_stk.empty()) l_stk.pop_back();
        break;
    case Opened::Switch:
        if (!swStk.empty()) swStk.pop_back();
        break;
    case Opened::Params:
        paradclflg = 0;
        break;
    case Opened::OldStyle:
        paradclflg = 0;
        if (scope > 0) --scope;
        break;
    case Opened::Qualifiers:
        fqwork = 0;
        break;
    }
}

// An opening symbol reduced now sits at the top; a mid-rule action's symbol is pushed next.
void mark_token(Opened what) {
    marks.push_back({parser_depth(), what});
}
void mark_midrule(Opened what) {
    marks.push_back({parser_depth() + 1, what});
}
// The normal close: the latest mark of its kind goes.
void unmark(Opened what) {
    for (auto it = marks.rbegin(); it != marks.rend(); ++it)
        if (it->what == what) {
            marks.erase(std::next(it).base());
            return;
        }
}
} // namespace

void discarded(const char* what, int depth) {
    if (std::strcmp(what, "error: discarding state") != 0) return;
    while (!marks.empty() && marks.back().depth >= depth) {
        undo(marks.back().what);
        marks.pop_back();
    }
}

void clear_marks() {
    marks.clear();
}

void error_here(int number) {
    core::error(number, yyfilename, static_cast<int>(yylineno));
}

void error_at(int number, Pos pos) {
    core::error(number, pos->w, static_cast<int>(pos->v));
}

void missing(const char* separator) {
    core::error(323, yyfilename, static_cast<int>(yylineno), separator);
}

void missing_at(const char* separator, Pos pos) {
    core::error(323, pos->w, static_cast<int>(pos->v), separator);
}

// Recovery resumes at file level: whatever the popped states had opened is closed.
void file_level_error() {
    error_here(701);
    reset_to_file_level();
}

std::uint32_t spec_open(std::uint32_t rec) {
    class_type.push_back(rec);
    return rec;
}

std::uint32_t spec_top() {
    return class_type.empty() ? 0 : class_type.back();
}

void spec_close() {
    if (class_type.empty()) return;
    free_class_type(class_type.back());
    class_type.pop_back();
}

bool struct_open(std::uint32_t tag) {
    if (st_stk.size() >= kMaxStructNest) return limit_reached(729);
    st_stk.push_back(tag);
    mark_midrule(Opened::Struct);
    return true;
}

std::uint32_t struct_close(std::uint32_t members) {
    std::uint32_t tag = st_stk.empty() ? 0 : st_stk.back();
    std::uint32_t type = set_tag(tag, members);
    if (!st_stk.empty()) st_stk.pop_back();
    unmark(Opened::Struct);
    return type;
}

void keep_name(const char* name) {
    std::strncpy(wrkstr, name, sizeof wrkstr - 1);
    wrkstr[sizeof wrkstr - 1] = 0;
}

// Past the limit the label is refused but an empty entry keeps the stack balanced.
void label_open(Pos pos) {
    if (l_stk.size() >= kMaxLabelNest) {
        error_at(603, pos);
        l_stk.push_back(0);
    } else {
        l_stk.push_back(act5(yytext, scope, pos));
    }
    mark_midrule(Opened::Label);
}

std::uint32_t label_close() {
    unmark(Opened::Label);
    if (l_stk.empty()) return 0;
    std::uint32_t label = l_stk.back();
    l_stk.pop_back();
    return label;
}

void block_declarations(std::uint32_t decls) {
    dclstk[dclstkidx] = st_lnk(dclstk[dclstkidx], decls);
    offstk[dclstkidx] = setOffset(decls);
}

void block_close() {
    unmark(Opened::Block);
    dcl_stack_del();
    if (scope > 0) --scope;
}

bool block_open() {
    if (dclstkidx + 1 >= kDeclLevels) return limit_reached(610);
    ++scope;
    ++dclstkidx;
    dclstk[dclstkidx] = 0;
    mark_token(Opened::Block);
    return true;
}

bool paren_open() {
    if (++exp_stk > kMaxParens) return limit_reached(502);
    mark_token(Opened::Paren);
    return true;
}

void paren_close() {
    unmark(Opened::Paren);
    if (exp_stk > 0) --exp_stk;
}

void qualifiers_open(std::uint32_t word) {
    fqwork = word;
    mark_midrule(Opened::Qualifiers);
}

void qualifiers_close() {
    unmark(Opened::Qualifiers);
    fqwork = 0;
}

void oldstyle_open() {
    paradclflg = 1;
    ++scope;
    mark_midrule(Opened::OldStyle);
}

void oldstyle_close() {
    unmark(Opened::OldStyle);
    paradclflg = 0;
    if (scope > 0) --scope;
}

void params_open() {
    paradclflg = 1;
    mark_midrule(Opened::Params);
}

void params_close() {
    unmark(Opened::Params);
    paradclflg = 0;
}

void switch_open() {
    swStk.push_back({0, 0});
    mark_midrule(Opened::Switch);
}

void switch_close() {
    unmark(Opened::Switch);
    if (!swStk.empty()) swStk.pop_back();
}

} // namespace gram

} // namespace q3v::front

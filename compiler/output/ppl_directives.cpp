// The list preprocessor's directives: each carried out as far as the list needs it (which
// lines are compiled, which file is included, how lines are numbered) and listed as the
// list's flags say. Faulty directives raise nothing here: the front end has reported them.
#include "compiler/core/helpers.h"
#include "compiler/output/ppl.h"
#include "compiler/ppcommon/if_expr.h"

#include <cctype>

namespace q3v::lo::ppl {
namespace {

// The line end is left out on purpose: asmState tests for '\n' on its own, beside this.
bool white(int c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}
// Handed to pp::IfPostfix and pp::if_value as message handlers, so that a faulty #if expression
// adds no second message.
void silent(int) {}
void silent_escape(int, core::MsgArg) {}

} // namespace

// Gives a token back so that it is read again. The end of input has no text and goes back as -1. A
// line end was counted when it was read, so the count is taken back first; otherwise the second
// read would number the line twice.
void Ppl::untok(const Token& t) {
    if (t.code == kEof) {
        unngetc(-1);
        return;
    }
    if (t.code == kNewline) declno();
    pushback(written(t));
}

void Ppl::list_if(bool on, const Token& t) {
    if (on) put_pplsub(t);
}

// The line end is not part of the result. It is pushed back, so the caller still meets it as the
// next token.
std::string Ppl::line_text_as_written() {
    std::string text;
    for (;;) {
        Token& t = gettok();
        if (t.code == kNewline || t.code == kEof) {
            untok(t);
            return text;
        }
        text += written(t);
    }
}

// Lists the rest of the line as written, then sets the input back to its start, so that it
// is read a second time.
void Ppl::list_line_as_written() {
    std::string text;
    for (;;) {
        Token& t = gettok();
        if (t.code == kNewline || t.code == kEof) {
            // The line end goes back before the text does: what is pushed last is read first, so
            // the text comes out ahead of its line end.
            untok(t);
            break;
        }
        put_pplsub(t);
        // Collected apart from the listing because put_pplsub leaves out comments when kFcCom is
        // set, while the second reading must meet the whole line.
        text += written(t);
    }
    pushback(text);
}

// Reads what is left of a directive's line and pushes the line end back. The kind names the
// calling directive and decides whether the rest is listed: 2 for #define and #undef, 4 for
// conditionals, 6 for #include, 8 for #line, 10 for text that follows listing() alone.
void Ppl::skipToTail(int kind) {
    const bool on = listing();
    bool list = false, with_end = false;
    switch (kind) {
    case 2:
        list = on && (flags & kFcDef) == 0;
        break;
    case 4:
        list = on && (flags & kFcIf) == 0;
        break;
    case 8:
        // With kFcDef clear, defline has already listed the whole line as written, so listing the
        // tail here would show it twice.
        list = on && (flags & kFcDef) != 0 && (flags & kFcLn) == 0;
        break;
    case 10:
        list = on;
        break;
    case 6:
        // A size of 1 means an #include in the main source, since include_directive pushes its
        // entry before the name is read. With kFcDef clear, getincname has already listed the
        // line.
        list = with_end =
            !on && (flags & kFcDef) != 0 && (flags & kFcInc) == 0 && saved_.size() == 1;
        break;
    default:
        break;
    }
    for (;;) {
        Token& t = gettok();
        if (t.code == kNewline || t.code == kEof) {
            if (with_end && t.code == kNewline) {
                put_pplsub(t);
                // Tells include_directive that the line end is in the list. The token itself still
                // goes back below, because the line has yet to be counted.
                include_line_listed_ = true;
            }
            untok(t);
            return;
        }
        if (list) put_pplsub(t);
    }
}

// Reads a skipped region: up to the #elif, #else or #endif of this level (to_endif: up to
// the #endif only), which is pushed back for the main loop.
void Ppl::skip_region(bool to_endif) {
    // Taken once for the whole region: skipped text is shown or hidden by the rule for
    // conditionals, not by listing().
    const bool show = conds_shown();
    for (;;) {
        Token& t = gettok();
        switch (t.code) {
        case kEof:
            untok(t);
            return;
        case kIf:
        case kIfdef:
        case kIfndef:
            list_if(show, t);
            // An inner conditional is read to its own #endif, so its #elif and #else cannot be
            // mistaken for those of this level.
            skipif();
            continue;
        case kElif:
        case kElse:
            // A branch has already been taken: this #elif or #else is mere skipped text, listed
            // below like any other token.
            if (to_endif) break;
            [[fallthrough]];
        case kEndif:
            // Goes back unlisted: ppd lists the directive when the main loop reads it again.
            pushback(t.text);
            return;
        default:
            break;
        }
        list_if(show, t);
    }
}

// Reads a nested conditional inside a skipped region through its #endif, which is consumed and
// listed here. Deeper ones recurse. At the end of input the end goes back, so that each enclosing
// level meets it too and returns.
void Ppl::skipif() {
    const bool show = conds_shown();
    for (;;) {
        Token& t = gettok();
        if (t.code == kEof) {
            untok(t);
            return;
        }
        list_if(show, t);
        if (t.code == kIf || t.code == kIfdef || t.code == kIfndef) skipif();
        if (t.code == kEndif) return;
    }
}

// Reads the rest of an #if or #elif line and returns its value, 0 when the expression is faulty.
// The tokens go through pp::IfPostfix into an item list that pp::if_value works out. The line end
// is left in the input.
std::int32_t Ppl::evalexp() {
    const bool show = conds_shown();
    if (show && (flags & kFcDef) == 0) list_line_as_written();
    // Either the line was listed as written above, or its tokens are listed one by one here after
    // expansion; kFcDef picks one of the two, so nothing appears twice.
    const bool echo = show && (flags & kFcDef) != 0;
    pp::IfPostfix post(silent, 0);
    for (;;) {
        Token& t = gettok();
        const int c = t.code;
        if (c == kNewline || c == kEof) {
            untok(t);
            break;
        }
        if (c == kWhite || c == kComment) {
            list_if(echo, t);
            continue;
        }
        // A marked name belongs to a macro that was being expanded when it was met. It is not
        // looked up again and goes to post.token as it stands.
        if (is_word(c) && (static_cast<unsigned char>(t.text[0]) & kMark) == 0) {
            std::string name = t.text, exp;
            if (lookup(name, exp, 4)) {
                // The replacement is read by this same loop, so with "#define N 2" the line "#if N
                // > 1" hands over 2, > and 1.
                expand_into_input(exp);
                continue;
            }
            list_if(echo, t);
            post.operand(c, name);
            continue;
        }
        list_if(echo, t);
        // The operand of defined is fetched here, before the loop can see it, because a macro name
        // must be tested and not replaced.
        if (c == kDefined) {
            // "defined NAME" or "defined ( NAME )": 1 when NAME is a macro.
            Token* n = &next_significant(echo);
            const bool paren = n->code == kLParen;
            if (paren) {
                list_if(echo, *n);
                n = &next_significant(echo);
            }
            if (!is_word(n->code)) {
                untok(*n);
                post.fail();
                continue;
            }
            list_if(echo, *n);
            std::string name = n->text, none;
            // The mark is cleared before the table is asked: names are stored unmarked, so a
            // marked one would be found undefined.
            name[0] = static_cast<char>(name[0] & 0x7F);
            post.operand(kInt, lookup(name, none, 0) ? "1" : "0");
            if (paren) {
                n = &next_significant(echo);
                if (n->code != kRParen) {
                    untok(*n);
                    post.fail();
                    continue;
                }
                list_if(echo, *n);
            }
            continue;
        }
        post.token(c, t.text);
    }
    const std::vector<pp::IfItem> list = post.finish();
    // A faulty expression counts as false, and the branch is skipped.
    if (post.failed()) return 0;
    return pp::if_value(list, (b_.code_bits & 0x4) != 0, silent, silent_escape, 0);
}

// Reads the operand of #include and returns the name between its delimiters. cls tells how to
// search for it; 0 means there is no usable name, and every early return leaves it so.
std::string Ppl::getincname(unsigned& cls) {
    cls = 0;
    const bool line_listed = (flags & kFcInc) == 0 && saved_.size() == 1;
    if (line_listed && (flags & kFcDef) == 0) {
        // The operand as written, up to and including its line end; then read again.
        std::string text;
        int c;
        // Taken by character, not by token, so that the line is listed exactly as it stands before
        // the pushed-back copy is worked on.
        while ((c = ngetc()) != -1) {
            text += static_cast<char>(c);
            if (c == '\n') break;
        }
        put_ppl(text);
        include_line_listed_ = !text.empty() && text.back() == '\n';
        pushback(text);
        if (c == -1) unngetc(-1);
    }
    const bool echo = line_listed && (flags & kFcDef) != 0;
    auto list_char = [&](int c) {
        if (echo) put_ppl(std::string(1, static_cast<char>(c & 0x7F)));
    };
    int c;
    for (;;) {
        c = ngetc();
        if (c == '"' || c == '<') break;
        if (c == '\n' || c == -1) {
            unngetc(c);
            return {};
        }
        // A word before any delimiter must be a macro that supplies the name. With "#define HDR
        // "a.h"", the operand HDR is replaced in the input and the loop then stops at the quote.
        // The mask lets a marked name be recognised as a word too.
        if (std::isalpha(c & 0x7F) || (c & 0x7F) == '_') {
            std::string word(1, static_cast<char>(c));
            int d;
            while ((d = ngetc()) >= 0 && d < 0x80 && (std::isalnum(d) || d == '_'))
                word += static_cast<char>(d);
            unngetc(d);
            std::string exp;
            if ((static_cast<unsigned char>(word[0]) & kMark) != 0 || !lookup(word, exp, 6)) {
                // A name that supplies no file name: the front end includes nothing either.
                if (echo) put_ppl(word);
                skipToTail(6);
                return {};
            }
            expand_into_input(exp);
            continue;
        }
        list_char(c);
    }
    list_char(c);
    const int close = c == '<' ? '>' : '"';
    unsigned flags_read = c == '<' ? (pp::kIncAngle | pp::kIncValid) : pp::kIncValid;
    std::string name;
    for (;;) {
        c = ngetc();
        // Either closing delimiter ends the name; whether it is the one that fits the opening is
        // checked after the loop, so "<a.h"" yields no name.
        if (c == '"' || c == '>' || c == '\n' || c == -1) break;
        // Both bytes of a kanji are taken together, so a second byte that equals a backslash or a
        // delimiter is not treated as one. A line end in its place still ends the name.
        if (c >= 0 && core::isq3vkanji(c & 0xFF)) {
            name += static_cast<char>(c);
            kanji_pair_ = true;
            const int d = ngetc();
            kanji_pair_ = false;
            if (d == '\n' || d == -1) {
                c = d;
                break;
            }
            name += static_cast<char>(d);
            continue;
        }
        if (c == '/' || c == '\\') {
            flags_read |= pp::kIncFolder;
            // A separator before any other character makes the name absolute.
            if (name.empty()) flags_read |= pp::kIncAbsolute;
        }
        if (c == ':') {
            // One character before the colon is a drive: "c:\x.h" becomes absolute here and gains
            // kIncFolder at the backslash. At any other place the colon clears the flags gathered
            // so far.
            if (name.size() != 1) flags_read = 0;
            if (flags_read != 0) flags_read |= pp::kIncAbsolute;
        }
        name += static_cast<char>(c);
    }
    if (echo) put_ppl(name);
    if (c == '\n' || c == -1 || name.empty() || c != close || flags_read == 0) {
        if (c == '\n' || c == -1)
            unngetc(c);
        else
            list_char(c);
        return {};
    }
    list_char(c);
    // The tail has to be read now, while input still comes from the including file;
    // include_directive switches files as soon as the path is known.
    skipToTail(6);
    cls = flags_read;
    return name;
}

// Returns the path to open, or an empty string when the operand gave no name. The message handler
// does nothing.
std::string Ppl::getincfn() {
    unsigned cls = 0;
    const std::string name = getincname(cls);
    if (cls == 0) return {};
    return pp::search_include(name, cls, b_, [](int, const std::string&) {});
}

// The next operand of #line that is no macro: macros are expanded and read again.
Token& Ppl::line_operand(bool echo) {
    for (;;) {
        Token& t = next_significant(echo);
        if (!is_word(t.code) || (static_cast<unsigned char>(t.text[0]) & kMark) != 0) return t;
        std::string name = t.text, exp;
        // A name that lookup does not expand is an operand itself, and defline decides what to do
        // with it.
        if (!lookup(name, exp, 8)) return t;
        expand_into_input(exp);
    }
}

// Sets the line number and, if one is given, the file name that __LINE__ and __FILE__ show from
// here on. A missing or unsuitable operand goes back to the input and leaves its setting alone.
void Ppl::defline() {
    const bool on = listing();
    if (on && (flags & kFcDef) == 0 && (flags & kFcLn) == 0) list_line_as_written();
    const bool echo = on && (flags & kFcDef) != 0 && (flags & kFcLn) == 0;
    // The line number of the next line.
    Token* t = &line_operand(echo);
    if (t->code != kInt && !is_word(t->code)) {
        untok(*t);
        return;
    }
    list_if(echo, *t);
    const std::uint32_t value = t->code == kInt ? pp::stov(t->text.c_str()) : 0;
    line_.lineno = value - 1;
    if ((flags & kFcLn) != 0 && header.fc_page) header.continue_at(value);
    // The optional file name.
    t = &line_operand(echo);
    if (t->code != kString && !is_word(t->code)) {
        untok(*t);
        return;
    }
    list_if(echo, *t);
    cppfilename_ = t->text.substr(0, 257);
    // __FILE__ holds its text as a macro body, so it must be renewed whenever cppfilename_
    // changes.
    exfn(cppfilename_);
}

// A name in an #error or #pragma line: listed as written (by lookup itself when it is a
// macro and definitions are shown), or expanded and read again; true when expanded.
bool Ppl::pragma_word(const Token& t) {
    std::string name = t.text, exp;
    // Asked before lookup, which may set the mark in name; a marked name no longer matches the
    // table.
    const bool found = find(name) != nullptr;
    const int r = lookup(name, exp, 10);
    // With definitions not shown, lookup has already listed the use and the replacement is
    // dropped. Pushing it back would list both.
    if (r && (flags & kFcDef) != 0 && listing()) {
        expand_into_input(exp);
        return true;
    }
    if (listing() && !(found && lists_in_lookup(10))) {
        name[0] = static_cast<char>(name[0] & 0x7F);
        put_ppl(name);
    }
    return false;
}

void Ppl::pperr() {
    const bool on = listing();
    for (;;) {
        Token& t = gettok();
        if (t.code == kNewline || t.code == kEof) {
            untok(t);
            return;
        }
        if (is_word(t.code) && (static_cast<unsigned char>(t.text[0]) & kMark) == 0) {
            // The result is not needed: when the word was expanded, the loop reads its replacement
            // next.
            pragma_word(t);
            continue;
        }
        list_if(on, t);
    }
}

void Ppl::ppragma() {
    const bool on = listing();
    for (;;) {
        Token& t = next_significant(on);
        if (is_word(t.code) && (static_cast<unsigned char>(t.text[0]) & kMark) == 0) {
            if (pragma_word(t)) continue;
        } else if (t.code == kNewline || t.code == kEof) {
            untok(t);
        } else {
            list_if(on, t);
        }
        break;
    }
    skipToTail(10);
}

// Copies an assembler block to the list by character, so that its words are neither expanded nor
// taken for directives. The rest of the #asm line comes first, then whole lines up to #endasm,
// whose own line end stays in the input.
int Ppl::asmState() {
    const bool on = listing();
    skipToTail(10);
    Token& end = gettok();
    if (end.code == kEof) {
        untok(end);
        return kEndasm;
    }
    list_if(on, end);
    std::string line;
    auto flush = [&] {
        if (on) put_ppl(line);
        line.clear();
    };
    for (;;) {
        int c = ngetc();
        if (c == -1) {
            flush();
            unngetc(-1); // a block without its #endasm ends with the stream
            return kEndasm;
        }
        line += static_cast<char>(c);
        if (c == '\n') {
            // ngetc is used directly here, so the line has to be counted by hand.
            inclno();
            flush();
            continue;
        }
        if (c != '#') continue;
        std::string word;
        int d = 0;
        // Six characters are enough to tell "endasm". A shorter word was ended by the character in
        // d, which goes back; a full one has read nothing beyond itself.
        while (word.size() < 6) {
            d = ngetc();
            if (d == -1 || white(d) || d == '\n') break;
            word += static_cast<char>(d);
        }
        if (word.size() < 6) unngetc(d);
        if (word == "endasm") {
            line += word;
            flush();
            skipToTail(10);
            return kEndasm;
        }
        // Other words are read again by the loop and join the line there. The "#" is already in
        // it, and d went back earlier, so the order holds.
        pushback(word);
    }
}

// Carries out one directive whose word has just been read. Each open conditional has an entry in
// ifstk_, in which 0x100 says that one of its branches has been taken. Branches to be read are
// left to the main loop; the others are passed over here by skip_region.
void Ppl::ppd(int code) {
    const bool on = listing();
    const bool conds = conds_shown();
    // A copy, since reading further tokens overwrites tok_.
    Token t = tok_;
    auto top_taken = [&] { return !ifstk_.empty() && (ifstk_.back() & 0x100) != 0; };
    // A new conditional: its first branch is read, or skipped up to the next one.
    auto open = [&](bool holds) {
        // Stops with the next #elif, #else or #endif pushed back; the main loop then calls ppd
        // again, which finds the entry pushed here.
        if (!holds) skip_region(false);
        ifstk_.push_back(holds ? 0x100 : 0);
    };
    switch (code) {
    case kHash:
    case kDefined:
        list_if(on, t);
        return;
    case kIf: {
        list_if(conds, t);
        open(evalexp() != 0);
        return;
    }
    case kIfdef:
    case kIfndef: {
        list_if(conds, t);
        Token& n = next_significant(conds);
        bool defined = false;
        if (is_word(n.code)) {
            list_if(conds, n);
            std::string name = n.text, none;
            name[0] = static_cast<char>(name[0] & 0x7F);
            defined = lookup(name, none, 0) != 0;
        } else {
            // Without a name the macro counts as undefined: #ifdef skips its branch and #ifndef
            // reads it.
            untok(n);
        }
        // The tail must be gone before the branch is opened, or skip_region would read it as part
        // of the region.
        skipToTail(4);
        open(code == kIfdef ? defined : !defined);
        return;
    }
    case kElif:
        list_if(conds, t);
        if (top_taken()) {
            // The value is not used. The call reads the line and lists it, so that the region
            // starts at its end. In "#if 1 / #elif 1 / #else" both later branches are passed over
            // this way.
            evalexp();
            skip_region(true);
            return;
        }
        if (evalexp() != 0) {
            // From here on the later #elif and #else of this conditional are skipped.
            if (!ifstk_.empty()) ifstk_.back() |= 0x100;
            return;
        }
        if (!ifstk_.empty()) skip_region(false);
        return;
    case kElse:
        list_if(conds, t);
        skipToTail(4);
        // When no branch was taken there is nothing to do: the main loop simply reads on to the
        // #endif. An #else without a conditional is listed and has no effect.
        if (top_taken()) skip_region(true);
        return;
    case kEndif:
        list_if(conds, t);
        skipToTail(4);
        // The test lets an #endif without a conditional pass.
        if (!ifstk_.empty()) ifstk_.pop_back();
        return;
    case kDefine:
        list_if(defs_shown(), t);
        macdef();
        // macdef stops early at a kOther token; what it leaves on the line is read here.
        skipToTail(2);
        return;
    case kUndef: {
        const bool defs = defs_shown();
        list_if(defs, t);
        Token& n = next_significant(defs);
        if (n.code == kNewline || n.code == kEof) {
            untok(n);
        } else {
            list_if(defs, n);
            std::string name = n.text;
            // dissolve searches by the plain name, so the mark has to go first.
            name[0] = static_cast<char>(name[0] & 0x7F);
            dissolve(name);
        }
        skipToTail(2);
        return;
    }
    case kLine:
        list_if(on && (flags & kFcLn) == 0, t);
        defline();
        // Takes whatever follows the operands, including an operand that defline pushed back.
        skipToTail(8);
        return;
    case kError:
        list_if(on, t);
        pperr();
        return;
    case kPragma:
        list_if(on, t);
        ppragma();
        return;
    default:
        list_if(on, t);
        return;
    }
}

} // namespace q3v::lo::ppl

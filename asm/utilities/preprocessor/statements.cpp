/*
 * Turns a structured statement (IF, WHILE, FOR, REPEAT, SWITCH and their companions) or an
 * assignment, given as tokens, into compare, branch and label entries. Statements::translate hands
 * a keyword to Translator, which reads conditions with CondParser and lets write_conditions number
 * the labels and write the tests. What spans several statements lives in the frame stack and label
 * counter of Statements: an opening statement leaves label numbers in its frame, and later ones
 * jump to them or place them. Closing statements must therefore arrive in nesting order. Code
 * collects in a temporary list that reaches the caller only on success.
 */
#include "asm/utilities/preprocessor/statements.h"

#include <cctype>
#include <string>

#include "asm/utilities/preprocessor/messages.h"

namespace q3v::stq3v0 {

namespace {

// Clears the low four bits, so codes that differ only there, such as 0xC021 and 0xC02F, count as
// one family. The low bits order the statements inside a family, which nesting() relies on.
uint16_t family(uint16_t c) {
    return c & 0xFFF0;
}

// One test of a condition list. In the three label fields 0 means no label: target is where the
// conditional branch goes, fallback is where the long form's BR goes, and after is placed right
// behind this test. level is the depth of parentheses, and connector is the && or || that follows
// the test, or 0.
struct Cond {
    bool forever = false;
    bool compare = false;
    uint16_t relop = 0;
    Operand left, right;
    std::optional<Operand> via;
    int index = 0;        // branch-table index
    std::string bit_text; // BT/BF operand
    int level = 0;
    uint16_t connector = 0;
    uint16_t target = 0, fallback = 0, after = 0;
};

// Branch table: the branches when the condition holds and when it fails.
struct Branch {
    int tmpl;
    bool to_target; // false: "$$+4"
};
struct BranchRow {
    Branch holds[2];
    Branch fails[2];
};
// Rows 0 to 5 serve comparisons, 6 and 7 serve bits, and tests of the Z and CY flags reuse rows 0
// to 3. Template 0 is an unused slot. Row 4, unsigned greater, needs two flags: to branch when it
// holds, the zero case first skips the bnc that goes to the target; to branch when it fails, bz2
// and bc both go to the target. Row 5 is the same row with its halves swapped.
const BranchRow kBranches[8] = {
    {{{tpl::bz, true}, {0, false}}, {{tpl::bnz, true}, {0, false}}},
    {{{tpl::bnz, true}, {0, false}}, {{tpl::bz, true}, {0, false}}},
    {{{tpl::bc, true}, {0, false}}, {{tpl::bnc, true}, {0, false}}},
    {{{tpl::bnc, true}, {0, false}}, {{tpl::bc, true}, {0, false}}},
    {{{tpl::bz_text, false}, {tpl::bnc, true}}, {{tpl::bz2, true}, {tpl::bc, true}}},
    {{{tpl::bz2, true}, {tpl::bc, true}}, {{tpl::bz_text, false}, {tpl::bnc, true}}},
    {{{tpl::bf, true}, {0, false}}, {{tpl::bt, true}, {0, false}}},
    {{{tpl::bt, true}, {0, false}}, {{tpl::bf, true}, {0, false}}},
};

std::string num(uint16_t l) {
    return std::to_string(l);
}

// Label 0 stands for none and writes nothing, so callers can pass a frame's label without testing
// whether it was ever needed.
void put(uint16_t l, OutList& out) {
    if (!l) return;
    OutEntry e;
    e.tmpl = tpl::label;
    e.op1 = num(l);
    out.push_back(e);
}

void br(uint16_t l, OutList& out) {
    OutEntry e;
    e.tmpl = tpl::br_label;
    e.op1 = num(l);
    out.push_back(e);
}

// open must be the index of a '('. For the tokens ( a ( b ) ) and open 0 the depth goes 1, 2, 1, 0
// and index 5 is returned. npos means that the parenthesis is not closed before end.
size_t matching(const std::vector<Token>& t, size_t open, size_t end) {
    int depth = 0;
    for (size_t i = open; i < end; ++i) {
        if (t[i].is('('))
            ++depth;
        else if (t[i].is(')') && --depth == 0)
            return i;
    }
    return std::string::npos;
}

bool is_connector(const Token& t) {
    return t.kind == Kind::keyword && (t.code == code::andand || t.code == code::oror);
}

struct CondRules {
    bool bit_only = false;
    bool forever = false; // FOREVER allowed
    bool empty = false;   // an empty list allowed (FOR)
};

class CondParser {
  public:
    CondParser(const CondRules& r, std::vector<Cond>& out) : rules_(r), conds_(out) {}

    Err parse(Cursor c) {
        c.skip_blanks();
        if (c.at_end()) return rules_.empty ? Err{} : fail(E1209);
        if (Err e = list(c, 0)) return e;
        // FOREVER is accepted only as the whole list; joined to another test by a connector it is
        // an error.
        for (const Cond& k : conds_)
            if (k.forever && (conds_.size() != 1 || !rules_.forever)) return fail(E1209);
        return {};
    }

  private:
    // Reads item, connector, item up to the cursor's end; a connector with nothing behind it fails
    // at the top of the loop. The connector is stored in the last condition read, which for a
    // group is the last one inside its parentheses.
    Err list(Cursor& c, int level) {
        for (;;) {
            c.skip_blanks();
            if (c.at_end()) return fail(E1209);
            Err e = item(c, level);
            if (e) return e;
            c.skip_blanks();
            if (c.at_end()) return {};
            if (!is_connector(c.tok())) return fail(E1209);
            conds_.back().connector = c.tok().code;
            ++c.pos;
        }
    }

    // A leading '(' may open a group or belong to an operand. The group is tried first, and it
    // counts only if the list inside parses and the end or a connector follows the ')'. Otherwise,
    // as in (X) == Y, the conditions that the attempt added are dropped and the text is read again
    // as a simple test. If that fails too, an error from inside the group takes precedence.
    Err item(Cursor& c, int level) {
        if (c.tok().is('(')) {
            size_t close = matching(*c.t, c.pos, c.end);
            if (close == std::string::npos) return fail(E1209);
            size_t before = conds_.size();
            Cursor inner{c.t, c.pos + 1, close};
            Err e = list(inner, level + 1);
            Cursor after{c.t, close + 1, c.end};
            after.skip_blanks();
            if (!e && (after.at_end() || is_connector(after.tok()))) {
                // The last condition of a group takes the outer level, because its connector joins
                // the whole group to what follows. In (a || b) && c, a keeps level 1 while b gets
                // level 0.
                conds_.back().level = level;
                c.pos = close + 1;
                return {};
            }
            // Not a group: an operand in parentheses.
            conds_.resize(before);
            Err s = simple(c, level);
            return s ? (e ? e : s) : Err{};
        }
        return simple(c, level);
    }

    Err simple(Cursor& c, int level) {
        if (conds_.size() >= kMaxConditions) return fail(E1209);
        Cond k;
        k.level = level;
        const Token& first = c.tok();
        if (first.kind == Kind::keyword && first.code == code::forever) {
            ++c.pos;
            k.forever = true;
            conds_.push_back(k);
            return {};
        }
        // A '!' can be a negation or the start of an operand. The probe reads an operand behind it
        // on a copy of the cursor: if a relational operator follows, the '!' is left for
        // parse_operand. Otherwise the test is negated and the '!' consumed, and a second '!' is
        // refused.
        bool negate = false;
        if (first.is('!')) {
            Cursor probe = c;
            ++probe.pos;
            Operand o;
            Err e = parse_operand(probe, o);
            probe.skip_blanks();
            bool comparison = !e && !probe.at_end() && probe.tok().kind == Kind::keyword &&
                              is_relop(probe.tok().code);
            if (!comparison) {
                negate = true;
                ++c.pos;
                if (!c.at_end() && c.tok().is('!')) return fail(E1209);
            }
        }
        if (Err e = parse_operand(c, k.left)) return e;
        c.skip_blanks();
        if (!negate && !c.at_end() && c.tok().kind == Kind::keyword && is_relop(c.tok().code)) {
            if (rules_.bit_only) return fail(E1209);
            k.compare = true;
            k.relop = c.tok().code;
            // The low four bits of the operator's code are its row in kBranches.
            k.index = k.relop & 0xF;
            ++c.pos;
            if (Err e = parse_operand(c, k.right)) return e;
            Err v;
            if (parse_via(c, k.via, v) && v) return v;
            conds_.push_back(k);
            return {};
        }
        // A bit test.
        const Operand& o = k.left;
        // CY, and a Z bit whose text has no period, use the flag branches; other bits and names go
        // to bt or bf with their text as the operand. Negation picks the opposite row, for example
        // 3 (bnc) instead of 2 (bc).
        if (o.cls == cls::cy) {
            k.index = negate ? 3 : 2;
        } else if (o.code == code::z_bit && o.cls == cls::bit &&
                   o.text.find('.') == std::string::npos) {
            k.index = negate ? 1 : 0;
        } else if (o.cls == cls::bit || o.cls == cls::name || o.cls == cls::word_name) {
            k.index = negate ? 6 : 7;
            k.bit_text = o.text;
        } else {
            return fail(E1209);
        }
        if (Err e = check_rights(o, 1)) return e;
        conds_.push_back(k);
        return {};
    }

    const CondRules& rules_;
    std::vector<Cond>& conds_;
};

struct Ctx {
    Statements& st;
    OutList& out;
    bool long_form = false;
    uint16_t fresh() { return ++st.labels; }
};

// Assigns the labels of a condition list and writes its code. `top` (not 0) is the false
// target (UNTIL); the false label is returned (0 when there is no test).
Err write_conditions(Ctx& x, std::vector<Cond>& conds, uint16_t top,
                     const std::optional<Operand>& stmt_via, uint16_t& false_label) {
    // Labels are settled in one pass and code is written in a second, because a branch may go
    // forward to a label whose number is not known yet. In the first pass andl and orl hold the &&
    // and || tests whose jump is still open. In the short form an && test and the last test jump
    // when they fail, and an || test when it holds. The long form branches when a test holds and
    // leaves failure to a BR or to the next test.
    false_label = 0;
    // Without a test there is no false label, so an endless loop or an empty FOR condition gets 0
    // back. UNTIL still needs its jump to the top, which is now unconditional.
    if (conds.empty() || conds[0].forever) {
        if (top) br(top, x.out);
        return {};
    }
    // Check every comparison before any label is taken.
    struct Cmp {
        uint8_t load = kIllegal, sel = kIllegal;
        const Operand* via = nullptr;
    };
    std::vector<Cmp> cmps(conds.size());
    for (size_t i = 0; i < conds.size(); ++i) {
        Cond& k = conds[i];
        if (!k.compare) continue;
        Cmp& m = cmps[i];
        // A via on the condition itself wins over the statement's. With a via, the left side is
        // loaded into it first, so both that load and the comparison of the via with the right
        // side must be legal. Without one, left and right are compared directly.
        m.via = k.via ? &*k.via : (stmt_via ? &*stmt_via : nullptr);
        if (Err e = check_rights(k.left, 1)) return e;
        if (Err e = check_rights(k.right, 1)) return e;
        if (m.via) {
            if (Err e = check_via(*m.via)) return e;
            m.load = matrix(row::assign, m.via->cls, k.left.cls);
            m.sel = matrix(row::compare, m.via->cls, k.right.cls);
            if (m.load == kIllegal || m.load > 1) return fail(E1227);
        } else {
            m.sel = matrix(row::compare, k.left.cls, k.right.cls);
        }
        if (m.sel == kIllegal) return fail(E1227);
    }
    std::vector<size_t> andl, orl;
    size_t n = conds.size();
    for (size_t i = 0; i < n; ++i) {
        Cond& c = conds[i];
        bool last = i + 1 == n;
        // Removes from the list the tests that the current connector settles, and returns them. An
        // && settles only || tests at a deeper level, while an || also settles && tests at its own
        // level. This makes && bind tighter: in a || b && c, a stays open when the && is reached,
        // but in (a || b) && c it is settled there.
        auto take = [&](std::vector<size_t>& list, bool greater_equal) {
            std::vector<size_t> taken, kept;
            for (size_t j : list) {
                bool t = greater_equal ? conds[j].level >= c.level : conds[j].level > c.level;
                (t ? taken : kept).push_back(j);
            }
            list = kept;
            return taken;
        };
        if (!x.long_form) {
            // Short form of a && b || c, with the counter at 0: a goes to label 1 when it fails, b
            // goes to label 2 when it holds, label 1 stands behind b, c goes to label 3 when it
            // fails, and label 2 stands behind c. The body follows, and 3 is returned as the false
            // label.
            if (!last && c.connector == code::andand) {
                auto t = take(orl, false);
                if (!t.empty()) {
                    uint16_t l = x.fresh();
                    for (size_t j : t)
                        conds[j].target = l;
                    c.after = l;
                }
                andl.push_back(i);
            } else if (!last) {
                auto t = take(andl, true);
                if (!t.empty()) {
                    uint16_t l = x.fresh();
                    for (size_t j : t)
                        conds[j].target = l;
                    c.after = l;
                }
                orl.push_back(i);
            } else {
                if (!orl.empty()) {
                    uint16_t l = x.fresh();
                    for (size_t j : orl)
                        conds[j].target = l;
                    c.after = l;
                }
                // Whatever is still open has two places left to go: || tests to the label behind
                // the last test, where the body starts, and && tests to the false label. UNTIL
                // supplies its loop top for the latter, so no new number is taken.
                false_label = top ? top : x.fresh();
                for (size_t j : andl)
                    conds[j].target = false_label;
                c.target = false_label;
            }
        } else {
            // In the long form a conditional branch goes only to labels inside the test code, and
            // a BR covers the way to fallback. For a && b, with the counter at 0: a branches to 1,
            // else BR 3; label 1; b branches to 2, else BR 3; label 2.
            if (!last && c.connector == code::andand) {
                uint16_t l = x.fresh();
                c.target = l;
                c.after = l;
                for (size_t j : take(orl, false))
                    conds[j].target = l;
                andl.push_back(i);
            } else if (!last) {
                auto t = take(andl, true);
                if (!t.empty()) {
                    uint16_t l = x.fresh();
                    for (size_t j : t)
                        conds[j].fallback = l;
                    c.after = l;
                }
                // An || test that fails just runs on into the next test, so its fallback stays 0
                // and no BR is written for it.
                orl.push_back(i);
            } else {
                uint16_t l = x.fresh();
                c.target = l;
                c.after = l;
                for (size_t j : orl)
                    conds[j].target = l;
                false_label = top ? top : x.fresh();
                for (size_t j : andl)
                    conds[j].fallback = false_label;
                c.fallback = false_label;
            }
        }
    }
    for (size_t i = 0; i < n; ++i) {
        Cond& c = conds[i];
        if (c.compare) {
            const Cmp& m = cmps[i];
            std::string left = c.left.text;
            if (m.via) {
                emit_move(m.load, m.via->text, c.left.text, x.out);
                left = m.via->text;
            }
            OutEntry e;
            e.tmpl = m.sel == 1 ? tpl::cmpw : tpl::cmp;
            e.op1 = left;
            e.op2 = c.right.text;
            x.out.push_back(e);
        }
        bool holds = x.long_form || (i + 1 < n && c.connector == code::oror);
        const BranchRow& row = kBranches[c.index];
        for (const Branch& b : holds ? row.holds : row.fails) {
            if (!b.tmpl) continue;
            OutEntry e;
            e.tmpl = b.tmpl;
            if (b.tmpl == tpl::bt || b.tmpl == tpl::bf) {
                e.op1 = c.bit_text;
                e.op2 = num(c.target);
            } else {
                e.op1 = b.to_target ? num(c.target) : "$$+4";
            }
            x.out.push_back(e);
        }
        // The order matters: the BR must directly follow the conditional branch that passes over
        // it, and the after label closes the test because that branch may aim at it.
        if (x.long_form && c.fallback) br(c.fallback, x.out);
        put(c.after, x.out);
    }
    return {};
}

// Statement syntax pieces.
Err paren_part(Cursor& c, Cursor& inner) {
    // Splits the statement: inner covers the tokens between the parentheses, and c moves behind
    // the closing one so that the caller can read the tail.
    c.skip_blanks();
    if (c.at_end() || !c.tok().is('(')) return fail(E1209);
    size_t close = matching(*c.t, c.pos, c.end);
    if (close == std::string::npos) return fail(E1209);
    inner = Cursor{c.t, c.pos + 1, close};
    c.pos = close + 1;
    return {};
}

// A null via means that the statement takes none, so anything but blanks before the end is an
// error.
Err tail_via(Cursor& c, std::optional<Operand>* via) {
    if (via) {
        Err e;
        if (parse_via(c, *via, e) && e) return e;
    }
    c.skip_blanks();
    return c.at_end() ? Err{} : fail(E1209);
}

Err expect_end(Cursor& c) {
    return tail_via(c, nullptr);
}

int nesting_message(uint16_t fam) {
    switch (fam) {
    case 0xC000:
        return E1217;
    case 0xC010:
        return E1216;
    case 0xC020:
        return E1219;
    case 0xC030:
        return E1218;
    default:
        return E1220;
    }
}

// The top entry must be of the statement's family with a code below `limit` (or not above
// it when `or_equal`).
Err nesting(const Statements& st, uint16_t own, uint16_t limit, bool or_equal) {
    // Codes within a family grow in the order in which the statements may come, and the frame
    // holds the code of the latest one. After ELSE it holds ELSE, which is not below ELSE, so a
    // second ELSE fails. An empty stack fails with the same message as a wrong entry.
    if (!st.stack.empty()) {
        uint16_t t = st.stack.back().code;
        if (family(t) == family(own) && (or_equal ? t <= limit : t < limit)) return {};
    }
    return fail(nesting_message(family(own)));
}

bool is_opening(uint16_t c) {
    return c == code::IF || c == code::IF_BIT || c == code::SWITCH || c == code::WHILE ||
           c == code::WHILE_BIT || c == code::FOR || c == code::REPEAT;
}

// The place of the source comment: the first entry that is not a BR to a label (for NEXT
// the entry after the last one).
void mark_source(OutList& out, bool after_last_br) {
    // ELSE, for example, writes a BR and then the false label, so the label carries the mark. A
    // list made up only of BR entries, as BREAK writes, gets no mark.
    size_t at = 0;
    if (after_last_br) {
        for (size_t i = 0; i < out.size(); ++i)
            if (out[i].tmpl == tpl::br_label) at = i + 1;
    } else {
        while (at < out.size() && out[at].tmpl == tpl::br_label)
            ++at;
    }
    if (at < out.size()) out[at].source = true;
}

class Translator {
  public:
    Translator(Statements& st, const std::vector<Token>& t, size_t first, OutList& out)
        : st_(st), x_{st, out, false}, t_(t), first_(first) {}

    Err run() {
        const Token& kw = t_[first_];
        // A capital first letter selects the long form, so IF and if write different code. The
        // choice belongs to this one statement and is not kept in the frame, so each keyword of a
        // construct decides for itself.
        x_.long_form = std::isupper(static_cast<unsigned char>(kw.text[0])) != 0;
        Cursor c{&t_, first_ + 1, t_.size()};
        switch (kw.code) {
        case code::IF:
        case code::IF_BIT:
            return open_if(c, kw.code);
        case code::ELSEIF:
        case code::ELSEIF_BIT:
            return elseif(c, kw.code);
        case code::ELSE:
            return else_(c);
        case code::ENDIF:
            return endif(c);
        case code::WHILE:
        case code::WHILE_BIT:
            return while_(c, kw.code);
        case code::ENDW:
            return endw(c);
        case code::FOR:
            return for_(c);
        case code::NEXT:
            return next(c);
        case code::REPEAT:
            return repeat(c);
        case code::UNTIL:
        case code::UNTIL_BIT:
            return until(c, kw.code);
        case code::SWITCH:
            return switch_(c);
        case code::CASE:
            return case_(c);
        case code::DEFAULT:
            return default_(c);
        case code::ENDS:
            return ends(c);
        case code::BREAK:
            return break_(c);
        case code::CONTINUE:
            return continue_(c);
        case code::GOTO:
            return goto_(c);
        default:
            return fail(E1209);
        }
    }

    Frame opened; // the entry an opening statement pushes

  private:
    Err cond_part(Cursor& c, uint16_t code, std::vector<Cond>& conds, std::optional<Operand>& via) {
        CondRules r;
        // A bit statement refuses comparisons and also a via at its end, since a bit test loads
        // nothing.
        r.bit_only = code == code::IF_BIT || code == code::ELSEIF_BIT || code == code::WHILE_BIT ||
                     code == code::UNTIL_BIT;
        r.forever = family(code) == 0xC020 || family(code) == 0xC040;
        Cursor inner;
        if (Err e = paren_part(c, inner)) return e;
        if (Err e = CondParser(r, conds).parse(inner)) return e;
        return tail_via(c, r.bit_only ? nullptr : &via);
    }

    Err open_if(Cursor& c, uint16_t code) {
        std::vector<Cond> conds;
        std::optional<Operand> via;
        if (Err e = cond_part(c, code, conds, via)) return e;
        opened.code = code;
        // The false label waits in the frame until ELSEIF, ELSE or ENDIF places it. exit stays 0
        // unless one of the first two needs it.
        return write_conditions(x_, conds, 0, via, opened.false_);
    }

    Err elseif(Cursor& c, uint16_t code) {
        if (Err e = nesting(st_, code, code == code::ELSEIF ? code + 1 : code, true)) return e;
        std::vector<Cond> conds;
        std::optional<Operand> via;
        if (Err e = cond_part(c, code, conds, via)) return e;
        Frame& f = st_.stack.back();
        // One exit label serves the whole chain. The BR ends the body above by jumping there, and
        // only behind it may the old false label stand, because that is where the new test starts.
        // The new test then leaves its own false label in the frame.
        if (!f.exit) f.exit = x_.fresh();
        br(f.exit, x_.out);
        put(f.false_, x_.out);
        if (Err e = write_conditions(x_, conds, 0, via, f.false_)) return e;
        f.code = code;
        return {};
    }

    Err else_(Cursor& c) {
        if (Err e = nesting(st_, code::ELSE, code::ELSE, false)) return e;
        if (Err e = expect_end(c)) return e;
        Frame& f = st_.stack.back();
        if (!f.exit) f.exit = x_.fresh();
        br(f.exit, x_.out);
        put(f.false_, x_.out);
        // Cleared so that ENDIF does not place the same label a second time.
        f.false_ = 0;
        f.code = code::ELSE;
        return {};
    }

    Err endif(Cursor& c) {
        if (Err e = nesting(st_, code::ENDIF, code::ENDIF, false)) return e;
        if (Err e = expect_end(c)) return e;
        // A copy, because the entry is popped before its labels are used. An IF without ELSE has
        // only false_ to place, one with ELSE only exit.
        Frame f = st_.stack.back();
        st_.stack.pop_back();
        put(f.false_, x_.out);
        put(f.exit, x_.out);
        return {};
    }

    Err while_(Cursor& c, uint16_t code) {
        std::vector<Cond> conds;
        std::optional<Operand> via;
        if (Err e = cond_part(c, code, conds, via)) return e;
        opened.code = code;
        opened.top = x_.fresh();
        put(opened.top, x_.out);
        if (Err e = write_conditions(x_, conds, 0, via, opened.false_)) return e;
        // A failed test and BREAK share one label. With FOREVER both fields are 0, and the first
        // BREAK takes a label for exit.
        opened.exit = opened.false_;
        return {};
    }

    Err endw(Cursor& c) {
        if (Err e = nesting(st_, code::ENDW, code::ENDW, false)) return e;
        if (Err e = expect_end(c)) return e;
        Frame f = st_.stack.back();
        st_.stack.pop_back();
        // top is 0 in an entry kept after a faulty opening statement; there is no label to jump
        // back to then.
        if (f.top) br(f.top, x_.out);
        put(f.exit, x_.out);
        return {};
    }

    // An assignment in [from, to) of the FOR parentheses; `has` false when it is empty.
    Err for_assignment(size_t from, size_t to, Assignment& a, bool& has) {
        Cursor k{&t_, from, to};
        k.skip_blanks();
        has = !k.at_end();
        if (!has) return {};
        return parse_assignment(k, a, true);
    }

    Err for_(Cursor& c) {
        Cursor inner;
        if (Err e = paren_part(c, inner)) return e;
        size_t semi[2] = {0, 0};
        // Only semicolons outside inner parentheses divide the three parts. A third one fails at
        // once, a missing one after the loop.
        int found = 0, depth = 0;
        for (size_t i = inner.pos; i < inner.end; ++i) {
            if (t_[i].is('('))
                ++depth;
            else if (t_[i].is(')'))
                --depth;
            else if (t_[i].is(';') && depth == 0) {
                if (found == 2) return fail(E1209);
                semi[found++] = i;
            }
        }
        if (found != 2) return fail(E1209);
        std::optional<Operand> via;
        if (Err e = tail_via(c, &via)) return e;
        Assignment init;
        bool has_init = false;
        if (Err e = for_assignment(inner.pos, semi[0], init, has_init)) return e;
        if (Err e = for_assignment(semi[1] + 1, inner.end, opened.step, opened.has_step)) return e;
        std::vector<Cond> conds;
        CondRules r;
        r.forever = true;
        r.empty = true;
        if (Err e = CondParser(r, conds).parse(Cursor{&t_, semi[0] + 1, semi[1]})) return e;
        // The statement's via is a default for those parts that lack their own. The condition
        // receives it through write_conditions.
        if (via) {
            if (has_init && !init.via) init.via = via;
            if (opened.has_step && !opened.step.via) opened.step.via = via;
        }
        // Validate the step now so that NEXT cannot fail.
        if (opened.has_step) {
            OutList probe;
            if (Err e = write_assignment(opened.step, st_.env, probe)) return e;
        }
        // The first assignment is written ahead of the top label, so it runs once. The step waits
        // in the frame until next() writes it before the jump back.
        if (has_init)
            if (Err e = write_assignment(init, st_.env, x_.out)) return e;
        opened.code = code::FOR;
        opened.top = x_.fresh();
        put(opened.top, x_.out);
        if (Err e = write_conditions(x_, conds, 0, via, opened.false_)) return e;
        opened.exit = opened.false_;
        return {};
    }

    Err next(Cursor& c) {
        if (Err e = nesting(st_, code::NEXT, code::NEXT, false)) return e;
        if (Err e = expect_end(c)) return e;
        Frame f = st_.stack.back();
        // The step belongs to the end of the loop body, so it has to come before the BR to the
        // top.
        if (f.has_step)
            if (Err e = write_assignment(f.step, st_.env, x_.out)) return e;
        st_.stack.pop_back();
        if (f.top) br(f.top, x_.out);
        put(f.exit, x_.out);
        return {};
    }

    Err repeat(Cursor& c) {
        if (Err e = expect_end(c)) return e;
        opened.code = code::REPEAT;
        opened.top = x_.fresh();
        put(opened.top, x_.out);
        return {};
    }

    Err until(Cursor& c, uint16_t code) {
        if (Err e = nesting(st_, code, code, false)) return e;
        std::vector<Cond> conds;
        std::optional<Operand> via;
        if (Err e = cond_part(c, code, conds, via)) return e;
        Frame f = st_.stack.back();
        // In this construct false_ is the target of CONTINUE, so it stands before the test. The
        // test gets top as its false target: failure repeats the loop, and success runs on to
        // exit, where BREAK lands.
        put(f.false_, x_.out);
        uint16_t unused = 0;
        // An entry without a top comes from a faulty REPEAT. The conditions have been parsed for
        // errors by now, but no test is written.
        if (f.top) {
            if (Err e = write_conditions(x_, conds, f.top, via, unused)) return e;
        }
        put(f.exit, x_.out);
        st_.stack.pop_back();
        return {};
    }

    Err switch_(Cursor& c) {
        Cursor inner;
        if (Err e = paren_part(c, inner)) return e;
        Operand op;
        if (Err e = parse_operand(inner, op)) return e;
        inner.skip_blanks();
        if (!inner.at_end()) return fail(E1209);
        std::optional<Operand> via;
        if (Err e = tail_via(c, &via)) return e;
        if (Err e = check_rights(op, 1)) return e;
        // The first four classes are compared where they are. The other accepted classes need a
        // register, AX or A, which is loaded once here; sw then names that register, and the CASE
        // comparisons use it.
        if (!via) {
            switch (op.cls) {
            case cls::a:
            case cls::ax:
            case cls::name:
            case cls::byte_mem:
                break;
            case cls::word_mem:
            case cls::word_name:
            case cls::bcgroup:
            case cls::sfr_word:
            case cls::sp:
                via = Operand{"AX", cls::ax, code::reg_ax};
                break;
            case cls::xgroup:
            case cls::sfr_byte:
            case cls::psw:
            case cls::abs:
            case cls::hl:
            case cls::de:
                via = Operand{"A", cls::a, code::reg_a};
                break;
            default:
                return fail(E1227);
            }
        } else if (via->cls != cls::a && via->cls != cls::ax) {
            return fail(E1227);
        }
        opened.code = code::SWITCH;
        // No case body stands before the first CASE, so that CASE needs no jump around its own
        // test.
        opened.first_case = true;
        opened.sw = op;
        if (via) {
            uint8_t load = matrix(row::assign, via->cls, op.cls);
            if (load == kIllegal) return fail(E1227);
            emit_move(load, via->text, op.text, x_.out);
            opened.sw = *via;
        }
        return {};
    }

    Err case_(Cursor& c) {
        if (Err e = nesting(st_, code::CASE, code::CASE, true)) return e;
        if (c.at_end() || !c.tok().blank()) return fail(E1209);
        c.skip_blanks();
        size_t from = c.pos;
        while (!c.at_end() && !c.tok().is(':'))
            ++c.pos;
        if (c.at_end()) return fail(E1209);
        size_t to = c.pos;
        // The value is the text up to the first ':' without the blanks at its end. CASE 5 : gives
        // 5, which becomes the operand #5, and a value of blanks alone is an error.
        while (to > from && t_[to - 1].blank())
            --to;
        if (to == from) return fail(E1209);
        std::string value;
        for (size_t i = from; i < to; ++i)
            value += t_[i].text;
        ++c.pos;
        if (Err e = expect_end(c)) return e;
        Frame& f = st_.stack.back();
        Cond k;
        k.compare = true;
        k.relop = code::eq;
        k.index = 0;
        k.left = f.sw;
        k.right.text = "#" + value;
        k.right.cls = cls::imm;
        std::vector<Cond> conds{k};
        if (matrix(row::compare, f.sw.cls, cls::imm) == kIllegal) return fail(E1227);
        // A body that runs on into this CASE must pass over its test, hence the BR to a label
        // behind it. With the counter at 0 and the short form, the first CASE goes to 1 when its
        // comparison fails. The second then writes BR 2, label 1, its comparison with failure to
        // 3, and label 2.
        if (!f.first_case) {
            if (!f.fall) f.fall = x_.fresh();
            br(f.fall, x_.out);
        }
        put(f.false_, x_.out);
        if (Err e = write_conditions(x_, conds, 0, std::nullopt, f.false_)) return e;
        if (!f.first_case) put(f.fall, x_.out);
        f.first_case = false;
        f.fall = 0;
        f.code = code::CASE;
        return {};
    }

    Err default_(Cursor& c) {
        if (Err e = nesting(st_, code::DEFAULT, code::DEFAULT, false)) return e;
        c.skip_blanks();
        if (c.at_end() || !c.tok().is(':')) return fail(E1209);
        ++c.pos;
        if (Err e = expect_end(c)) return e;
        Frame& f = st_.stack.back();
        // The failed test of the last CASE lands here, and a body above simply runs in. The label
        // is then cleared so that ENDS does not place it again.
        put(f.false_, x_.out);
        f.false_ = 0;
        f.first_case = true;
        f.fall = 0;
        f.code = code::DEFAULT;
        return {};
    }

    Err ends(Cursor& c) {
        if (Err e = nesting(st_, code::ENDS, code::ENDS, false)) return e;
        if (Err e = expect_end(c)) return e;
        Frame f = st_.stack.back();
        st_.stack.pop_back();
        put(f.false_, x_.out);
        put(f.fall, x_.out);
        put(f.exit, x_.out);
        return {};
    }

    // Searches from the innermost entry outwards and passes over IF entries, so a BREAK inside an
    // IF finds the loop or SWITCH around it. CONTINUE passes over SWITCH as well. The result
    // points into the stack and is valid only until an entry is pushed or popped.
    Frame* nearest(bool with_switch) {
        for (size_t i = st_.stack.size(); i-- > 0;) {
            uint16_t fam = family(st_.stack[i].code);
            if (fam == 0xC020 || fam == 0xC030 || fam == 0xC040 || (with_switch && fam == 0xC010))
                return &st_.stack[i];
        }
        return nullptr;
    }

    Err break_(Cursor& c) {
        if (Err e = expect_end(c)) return e;
        Frame* f = nearest(true);
        if (!f) return fail(E1214);
        // exit may still be 0, as in SWITCH, REPEAT or an endless loop. The first BREAK takes the
        // label, later ones share it, and the closing statement places it.
        if (!f->exit) f->exit = x_.fresh();
        br(f->exit, x_.out);
        f->first_case = true;
        return {};
    }

    Err continue_(Cursor& c) {
        if (Err e = expect_end(c)) return e;
        Frame* f = nearest(false);
        if (!f) return fail(E1215);
        // For this family the target is the label that until() places before its test, taken by
        // the first CONTINUE that needs it.
        if (family(f->code) == 0xC040) {
            if (!f->false_) f->false_ = x_.fresh();
            br(f->false_, x_.out);
        } else if (f->top) {
            // An entry left by a faulty opening statement has no top, so nothing is written and no
            // further error is raised.
            br(f->top, x_.out);
        }
        return {};
    }

    Err goto_(Cursor& c) {
        if (c.at_end() || !c.tok().blank()) return fail(E1209);
        c.skip_blanks();
        if (c.at_end()) return fail(E1209);
        const Token& n = c.tok();
        // Reserved words are told apart from other wrong tokens so that the message can name the
        // word.
        if (n.kind == Kind::reserved) return fail(E1229, n.text);
        if (n.kind != Kind::word || (n.code != code::name && n.code != code::word_name))
            return fail(E1209);
        ++c.pos;
        if (Err e = expect_end(c)) return e;
        OutEntry e;
        e.tmpl = tpl::br_name;
        e.op1 = n.text;
        x_.out.push_back(e);
        return {};
    }

    Statements& st_;
    Ctx x_;
    const std::vector<Token>& t_;
    size_t first_;
};

} // namespace

Err Statements::translate(const std::vector<Token>& tokens, OutList& out) {
    size_t first = 0;
    while (first < tokens.size() && tokens[first].blank())
        ++first;
    if (first >= tokens.size()) return fail(E1209);
    const Token& kw = tokens[first];
    OutList list;
    uint16_t saved_labels = labels;
    if (!(kw.kind == Kind::keyword && is_statement(kw.code))) {
        Assignment a;
        Cursor c{&tokens, first, tokens.size()};
        if (Err e = parse_assignment(c, a, true)) return e;
        if (Err e = write_assignment(a, env, list)) return e;
        mark_source(list, false);
        out.insert(out.end(), list.begin(), list.end());
        return {};
    }
    bool opening = is_opening(kw.code);
    if (opening && stack.size() >= kMaxNesting) return fail(E1210);
    // The whole stack is copied because statements such as ELSEIF change their frame in place
    // before a later step can fail. The label counter is put back with it, so the numbers taken by
    // a failed statement are used again.
    std::vector<Frame> saved = stack;
    Translator t(*this, tokens, first, list);
    Err e = t.run();
    if (e) {
        stack = std::move(saved);
        labels = saved_labels;
        if (opening) {
            // The entry stays without labels so that its closing statement still matches.
            Frame f;
            f.code = kw.code;
            stack.push_back(f);
        }
        return e;
    }
    // Pushed only after run() has succeeded. While it runs, the stack holds just the enclosing
    // statements.
    if (opening) stack.push_back(t.opened);
    mark_source(list, kw.code == code::NEXT);
    out.insert(out.end(), list.begin(), list.end());
    return {};
}

// Gives one message for each entry still open, outermost first, chosen by the family of its latest
// code. An empty result means that the statements seen so far are all closed.
std::vector<int> Statements::open_messages() const {
    std::vector<int> r;
    for (const Frame& f : stack) {
        switch (family(f.code)) {
        case 0xC000:
            r.push_back(E1221);
            break;
        case 0xC010:
            r.push_back(E1222);
            break;
        case 0xC020:
            r.push_back(E1223);
            break;
        case 0xC030:
            r.push_back(E1224);
            break;
        default:
            r.push_back(E1225);
            break;
        }
    }
    return r;
}

} // namespace q3v::stq3v0

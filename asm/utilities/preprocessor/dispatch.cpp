#include <cctype>
#include <cstdio>

#include "asm/utilities/preprocessor/preprocessor.h"
#include "cmdline/conflict_check.h"
#include "platform/open_file.h"
#include "platform/paths.h"
#include "platform/text_reader.h"

namespace q3v::stq3v0 {

namespace {

constexpr size_t kMaxDefines = 512;
constexpr size_t kMaxIfdef = 8;
constexpr size_t kMaxGroups = 32;
constexpr int kMaxRebuilds = 32;
constexpr size_t kMaxRebuilt = 2047;

const char* const kKanjiNames[] = {"NONE", "EUC", "SJIS"};

size_t first_token(const std::vector<Token>& t) {
    size_t i = 0;
    while (i < t.size() && t[i].blank())
        ++i;
    return i;
}

size_t next_token(const std::vector<Token>& t, size_t i) {
    ++i;
    while (i < t.size() && t[i].blank())
        ++i;
    return i;
}

bool only_blanks_from(const std::vector<Token>& t, size_t i) {
    for (; i < t.size(); ++i)
        if (!t[i].blank()) return false;
    return true;
}

bool equal_nocase(std::string_view a, std::string_view b) {
    return upper(a) == upper(b);
}

// "(" name ")" and then the end of the line; the name or empty when malformed.
std::string processor_name(const std::vector<Token>& t, size_t word) {
    size_t i = next_token(t, word);
    if (i >= t.size() || !t[i].is('(')) return {};
    size_t n = next_token(t, i);
    if (n >= t.size() || t[n].kind == Kind::blanks || t[n].kind == Kind::single) return {};
    size_t c = next_token(t, n);
    if (c >= t.size() || !t[c].is(')') || !only_blanks_from(t, c + 1)) return {};
    return t[n].text;
}

// Blanks and tabs removed, upper case, up to the comment.
std::string compact(std::string_view line, size_t comment) {
    std::string r;
    for (char c : line.substr(0, comment))
        if (c != ' ' && c != '\t')
            r += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

} // namespace

Preprocessor::Preprocessor(const Settings& s, SymbolTable& symbols, Reporter& rep)
    : s_(s), symbols_(symbols), rep_(rep), kanji_(s.kanji) {
    lex_.symbols = &symbols_;
    lex_.suffix = s.suffix;
    statements_.env.symbols = &symbols_;
    rep_.on_error = [this] {
        ensure_head();
        if (have_current_) copy_line(current_);
    };
}

void Preprocessor::ensure_head() {
    if (head_written_) return;
    head_written_ = true;
    header_ended_ = true;
    std::string h;
    if (s_.chip_given && own_processor_) h += "$PROCESSOR(" + s_.chip + ")\n";
    if (s_.debug) h += "$NODEBUGA\n";
    if (own_kanji_) h += std::string("$KANJICODE ") + kKanjiNames[kanji_] + "\n";
    // The diagnostics word: errors 1, warnings 2, patched at the end of the run.
    h += "$TOL_INF 2FH,380H,0";
    diag_pos_ = out_.size() + h.size();
    h += "0,0FFFFH\n";
    if (s_.debug) {
        h += "$DGS FIL_NAM, .file,   U, 0FFFEH, 2FH, 67H, 1, 0\n";
        std::string name = s_.source.substr(platform::lastsep(s_.source) + 1);
        if (platform::lastsep(s_.source) == std::string::npos) name = s_.source;
        h += "$DGS AUX_FIL, " + name + "\n";
    }
    out_ += h;
}

void Preprocessor::patch_diagnostics(bool errors, bool warnings) {
    if (diag_pos_ == std::string::npos) return;
    out_[diag_pos_] = static_cast<char>('0' + (errors ? 1 : 0) + (warnings ? 2 : 0));
}

void Preprocessor::write_dgl() {
    if (s_.debug && head_written_ && !in_include_)
        out_ += "$DGL 0," + std::to_string(rep_.line) + "\n";
}

void Preprocessor::write_line(std::string line, bool carries_source) {
    if (line.size() > kMaxOutLine) {
        if (!carries_source) {
            rep_.report(E1230);
            return;
        }
        line = cut_line(std::move(line), kanji_);
    }
    out_ += line;
    out_ += '\n';
}

void Preprocessor::translate(std::string_view text, const std::string& name) {
    rep_.file = name;
    read_lines(text);
}

void Preprocessor::read_lines(std::string_view text) {
    platform::TextReader reader(text);
    std::string_view line;
    while (reader.next_line(line)) {
        rep_.line = static_cast<unsigned>(reader.line_number());
        if (++lines_ % 100 == 0) {
            std::fputc('.', rep_.console());
            std::fflush(rep_.console());
        }
        if (line.size() > kLineMax) {
            current_ = std::string(line.substr(0, kLineMax));
            have_current_ = true;
            rep_.report(E1211);
            continue;
        }
        dispatch(std::string(line));
    }
}

void Preprocessor::dispatch(std::string line) {
    current_ = line;
    have_current_ = true;
    for (int rebuilds = 0;; ++rebuilds) {
        LexResult lx = tokenize(line, lex_);
        const std::vector<Token>& t = lx.tokens;
        size_t f = first_token(t);
        if (lx.error < 0 && f >= t.size()) {
            // Empty or comment only.
            if (!false_part() && !in_group_) copy_line(line);
            return;
        }
        if (lx.error < 0 && t[f].is('#') && directive(t, f, line)) return;
        if (false_part()) return;
        if (lx.error >= 0) {
            rep_.report(lx.error);
            return;
        }
        if (in_group_) {
            callt_member(t, line);
            return;
        }
        if (t[f].is('$')) {
            control(t, f, line);
            return;
        }
        bool expanded = false;
        std::string rebuilt;
        for (const Token& k : t) {
            if (k.code == code::define && k.kind == Kind::word) {
                const Symbol* s = symbols_.find(k.text);
                rebuilt += s ? s->text : k.text;
                expanded = true;
            } else {
                rebuilt += k.text;
            }
        }
        if (expanded) {
            if (lx.comment != std::string::npos) rebuilt += line.substr(lx.comment);
            if (rebuilds >= kMaxRebuilds) {
                rep_.report(E1210);
                return;
            }
            if (rebuilt.size() > kMaxRebuilt) {
                rep_.report(E1211);
                return;
            }
            line = rebuilt;
            current_ = line;
            continue;
        }
        ensure_head();
        const Token& first = t[f];
        if (first.kind == Kind::keyword && is_statement(first.code)) {
            statement(t, line);
            return;
        }
        if (!groups_.empty() && first.code == code::call) {
            std::string c = compact(line, lx.comment);
            for (const CalltGroup& g : groups_) {
                if (g.call.empty() || g.call != c) continue;
                OutEntry e;
                e.tmpl = tpl::callt;
                e.op1 = "[" + g.name + "]";
                e.source = true;
                write_dgl();
                write_line(s_.layout.generated(e, line), true);
                return;
            }
        }
        if (first.code < 0x9000) {
            for (size_t i = f; i < t.size(); ++i) {
                if (t[i].is(';') || t[i].is(':')) break;
                if (t[i].kind == Kind::keyword && is_assign_op(t[i].code)) {
                    statement(t, line);
                    return;
                }
            }
        }
        if (first.code == code::number || first.code == code::one || first.code == code::zero ||
            first.kind == Kind::single) {
            rep_.report(E1209);
            return;
        }
        relayout(line, lx.comment);
        return;
    }
}

void Preprocessor::statement(const std::vector<Token>& t, std::string_view line) {
    OutList out;
    if (Err e = statements_.translate(t, out)) {
        rep_.report(e.msg, e.extra);
        return;
    }
    write_dgl();
    bool carried = false;
    for (const OutEntry& e : out) {
        write_line(s_.layout.generated(e, line), e.source);
        carried = carried || e.source;
    }
    if (!carried) write_line(s_.layout.comment_only(line), true);
}

void Preprocessor::relayout(std::string_view line, size_t comment) {
    std::string_view code = line.substr(0, comment == std::string::npos ? line.size() : comment);
    write_dgl();
    write_line(s_.layout.relayout(code, line), true);
}

bool Preprocessor::directive(const std::vector<Token>& t, size_t f, std::string_view line) {
    size_t w = next_token(t, f);
    if (w >= t.size() || t[w].kind != Kind::keyword) return false;
    uint16_t c = t[w].code;
    if (!is_directive(c) && c != code::ELSE && c != code::ENDIF) return false;
    header_ended_ = true;
    if (!in_include_) ensure_head();
    bool live = !false_part();
    switch (c) {
    case code::dir_ifdef: {
        size_t n = next_token(t, w);
        if (n >= t.size() || !only_blanks_from(t, n + 1) ||
            (t[n].kind == Kind::single || t[n].kind == Kind::blanks)) {
            rep_.report(E1209);
            return true;
        }
        if (ifdefs_.size() >= kMaxIfdef) {
            rep_.report(E1210);
            return true;
        }
        bool defined = symbols_.find(t[n].text) != nullptr;
        ifdefs_.push_back({live && defined, live});
        return true;
    }
    case code::ELSE:
    case code::ENDIF:
        if (!only_blanks_from(t, w + 1)) {
            if (live) rep_.report(E1209);
            return true;
        }
        if (ifdefs_.empty()) {
            rep_.report(E1201);
            return true;
        }
        if (c == code::ELSE) {
            if (ifdefs_.back().parent_active) ifdefs_.back().active = !ifdefs_.back().active;
        } else {
            ifdefs_.pop_back();
        }
        return true;
    default:
        break;
    }
    if (!live) return true;
    switch (c) {
    case code::dir_define:
        define(t, w, line);
        break;
    case code::dir_include:
        include(line);
        break;
    case code::dir_defcallt: {
        size_t n = next_token(t, w);
        if (n >= t.size() || t[n].kind != Kind::word || !only_blanks_from(t, n + 1) ||
            !is_name_start(static_cast<unsigned char>(t[n].text[0]))) {
            rep_.report(E1209);
            break;
        }
        if (in_group_) {
            rep_.report(E1209);
            break;
        }
        if (groups_.size() >= kMaxGroups) {
            rep_.report(E1205);
            break;
        }
        groups_.push_back({t[n].text, ""});
        in_group_ = true;
        break;
    }
    case code::dir_endcallt:
        if (!in_group_) rep_.report(E1202);
        in_group_ = false;
        break;
    default:
        break;
    }
    return true;
}

void Preprocessor::define(const std::vector<Token>& t, size_t w, std::string_view line) {
    size_t n = w + 1;
    if (n >= t.size() || !t[n].blank()) {
        rep_.report(E1209);
        return;
    }
    n = next_token(t, w);
    if (n >= t.size() || !is_name_start(static_cast<unsigned char>(t[n].text[0]))) {
        rep_.report(E1209);
        return;
    }
    const Token& name = t[n];
    if (name.kind == Kind::reserved) {
        rep_.report(E1229, name.text);
        return;
    }
    if (name.kind != Kind::word) {
        rep_.report(E1209);
        return;
    }
    if (n + 1 >= t.size() || !t[n + 1].blank()) {
        rep_.report(E1209);
        return;
    }
    // The text: one word up to a blank outside parentheses and brackets.
    size_t i = next_token(t, n);
    std::string text;
    int depth = 0;
    for (; i < t.size(); ++i) {
        const Token& k = t[i];
        if (k.blank() && depth == 0) break;
        if (k.is('(') || k.is('[')) ++depth;
        if (k.is(')') || k.is(']')) {
            if (depth == 0) {
                rep_.report(E1209);
                return;
            }
            --depth;
        }
        text += k.text;
    }
    if (depth != 0 || !only_blanks_from(t, i)) {
        rep_.report(E1209);
        return;
    }
    (void)line;
    bool redefined = name.code == code::define;
    if (!redefined && symbols_.defines >= kMaxDefines) {
        rep_.report(E1208);
        return;
    }
    Symbol s;
    s.code = code::define;
    s.kind = Kind::word;
    s.text = text;
    symbols_.put(name.text, s);
    if (redefined)
        rep_.report(W1301);
    else
        ++symbols_.defines;
}

void Preprocessor::include(std::string_view line) {
    size_t q1 = line.find('"');
    size_t q2 = q1 == std::string::npos ? q1 : line.find('"', q1 + 1);
    if (q2 == std::string::npos || q2 == q1 + 1) {
        rep_.report(E1209);
        return;
    }
    size_t rest = q2 + 1;
    while (rest < line.size() && (line[rest] == ' ' || line[rest] == '\t'))
        ++rest;
    if (rest < line.size() && line[rest] != ';') {
        rep_.report(E1209);
        return;
    }
    if (in_include_) {
        rep_.report(E1212);
        return;
    }
    std::string name(line.substr(q1 + 1, q2 - q1 - 1));
    std::string found;
    for (const std::string& d : s_.include_dirs) {
        std::string p = platform::join_path(d, name);
        if (platform::is_file(p)) {
            found = p;
            break;
        }
    }
    if (found.empty() && platform::is_file(name)) found = name;
    if (found.empty()) throw Abort{F1102, name};
    if (platform::same_file(found, s_.source)) throw Abort{F1103, found};
    if (auto c = cmdline::check_input(found))
        throw Abort{F1008, conflict_names(c->output, c->input)};
    auto data = platform::read_file(found);
    if (!data) throw Abort{F1101, found};
    std::string saved_file = rep_.file;
    unsigned saved_line = rep_.line;
    in_include_ = true;
    rep_.file = found;
    read_lines(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
    in_include_ = false;
    rep_.file = saved_file;
    rep_.line = saved_line;
    have_current_ = false;
}

void Preprocessor::callt_member(const std::vector<Token>& t, std::string_view line) {
    for (const Token& k : t) {
        bool word = k.kind == Kind::keyword && k.code != code::call;
        if (k.kind == Kind::reg || word) {
            rep_.report(E1209);
            return;
        }
    }
    CalltGroup& g = groups_.back();
    if (!g.call.empty()) {
        rep_.report(E1206);
        return;
    }
    size_t comment = line.find(';');
    std::string c = compact(line, comment);
    for (const CalltGroup& other : groups_)
        if (&other != &g && other.call == c) {
            rep_.report(E1207);
            return;
        }
    g.call = c;
}

void Preprocessor::control(const std::vector<Token>& t, size_t f, std::string_view line) {
    size_t w = f + 1;
    std::string word = w < t.size() && t[w].kind != Kind::blanks ? upper(t[w].text) : "";
    uint16_t c = w < t.size() && t[w].kind != Kind::blanks ? t[w].code : 0;
    bool other = c == code::ctl_other || word == "IF" || word == "ELSEIF" || word == "ELSE" ||
                 word == "ENDIF" || word == "INCLUDE";
    auto commented = [&] {
        std::string r(line);
        r[r.find('$')] = ';';
        return r;
    };
    if (!other && (c == code::ctl_header || c == code::ctl_processor || c == code::ctl_kanji)) {
        if (header_ended_) throw Abort{F1110, ""};
        if (c == code::ctl_processor) {
            std::string name = processor_name(t, w);
            if (name.empty()) throw Abort{F1111, ""};
            if (!s_.chip_given) {
                if (++processors_ > 1) throw Abort{F1106, ""};
                own_processor_ = false;
                copy_line(line);
            } else if (equal_nocase(name, s_.chip)) {
                own_processor_ = false;
                copy_line(line);
            } else {
                rep_.report(W1302);
                copy_line(commented());
            }
            return;
        }
        if (c == code::ctl_kanji) {
            size_t v = next_token(t, w);
            int value = -1;
            if (v < t.size()) {
                if (t[v].code == code::sjis)
                    value = 2;
                else if (t[v].code == code::euc)
                    value = 1;
                else if (t[v].code == code::none)
                    value = 0;
            }
            if (value < 0 || !only_blanks_from(t, v + 1) || v == w + 1) throw Abort{F1111, ""};
            if (s_.kanji_given && value != s_.kanji) {
                copy_line(commented());
            } else {
                kanji_ = value;
                own_kanji_ = false;
                copy_line(line);
            }
            return;
        }
        copy_line(line);
        return;
    }
    header_ended_ = true;
    if (!in_include_) ensure_head();
    if (!other) {
        size_t v = next_token(t, w);
        std::string first = v < t.size() ? upper(t[v].text) : "";
        if (c == code::tol_inf && first == "2FH") {
            copy_line(commented());
            return;
        }
        if (s_.debug && c == code::debug_ctl) {
            copy_line(commented());
            return;
        }
    }
    write_dgl();
    copy_line(line);
}

void Preprocessor::finish() {
    have_current_ = false;
    ensure_head();
    for (int m : statements_.open_messages())
        rep_.report(m);
    if (!ifdefs_.empty()) rep_.report(E1203);
    if (in_group_) rep_.report(E1204);
}

std::string header_chip(std::string_view text, const SymbolTable& symbols, Reporter& rep,
                        unsigned& stop_line, unsigned& processor_line) {
    LexContext lex;
    lex.symbols = &symbols;
    platform::TextReader reader(text);
    std::string_view line;
    std::string chip;
    stop_line = 0;
    processor_line = 0;
    while (reader.next_line(line)) {
        stop_line = static_cast<unsigned>(reader.line_number());
        LexResult lx = tokenize(line.substr(0, std::min(line.size(), kLineMax)), lex);
        size_t f = first_token(lx.tokens);
        if (lx.error < 0 && f >= lx.tokens.size()) continue;
        if (lx.error >= 0 || !lx.tokens[f].is('$')) break;
        size_t w = f + 1;
        if (w < lx.tokens.size() && lx.tokens[w].code == code::ctl_processor && chip.empty()) {
            rep.line = stop_line;
            chip = processor_name(lx.tokens, w);
            if (chip.empty()) throw Abort{F1111, ""};
            processor_line = stop_line;
        }
    }
    return chip;
}

} // namespace q3v::stq3v0

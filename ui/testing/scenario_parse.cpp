/*
 * Turns scenario text into a list of steps, or into a single error with its line number.
 * ParseScenario splits the text into lines, takes the first word of each and hands a Cursor over
 * the rest to the parser listed for that word in kParsers. The parser consumes the cursor from
 * front to back and returns a Parsed with either an action or an error text. Dialog blocks span
 * several lines, so ParseScenario reads those itself and continues after their closing line. The
 * lookups for cursor shapes and message box buttons serve the parsers and callers outside alike.
 */
#include "ui/testing/scenario_parse.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <QMessageBox>
#include <QString>

#include <charconv>
#include <cctype>
#include <optional>

namespace q3v::ui::testing {

namespace {

// The rest of a line after the step word; parsers take words and texts off its front.
class Cursor {
public:
    explicit Cursor(std::string_view rest) : s_(rest) { skip_blanks(); }

    bool at_end() const { return s_.empty(); }

    // The next blank-separated word, or a quoted string; nullopt at the end or on a bad quote.
    std::optional<std::string> word() {
        // Running out of words sets no error text, so a parser that needs a word must supply its
        // own message.
        if (s_.empty()) return std::nullopt;
        // A quote counts only at the front of a word: a"b is one plain word, quote included.
        if (s_.front() == '"') return quoted();
        size_t n = 0;
        while (n < s_.size() && !std::isspace(static_cast<unsigned char>(s_[n]))) ++n;
        std::string w(s_.substr(0, n));
        s_.remove_prefix(n);
        skip_blanks();
        return w;
    }

    // A text: one quoted string, or the rest of the line as written.
    std::optional<std::string> text() {
        if (!s_.empty() && s_.front() == '"') {
            auto q = quoted();
            // quoted() has already skipped the blanks after the closing quote, so whatever is left
            // is real text.
            if (q && !s_.empty()) {
                error_ = "text after the closing quote";
                return std::nullopt;
            }
            return q;
        }
        // Taken verbatim, so backslashes and later quotes stay as they are. At the end of the line
        // this gives an empty string and not nullopt, which is why callers that need a text test
        // for emptiness.
        std::string t(s_);
        s_ = {};
        return t;
    }

    const std::string& error() const { return error_; }

private:
    std::optional<std::string> quoted() {
        std::string out;
        size_t i = 1;
        for (; i < s_.size() && s_[i] != '"'; ++i) {
            if (s_[i] != '\\') {
                out += s_[i];
                continue;
            }
            // A backslash as the last character leaves i at the end, which the check after the
            // loop reports as a missing quote.
            if (++i == s_.size()) break;
            switch (s_[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '"':
            case '\\': out += s_[i]; break;
            default:
                error_ = std::string("unknown escape \\") + s_[i];
                return std::nullopt;
            }
        }
        if (i >= s_.size()) {
            error_ = "missing closing quote";
            return std::nullopt;
        }
        // The front moves only on success; after a bad quote the cursor stays where it was.
        s_.remove_prefix(i + 1);
        skip_blanks();
        return out;
    }

    void skip_blanks() {
        while (!s_.empty() && std::isspace(static_cast<unsigned char>(s_.front()))) s_.remove_prefix(1);
    }

    // A view into the caller's line, so that text must outlive the cursor. Between calls it does
    // not start with a blank, which lets at_end() test for emptiness alone.
    std::string_view s_;
    std::string error_;
};

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Accepts a whole decimal number within lo and hi, both included. from_chars takes no leading '+'
// or blank and reports overflow, and the end test refuses trailing characters, so "12x", "+5" and
// an empty word all give nullopt.
std::optional<int> number(const std::string& w, int lo, int hi) {
    int v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || end != w.data() + w.size() || v < lo || v > hi) return std::nullopt;
    return v;
}

// A parse result: the action, or the error text.
struct Parsed {
    // ParseScenario decides by this field alone; the error text is read only when it is empty.
    std::optional<StepAction> action;
    std::string error;
};
Parsed fail(std::string e) { return {std::nullopt, std::move(e)}; }

constexpr int kMaxId = 0x7fffffff;
constexpr int kMaxWaitMs = 60000;
constexpr int kMaxClockMs = 600000;

// Closes the parsers that take a fixed number of words. Since the cursor is not at its end here,
// word() can fail only on a bad quote, and then error() holds the reason.
Parsed need_end(Cursor& c, StepAction a) {
    if (c.at_end()) return {std::move(a), {}};
    auto w = c.word();
    return fail(w ? "unexpected text \"" + *w + "\"" : c.error());
}

Parsed parse_key(Cursor& c) {
    KeyStep k;
    // Each word is one stroke, so "key Ctrl+K Ctrl+C" gives two strokes in that order.
    while (!c.at_end()) {
        auto word = c.word();
        if (!word) return fail(c.error());
        const std::string& w = *word;
        // The X names of the paging keys stand for Qt's.
        QString name = QString::fromStdString(w);
        // The anchors match only a complete last key name: "Ctrl+Prior" becomes "Ctrl+PgUp", while
        // a longer name that merely contains Prior is left alone.
        name.replace(QRegularExpression("(^|\\+)Prior$"), "\\1PgUp");
        name.replace(QRegularExpression("(^|\\+)Next$"), "\\1PgDown");
        const QKeySequence seq = QKeySequence::fromString(name, QKeySequence::PortableText);
        // Qt reads a comma inside a word as a sequence of several chords; the count refuses that,
        // because a stroke holds one key with its modifiers.
        if (seq.count() != 1 || seq[0].key() == Qt::Key_unknown)
            return fail("unknown key \"" + w + "\"");
        k.strokes.push_back({static_cast<int>(seq[0].key()),
                             static_cast<unsigned>(seq[0].keyboardModifiers().toInt())});
    }
    if (k.strokes.empty()) return fail("key needs a key");
    return {k, {}};
}

Parsed parse_type(Cursor& c) {
    auto t = c.text();
    if (!t) return fail(c.error());
    if (t->empty()) return fail("type needs a text");
    return {TypeStep{*t}, {}};
}

Parsed parse_command(Cursor& c) {
    auto w = c.word();
    auto id = w ? number(*w, 1, kMaxId) : std::nullopt;
    if (!id) return fail("command needs a command id");
    return need_end(c, CommandStep{*id});
}

Parsed parse_menu(Cursor& c) {
    auto t = c.text();
    if (!t) return fail(c.error());
    MenuStep m;
    // Splits at each '>' and trims the parts, so "File > Save As" gives "File" and "Save As"
    // without quotes. The path ends up with at least one item, which OpenMenuPath relies on when
    // it reads path.front().
    std::string_view rest = *t;
    while (true) {
        size_t gt = rest.find('>');
        std::string_view part = trim(rest.substr(0, gt));
        if (part.empty()) return fail("menu path with an empty item");
        m.path.emplace_back(part);
        if (gt == std::string_view::npos) break;
        rest.remove_prefix(gt + 1);
    }
    return {m, {}};
}

Parsed parse_click(Cursor& c) {
    ClickStep k;
    auto w = c.word();
    // The optional words have a fixed order, as in "click activating right list 5 7". Comparing an
    // empty optional with a string is simply false, so a missing word falls through to the name
    // check.
    if (w == "activating") {
        k.activate = true;
        w = c.word();
    }
    if (w == "right" || w == "double") {
        k.button = *w == "right" ? ClickStep::Button::Right : ClickStep::Button::Double;
        w = c.word();
    }
    if (!w || w->empty()) return fail("click needs a widget name");
    k.target = *w;
    // Without a position k.at is not set and Click aims at the widget's centre. One number alone
    // is an error.
    if (!c.at_end()) {
        auto x = c.word();
        auto y = c.word();
        auto xv = x ? number(*x, 0, 100000) : std::nullopt;
        auto yv = y ? number(*y, 0, 100000) : std::nullopt;
        if (!xv || !yv) return fail("click position needs two numbers");
        k.at = true;
        k.x = *xv;
        k.y = *yv;
    }
    return need_end(c, k);
}

Parsed parse_mouse(Cursor& c) {
    MouseStep m;
    auto k = c.word();
    if (k == "press") m.kind = MouseStep::Kind::Press;
    else if (k == "move") m.kind = MouseStep::Kind::Move;
    else if (k == "release") m.kind = MouseStep::Kind::Release;
    else return fail("mouse needs press, move or release");
    auto w = c.word();
    if (!w || w->empty()) return fail("mouse needs a widget name");
    m.target = *w;
    auto x = c.word();
    auto y = c.word();
    // Unlike for a click, the position is required. It counts from the widget's own corner, so
    // negative numbers are refused.
    auto xv = x ? number(*x, 0, 100000) : std::nullopt;
    auto yv = y ? number(*y, 0, 100000) : std::nullopt;
    if (!xv || !yv) return fail("mouse needs a position of two numbers");
    m.x = *xv;
    m.y = *yv;
    while (!c.at_end()) {
        auto mod = c.word();
        if (mod == "ctrl") m.mods |= Qt::ControlModifier;
        else if (mod == "shift") m.mods |= Qt::ShiftModifier;
        else return fail("unknown mouse modifier \"" + mod.value_or("") + "\"");
    }
    return {m, {}};
}

Parsed parse_answer(Cursor& c) {
    auto w = c.word();
    auto id = w ? number(*w, 0, kMaxId) : std::nullopt;
    if (!id) return fail("answer needs a message id");
    auto b = c.word();
    if (!b) return fail("answer needs a button");
    AnswerStep a{*id, {}, 0};
    // Stores the table's spelling in a.button, so "ok" is kept as "OK". A result of 0 means that
    // no button has this name.
    a.standard_button = StandardButtonByName(*b, &a.button);
    if (!a.standard_button) return fail("unknown button \"" + *b + "\"");
    return need_end(c, a);
}

Parsed parse_wait(Cursor& c) {
    auto w = c.word();
    if (w == "idle") return need_end(c, WaitStep{true, 0});
    // Sets the same first flag as "idle" and adds a third one that tells the two apart.
    if (w == "build-end") return need_end(c, WaitStep{true, 0, true});
    auto ms = w ? number(*w, 0, kMaxWaitMs) : std::nullopt;
    if (!ms) return fail("wait needs idle, build-end or milliseconds (at most 60000)");
    return need_end(c, WaitStep{false, *ms});
}

// clock +<ms>: the sign says the clock only moves on.
Parsed parse_clock(Cursor& c) {
    auto w = c.word();
    // The size test rejects a lone '+', and the sign is cut off because number() would not take
    // it. "clock 500" and "clock +0" both fail.
    auto ms = w && w->size() > 1 && w->front() == '+'
                  ? number(w->substr(1), 1, kMaxClockMs)
                  : std::nullopt;
    if (!ms) return fail("clock needs +milliseconds (1 to 600000)");
    return need_end(c, ClockStep{*ms});
}

Parsed parse_expect(Cursor& c) {
    auto w = c.word();
    ExpectStep e;
    // Title, document and status go on to the shared text at the end of the function; file and
    // cursor return from their own branches because they take no such text.
    if (w == "title" || w == "document") {
        e.what = *w == "title" ? ExpectStep::What::Title : ExpectStep::What::Document;
    } else if (w == "status") {
        e.what = ExpectStep::What::Status;
        auto p = c.word();
        // "expect status id 3 Ready" picks a pane by its id, "expect status 3 Ready" by its index.
        if (p == "id") {
            e.by_id = true;
            p = c.word();
        }
        auto n = p ? number(*p, 0, kMaxId) : std::nullopt;
        if (!n) return fail(e.by_id ? "expect status id needs a pane id"
                                    : "expect status needs a pane index");
        e.pane = *n;
    } else if (w == "file") {
        e.what = ExpectStep::What::File;
        auto p = c.word();
        if (!p || p->empty()) return fail("expect file needs a path");
        // A test on the text alone: two dots in a row are refused anywhere, even inside a name
        // such as a..b.
        if (p->front() == '/' || p->find("..") != std::string::npos)
            return fail("expect file takes a path inside the work folder");
        e.path = *p;
        return need_end(c, e);
    } else if (w == "cursor") {
        e.what = ExpectStep::What::Cursor;
        auto n = c.word();
        if (!n || n->empty()) return fail("expect cursor needs a widget name");
        // This kind reuses the general fields: path holds the widget name and text the shape's
        // name.
        e.path = *n;
        auto shape = c.word();
        if (!shape || CursorShapeByName(*shape) < 0) return fail("expect cursor needs a shape");
        e.text = *shape;
        return need_end(c, e);
    } else {
        return fail("unknown expectation \"" + w.value_or("") + "\"");
    }
    // A missing text is accepted and kept as an expectation of empty text.
    auto t = c.text();
    if (!t) return fail(c.error());
    e.text = *t;
    return {e, {}};
}

Parsed parse_shot(Cursor& c) {
    auto w = c.word();
    if (!w || w->empty()) return fail("shot needs a name");
    // The unsigned char matters, as isalnum is undefined for the negative values a plain char can
    // have.
    for (unsigned char ch : *w)
        if (!std::isalnum(ch) && ch != '-' && ch != '_')
            return fail("a shot name holds letters, digits, '-' and '_'");
    return need_end(c, ShotStep{*w});
}

Parsed parse_quit(Cursor& c) { return need_end(c, QuitStep{}); }

// Collects words up to the end of the line. It returns false only on a bad quote, so callers can
// report c.error(). A quoted empty word is kept, and callers that cannot use one must check for
// it.
bool words(Cursor& c, std::vector<std::string>& out) {
    while (!c.at_end()) {
        auto w = c.word();
        if (!w) return false;
        out.push_back(*w);
    }
    return true;
}

Parsed parse_message(Cursor& c) {
    auto w = c.word();
    auto id = w ? number(*w, 1, kMaxId) : std::nullopt;
    if (!id) return fail("message needs a message id");
    MessageStep m{*id, {}};
    if (!words(c, m.args)) return fail(c.error());
    return {m, {}};
}

Parsed parse_message_dialog(Cursor& c) {
    auto w = c.word();
    if (!w || w->empty()) return fail("message-dialog needs a kind");
    MessageDialogStep m{*w, {}};
    if (!words(c, m.args)) return fail(c.error());
    return {m, {}};
}

Parsed parse_ime(Cursor& c) {
    auto w = c.word();
    // A missing word also compares unequal to both names, so w holds a value from here on.
    if (w != "preedit" && w != "commit") return fail("ime needs preedit or commit");
    ImeStep s{*w == "commit", {}};
    auto t = c.text();
    if (!t) return fail(c.error());
    // Empty pre-edit text is allowed, because it clears a composition.
    if (s.commit && t->empty()) return fail("ime commit needs a text");
    s.text = *t;
    return {s, {}};
}

Parsed parse_drop(Cursor& c) {
    auto w = c.word();
    if (!w || w->empty()) return fail("drop needs a widget name");
    DropStep d{*w, {}};
    if (!words(c, d.files)) return fail(c.error());
    // "drop list at 5 7 a.txt" arrives as the words at, 5, 7 and a.txt, and leaves x = 5, y = 7
    // and one file. A first file really called "at" has to be written another way, such as ./at.
    // Parsed numbers start at 0, which leaves a negative x free to mean no position in DropFiles.
    if (!d.files.empty() && d.files.front() == "at") {
        auto xv = d.files.size() > 1 ? number(d.files[1], 0, 100000) : std::nullopt;
        auto yv = d.files.size() > 2 ? number(d.files[2], 0, 100000) : std::nullopt;
        if (!xv || !yv) return fail("drop position needs two numbers");
        d.x = *xv;
        d.y = *yv;
        // Both numbers were read, so at least three words are there to erase.
        d.files.erase(d.files.begin(), d.files.begin() + 3);
    }
    if (d.files.empty()) return fail("drop needs a file");
    for (const auto& f : d.files)
        if (f.empty()) return fail("drop with an empty file name");
    return {d, {}};
}

Parsed parse_run(Cursor& c) {
    RunStep r;
    if (!words(c, r.argv)) return fail(c.error());
    // The exit status must come before the other prefixes. "run exit 3 env A=1 prog x" gives
    // status 3, one variable and the command prog x. With nothing after it, "exit" is taken as the
    // program's name.
    if (r.argv.size() >= 2 && r.argv[0] == "exit") {
        auto n = number(r.argv[1], 0, 255);
        if (!n) return fail("run exit needs a status 0 to 255");
        r.exit = *n;
        r.argv.erase(r.argv.begin(), r.argv.begin() + 2);
    }
    // Prefixes may come in any order and env may repeat. Each round removes a pair, so argv[0] is
    // the next prefix or, at the end, the program.
    while (r.argv.size() >= 2 && (r.argv[0] == "env" || r.argv[0] == "scenario")) {
        if (r.argv[0] == "env") {
            // The search for '=' runs first, so front() is not reached for an empty word.
            if (r.argv[1].find('=') == std::string::npos || r.argv[1].front() == '=')
                return fail("run env needs NAME=VALUE");
            r.env.push_back(r.argv[1]);
        } else {
            if (!r.scenario.empty()) return fail("run takes one scenario");
            if (r.argv[1].empty() || r.argv[1].front() == '/' || r.argv[1].find("..") != std::string::npos)
                return fail("run scenario takes a file inside the work folder");
            r.scenario = r.argv[1];
        }
        r.argv.erase(r.argv.begin(), r.argv.begin() + 2);
    }
    if (r.argv.empty() || r.argv[0].empty()) return fail("run needs a program");
    return {r, {}};
}

struct CursorName {
    std::string_view name;
    Qt::CursorShape shape;
};
constexpr CursorName kCursors[] = {
    {"arrow", Qt::ArrowCursor},       {"ibeam", Qt::IBeamCursor},     {"wait", Qt::WaitCursor},
    {"cross", Qt::CrossCursor},       {"up-arrow", Qt::UpArrowCursor}, {"size-all", Qt::SizeAllCursor},
    {"size-ver", Qt::SizeVerCursor},  {"size-hor", Qt::SizeHorCursor}, {"forbidden", Qt::ForbiddenCursor},
    {"pointing-hand", Qt::PointingHandCursor},
};

struct StepParser {
    std::string_view name;
    Parsed (*parse)(Cursor&);
};
// Step words match exactly, including case. "dialog" is absent because its block needs the
// following lines, which a parser given one cursor cannot reach.
constexpr StepParser kParsers[] = {
    {"key", parse_key},         {"type", parse_type},       {"command", parse_command},
    {"menu", parse_menu},       {"click", parse_click},     {"answer", parse_answer},
    {"mouse", parse_mouse},
    {"wait", parse_wait},       {"expect", parse_expect},   {"shot", parse_shot},
    {"quit", parse_quit},       {"message", parse_message}, {"message-dialog", parse_message_dialog},
    {"ime", parse_ime},         {"drop", parse_drop},       {"run", parse_run},
    {"clock", parse_clock},
};

struct ButtonName {
    std::string_view name;
    QMessageBox::StandardButton button;
};
constexpr ButtonName kButtons[] = {
    {"OK", QMessageBox::Ok},         {"Cancel", QMessageBox::Cancel},
    {"Abort", QMessageBox::Abort},   {"Retry", QMessageBox::Retry},
    {"Ignore", QMessageBox::Ignore}, {"Yes", QMessageBox::Yes},
    {"No", QMessageBox::No},         {"Help", QMessageBox::Help},
};

bool same_word(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The body of `dialog <id> {`: lines up to "}" (blank lines and comments left out).
// Returns the index of the closing line, or npos.
size_t dialog_body(const std::vector<std::string_view>& lines, size_t first,
                   std::vector<ScenarioLine>& body) {
    // The index counts from 0 over the whole scenario, so i + 1 gives body lines their real line
    // numbers and a failure inside a block points at the right line.
    for (size_t i = first; i < lines.size(); ++i) {
        std::string_view l = trim(lines[i]);
        if (l == "}") return i;
        if (l.empty() || l.front() == '#') continue;
        body.push_back({static_cast<int>(i + 1), std::string(l)});
    }
    return std::string_view::npos;
}

} // namespace

// Not found is -1 and not 0, because 0 is the value of Qt::ArrowCursor.
int CursorShapeByName(std::string_view name) {
    for (const CursorName& c : kCursors)
        if (c.name == name) return c.shape;
    return -1;
}

std::string CursorShapeName(int shape) {
    for (const CursorName& c : kCursors)
        if (c.shape == shape) return std::string(c.name);
    // A shape outside the table is shown by its number.
    return std::to_string(shape);
}

// Ignores case, unlike the step words. Returns 0 when nothing matches and then leaves canonical
// untouched; canonical may be null.
int StandardButtonByName(std::string_view name, std::string* canonical) {
    for (const auto& b : kButtons)
        if (same_word(b.name, name)) {
            if (canonical) *canonical = b.name;
            return b.button;
        }
    return 0;
}

ParsedScenario ParseScenario(std::string_view text) {
    std::vector<std::string_view> lines;
    // The bound includes text.size(), so empty text still gives one empty line. For "a\n" the
    // passes start at 0 and 2, giving "a" and "", and pos = 3 ends the loop.
    for (size_t pos = 0; pos <= text.size();) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        lines.push_back(text.substr(pos, nl - pos));
        pos = nl + 1;
    }
    ParsedScenario out;
    // Drops the steps parsed so far, so a scenario with one bad line yields no steps at all. The
    // index counts from 0, the reported line from 1.
    auto error = [&](size_t index, std::string message) {
        out.steps.clear();
        out.error_line = static_cast<int>(index + 1);
        out.error = std::move(message);
        return out;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = trim(lines[i]);
        if (line.empty() || line.front() == '#') continue;
        if (line.find('\0') != std::string_view::npos) return error(i, "a NUL byte in the line");
        size_t n = 0;
        while (n < line.size() && !std::isspace(static_cast<unsigned char>(line[n]))) ++n;
        const std::string_view word = line.substr(0, n);
        Cursor c(line.substr(n));
        // QuitStep only fills the action until the real one is known; both paths below replace it
        // before the step is stored.
        Step step{static_cast<int>(i + 1), std::string(line), QuitStep{}};
        if (word == "dialog") {
            auto w = c.word();
            std::string module;
            if (w) {
                const size_t slash = w->find('/');
                // "raq3v0p/300" splits into module raq3v0p and id 300. A leading slash is not
                // split off, so "/300" fails as a number.
                if (slash != std::string_view::npos && slash > 0) {
                    module = std::string(w->substr(0, slash));
                    w = w->substr(slash + 1);
                }
            }
            auto id = w ? number(*w, 1, kMaxId) : std::nullopt;
            if (!id) return error(i, "dialog needs a template id");
            // The brace must stand apart from the id: "300{" would be read as one word and fail as
            // a number.
            if (c.word() != "{" || !c.at_end()) return error(i, "dialog needs \"{\" after its id");
            DialogStep d{*id, std::move(module), {}};
            size_t close = dialog_body(lines, i + 1, d.body);
            if (close == std::string_view::npos) return error(i, "dialog block without \"}\"");
            step.action = std::move(d);
            out.steps.push_back(std::move(step));
            // Continues from the closing line, and the loop's own increment steps past it, so the
            // body is not parsed again as steps.
            i = close;
            continue;
        }
        const StepParser* parser = nullptr;
        for (const auto& p : kParsers)
            if (p.name == word) parser = &p;
        if (!parser) return error(i, "unknown step \"" + std::string(word) + "\"");
        Parsed p = parser->parse(c);
        if (!p.action) return error(i, p.error);
        step.action = std::move(*p.action);
        out.steps.push_back(std::move(step));
    }
    return out;
}

} // namespace q3v::ui::testing

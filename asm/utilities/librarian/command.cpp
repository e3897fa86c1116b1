/*
 * Reads command lines, joins continued ones into a buffer and parses the buffer into a Command.
 * LineReader supplies lines and turns the end of input into an exit command, read_command applies
 * the continuation and length rules, and parse_command picks the command word and hands the rest
 * to a tokenizer and a small recursive parser. The caller's `current` string carries the last
 * named library from one command to the next, which is what "." refers to. Errors are reported
 * where they are found, and the caller gets only false or an empty optional.
 */
#include "asm/utilities/librarian/command.h"

#include <cctype>
#include <climits>

#include "platform/paths.h"

namespace q3v::librarian {

// The table is searched in order and any prefix matches. All eight names begin with different
// letters, so a single letter is enough; a new name sharing an initial would make the order
// matter. The "e" that read_raw supplies at the end of input relies on this to mean EXIT.
const CommandName kCommandNames[8] = {
    {"CREATE", CommandKind::Create},   {"ADD", CommandKind::Add},   {"DELETE", CommandKind::Delete},
    {"REPLACE", CommandKind::Replace}, {"PICK", CommandKind::Pick}, {"LIST", CommandKind::List},
    {"HELP", CommandKind::Help},       {"EXIT", CommandKind::Exit},
};

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t';
}

char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Case-insensitive: `word` (not empty) is a prefix of `name`.
bool is_prefix(std::string_view word, std::string_view name) {
    if (word.empty() || word.size() > name.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (upper(word[i]) != upper(name[i])) return false;
    return true;
}

} // namespace

std::optional<CommandKind> match_command(std::string_view word) {
    for (const CommandName& n : kCommandNames)
        if (is_prefix(word, n.name)) return n.kind;
    return std::nullopt;
}

LineReader::LineReader(FILE* in, FILE* out, bool terminal)
    : in_(in), out_(out), terminal_(terminal) {}

// Reads one physical line after printing the prompt. It always returns true; an overlong line is
// signalled through too_long, and the end of input through a line "e".
bool LineReader::read_raw(std::string& line, bool& too_long) {
    line.clear();
    too_long = false;
    std::fputc('*', out_);
    std::fflush(out_);
    // Once the end was seen, the stream is not read again and every further call yields "e".
    if (at_end_) {
        line = "e";
        return true;
    }
    bool any = false;
    bool ended = false;
    int c;
    while ((c = std::fgetc(in_)) != EOF) {
        any = true;
        if (c == '\n') {
            ended = true;
            break;
        }
        // Excess characters are dropped but still read up to the newline, so the next call starts
        // on a fresh line. The buffer may briefly exceed the limit to leave room for a carriage
        // return that is removed below.
        if (line.size() < kLineMax + 1)
            line.push_back(static_cast<char>(c));
        else
            too_long = true;
    }
    // A last line without a newline is still returned as a normal line; only the following call
    // produces the exit command.
    if (!ended) at_end_ = true;
    // A read that fails (a folder given as the input, an I/O error) ends the commands like
    // the end of the file, and the session reports it.
    if (std::ferror(in_)) {
        read_failed_ = true;
        at_end_ = true;
        line = "e";
        return true;
    }
    if (!any) {
        line = "e";
        return true;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The longest accepted line has kLineMax - 1 characters, not counting the carriage return.
    if (line.size() > kLineMax - 1) {
        too_long = true;
        line.resize(kLineMax);
    }
    // Input that does not come from a terminal is echoed, so the output shows each command after
    // its prompt.
    if (!terminal_) {
        std::fwrite(line.data(), 1, line.size(), out_);
        std::fputc('\n', out_);
        std::fflush(out_);
    }
    return true;
}

bool LineReader::next(std::string& line, bool& too_long) {
    for (;;) {
        read_raw(line, too_long);
        // Tested before the comment check, so an overlong comment line is also an error.
        if (too_long) return false;
        size_t i = 0;
        while (i < line.size() && blank(line[i]))
            ++i;
        line.erase(0, i);
        // Blank and comment lines are skipped between the parts of a continued command too, since
        // read_command fetches those parts through here.
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        return true;
    }
}

bool read_command(LineReader& reader, Reporter& rep, std::string& buffer) {
    buffer.clear();
    bool full = false;
    bool quoted = false;
    std::string line;
    for (;;) {
        bool too_long = false;
        if (!reader.next(line, too_long)) {
            rep.report(Msg::E5116);
            return false;
        }
        bool more = false;
        for (size_t i = 0; i < line.size(); ++i) {
            char c = line[i];
            if (c == '"') quoted = !quoted;
            // Only an unquoted '&' as the very last character, at the start of the line or after a
            // blank, continues the command. "add a.lib x.rel &" followed by "y.rel" gives "add
            // a.lib x.rel y.rel": the blank before the '&' stays and separates the words. In "x&"
            // it is part of the name.
            if (c == '&' && !quoted && i + 1 == line.size() && (i == 0 || blank(line[i - 1]))) {
                more = true;
                break;
            }
            // A full buffer does not stop the loop, so the remaining continuation lines are
            // consumed and not mistaken for new commands. The error follows after the last one.
            if (buffer.size() >= kCommandMax)
                full = true;
            else
                buffer.push_back(c);
        }
        if (!more) break;
    }
    if (full) {
        rep.report(Msg::E5116);
        return false;
    }
    return true;
}

// Adds the default extension only where the last path component has none. With ".lib", "dir/a"
// becomes "dir/a.lib", "a.b" is unchanged and "a." becomes "a". An empty word, a path ending in a
// separator and an overlong name are refused. The length limits apply to the word as given, before
// the extension is added.
std::optional<std::string> complete_name(std::string_view word, std::string_view ext) {
    if (word.empty()) return std::nullopt;
    auto full = platform::full_path(word);
    if (!full || full->size() >= PATH_MAX) return std::nullopt;
    size_t sep = platform::lastsep(word);
    size_t start = sep == std::string_view::npos ? 0 : sep + 1;
    std::string_view name = word.substr(start);
    if (name.size() > kNameMax) return std::nullopt;
    bool has_ext = false;
    // A dot counts as the start of an extension only if a character other than a dot follows it.
    // Dots in folder names do not matter, because only the last component is searched.
    for (size_t i = 0; i + 1 < name.size() && !has_ext; ++i)
        if (name[i] == '.' && name[i + 1] != '.') has_ext = true;
    std::string out(word);
    if (has_ext) return out;
    if (!name.empty() && name.back() == '.') {
        out.pop_back(); // a final "." names a file without extension
        return out;
    }
    if (name.empty()) return std::nullopt;
    out += ext;
    return out;
}

namespace {

enum class Tok { Word, Open, Comma, Close, End };

struct Token {
    Tok kind = Tok::End;
    std::string text;
    bool option = false; // a word that begins with an unquoted '-'
};

// Quotes are removed and may open or close inside a word. Between them, blanks, commas and
// parentheses are ordinary text: "my file.rel"(a,b) with the quotes as shown yields the word my
// file.rel, then Open, a, Comma, b and Close.
std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (blank(c)) {
            ++i;
            continue;
        }
        if (c == '(' || c == ',' || c == ')') {
            out.push_back({c == '(' ? Tok::Open : c == ',' ? Tok::Comma : Tok::Close, {}, false});
            ++i;
            continue;
        }
        Token t;
        t.kind = Tok::Word;
        // Looks at the first raw character, so a quoted name that begins with '-' is not taken as
        // an option.
        t.option = c == '-';
        bool quoted = false;
        while (i < s.size()) {
            c = s[i];
            if (c == '"') {
                quoted = !quoted;
                ++i;
                continue;
            }
            if (!quoted && (blank(c) || c == '(' || c == ',' || c == ')')) break;
            t.text.push_back(c);
            ++i;
        }
        out.push_back(std::move(t));
    }
    // The closing End token is what lets peek work without a bounds check.
    out.push_back({Tok::End, {}, false});
    return out;
}

std::string base_name(std::string_view path) {
    size_t sep = platform::lastsep(path);
    return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

// Each parsing step consumes tokens from the front and returns false once it has reported an
// error, so callers stop without a second message.
class Parser {
  public:
    Parser(std::vector<Token> toks, std::string& current, Reporter& rep)
        : t_(std::move(toks)), current_(current), rep_(rep) {}

    std::optional<Command> parse(CommandKind kind);

  private:
    const Token& peek() const { return t_[pos_]; }
    // The last token, End, is returned but never passed, so repeated calls at the end are
    // harmless.
    Token take() { return pos_ + 1 < t_.size() ? t_[pos_++] : t_[pos_]; }
    bool syntax() {
        rep_.report(Msg::E5102);
        return false;
    }
    bool library(Command& c);
    bool module_list(std::vector<std::string>& names, std::vector<std::string>* words);
    bool input(Command& c);
    bool option(Command& c);

    std::vector<Token> t_;
    size_t pos_ = 0;
    std::string& current_;
    Reporter& rep_;
    std::string library_; // named by this command, made current when it parses
};

bool Parser::library(Command& c) {
    const Token& t = peek();
    if (t.kind != Tok::Word || t.option) return syntax();
    Token w = take();
    if (w.text == ".") {
        if (current_.empty()) {
            rep_.report(Msg::E5107);
            return false;
        }
        // library_ stays empty for ".", so parse leaves the current library as it is.
        c.library = current_;
        return true;
    }
    auto name = complete_name(w.text, ".lib");
    if (!name) return syntax();
    c.library = *name;
    // Held here and not written to current_ yet, because a syntax error later in the command must
    // not change the current library.
    library_ = *name;
    return true;
}

// Needs at least one name; "()" is a syntax error. For "(a,dir/b)", names receives a.rel and
// b.rel, while words, if given, receives a.rel and dir/b.rel.
bool Parser::module_list(std::vector<std::string>& names, std::vector<std::string>* words) {
    if (peek().kind != Tok::Open) return syntax();
    take();
    for (;;) {
        const Token& t = peek();
        if (t.kind != Tok::Word || t.option) return syntax();
        auto name = complete_name(take().text, ".rel");
        if (!name) return syntax();
        names.push_back(base_name(*name));
        if (words) words->push_back(*name);
        Token sep = take();
        if (sep.kind == Tok::Close) return true;
        if (sep.kind != Tok::Comma) return syntax();
    }
}

bool Parser::input(Command& c) {
    const Token& t = peek();
    if (t.kind != Tok::Word || t.option) return syntax();
    auto name = complete_name(take().text, ".rel");
    if (!name) return syntax();
    InputFile in;
    in.file = *name;
    in.module = base_name(*name);
    if (peek().kind == Tok::Open) {
        in.has_list = true;
        if (!module_list(in.modules, nullptr)) return false;
    }
    c.inputs.push_back(std::move(in));
    return true;
}

bool Parser::option(Command& c) {
    Token w = take();
    // Dropping the first character relies on the caller having checked that the token is an
    // option, so a '-' is there.
    std::string_view o = std::string_view(w.text).substr(1);
    if (o.size() >= 1 && (o[0] == 'O' || o[0] == 'o')) {
        std::string file(o.substr(1));
        // The file name may be attached or be the next word: "-olist" and "-o list" both give
        // list.lst.
        if (file.empty()) {
            const Token& n = peek();
            if (n.kind != Tok::Word || n.option) return syntax();
            file = take().text;
        }
        // A device name is kept as written; adding ".lst" would turn it into an ordinary file
        // name.
        if (platform::is_device_name(file)) {
            c.output = file;
            return true;
        }
        auto name = complete_name(file, ".lst");
        if (!name) return syntax();
        c.output = *name;
        return true;
    }
    if (is_prefix(o, "PUBLICS")) {
        // "-p" and "-n" are enough as prefixes. NP needs its own test because it is not a prefix
        // of NOPUBLICS.
        c.publics = true;
    } else if (is_prefix(o, "NOPUBLICS") || is_prefix(o, "NP")) {
        c.publics = false;
    } else {
        return syntax();
    }
    return true;
}

std::optional<Command> Parser::parse(CommandKind kind) {
    Command c;
    c.kind = kind;
    bool ok = true;
    // Options are accepted only for LIST and only before the library name; anywhere else an option
    // word is a syntax error.
    if (kind == CommandKind::List)
        while (ok && peek().kind == Tok::Word && peek().option)
            ok = option(c);
    if (ok) ok = library(c);
    if (ok) {
        switch (kind) {
        case CommandKind::Create:
            // CREATE may have no inputs at all, whereas ADD and REPLACE below require one before
            // their loop starts.
            while (ok && peek().kind != Tok::End)
                ok = input(c);
            break;
        case CommandKind::Add:
        case CommandKind::Replace:
            ok = input(c);
            while (ok && peek().kind != Tok::End)
                ok = input(c);
            break;
        case CommandKind::Delete:
            ok = module_list(c.modules, nullptr);
            break;
        case CommandKind::Pick:
            ok = module_list(c.modules, &c.module_words);
            break;
        case CommandKind::List:
            if (peek().kind == Tok::Open) ok = module_list(c.modules, nullptr);
            break;
        default:
            break;
        }
    }
    if (ok && peek().kind != Tok::End) ok = syntax();
    if (!ok) return std::nullopt;
    // Reached only when the whole command has parsed, so a rejected command leaves the current
    // library unchanged.
    if (!library_.empty()) current_ = library_;
    return c;
}

} // namespace

std::optional<Command> parse_command(std::string_view buffer, std::string& current, Reporter& rep) {
    size_t i = 0;
    while (i < buffer.size() && blank(buffer[i]))
        ++i;
    size_t end = i;
    // The command word ends only at a blank, so "list(a" is looked up as one word and gives E5101.
    while (end < buffer.size() && !blank(buffer[end]))
        ++end;
    auto kind = match_command(buffer.substr(i, end - i));
    if (!kind) {
        rep.report(Msg::E5101);
        return std::nullopt;
    }
    std::string_view rest = buffer.substr(end);
    if (*kind == CommandKind::Help || *kind == CommandKind::Exit) {
        // HELP and EXIT take no arguments; anything but blanks after them rejects the command.
        for (char c : rest)
            if (!blank(c)) {
                rep.report(Msg::E5101);
                return std::nullopt;
            }
        Command c;
        c.kind = *kind;
        return c;
    }
    Parser p(tokenize(rest), current, rep);
    return p.parse(*kind);
}

} // namespace q3v::librarian

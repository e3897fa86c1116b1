#include "asm/utilities/listconv/list_rewrite.h"

#include <unordered_set>

namespace q3v::listconv {

bool ListReader::next(std::string& line) {
    line.clear();
    ended_ = false;
    if (pending_ff_) {
        line += '\f';
        pending_ff_ = false;
    }
    for (;;) {
        int c = std::getc(f_);
        if (c == EOF || c == 0x1A) {
            if (c == 0x1A) std::fseek(f_, 0, SEEK_END);
            return !line.empty();
        }
        if (c == '\n') {
            ended_ = true;
            return true;
        }
        if (c == '\r') {
            int d = std::getc(f_);
            if (d != '\n' && d != EOF) std::ungetc(d, f_);
            ended_ = true;
            return true;
        }
        if (c == '\f' && !line.empty()) {
            pending_ff_ = true;
            ended_ = true;
            return true;
        }
        line += char(c);
        if (line.size() >= kMaxLine) return true;
    }
}

bool ListReader::rewind() {
    pending_ff_ = false;
    std::clearerr(f_);
    return std::fseek(f_, 0, SEEK_SET) == 0;
}

namespace {

constexpr std::string_view kPageHeader = "Q3V/0 Series Assembler ";

// Lines copied as they stand.
constexpr std::string_view kCopied[] = {
    "      Assemble list",
    "*** ",
    " Target chip : ",
    " Device file : ",
    "Assembly complete",
    "Segment informations:",
    "          Symbol Table List",
    "          Cross-Reference List",
};
constexpr std::string_view kErrorLine = "***   ERROR";

constexpr std::string_view kStatementNarrow = " ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT";
constexpr std::string_view kStatementWide = " ALNO  STNO ADRS   OBJECT   M I  SOURCE STATEMENT";
constexpr std::string_view kSegmentHeader = "ADRS  LEN      NAME";
constexpr std::string_view kSymbolNarrow = " VALUE  ATTR  RTYP NAME";
constexpr std::string_view kSymbolWide = " VALUE   ATTR  RTYP NAME";

struct XrefHeader {
    std::string_view text;
    size_t name_width;
    bool wide;
};
constexpr XrefHeader kXrefHeaders[] = {
    {"NAME      VALUE  R ATTR  RTYP SEGNAME  XREFS", 8, false},
    {"NAME             VALUE  R ATTR  RTYP SEGNAME  XREFS", 15, false},
    {"NAME             VALUE   R ATTR  RTYP SEGNAME  XREFS", 15, true},
};

// How the assembler names segments declared without a name.
struct DefaultName {
    std::string_view directive;
    std::string_view attribute; // "" for none (or one without its own name)
    std::string_view name;
};
constexpr DefaultName kDefaultNames[] = {
    {"CSEG", "", "?CSEG"},           {"CSEG", "CALLT0", "?CSEGT0"},
    {"CSEG", "FIXED", "?CSEGFX"},    {"CSEG", "IXRAM", "?CSEGIX"},
    {"CSEG", "SECUR_ID", "?CSEGSI"}, {"CSEG", "UNITP", "?CSEGUP"},
    {"DSEG", "", "?DSEG"},           {"DSEG", "SADDR", "?DSEGS"},
    {"DSEG", "SADDRP", "?DSEGSP"},   {"DSEG", "IHRAM", "?DSEGIH"},
    {"DSEG", "LRAM", "?DSEGL"},      {"DSEG", "DSPRAM", "?DSEGDSP"},
    {"DSEG", "IXRAM", "?DSEGIX"},    {"DSEG", "UNITP", "?DSEGUP"},
    {"DSEG", "CODUNIT", "?DSEGC"},   {"DSEG", "CODUNITP", "?DSEGCUP"},
    {"BSEG", "", "?BSEG"},           {"BSEG", "LRAM", "?BSEGL"},
};
constexpr std::string_view kOrgPrefix = "?A00";

bool starts(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return u;
}

std::string_view trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

std::string_view field(std::string_view line, size_t pos, size_t width) {
    if (pos >= line.size()) return {};
    return line.substr(pos, width);
}

bool is_hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int hex_value(char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// Hexadecimal digits, at most 8; false on anything else.
bool parse_hex(std::string_view s, uint32_t& v) {
    if (s.empty() || s.size() > 8) return false;
    v = 0;
    for (char c : s) {
        if (!is_hex(c)) return false;
        v = v << 4 | uint32_t(hex_value(c));
    }
    return true;
}

// A symbol value shown as "1234H" or "1234H.5".
bool parse_symbol_value(std::string_view s, bool& bit) {
    s = trim(s);
    size_t h = s.find('H');
    if (h == std::string_view::npos || h == 0) return false;
    uint32_t v;
    if (!parse_hex(s.substr(0, h), v)) return false;
    std::string_view rest = s.substr(h + 1);
    bit = !rest.empty();
    return rest.empty() || (rest.size() == 2 && rest[0] == '.' && is_hex(rest[1]));
}

std::string hex_text(const char* fmt, unsigned long a, unsigned long b = 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

// Writes `text` into `line` at `pos`, padded or cut to `width`.
void put_field(std::string& line, size_t pos, size_t width, std::string_view text) {
    if (line.size() < pos + width) line.resize(pos + width, ' ');
    std::string t(text.substr(0, width));
    t.resize(width, ' ');
    line.replace(pos, width, t);
}

// The words of a source statement, without its comment.
std::vector<std::string_view> words(std::string_view src) {
    std::vector<std::string_view> w;
    size_t i = 0;
    while (i < src.size() && src[i] != ';') {
        if (src[i] == ' ' || src[i] == '\t') {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < src.size() && src[j] != ' ' && src[j] != '\t' && src[j] != ';')
            ++j;
        w.push_back(src.substr(i, j - i));
        i = j;
    }
    return w;
}

bool name_start(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '?' || c == '@';
}
bool name_char(char c) {
    return name_start(c) || (c >= '0' && c <= '9');
}

// The first symbol named in an operand text.
std::string_view first_name(std::string_view operand) {
    size_t i = 0;
    while (i < operand.size()) {
        if (operand[i] == ';') break;
        if (operand[i] == '\'') { // a character constant names nothing
            size_t j = operand.find('\'', i + 1);
            if (j == std::string_view::npos) break;
            i = j + 1;
            continue;
        }
        if (name_start(operand[i])) {
            size_t j = i;
            while (j < operand.size() && name_char(operand[j]))
                ++j;
            return operand.substr(i, j - i);
        }
        if (operand[i] >= '0' && operand[i] <= '9') { // a number with its suffix
            while (i < operand.size() && name_char(operand[i]))
                ++i;
            continue;
        }
        ++i;
    }
    return {};
}

enum class State { None, Statements, Segments, SymbolTable, SymbolList };

class Converter {
  public:
    Converter(ListReader& in, std::FILE* out, const Program& p, Reporter& rep,
              const std::string& name)
        : in_(in), out_(out), p_(p), rep_(rep), name_(name) {}

    void run();

  private:
    void put(const std::string& line, bool ended = true) {
        std::fwrite(line.data(), 1, line.size(), out_);
        if (ended) std::fputc('\n', out_);
    }
    bool classify(const std::string& line);
    bool statement(std::string& line);
    bool segment_line(std::string& line);
    void symbol_table_line(std::string& line, std::vector<std::string>& after);
    void symbol_list_line(std::string& line);
    void segment_directive(std::string_view source);
    const SectionPlace& current_section();
    std::string value_text(const SymbolValue& v) const;
    bool replace_value(std::string& line, size_t pos, size_t width, std::string_view name,
                       std::string_view attribute);

    ListReader& in_;
    std::FILE* out_;
    const Program& p_;
    Reporter& rep_;
    const std::string& name_;

    State state_ = State::None;
    bool wide_ = false;
    bool error_seen_ = false;
    std::string current_; // the current section's name; empty: none yet
    bool org_pending_ = false;
    size_t groups_ = 1, spacing_ = 52;
    size_t xref_name_ = 8;
    std::string pending_name_;
    bool segment_info_ = false;
    std::unordered_set<const SectionPlace*> listed_;
};

bool Converter::classify(const std::string& line) {
    if (!line.empty() && line[0] == '\f') return true;
    for (std::string_view c : kCopied)
        if (starts(line, c)) {
            if (!error_seen_ && starts(line, kErrorLine)) {
                error_seen_ = true;
                rep_.report(Msg::ListHasErrors, name_.c_str());
            }
            return true;
        }
    if (starts(line, kStatementWide) || starts(line, kStatementNarrow)) {
        state_ = State::Statements;
        wide_ = starts(line, kStatementWide);
        return true;
    }
    if (starts(line, kSegmentHeader)) {
        state_ = State::Segments;
        segment_info_ = true;
        return true;
    }
    if (starts(line, kSymbolWide) || starts(line, kSymbolNarrow)) {
        state_ = State::SymbolTable;
        wide_ = starts(line, kSymbolWide);
        std::string_view group = wide_ ? kSymbolWide : kSymbolNarrow;
        groups_ = 0;
        size_t first = 0, second = 0;
        for (size_t at = line.find(group); at != std::string::npos;
             at = line.find(group, at + group.size())) {
            if (groups_ == 0) first = at;
            if (groups_ == 1) second = at;
            ++groups_;
        }
        spacing_ = groups_ > 1 ? second - first : (wide_ ? 53 : 52);
        return true;
    }
    for (const XrefHeader& h : kXrefHeaders)
        if (starts(line, h.text) && (line.size() == h.text.size() || line[h.text.size()] == ' ')) {
            state_ = State::SymbolList;
            xref_name_ = h.name_width;
            wide_ = h.wide;
            pending_name_.clear();
            return true;
        }
    return false;
}

const SectionPlace& Converter::current_section() {
    if (current_.empty()) current_ = "?CSEG";
    const SectionPlace* s = p_.section(current_);
    if (!s) rep_.report(Msg::NotInRel, current_.c_str());
    listed_.insert(s);
    return *s;
}

void Converter::segment_directive(std::string_view source) {
    std::vector<std::string_view> w = words(source);
    if (w.empty()) return;
    size_t d = 0;
    std::string dir = upper(w[0]);
    auto is_segment = [](const std::string& s) {
        return s == "CSEG" || s == "DSEG" || s == "BSEG";
    };
    if (!is_segment(dir) && dir != "ORG" && w.size() > 1) {
        d = 1;
        dir = upper(w[1]);
    }
    if (dir == "ORG") {
        org_pending_ = true;
        rep_.progress(".");
        return;
    }
    if (!is_segment(dir)) return;
    org_pending_ = false;
    if (d == 1) {
        std::string_view name = w[0];
        if (!name.empty() && name.back() == ':') name.remove_suffix(1);
        current_ = std::string(name);
    } else {
        std::string attr = w.size() > 1 ? upper(w[1]) : "";
        current_.clear();
        if (dir == "CSEG" && starts(attr, "BANK") && attr.size() > 4) {
            current_ = "?CSEGB" + attr.substr(4);
        } else {
            for (const DefaultName& n : kDefaultNames)
                if (n.directive == dir && n.attribute == attr) current_ = std::string(n.name);
            if (current_.empty())
                for (const DefaultName& n : kDefaultNames)
                    if (n.directive == dir && n.attribute.empty()) current_ = std::string(n.name);
        }
    }
    rep_.progress(".");
}

std::string Converter::value_text(const SymbolValue& v) const {
    if (v.bit)
        return hex_text(wide_ ? "%5lXH.%1lX" : "%4lXH.%1lX", v.value & 0xFFFF,
                        (v.value >> 16) & 0xF);
    return hex_text(wide_ ? "%5lXH" : "%4lXH", v.value);
}

bool Converter::replace_value(std::string& line, size_t pos, size_t width, std::string_view name,
                              std::string_view attribute) {
    bool bit = false;
    if (trim(attribute) == "SET" || name.empty()) return false;
    if (!parse_symbol_value(field(line, pos, width), bit)) return false;
    std::optional<SymbolValue> v = p_.symbol(name);
    if (!v) return false; // unknown here: the assembler's value stands
    put_field(line, pos, width, value_text(*v));
    return true;
}

bool Converter::statement(std::string& line) {
    if (line.size() < 12 || line[5] != ' ' || line[11] != ' ') return false;
    for (size_t i = 0; i < 11; ++i)
        if (i != 5 && line[i] != ' ' && (line[i] < '0' || line[i] > '9')) return false;
    const size_t aw = wide_ ? 6 : 5, mark = 12 + aw, op = mark + 1, ow = wide_ ? 9 : 8;
    const bool numbered = trim(field(line, 6, 5)).size() > 0;
    std::string_view source = line.size() > 32 ? std::string_view(line).substr(32) : "";
    if (numbered) segment_directive(source);

    std::string_view adrs = trim(field(line, 12, aw));
    size_t run = op;
    while (run < line.size() && line[run] != ' ')
        ++run;
    std::string_view obj =
        std::string_view(line).substr(std::min(op, line.size()), run > op ? run - op : 0);

    if (adrs.empty() || adrs.find_first_not_of('-') == std::string_view::npos) {
        // An equate shows its value: the symbol it defines, else the first one it names.
        if (obj.empty() || obj[0] != '(' || !numbered) return false;
        std::vector<std::string_view> w = words(source);
        std::optional<SymbolValue> v;
        if (!source.empty() && source[0] != ' ' && source[0] != '\t' && !w.empty()) {
            std::string_view label = w[0];
            if (!label.empty() && label.back() == ':') label.remove_suffix(1);
            v = p_.symbol(label);
        }
        if (!v && w.size() > 2) {
            size_t at = size_t(w[2].data() - source.data());
            std::string_view n = first_name(source.substr(at));
            if (!n.empty()) v = p_.symbol(n);
        }
        if (!v) return false;
        std::string t = v->bit ? hex_text(wide_ ? "(%05lX.%01lX)" : "(%04lX.%01lX)",
                                          v->value & 0xFFFF, (v->value >> 16) & 0xF)
                               : hex_text(wide_ ? "(%05lX)" : "(%04lX)", v->value);
        put_field(line, op, std::max(ow, obj.size()), t);
        return true;
    }

    bool point = adrs.back() == '.';
    uint32_t value;
    if (!parse_hex(point ? adrs.substr(0, adrs.size() - 1) : adrs, value)) return false;
    if (org_pending_) {
        std::string a(adrs.substr(0, point ? adrs.size() - 1 : adrs.size()));
        current_ = std::string(kOrgPrefix) + (a.size() > 4 ? a.substr(a.size() - 4) : a);
        org_pending_ = false;
    }
    const SectionPlace& s = current_section();
    if (point && mark < line.size() && is_hex(line[mark]))
        value |= uint32_t(hex_value(line[mark])) << 16;
    if (!s.absolute()) value += s.base;
    const bool banked = s.bit();
    if (banked && (value & 0xF0000) > 0x70000) value -= 0x7FFFF;

    if (point) {
        put_field(line, 12, aw, hex_text(wide_ ? "%05lX." : "%04lX.", value & 0xFFFF));
        put_field(line, mark, 1, hex_text("%1lX", (value >> 16) & 0xF));
    } else {
        put_field(line, 12, aw, hex_text(wide_ ? "%05lX" : "%04lX", value));
    }
    if (banked || obj.empty()) return true;
    for (char c : obj)
        if (!is_hex(c)) return true;

    size_t want = std::min<size_t>(obj.size(), 8) / 2;
    if (obj.size() > 9) rep_.report(Msg::LengthDiffers, s.name.c_str());
    uint8_t bytes[4];
    size_t got = p_.bytes_at(s, value, want, bytes);
    if (got < want) rep_.report(Msg::LengthDiffers, s.name.c_str());
    std::string t;
    for (size_t i = 0; i < got; ++i)
        t += hex_text("%02lX", bytes[i]);
    put_field(line, op, std::max(ow, obj.size()), t);
    return true;
}

bool Converter::segment_line(std::string& line) {
    const size_t aw = wide_ ? 5 : 4;
    if (line.size() < 16) return false;
    uint32_t dummy;
    if (!parse_hex(field(line, 0, aw), dummy)) return false;
    std::string name(trim(std::string_view(line).substr(15)));
    if (name.empty()) return false;
    const SectionPlace* s = p_.section(name);
    if (!s) rep_.report(Msg::NotInRel, name.c_str());
    listed_.insert(s);
    uint32_t base = s->bit() ? s->base & 0xFFFF : s->base;
    put_field(line, 0, aw, hex_text(wide_ ? "%05lX" : "%04lX", base));
    return true;
}

void Converter::symbol_table_line(std::string& line, std::vector<std::string>& after) {
    const size_t vw = wide_ ? 8 : 7;
    for (size_t g = 0; g < groups_; ++g) {
        const size_t e = g * spacing_;
        if (e >= line.size()) break;
        const size_t name_at = e + vw + 12;
        const bool last = g + 1 == groups_ || e + spacing_ >= line.size();
        std::string name;
        if (!last) {
            name = std::string(trim(field(line, name_at, spacing_ - (vw + 12) - 2)));
        } else {
            name = std::string(trim(field(line, name_at, std::string::npos)));
            // A long name goes on in pieces ending with '\'.
            std::string piece;
            while (!name.empty() && name.back() == '\\' && in_.next(piece)) {
                name.pop_back();
                after.push_back(piece);
                name += std::string(trim(piece));
            }
        }
        replace_value(line, e, vw, name, field(line, e + vw + 1, 5));
    }
}

void Converter::symbol_list_line(std::string& line) {
    const size_t vw = wide_ ? 8 : 7, vpos = xref_name_ + 1;
    if (line.empty()) return;
    if (line[0] != ' ' && (line.size() <= xref_name_ || line[xref_name_] != ' ')) {
        // A long name stands alone (in pieces ending with '\'); its fields follow.
        std::string_view piece = trim(line);
        if (!piece.empty() && piece.back() == '\\') piece.remove_suffix(1);
        pending_name_ += std::string(piece);
        return;
    }
    std::string name(trim(field(line, 0, xref_name_)));
    if (name.empty()) name = pending_name_;
    if (!trim(field(line, vpos, vw)).empty()) pending_name_.clear();
    replace_value(line, vpos, vw, name, field(line, vpos + vw + 3, 5));
}

void Converter::run() {
    std::string line;
    // The first page header tells that this is an assemble list of this assembler.
    for (;;) {
        if (!in_.next(line)) {
            if (in_.error()) rep_.report(Msg::ReadError, name_.c_str());
            rep_.report(Msg::BadList, name_.c_str());
        }
        std::string_view l = line;
        while (!l.empty() && l[0] == '\f')
            l.remove_prefix(1);
        if (trim(l).empty()) continue;
        if (!starts(l, "Q3V/") && !starts(l, "Torv-Q3V/")) rep_.report(Msg::BadList, name_.c_str());
        if (!starts(l, kPageHeader)) rep_.report(Msg::NotQ3v, name_.c_str());
        break;
    }
    if (!in_.rewind()) rep_.report(Msg::SeekError, name_.c_str());

    int header_lines = 0;
    std::vector<std::string> after;
    while (in_.next(line)) {
        const bool ended = in_.ended();
        const bool had_trailing = !line.empty() && line.back() == ' ';
        const size_t before = line.size();
        bool changed = false;
        if (header_lines > 0) {
            --header_lines;
        } else if (starts(line, kPageHeader)) {
            header_lines = 2;
        } else if (!classify(line)) {
            switch (state_) {
            case State::Statements:
                changed = statement(line);
                break;
            case State::Segments:
                changed = segment_line(line);
                break;
            case State::SymbolTable:
                after.clear();
                symbol_table_line(line, after);
                changed = true;
                break;
            case State::SymbolList:
                symbol_list_line(line);
                changed = true;
                break;
            case State::None:
                break;
            }
        }
        if (changed && !had_trailing && line.size() > before) {
            size_t keep = line.find_last_not_of(' ');
            line.resize(keep == std::string::npos ? 0 : keep + 1);
        }
        put(line, ended);
        for (const std::string& a : after)
            put(a);
        after.clear();
    }
    if (in_.error()) rep_.report(Msg::ReadError, name_.c_str());
    if (segment_info_)
        for (const SectionPlace& s : p_.sections)
            if (!listed_.count(&s)) rep_.report(Msg::NotInList, s.name.c_str());
}

} // namespace

void convert_list(ListReader& in, std::FILE* out, const Program& program, Reporter& rep,
                  const std::string& list_name) {
    Converter(in, out, program, rep, list_name).run();
}

} // namespace q3v::listconv

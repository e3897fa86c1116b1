// The link map: head, link information, memory map, symbol lists and closing block.
#include <cstdio>
#include <ctime>

#include "asm/linker/context.h"
#include "platform/clock.h"
#include "platform/open_file.h"

namespace q3v::link {

namespace fm = q3v::formats;

namespace {

// Builds the link map as text in map_text and writes it to the file in one go at the end. map_head
// gives the link information and memory map, list_local and list_public add symbol lines, and
// map_tail closes the text and writes it, so it must come last. Lines pass through map_line, which
// starts pages and counts lines in map_lines; only the closing block goes round it. Other methods
// steer it through shared fields: a huge map_lines asks for a new page, and symbol_list makes new
// pages repeat the column heads.
constexpr int kWidth = 72;

std::string fmt(const char* f, const std::vector<MsgArg>& a) {
    return format_message(f, a);
}

// Type text of a segment; empty when the combination has none.
std::string type_text(uint8_t code, uint32_t kind) {
    // The section kind picks the column of the table below; a kind other than code, data or bit
    // has no text.
    int col = kind == fm::kSectionCode   ? 0
              : kind == fm::kSectionData ? 1
              : kind == fm::kSectionBit  ? 2
                                         : -1;
    if (col < 0) return "";
    // An empty string marks a pair of code and kind that does not exist. The callers treat it like
    // an unknown code.
    static const struct {
        int code;
        const char* text[3];
    } k[] = {
        {0, {"CSEG", "DSEG", "BSEG"}},
        {1, {"CSEG AT", "DSEG AT", "BSEG AT"}},
        {8, {"CSEG CALLT0", "", ""}},
        {10, {"CSEG FIXED", "", ""}},
        {12, {"", "DSEG SADDR", ""}},
        {13, {"", "DSEG SADDRP", ""}},
        {16, {"", "DSEG LRAM", ""}},
        {17, {"", "DSEG IHRAM", ""}},
        {18, {"", "DSEG DSPRAM", ""}},
        {19, {"CSEG IXRAM", "DSEG IXRAM", ""}},
        {20, {"CSEG UNITP", "DSEG UNITP", ""}},
        {21, {"", "DSEG CODUNITP", ""}},
        {22, {"", "DSEG CODUNIT", ""}},
        {23, {"CSEG SECUR_ID", "", ""}},
    };
    for (const auto& e : k)
        if (e.code == code) return e.text[col];
    // The sixteen codes 24 to 39 map to BANK0 to BANK15, for code segments only.
    if (code >= 24 && code <= 39 && col == 0) return "CSEG BANK" + std::to_string(code - 24);
    return "";
}

// Pieces of a long text that fit from column `indent` to the end of the line.
std::vector<std::string> pieces(const std::string& text, size_t indent) {
    std::vector<std::string> out;
    std::string cur;
    size_t col = indent;
    // Ends the current piece and goes back to the indent, as the next piece is printed under the
    // same label column.
    auto flush = [&] {
        out.push_back(cur);
        cur.clear();
        col = indent;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            flush();
            continue;
        }
        // Dropped so that a CR LF pair makes one break, not a stray '!' before it.
        if (c == '\r') continue;
        if (c == '\t') {
            // Tab stops count from the start of the printed line, not of the text. At column 11
            // the next stop is 16, so five spaces are added; at column 72 it would be 80, so the
            // line is broken and the tab disappears.
            size_t next = (col / 8 + 1) * 8;
            if (next > size_t(kWidth))
                flush();
            else {
                cur.append(next - col, ' ');
                col = next;
            }
            continue;
        }
        // Breaks before the character that would pass the width. With an indent of 11 a piece
        // holds 61 characters.
        if (col + 1 > size_t(kWidth)) flush();
        cur += (c < 0x20 || c == 0x7F) ? '!' : char(c);
        ++col;
    }
    // Gives at least one piece, even for empty text, which is why map_head may use cut[0]
    // unchecked. A single newline at the end adds no empty piece.
    if (!cur.empty() || out.empty()) out.push_back(cur);
    return out;
}

} // namespace

// Does nothing unless the map file is open, so callers need not test for it.
void Linker::map_line(const std::string& text) {
    if (!map_out.is_open()) return;
    // A page length of 60 leaves 57 lines, heading included. Zero means no limit: then the only
    // heading is that of the first page.
    int usable = opt.page_length ? opt.page_length - 3 : 0;
    bool need = map_pages == 0 || (usable && map_lines >= usable);
    if (need) {
        if (map_pages == 0 || opt.page_length) map_text += "\f";
        map_text += "\r\n\r\n\r\n";
        ++map_pages;
        // The heading is laid over a line of blanks: title at the left, date from column 46, page
        // number in the last nine columns. The trailing blanks are cut afterwards.
        std::string h(kWidth, ' ');
        std::string title = kTitle;
        h.replace(0, title.size(), title);
        struct tm t = platform::broken_down_now();
        static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        char date[40];
        std::snprintf(date, sizeof date, "Date:%2d %3.3s %4.4s", t.tm_mday, months[t.tm_mon % 12],
                      std::to_string(t.tm_year + 1900).c_str());
        h.replace(kWidth - 26, std::string(date).size(), date);
        char page[20];
        std::snprintf(page, sizeof page, "Page:%4d", map_pages);
        h.replace(kWidth - 9, 9, page);
        while (!h.empty() && h.back() == ' ')
            h.pop_back();
        map_text += h + "\r\n\r\n";
        // Counts the three blank lines, the heading and the blank line after it.
        map_lines = 5;
        // Repeats the column heads when a symbol list runs on to a new page.
        if (symbol_list) {
            map_text += "MODULE    ATTR       VALUE    NAME\r\n\r\n";
            map_lines += 2;
        }
    }
    map_text += text + "\r\n";
    ++map_lines;
}

// The file names printed here must be set before, which prepare_outputs does when it opens the
// files.
void Linker::map_head() {
    if (!opt.memory_map) return;
    // 11 is the width of the label column, so continuation lines stand under the first one.
    auto cut = pieces(opt.command_text, 11);
    map_line("Command:   " + cut[0]);
    for (size_t i = 1; i < cut.size(); ++i)
        map_line("           " + cut[i]);
    if (!opt.param_file.empty()) {
        map_line("Para-file: " + opt.param_file);
        // Read again here: the analyser has long closed it.
        auto text = platform::read_file(opt.param_file);
        if (!text) report(3, 902, {opt.param_file});
        auto cut = pieces(std::string(text->begin(), text->end()), 11);
        // Drops a blank last piece, as left by an empty file or by one that ends in a blank line.
        if (!cut.empty() && cut.back().empty()) cut.pop_back();
        for (const std::string& piece : cut)
            map_line("           " + piece);
    } else {
        map_line("Para-file:");
    }
    map_line("Out-file:  " + lmf_name);
    map_line("Map-file:  " + map_name);
    if (!opt.directive_file.empty()) {
        map_line("Direc-file:" + opt.directive_file);
        if (opt.directive_list) {
            auto d = pieces(directive_text, 11);
            if (!d.empty() && d.back().empty()) d.pop_back();
            for (size_t i = 0; i < d.size(); ++i)
                map_line((i ? "           " : "Directive: ") + d[i]);
        }
    } else {
        map_line("Direc-file:");
        map_line("Directive:");
    }
    map_line("");
    map_line("");
    map_line("*** Link information ***");
    map_line("");
    map_line(fmt("%6d output segment(s)", {int(output_sections)}));
    map_line(fmt("%5lXH byte(s) real data", {real_data_size}));
    map_line(fmt("%6ld symbol(s) defined", {global_count}));
    map_line("");
    map_line("");
    map_line("*** Memory map ***");
    const bool b = dev.banked();
    // Space 0 is the regular one and the others are numbered from 1. Spaces without entries are
    // left out.
    for (size_t sp = 0; sp < spaces.size(); ++sp) {
        if (spaces[sp].empty()) continue;
        map_line("");
        map_line("");
        map_line("  SPACE=" + (sp == 0 ? std::string("REGULAR") : "EX" + std::to_string(sp)));
        const Area* current = nullptr;
        const Segment* last = nullptr;
        for (const MapEntry& e : spaces[sp]) {
            // A heading is printed whenever the area changes, so the entries of one area must
            // stand together in the list.
            if (e.area != current) {
                current = e.area;
                map_line("");
                map_line("  MEMORY=" + current->name);
                // Banked devices get five hex digits and the others four; the blanks in each pair
                // of formats make up the difference.
                map_line(fmt(b ? "  BASE ADDRESS=%05.5lXH   SIZE=%05.5lXH"
                               : "  BASE ADDRESS=%04.4lXH    SIZE=%04.4lXH",
                             {current->start, current->size}));
                map_line("         OUTPUT   INPUT    INPUT      BASE      SIZE");
                map_line("         SEGMENT  SEGMENT  MODULE     ADDRESS");
            }
            if (!e.segment) {
                map_line(fmt(b ? "* gap *                               %05.5lXH     %05.5lXH"
                               : "* gap *                               %04.4lXH     %04.4lXH",
                             {e.start, e.size}));
                continue;
            }
            const Segment* s = e.segment;
            // A segment may have several entries in a row, but it is printed once with its full
            // size. A gap does not reset last, so the segment is not repeated after one.
            if (s == last) continue;
            last = s;
            std::string tt = type_text(s->attribute, s->type());
            if (s->generated && s->output_mark == 0xFFFF) tt = s->type() ? tt : "";
            // Only a generated segment marked 0xFFFF may be printed without a type text. Others
            // without one get message 207 and no line.
            if (tt.empty() && !(s->generated && s->output_mark == 0xFFFF)) {
                report(3, 207, {s->name.substr(0, 8)});
                continue;
            }
            bool bit = s->type() == fm::kSectionBit;
            map_line(fmt(b ? "         %-8.8s                     %05.5lXH     %05.5lXH   %s"
                           : "         %-8.8s                     %04.4lXH     %04.4lXH   %s",
                         {s->name, s->address, bit ? (s->size & 0xFFFF) : s->size, tt}));
            for (const InSection* in : s->sections) {
                std::string base, size;
                // Bit addresses hold the byte address in the low 16 bits and the bit number in the
                // three above. 0x3FE20 is printed as FE20H.3.
                if (bit) {
                    base = fmt("%04.4XH.%01.1X",
                               {in->output_address & 0xFFFF, (in->output_address >> 16) & 7});
                    // Bit sizes are packed the same way: 0x50002 is two bytes and five bits,
                    // printed as 0002H.5.
                    uint32_t sz = in->sec->memory_size;
                    size = fmt("%04.4XH.%01.1X", {sz & 0xFFFF, (sz >> 16) & 7});
                    map_line(fmt("                  %-8.8s %-8.8s   %s    %s",
                                 {in->name, in->module->module_name, base, size}));
                } else {
                    map_line(fmt(b ? "                  %-8.8s %-8.8s   %05.5lXH     %05.5lXH"
                                   : "                  %-8.8s %-8.8s   %04.4lXH     %04.4lXH",
                                 {in->name, in->module->module_name, in->output_address,
                                  in->sec->memory_size}));
                }
            }
        }
    }
}

namespace {

struct ListForm {
    bool listed = true;
    std::string attr;
    int form = 0; // 0 value, 1 byte and bit, 2 no value, 3 absolute value
};

// Decides how a symbol is shown. The unlisted classes are tested first, then the type, and the
// storage class mostly counts only for symbols whose type is 0.
ListForm list_form(uint16_t type, uint8_t cls, const Segment* seg) {
    uint16_t t = type & 0xFFF;
    if (cls == 103 || (cls >= 100 && cls <= 102) || (cls >= 121 && cls <= 124))
        return {false, "", 0};
    // These types must be tested before the general nonzero case below, which would otherwise
    // swallow them.
    if (t == 0x20C) return {true, "SFR", 0};
    if (t == 0x20D) return {true, "SFRP", 0};
    if (t == 0x24C) return {true, "SFBIT", 1};
    if (t == 0x34C || t == 0x4C) return {true, "SABIT", 1};
    if (t == 0x14C) return {true, "RBIT", 1};
    if (t != 0) return cls == 3 ? ListForm{true, "ADDR", 0} : ListForm{true, "", 3};
    if (cls == 0 || cls == 32) return {true, "NUM", 0};
    if (cls == 6 || cls == 38) return {true, "ADDR", 0};
    if (cls == 119) return {true, "MOD", 2};
    // Needs the segment to tell its kind. Without one the symbol falls through to the plain value
    // form.
    if (cls == 120 && seg) {
        uint32_t k = seg->type();
        return {true, k == 0x20 ? "CSEG" : k == 0x40 ? "DSEG" : k == 0x60 ? "BSEG" : "", 2};
    }
    return {true, "", 3};
}

} // namespace

static void symbol_line(Linker& l, const std::string& module, const std::string& name,
                        uint16_t type, uint8_t cls, uint32_t value, const Segment* seg) {
    ListForm f = list_form(type, cls, seg);
    if (!f.listed) return;
    const bool b = l.dev.banked();
    std::vector<std::string> parts;
    // Cuts the name into parts of 41: a column of 30 plus 41 characters plus the backslash fills
    // the 72 columns. A name of 100 characters gives 41, 41 and 18. The i == 0 test gives an empty
    // name one part, since parts[0] is used below.
    for (size_t i = 0; i < name.size() || i == 0; i += 41) {
        std::string p = name.substr(i, 41);
        if (i + 41 < name.size()) p += '\\';
        parts.push_back(p);
    }
    std::string line;
    switch (f.form) {
    case 0:
        line = fmt(b ? "%-8.8s  %-5.5s      %05.5XH   %s" : "%-8.8s  %-5.5s      %04.4XH    %s",
                   {module, f.attr, value, parts[0]});
        break;
    case 1:
        line = fmt(b ? "%-8.8s  %-5.5s      %05.5XH.%01.1X %s"
                     : "%-8.8s  %-5.5s      %04.4XH.%01.1X  %s",
                   {module, f.attr, value & 0xFFFF, (value >> 16) & 7, parts[0]});
        break;
    case 2:
        // An empty attribute is left as blanks so that the name stays in its column.
        line = f.attr.empty() ? fmt("%-8.8s                      %s", {module, parts[0]})
                              : fmt("%-8.8s  %-5.5s               %s", {module, f.attr, parts[0]});
        break;
    default:
        line = fmt(b ? "%-8.8s             %05.5lXH   %s" : "%-8.8s             %04.4lXH    %s",
                   {module, value, parts[0]});
        break;
    }
    l.map_line(line);
    for (size_t i = 1; i < parts.size(); ++i)
        l.map_line(std::string(30, ' ') + parts[i]);
}

static void list_heading(Linker& l, const char* title, int which) {
    // Cleared first so that a page started here does not print the column heads, which follow
    // below. It is set at the end so that later pages do.
    l.symbol_list = 0;
    if (l.opt.page_length)
        l.map_lines = 1 << 20; // a new page
    else {
        l.map_line("");
        l.map_line("");
        l.map_line("");
    }
    l.map_line(title);
    l.map_line("MODULE    ATTR       VALUE    NAME");
    l.map_line("");
    l.symbol_list = which;
}

// The first symbol listed brings the heading, so a link without local symbols to list has no such
// block. The value comes from the caller, not from the entry.
void Linker::list_local(const Module& m, const fm::SymbolEntry& s, uint32_t value) {
    if (!local_heading) {
        local_heading = true;
        list_heading(*this, "*** Local symbol list ***", 1);
    }
    const Segment* seg = nullptr;
    // Section numbers start at 1. Zero, negative or too large numbers belong to no section and
    // leave the segment null.
    if (s.section > 0 && size_t(s.section) <= m.sections.size())
        seg = m.sections[size_t(s.section) - 1].segment;
    symbol_line(*this, m.module_name, s.name, s.type, s.storage_class, value, seg);
}

void Linker::list_public(const GlobalSymbol& g) {
    if (!public_heading) {
        public_heading = true;
        list_heading(*this, "*** Public symbol list ***", 2);
    }
    // A symbol without a defining module is listed with a blank module column.
    std::string module = g.def_module ? g.def_module->module_name : "";
    symbol_line(*this, module, g.name, g.type, g.sclass, g.value, nullptr);
}

// Call it once, after the lists: it ends the text and writes it.
void Linker::map_tail() {
    symbol_list = 0;
    bool any = false;
    // Looks for one unplaced segment first, so that the heading appears only if there is something
    // to list below it.
    for (const auto& s : segments)
        if (!s->placed && s->output_mark == 1 && !s->generated) any = true;
    if (any) {
        map_lines = 1 << 20;
        map_line("*** Not allocated segment ***");
        map_line("");
        map_line("SEGMENT   SIZE     TYPE         MEMORY");
        map_line("");
        for (const auto& s : segments)
            if (!s->placed && s->output_mark == 1 && !s->generated)
                map_line(fmt("%-8.8s  %04.4XH    %-11s  %s",
                             {s->name, s->size, type_text(s->attribute, s->type()), s->area_name}));
    }
    // Added directly, not through map_line, so the closing block cannot start a new page.
    map_text += "\r\n\r\n Target chip : " + dev.chip_name + "\r\n";
    map_text += " Device file : " + dev.version_text + "\r\n";
    if (opt.form_feed) map_text += "\f";
    // Ctrl-Z, the old DOS mark for the end of a text file.
    map_text += '\x1A';
    // A short write, as on a full disk, gets message 906.
    if (map_out.is_open() &&
        std::fwrite(map_text.data(), 1, map_text.size(), map_out.stream()) != map_text.size())
        report(3, 906, {map_name});
}

} // namespace q3v::link

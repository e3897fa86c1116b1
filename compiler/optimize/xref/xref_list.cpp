// The cross-reference list: included files, then one entry per symbol and per macro with
// its attribute, modifiers, type, name, definition and uses.
#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_access.h"
#include "compiler/core/record_file.h"
#include "compiler/optimize/xref/xref.h"
#include "compiler/output/list_header.h"

#include <cstdio>

namespace q3v::xo {

namespace {

constexpr int kXrefKind = 3;
constexpr std::size_t kNameWidth = 15;
// Column where the name starts: 6 + 1 + 6 + 1 + 7 + 1 = 22 characters of attribute, modifier and
// type stand before it.
constexpr std::size_t kFoldColumn = 22;
constexpr int kTmpList = 4;

// Type names by type kind; empty: blank.
constexpr const char* kTypeNames[] = {
    "",      "char",   "uchar",   "short",   "ushort", "int", "uint", "long",   "ulong",
    "float", "double", "ldouble", "field",   "ufield", "bit", "",     "struct", "union",
    "enum",  "inter",  "array",   "pointer", "func",   "",    "etc"};

// Function modifiers by the masked type flags: first line, second line.
constexpr std::uint32_t kFuncMask = 0x3BCF3;
// A row must equal the whole masked flag word: 0x21 gives CALLT and NOREC, while a combination
// without a row gives no modifier.
constexpr struct {
    std::uint32_t value;
    const char* first;
    const char* second;
} kFuncModifiers[] = {
    {0x00001, "CALLT", ""},       {0x00002, "CALLF", ""},       {0x00010, "NOAUTO", ""},
    {0x00011, "CALLT", "NOAUTO"}, {0x00012, "CALLF", "NOAUTO"}, {0x00020, "NOREC", ""},
    {0x00021, "CALLT", "NOREC"},  {0x00022, "CALLF", "NOREC"},  {0x00040, "MXCALL", ""},
    {0x00041, "CALLT", "MXCALL"}, {0x00042, "CALLF", "MXCALL"}, {0x00080, "FLASH", ""},
    {0x00400, "FLASHF", ""},      {0x00800, "PASCAL", ""},      {0x00801, "CALLT", "PASCAL"},
    {0x00802, "CALLF", "PASCAL"}, {0x01000, "VECT", ""},        {0x02000, "VECT", ""},
    {0x08000, "OSVECT", ""},      {0x0A000, "OSVECT", ""},      {0x10000, "TASK", ""},
    {0x20000, "BANK", ""},
};
// Modifiers of external and static objects by the high nibble of the storage word.
constexpr struct {
    std::uint32_t nibble;
    const char* text;
} kStorageModifiers[] = {{0x20, "SREG"}, {0x40, "ROSFR"}, {0x80, "WOSFR"}, {0xC0, "RWSFR"}};
constexpr std::uint32_t kHiddenName = 0x200; // function type flag: the name gets a "."

// Seven columns for lines up to 99999 and one-digit file numbers: "   10  " in the source, "
// 11:1" in file 1. Larger numbers widen the text and push the rest of the line right.
std::string place(const Place& p) {
    char buf[32];
    if (p.file != 0)
        std::snprintf(buf, sizeof buf, "%5u:%u", p.line, p.file);
    else
        std::snprintf(buf, sizeof buf, "%5u  ", p.line);
    return buf;
}

std::string left(const std::string& s, std::size_t w) {
    return s.size() >= w ? s : s + std::string(w - s.size(), ' ');
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s + "\n";
}

const char* storage_modifier(std::uint32_t storage) {
    for (const auto& m : kStorageModifiers)
        if ((storage & 0xF0) == m.nibble) return m.text;
    return "";
}

// Fills everything but the name. The first matching case sets the attribute, so the order of the
// tests matters; hidden tells the caller to put a dot before the name.
EntryText symbol_text(const core::SymRec& s, bool& hidden) {
    EntryText t;
    const std::uint32_t cls = s.cls(), storage = s.storage(), number = s.level();
    const std::uint32_t sc = storage & core::kStorageClassMask;
    core::TypRec ty{};
    if (s.type() != 0) ty = core::typ_load(s.type());
    const std::uint32_t kind = ty.kind_code();
    // In this byte bit 0 gives VLT and bit 1 CONST; the value 6 turns EXTERN into MEMBER below.
    const std::uint32_t qual = (ty.kind() >> 8) & 0xFF;
    const bool object = cls == core::kClsObject || cls == core::kClsFunction;
    if (cls & core::kClsMember) {
        t.attrib[0] = "MEMBER";
    } else if (cls == core::kClsLabel) {
        t.attrib[0] = "LABEL";
    } else if (cls >= core::kClsStructTag && cls <= core::kClsEnumTag) {
        t.attrib[0] = "TAG";
    } else if (cls == core::kClsTypedef) {
        t.attrib[0] = number != 0 ? "INTYP" : "EXTYP";
    } else if (object && (storage & 0xF0) == core::kStRegister) {
        // Tested before the storage class, so a register parameter shows its register first and
        // PARAM on the second line.
        t.attrib[0] = "REG" + std::to_string(number);
        if (sc == core::kStParam) t.attrib[1] = "PARAM";
    } else if (object && sc == core::kStStatic) {
        t.attrib[0] = number != 0 ? "INSTC" : "EXSTC";
        if ((storage & 0xF0) == 0x20) t.modify[0] = "SREG";
    } else if (sc == core::kStAuto) {
        t.attrib[0] = "AUTO" + std::to_string(number);
    } else if (sc == core::kStParam) {
        t.attrib[0] = "PARAM";
    } else if (sc == core::kStNone || sc == core::kStExtern) {
        t.attrib[0] = qual == 6 ? "MEMBER" : "EXTERN";
        t.modify[0] = storage_modifier(storage);
    }
    // A storage modifier takes the place of the type's own: an SREG object that is also const
    // shows SREG alone.
    if (t.modify[0].empty()) {
        if (kind == core::kTyFunc) {
            const std::uint32_t flags = ty.attr() & kFuncMask;
            for (const auto& m : kFuncModifiers)
                if (m.value == flags) t.modify[0] = m.first, t.modify[1] = m.second;
        } else if ((qual & 3) == 3) {
            t.modify[0] = "VLT", t.modify[1] = "CONST";
        } else if (qual & 1) {
            t.modify[0] = "VLT";
        } else if (qual & 2) {
            t.modify[0] = "CONST";
        }
    }
    hidden = kind == core::kTyFunc && (ty.attr() & kHiddenName) != 0;
    if (kind < std::size(kTypeNames)) t.type = kTypeNames[kind];
    if ((kind == core::kTyChar || kind == core::kTyUchar) && ty.size() == 1) t.type = "enum";
    return t;
}

} // namespace

std::vector<std::string> entry_lines(const EntryText& t, const Entry& e, int width) {
    std::vector<std::string> out;
    const std::size_t w = static_cast<std::size_t>(width);
    // The fixed columns take 22 + 15 + 1 + 7 = 45 and a reference 8, blank included: width 72
    // gives 27 / 8 = 3 a line, 132 gives 10. A narrow list still gets 1, so the loop below moves
    // on.
    const std::size_t per_line = width > 45 ? static_cast<std::size_t>(width - 45) / 8 : 1;
    const std::string head =
        left(t.attrib[0], 6) + " " + left(t.modify[0], 6) + " " + left(t.type, 7) + " ";
    bool def_pending = true;
    std::size_t next_ref = 0;
    auto refs = [&](std::string& line) {
        for (std::size_t n = 0; n < per_line && next_ref < e.uses.size(); ++n)
            line += " " + place(e.uses[next_ref++]);
    };
    // Seven blanks, the width of a place, keep the reference column straight when there is no
    // definition line.
    auto define = [&] { return e.defined && e.def.line != 0 ? place(e.def) : std::string(7, ' '); };
    int extra = 0; // continuation lines written so far (the second attribute goes on the first)
    if (t.name.size() <= kNameWidth) {
        std::string line = head + left(t.name, kNameWidth) + " " + define();
        def_pending = false;
        refs(line);
        out.push_back(trimmed(line));
    } else {
        std::string line = head + t.name;
        // A line of up to width + 1 characters stays whole. At width 72 a 60-letter name makes 82,
        // so 50 letters stay and 10 go to the next line, indented by 22.
        if (line.size() > w + 1) {
            std::string rest = line.substr(w);
            out.push_back(trimmed(line.substr(0, w)));
            // At least one character a turn, so the loop ends on a very narrow list too.
            const std::size_t piece = w > kFoldColumn ? w - kFoldColumn : 1;
            while (!rest.empty()) {
                out.push_back(trimmed(std::string(kFoldColumn, ' ') + rest.substr(0, piece)));
                rest.erase(0, std::min(piece, rest.size()));
            }
        } else {
            out.push_back(trimmed(line));
        }
    }
    // The first pass also carries the second attribute and modifier; later ones run while uses are
    // left. A long name reaches this loop with its definition still pending.
    while ((extra < 1 && (!t.attrib[1].empty() || !t.modify[1].empty())) || def_pending ||
           next_ref < e.uses.size()) {
        const bool second = extra == 0;
        std::string line = left(second ? t.attrib[1] : "", 6) + " " +
                           left(second ? t.modify[1] : "", 6) + " " + std::string(7, ' ') + " " +
                           std::string(kNameWidth, ' ') + " " +
                           (def_pending ? define() : std::string(7, ' '));
        def_pending = false;
        refs(line);
        out.push_back(trimmed(line));
        ++extra;
    }
    return out;
}

void xref_list(core::CommData& b, const Chains& chains, int vmmac) {
    // Bit 0x04 means stdout and is part of 0x0C, so the console counts as a device. A device is
    // written directly; otherwise the list goes to a temporary file that is moved to its name at
    // the end.
    const bool device = (b.xref_kind & 0x0C) != 0, console = (b.xref_kind & 0x04) != 0;
    // Taken before the console branch changes width and page length in the block.
    const lo::SavedGeometry saved(b);
    if (console) b.line_width = 80, b.page_length = 0;
    const std::string path(core::field_text(b.xref_name));
    char buf[4096];
    const std::string tmp = device ? path : core::chgext(nullptr, "$04", buf, sizeof buf);
    std::FILE* f = console ? stdout : std::fopen(tmp.c_str(), "w");
    if (f == nullptr) core::error(906, 0, 0);
    if (!device) {
        // Recorded as soon as the file is open, so that the published block shows it while the
        // list is written.
        b.xref_kind |= core::kOutTempExists;
        core::settmpfmode(kTmpList, core::kOwnerXref | core::kTmpStreamOpen, f);
        core::publish_block(b, pass_comw());
    }
    lo::ListHeader h(b, &pass_file_flag());
    auto put = [&](const std::string& line) {
        h.paging(kXrefKind, line.c_str(), nullptr, nullptr, f);
    };
    bool first = true;
    for (const Chains::File& file : chains.files) {
        // Number 0 is the source itself, whose places print without a file number.
        if (file.number == 0 || file.name.empty()) continue;
        // The readers cut file names at 260 bytes, so with the prefix and number the line fits.
        char line[400];
        std::snprintf(line, sizeof line, first ? "Inc-file  : [%u] %s\n" : "            [%u] %s\n",
                      file.number, file.name.c_str());
        put(line);
        first = false;
    }
    put("\n");
    put("ATTRIB MODIFY TYPE    SYMBOL          DEFINE  REFERENCE\n");
    put("\n");
    const int w = static_cast<int>(b.line_width);
    for (const Entry& e : chains.symbols) {
        if (!(e.defined && e.def.line != 0) && e.uses.empty()) continue;
        const core::SymRec s = core::sym_load(e.pos);
        bool hidden = false;
        EntryText t = symbol_text(s, hidden);
        t.name = record_text(core::current_vmsym(), s.name(), 4096);
        // The dot added here makes the next test drop hidden functions along with names that start
        // with one.
        if (hidden) t.name = "." + t.name;
        if (!t.name.empty() && t.name[0] == '.') continue;
        for (const std::string& line : entry_lines(t, e, w))
            put(line);
    }
    for (const Entry& e : chains.macros) {
        if (!(e.defined && e.def.line != 0) && e.uses.empty()) continue;
        const auto m = core::slot_load<core::MacRec>(vmmac, e.pos);
        EntryText t;
        t.type = "#define";
        t.name = record_text(vmmac, m.name(), m.name_len());
        if (!t.name.empty() && t.name[0] == '.') continue;
        for (const std::string& line : entry_lines(t, e, w))
            put(line);
    }
    h.defileversion(kXrefKind, f);
    if (b.form_feed != 0) std::fputs("\f", f);
    // stdout is just flushed, since it outlives the pass; a file must be closed before it is
    // moved.
    const int closed = console ? std::fflush(f) : std::fclose(f);
    // The stream is gone whether or not the close succeeded, so the state is set before the error
    // is raised.
    if (!device) core::settmpfmode(kTmpList, core::kTmpStreamClosed, nullptr);
    if (closed != 0) core::error(901, 0, 0, tmp.c_str());
    if (device) return;
    // The exists bit is cleared after the move; a failed move reports its error with the bit still
    // set.
    if (core::filemv(tmp.c_str(), path.c_str(), "w", 0) != 0) core::error(901, 0, 0, path.c_str());
    core::settmpfmode(kTmpList, core::kTmpNone, nullptr);
    b.xref_kind &= ~core::kOutTempExists;
    core::publish_block(b, pass_comw());
}

} // namespace q3v::xo

// A fake option plug-in for the environment's tests. It answers every Gateway code from
// NAME.tbl beside its own file and logs each call to NAME.log there; see README.md.
#include "plugins/gateway/gateway.h"
#include "ui/core/module_prompt.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One menu line of the table, with text of any length; code 3 copies it into a fixed field and
// cuts it there.
struct MenuLine {
    uint32_t type;
    uint32_t command;
    std::string text;
};

// The parsed .tbl file of one module, together with the state its calls build up. The maps are
// keyed by Gateway code. The two flags at the end only ever go from false to true, so an earlier
// call can change what a later one lists.
struct Table {
    bool loaded = false;
    std::string logPath;
    QvToolDescription desc{};
    std::vector<MenuLine> menu;
    // Return values that replace the one from Answer; what Answer has written to out stays.
    std::map<uint32_t, int32_t> results;
    std::map<uint32_t, std::string> texts;
    std::map<uint32_t, std::vector<std::string>> lists;
    std::map<uint32_t, int> prompts; // a prompt of this id at every call of the code
    bool optionsDeleted = false; // a code 17 was answered 0
    bool dialogAccepted = false; // a code 4 was answered 1
};

Table g_table;

// N is deduced from the array, so this takes real char arrays and no pointers. Longer text is cut
// to N - 1 characters and is still terminated.
template <size_t N> void Put(char (&field)[N], const std::string& text) {
    std::snprintf(field, N, "%s", text.c_str());
}

// Skips the blanks before the text but keeps those inside it and at its end. Gives an empty string
// if nothing is left on the line.
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    return rest;
}

// The table beside this module: same path with ".tbl" for ".so".
Table& Load() {
    if (g_table.loaded)
        return g_table;
    // Set before anything can fail, so a missing path or table is not tried again and the module
    // goes on with what it has.
    g_table.loaded = true;
    Dl_info info{};
    // dladdr turns the address of Gateway back into the file it was loaded from, which lets copies
    // under other names find their own tables.
    if (!::dladdr(reinterpret_cast<void*>(&Gateway), &info) || !info.dli_fname)
        return g_table;
    std::string base = info.dli_fname;
    if (base.size() > 3 && base.compare(base.size() - 3, 3, ".so") == 0)
        base.resize(base.size() - 3);
    // Code 7 cuts four characters off this path to reach NAME.inc, so the ending has to stay four
    // long.
    g_table.logPath = base + ".log";
    std::ifstream f(base + ".tbl");
    std::string line;
    // A missing table yields no lines, and lines that start with an unknown word are skipped.
    while (std::getline(f, line)) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        uint32_t code = 0;
        if (word == "desc") {
            // The numbers are decimal except the version, which is read as hexadecimal: "desc 1 0
            // 1 0 520 asm" gives version 0x520. The rest of the line is the extensions, so it may
            // hold several words.
            QvToolDescription& d = g_table.desc;
            in >> d.buildTool >> d.stage >> d.makeGroup >> d.goalProducer >> std::hex >>
                d.version >> std::dec;
            d.one = 1;
            Put(d.extensions, Rest(in));
        } else if (word == "exe") {
            Put(g_table.desc.exePath, Rest(in));
        } else if (word == "menu") {
            MenuLine m{};
            in >> m.type >> m.command;
            m.text = Rest(in);
            g_table.menu.push_back(m);
        } else if (word == "result" && in >> code) {
            in >> g_table.results[code];
        } else if (word == "text" && in >> code) {
            // A second text line for a code replaces the first, whereas list lines add up in file
            // order.
            g_table.texts[code] = Rest(in);
        } else if (word == "list" && in >> code) {
            g_table.lists[code].push_back(Rest(in));
        } else if (word == "prompt" && in >> code) {
            in >> g_table.prompts[code];
        }
    }
    return g_table;
}

// Drops the folder and the last extension: "/w/p/src/main.asm" gives "main" and "a.tar.gz" gives
// "a.tar". A name whose only dot comes first, such as ".rc", stays whole.
std::string StemOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Leaves out the closing slash. A path without a slash gives an empty string, and so does a file
// directly under the root.
std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Placeholders: %S current source, %B its stem, %D its folder, %P project folder,
// %I input text, %E ESC, %n CR LF, %t a tab, %% a percent sign.
std::string Expand(const std::string& tpl, const QvToolContext* ctx, const std::string& input) {
    std::string src = ctx ? ctx->currentSource : "";
    std::string out;
    for (size_t i = 0; i < tpl.size(); ++i) {
        // A percent sign at the very end has no letter after it and is copied as it is.
        if (tpl[i] != '%' || i + 1 == tpl.size()) {
            out += tpl[i];
            continue;
        }
        switch (tpl[++i]) {
        case 'S': out += src; break;
        case 'B': out += StemOf(src); break;
        case 'D': out += FolderOf(src); break;
        case 'P': out += ctx ? ctx->projectDir : ""; break;
        case 'I': out += input; break;
        case 'E': out += '\x1b'; break;
        case 'n': out += "\r\n"; break;
        case 't': out += '\t'; break;
        // Covers %% and also unknown letters, which lose their percent sign: "%x" gives "x".
        default: out += tpl[i]; break;
        }
    }
    return out;
}

// Codes whose input starts with a name.
bool NamedInput(uint32_t code) {
    // For other codes Gateway uses an empty input and does not read the pointer, which need not
    // point to text there.
    switch (code) {
    case 6: case 7: case 11: case 14: case 15: case 17: case 18: case 19: case 22: case 24:
    case 25:
        return true;
    default:
        return false;
    }
}

template <typename Block, size_t N>
void FillChain(Block* first, char (Block::*field)[N], const std::vector<std::string>& items) {
    // The caller owns the first block and has to pass it zeroed, because with one item its next is
    // not written. Further blocks come zeroed from calloc, so the last one ends the chain, and the
    // caller frees them with free. If an allocation fails the chain is just shorter.
    Block* at = first;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            at->next = static_cast<Block*>(std::calloc(1, sizeof(Block)));
            if (!at->next)
                return;
            at = at->next;
        }
        Put(at->*field, items[i]);
    }
}

bool Listed(const std::vector<std::string>& list, const std::string& name) {
    for (const auto& l : list)
        if (l == name)
            return true;
    return false;
}

// Builds the reply from the table alone. Gateway may still replace the return value with a result
// line, after out has been filled.
int32_t Answer(Table& t, uint32_t code, QvToolContext* ctx, const std::string& input, void* out) {
    // A code without list lines gets an empty list here, so the cases below need only test for
    // emptiness.
    const std::vector<std::string>& list = t.lists[code];
    switch (code) {
    case 0: case 1: case 8:
        return 0;
    case 2:
        if (!out)
            return -1;
        // Copies only the fields ahead of menu; the caller's menu member and anything behind it
        // stay untouched.
        std::memcpy(out, &t.desc, offsetof(QvToolDescription, menu));
        return 0;
    case 3: {
        if (!out || t.menu.empty())
            return -1;
        // One block for all entries, which the caller releases with a single free. The return
        // value is their number.
        auto* entries = static_cast<QvMenuEntry*>(std::calloc(t.menu.size(), sizeof(QvMenuEntry)));
        if (!entries)
            return -1;
        for (size_t i = 0; i < t.menu.size(); ++i) {
            entries[i].type = t.menu[i].type;
            Put(entries[i].text, t.menu[i].text);
            entries[i].one1 = entries[i].one2 = 1;
            entries[i].command = t.menu[i].command;
        }
        *static_cast<QvMenuEntry**>(out) = entries;
        return static_cast<int32_t>(t.menu.size());
    }
    case 6: case 9: case 10: {
        auto it = t.texts.find(code);
        if (!out || it == t.texts.end())
            return -1;
        // The caller's buffer size is not passed in, so it must hold QV_PATH bytes for code 9 and
        // QV_RULE_TEXT for 6 and 10. Of the three, only code 6 has an input for %I.
        size_t size = code == 9 ? QV_PATH : QV_RULE_TEXT;
        std::snprintf(static_cast<char*>(out), size, "%s", Expand(it->second, ctx, input).c_str());
        return 0;
    }
    // Answers 1 with a string the caller must free, or 0 with out left alone when there are no
    // names.
    case 7: {
        if (!out)
            return 0;
        std::string joined;
        // NAME.inc, read at every call: lines "FILE: NAMES" answer for the input whose file
        // name is FILE.
        std::ifstream inc(t.logPath.substr(0, t.logPath.size() - 4) + ".inc");
        // An existing NAME.inc replaces the list lines altogether, even if none of its lines
        // matches.
        if (inc) {
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole input is
            // taken.
            std::string file = input.substr(input.rfind('/') + 1), line;
            while (std::getline(inc, line)) {
                // A colon followed by a blank is tried first, so a file name may itself hold a
                // colon: "a:b.c: x.h" has the key "a:b.c".
                size_t colon = line.find(": ");
                if (colon == std::string::npos)
                    colon = line.find(':');
                if (colon == std::string::npos)
                    continue;
                std::string key = line.substr(0, colon);
                // A key with a leading star matches by ending: "*.c" compares ".c" with the last
                // two characters of "main.c". A lone star is not a pattern.
                bool match = key == file ||
                             (key.size() > 1 && key[0] == '*' && file.size() >= key.size() - 1 &&
                              file.compare(file.size() - (key.size() - 1), std::string::npos,
                                           key, 1) == 0);
                // The search goes on after a match, so the last matching line wins and general
                // patterns belong before exact names.
                if (match)
                    joined = line.substr(colon + 1);
            }
        } else {
            for (const auto& l : list)
                joined += (joined.empty() ? "" : " ") + l;
        }
        if (joined.empty())
            return 0;
        // The extra zeroed byte terminates the string.
        char* text = static_cast<char*>(std::calloc(joined.size() + 1, 1));
        if (!text)
            return 0;
        std::memcpy(text, joined.data(), joined.size());
        *static_cast<char**>(out) = text;
        return 1;
    }
    case 11:
        return Listed(list, input) ? 1 : 0;
    case 12: case 13: case 23: {
        // "?17 NAME" is a name that shows up once a code 17 removed options, "?4 NAME" one
        // that shows up once an option dialog was closed with OK.
        std::vector<std::string> items;
        for (const auto& l : list)
            if (l.rfind("?17 ", 0) == 0) {
                if (t.optionsDeleted)
                    items.push_back(l.substr(4));
            } else if (l.rfind("?4 ", 0) == 0) {
                if (t.dialogAccepted)
                    items.push_back(l.substr(3));
            } else {
                items.push_back(l);
            }
        // Having nothing to list is a plain 0 for code 23 but a failure for codes 12 and 13.
        if (!out || items.empty())
            return code == 23 ? 0 : -1;
        FillChain(static_cast<QvPathBlock*>(out), &QvPathBlock::text, items);
        return 0;
    }
    case 16: {
        if (!out || list.empty())
            return -1;
        // "PATH|TYPE": the report's input type after the bar.
        std::vector<std::string> paths;
        std::vector<uint32_t> types;
        for (const auto& l : list) {
            // Splits at the last bar, so the path may contain bars itself. Without a bar the type
            // is 0.
            size_t bar = l.rfind('|');
            paths.push_back(bar == std::string::npos ? l : l.substr(0, bar));
            types.push_back(bar == std::string::npos
                                ? 0
                                : static_cast<uint32_t>(std::strtoul(l.c_str() + bar + 1, nullptr, 10)));
        }
        auto* first = static_cast<QvFileReport*>(out);
        FillChain(first, &QvFileReport::path, paths);
        size_t i = 0;
        // Pairs blocks and types by position. The test of r stops at a chain cut short by a failed
        // allocation.
        for (QvFileReport* r = first; r && i < types.size(); r = r->next)
            r->inputType = types[i++];
        return 0;
    }
    case 20:
        if (!out || list.empty())
            return -1;
        FillChain(static_cast<QvNameBlock*>(out), &QvNameBlock::name, list);
        return 0;
    case 21:
        if (!out || list.empty())
            return -1;
        Put(static_cast<QvNameBlock*>(out)->name, list.front());
        return 0;
    case 22:
        // The scale differs from code 11: found is 0 here and not found is -1.
        return Listed(list, input) ? 0 : -1;
    default:
        return -1;
    }
}

} // namespace

// Does not touch the table, so it answers even where there is no .tbl file.
extern "C" __attribute__((visibility("default"))) int32_t GatewayAbiVersion(void) {
    return QV_GATEWAY_ABI;
}

extern "C" __attribute__((visibility("default"))) int32_t Gateway(uint32_t code,
                                                                  QvToolContext* ctx,
                                                                  const void* in, void* out) {
    // No exception may leave through the C interface, so any failure ends as -1.
    try {
        Table& t = Load();
        std::string input = in && NamedInput(code) ? static_cast<const char*>(in) : "";
        // A code beyond the last known one is refused here, but a result line can still override
        // that, and the call is logged like the others.
        int32_t result = code > QV_LAST_CODE ? -1 : Answer(t, code, ctx, input, out);
        if (auto it = t.results.find(code); it != t.results.end())
            result = it->second;
        if (auto it = t.prompts.find(code); it != t.prompts.end()) {
            q3v::ui::PromptRequest request;
            request.id = it->second;
            request.text = "prompt " + std::to_string(it->second);
            q3v::ui::PromptFromModule("fakeplugin", request);
        }
        // Answer has no case for codes 17 and 4 and gives -1, so these flags turn on only through
        // lines such as "result 17 0". That is why they are set after the override.
        if (code == QV_DELETE_FILE_OPTIONS && result == 0)
            t.optionsDeleted = true;
        if (code == QV_RUN_OPTION_DIALOG && result == 1)
            t.dialogAccepted = true;
        // Opened for append and closed at every call, so a test can read the log while the module
        // is still loaded. A line holds the code, the scope, the source, the input and the final
        // result.
        if (FILE* log = std::fopen(t.logPath.c_str(), "a")) {
            std::fprintf(log, "%u %d %s|%s|%d\n", code, ctx ? ctx->scope : 0,
                         ctx ? ctx->currentSource : "", input.c_str(), result);
            std::fclose(log);
        }
        return result;
    } catch (...) {
        return -1;
    }
}

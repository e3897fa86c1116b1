// q3vmsghelp --pages TABLE OUTDIR QRC PREFIX HAND [NOTES]: the environment's messages, one page
// each (see write_pages), with the same notes.
// q3vmsghelp [--also TABLE]... TITLE TABLE OUTPUT [NOTES]: writes the help page of a tool's messages, one
// entry per message with the anchor the environment's message help opens
// ("message.html#0301"). TABLE is the compiler's readable table (lines "number severity
// text", '#' starts a comment), the assembler's table (lines X(ID, "CODE", "TEXT"), '//'
// starts a comment) or, for a name ending in .cpp, a C++ source whose strings "X9999: TEXT"
// are the messages (the linker's records, an option analyser's rows). --also adds the messages of further tables to
// the page: the tools of one package share one page. NOTES says for some messages what causes them and what
// to do: a line holding the code ("W0401"; several codes, blank-separated, share one note:
// the tools of a package report one condition under their own numbers) starts an entry, indented lines
// "cause: TEXT" and "do: TEXT" follow (further indented lines continue the text before
// them), '#' starts a comment; a code the table lacks is refused, so a note cannot outlive
// its message. The entries are listed by number; the page is UTF-8.
#include "tools/msghelp/page_table.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct Message {
    std::string code; // "E0301"
    std::string text;
    std::string cause, action; // from the notes
    std::string english;       // the environment's messages: the English text beside `text`
};

std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

int fail(const std::string& file, int line, const std::string& what) {
    std::fprintf(stderr, "q3vmsghelp: %s(%d): %s\n", file.c_str(), line, what.c_str());
    return 1;
}

// The next double-quoted text from `at` (backslash escapes kept as the C source has them,
// except \" and \\); false when none.
bool quoted(const std::string& line, size_t& at, std::string& out) {
    at = line.find('"', at);
    if (at == std::string::npos) return false;
    out.clear();
    for (++at; at < line.size(); ++at) {
        if (line[at] == '\\' && at + 1 < line.size() &&
            (line[at + 1] == '"' || line[at + 1] == '\\')) {
            out += line[++at];
            continue;
        }
        if (line[at] == '"') {
            ++at;
            return true;
        }
        out += line[at];
    }
    return false;
}

bool valid_code(const std::string& code) {
    if (code.size() != 5 || !std::strchr("WECFIQ", code[0])) return false; // Q: a question
    for (size_t i = 1; i < 5; ++i)
        if (!std::isdigit(static_cast<unsigned char>(code[i]))) return false;
    return true;
}

std::string trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") + 1 - b);
}

// Reads the notes into the messages, found by their codes (one code may stand for several
// messages: each gets the note), a message without a code by its number; 0, or 1 after a
// message naming the line.
int read_notes(const std::string& name, const std::multimap<std::string, Message*>& by_code) {
    std::ifstream in(name);
    if (!in) {
        std::fprintf(stderr, "q3vmsghelp: cannot open '%s'\n", name.c_str());
        return 1;
    }
    std::vector<std::string> codes; // the entry being read: one note for several codes
    std::string* field = nullptr;
    std::map<std::string, std::pair<std::string, std::string>> notes; // code -> cause, what to do
    std::map<std::string, int> lines;
    std::pair<std::string, std::string> entry;
    const auto close_entry = [&] {
        for (const std::string& c : codes) notes[c] = entry;
        entry = {};
    };
    std::string line;
    for (int no = 1; std::getline(in, line); ++no) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string t = trimmed(line);
        if (t.empty() || t[0] == '#') continue;
        if (line[0] != ' ' && line[0] != '\t') {
            close_entry();
            codes.clear();
            std::istringstream words(t);
            for (std::string c; words >> c;) {
                const bool number = c.find_first_not_of("0123456789") == std::string::npos;
                if (!valid_code(c) && !number) return fail(name, no, "not a message code: " + c);
                if (!by_code.count(c)) return fail(name, no, "no message " + c + " in the table");
                if (lines.count(c)) return fail(name, no, c + " has notes twice");
                lines[c] = no;
                codes.push_back(c);
            }
            field = nullptr;
            continue;
        }
        if (codes.empty()) return fail(name, no, "a note before its message code");
        if (t.compare(0, 6, "cause:") == 0 || t.compare(0, 3, "do:") == 0) {
            const bool cause = t[0] == 'c';
            field = cause ? &entry.first : &entry.second;
            if (!field->empty()) return fail(name, no, "a second '" + t.substr(0, t.find(':')) + "'");
            *field = trimmed(t.substr(t.find(':') + 1));
        } else if (field) {
            *field += " " + t;
        } else {
            return fail(name, no, "expected 'cause:' or 'do:'");
        }
    }
    close_entry();
    for (const auto& [c, note] : notes) {
        if (note.first.empty() || note.second.empty())
            return fail(name, lines[c], c + " needs both 'cause:' and 'do:'");
        const auto [from, to] = by_code.equal_range(c);
        for (auto it = from; it != to; ++it) {
            it->second->cause = note.first;
            it->second->action = note.second;
        }
    }
    return 0;
}

// The messages by code; one without a code (a plug-in's) by its number.
std::multimap<std::string, Message*> codes_of(std::map<int, Message>& messages) {
    std::multimap<std::string, Message*> by_code;
    for (auto& [key, m] : messages)
        by_code.emplace(m.code.empty() ? std::to_string(key) : m.code, &m);
    return by_code;
}

// Reads one table into the messages; 0, or 1 after a message naming the line.
int read_table(const std::string& in_name, std::map<int, Message>& messages) {
    std::ifstream in(in_name);
    if (!in) {
        std::fprintf(stderr, "q3vmsghelp: cannot open '%s'\n", in_name.c_str());
        return 1;
    }
    auto add = [&](const Message& m, int no) {
        if (!valid_code(m.code)) return fail(in_name, no, "not a message code: " + m.code);
        const int number = std::stoi(m.code.substr(1));
        if (!messages.emplace(number, m).second) return fail(in_name, no, "number listed twice");
        return 0;
    };
    if (in_name.size() > 4 && in_name.compare(in_name.size() - 4, 4, ".cpp") == 0) {
        // A message table in C++ source: every string "X9999: TEXT", with the literals
        // that follow it joined (the linker's records).
        std::stringstream all;
        all << in.rdbuf();
        const std::string src = all.str();
        size_t at = 0;
        while ((at = src.find('"', at)) != std::string::npos) {
            const int no = 1 + int(std::count(src.begin(), src.begin() + long(at), '\n'));
            std::string text;
            if (!quoted(src, at, text)) return fail(in_name, no, "a string without its end");
            if (text.size() < 7 || !valid_code(text.substr(0, 5)) || text.compare(5, 2, ": ") != 0)
                continue;
            for (;;) {
                const size_t next = src.find_first_not_of(" \t\r\n", at);
                if (next == std::string::npos || src[next] != '"') break;
                std::string more;
                at = next;
                if (!quoted(src, at, more)) return fail(in_name, no, "a string without its end");
                text += more;
            }
            // A line break the tool prints with its indent reads as one blank here.
            for (size_t nl; (nl = text.find("\\n")) != std::string::npos;)
                text.replace(nl, text.find_first_not_of(' ', nl + 2) - nl, " ");
            while (!text.empty() && text.back() == ' ') text.pop_back();
            // An option analyser's row ("F3006: File not found '", "'\n") prints its
            // argument between its two strings: an open quote at the end stands for it.
            if (std::count(text.begin(), text.end(), '\'') % 2 == 1 && text.back() == '\'')
                text += "%s'";
            Message m;
            m.code = text.substr(0, 5);
            m.text = text.substr(7);
            // One code with a text per case (E3115 names the limit of either address
            // space), or printed by both a tool's option analyser and its reporter (F4008):
            // the texts together under the one entry, each once.
            if (auto it = messages.find(std::stoi(m.code.substr(1)));
                it != messages.end() && it->second.code == m.code) {
                const std::string& have = it->second.text;
                if (have != m.text && have.find(" / " + m.text) == std::string::npos &&
                    have.rfind(m.text + " / ", 0) != 0)
                    it->second.text += " / " + m.text;
                continue;
            }
            if (add(m, no)) return 1;
        }
        return 0;
    }
    std::string line;
    for (int no = 1; std::getline(in, line); ++no) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t b = line.find_first_not_of(" \t");
        if (b == std::string::npos || line[b] == '#' || line.compare(b, 2, "//") == 0) continue;
        Message m;
        if (line.compare(b, 2, "X(") == 0) {
            size_t at = b;
            if (!quoted(line, at, m.code) || !quoted(line, at, m.text))
                return fail(in_name, no, "expected X(ID, \"CODE\", \"TEXT\")");
        } else {
            std::istringstream ls(line);
            int number = -1;
            std::string sev;
            if (!(ls >> number >> sev) || number < 0 || number > 9999 || sev.size() != 1)
                return fail(in_name, no, "expected: number severity text");
            std::getline(ls, m.text);
            m.text.erase(0, m.text.find_first_not_of(" \t"));
            char code[16];
            std::snprintf(code, sizeof code, "%c%04d", sev[0], number);
            m.code = code;
        }
        if (add(m, no)) return 1;
    }
    return 0;
}

// Writes `bytes` whole (WriteWhole); 0, or 1 after a message.
int write_file(const std::string& name, const std::string& bytes) {
    if (q3v::msghelp::WriteWhole(name, bytes)) return 0;
    std::fprintf(stderr, "q3vmsghelp: cannot write '%s'\n", name.c_str());
    return 1;
}

// A text of the environment's table as a paragraph: "\n" a line break, "\t" a tab.
std::string paragraph(const std::string& field) {
    std::string text = q3v::msghelp::FieldText(field);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    std::string out = escape(text);
    for (size_t at; (at = out.find('\n')) != std::string::npos;) out.replace(at, 1, "<br>");
    return out;
}

// The environment's messages (--pages): TABLE holds "ID<TAB>CODE<TAB>JAPANESE<TAB>ENGLISH"
// lines; one page "ID.html" per message in OUTDIR (the page F1 on its box opens), and QRC
// lists them under PREFIX for the program's embedded pages. A message whose number is a page
// of the hand-written folder HAND (a dialog's help context) is refused: one would hide the
// other. Each page links the contents, "index.html", or "../index.html" when HAND holds none
// and its parent does (a plug-in's pages, in a folder below the environment's).
int write_pages(const std::string& table, const std::string& dir, const std::string& qrc,
                const std::string& prefix, const std::string& hand, const std::string* notes) {
    std::ifstream in(table);
    if (!in) {
        std::fprintf(stderr, "q3vmsghelp: cannot open '%s'\n", table.c_str());
        return 1;
    }
    std::map<int, Message> messages;
    std::string line;
    for (int no = 1; std::getline(in, line); ++no) {
        std::vector<std::string> f;
        for (size_t at = 0;;) {
            const size_t tab = line.find('\t', at);
            f.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        int id = 0;
        if (f.size() != 4 || std::sscanf(f[0].c_str(), "%d", &id) != 1 || id <= 0 ||
            (!f[1].empty() && !valid_code(f[1])))
            return fail(table, no, "expected ID<TAB>CODE<TAB>JAPANESE<TAB>ENGLISH");
        Message m{f[1], f[2], {}, {}, f[3]};
        if (!messages.emplace(id, m).second) return fail(table, no, "id listed twice");
        if (std::ifstream(hand + "/" + f[0] + ".html"))
            return fail(table, no, "message " + f[0] + " has the number of the page " + hand + "/" + f[0] + ".html");
    }
    if (notes && read_notes(*notes, codes_of(messages)) != 0) return 1;
    // The pages of a folder below the contents (a plug-in's, HAND naming a folder of its
    // own beside the contents) link the contents one folder up.
    const std::filesystem::path own = std::filesystem::path(hand).lexically_normal();
    const bool below = !std::filesystem::exists(own / "index.html") &&
                       std::filesystem::exists(own.parent_path() / "index.html");
    const std::string contents = below ? "../index.html" : "index.html";
    std::ostringstream list;
    list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"" << prefix << "\">\n";
    for (const auto& [id, m] : messages) {
        const std::string heading =
            m.code.empty() ? "ﾒｯｾｰｼﾞ " + std::to_string(id) + " / Message " + std::to_string(id)
                           : m.code + " ﾒｯｾｰｼﾞ / Message " + m.code;
        std::ostringstream page;
        page << "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
             << escape(heading) << "</title>\n</head>\n<body>\n<h1>" << escape(heading) << "</h1>\n<p>"
             << paragraph(m.text) << "</p>\n";
        if (m.english.empty())
            page << "<p>英語のﾃｷｽﾄはありません。英語の画面でも、このﾃｷｽﾄを表示します。<br>"
                    "There is no English text: the English box shows the text above.</p>\n";
        else if (m.english != m.text)
            page << "<p>" << paragraph(m.english) << "</p>\n";
        if (!m.cause.empty())
            page << "<h2>原因 / Cause</h2>\n<p>" << escape(m.cause) << "</p>\n<h2>対処 / What to do</h2>\n<p>"
                 << escape(m.action) << "</p>\n";
        page << "<p><a href=\"" << contents << "\">目次 / Contents</a></p>\n</body>\n</html>\n";
        const std::string name = std::to_string(id) + ".html";
        if (write_file(dir + "/" + name, page.str()) != 0) return 1;
        // rcc reads a relative path from the list's own folder: the list names the page whole.
        list << "    <file alias=\"" << name << "\">"
             << escape(std::filesystem::absolute(dir + "/" + name).lexically_normal().string()) << "</file>\n";
    }
    list << "  </qresource>\n</RCC>\n";
    return write_file(qrc, list.str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--pages") == 0) {
        if (argc != 7 && argc != 8) {
            std::fprintf(stderr, "usage: q3vmsghelp --pages TABLE OUTDIR QRC PREFIX HAND [NOTES]\n");
            return 2;
        }
        const std::string notes = argc == 8 ? argv[7] : "";
        return write_pages(argv[2], argv[3], argv[4], argv[5], argv[6], argc == 8 ? &notes : nullptr);
    }
    std::vector<std::string> also;
    int first = 1;
    while (first + 1 < argc && std::strcmp(argv[first], "--also") == 0) {
        also.push_back(argv[first + 1]);
        first += 2;
    }
    const int rest = argc - first;
    if (rest != 3 && rest != 4) {
        std::fprintf(stderr, "usage: q3vmsghelp [--also TABLE]... TITLE TABLE OUTPUT [NOTES]\n");
        return 2;
    }
    const std::string title = argv[first], out_name = argv[first + 2];
    std::map<int, Message> messages;
    if (read_table(argv[first + 1], messages) != 0) return 1;
    for (const std::string& t : also)
        if (read_table(t, messages) != 0) return 1;
    if (rest == 4 && read_notes(argv[first + 3], codes_of(messages)) != 0) return 1;
    std::ostringstream page;
    page << "<html><head><meta charset=\"utf-8\"><title>" << escape(title)
         << "</title></head>\n<body>\n<h2>" << escape(title) << "</h2>\n";
    for (const auto& [number, m] : messages) {
        page << "<h3><a name=\"" << m.code.substr(1) << "\"></a>" << m.code << "</h3>\n<p>"
             << escape(m.text) << "</p>\n";
        if (!m.cause.empty())
            page << "<p><b>Cause:</b> " << escape(m.cause) << "</p>\n<p><b>What to do:</b> "
                 << escape(m.action) << "</p>\n";
    }
    page << "</body></html>\n";
    return write_file(out_name, page.str());
}

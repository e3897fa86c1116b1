// One Gateway call: the input the code takes, a zeroed output of the code's form, the
// result, and the output printed (chains unfolded and their further blocks freed).
#include "tools/gwdrive/driver.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <vector>

namespace q3v::gwdrive {

namespace {

// How a call's input argument is built. For none and reports the plug-in gets a null input
// pointer; with reports the script's text goes into the output chain before the call instead.
enum class In { none, text, mode_add, related, nonzero, reports };
// What the output buffer holds after the call, which decides its size in OutSize, how it is
// printed and what has to be freed.
enum class Out { none, description, menu, rule, path, text_ptr, path_chain, report_chain,
                 name_chain, name };

// One row of the table below. Call copies the matching row over a default that takes text and
// gives no output, so a code without a row can still be tried.
struct CodeForm {
    uint32_t code;
    In in;
    Out out;
};

// The arguments the environment passes with each code.
constexpr CodeForm kForms[] = {
    {0, In::none, Out::none},       {1, In::none, Out::none},
    {2, In::none, Out::description}, {3, In::none, Out::menu},
    {4, In::nonzero, Out::none},    {5, In::none, Out::none},
    {6, In::text, Out::rule},       {7, In::text, Out::text_ptr},
    {8, In::none, Out::none},       {9, In::none, Out::path},
    {10, In::none, Out::rule},      {11, In::text, Out::none},
    {12, In::none, Out::path_chain}, {13, In::none, Out::path_chain},
    {14, In::related, Out::none},   {15, In::related, Out::none},
    {16, In::reports, Out::report_chain}, {17, In::text, Out::none},
    {18, In::mode_add, Out::none},  {19, In::text, Out::none},
    {20, In::none, Out::name_chain}, {21, In::none, Out::name},
    {22, In::text, Out::none},      {23, In::none, Out::path_chain},
    {24, In::text, Out::none},      {25, In::text, Out::none},
};

// Size of the zeroed buffer handed over as output; 0 means the plug-in gets a null output pointer.
// For menu and text_ptr only a pointer lives in the buffer, and for the chains only the first
// block does.
size_t OutSize(Out o) {
    switch (o) {
    case Out::none: return 0;
    case Out::description: return sizeof(QvToolDescription);
    case Out::menu: return sizeof(QvMenuEntry*);
    case Out::rule: return QV_RULE_TEXT;
    case Out::path: return QV_PATH;
    case Out::text_ptr: return sizeof(char*);
    case Out::path_chain: return sizeof(QvPathBlock);
    case Out::report_chain: return sizeof(QvFileReport);
    case Out::name_chain:
    case Out::name: return sizeof(QvNameBlock);
    }
    return 0;
}

// Reads a fixed-size field up to its first NUL or n bytes, so a field filled to its last byte is
// not read past its end.
std::string Str(const char* f, size_t n) {
    return std::string(f, ::strnlen(f, n));
}

} // namespace

// Returns false only for an unknown plug-in or a code that is not a number. Whatever the Gateway
// itself returns is printed as the result and does not stop the script.
bool Driver::Call(const std::vector<std::string>& words, const std::string& input,
                  std::string& error) {
    Plugin* plugin = nullptr;
    // Names are those Load stored. The loop runs to the end, so of two plug-ins with the same name
    // the one loaded last is called.
    for (auto& p : plugins_)
        if (p.name == words[0])
            plugin = &p;
    if (!plugin) {
        error = "no plug-in " + words[0] + " loaded";
        return false;
    }
    char* end = nullptr;
    const unsigned long code = std::strtoul(words[1].c_str(), &end, 10);
    // The whole word must be decimal digits for strtoul to stop at its end: "12" passes, "12x"
    // leaves end at the 'x' and is refused.
    if (!end || *end) {
        error = "bad code " + words[1];
        return false;
    }
    CodeForm form{static_cast<uint32_t>(code), In::text, Out::none}; // codes above 25
    for (const auto& f : kForms)
        if (f.code == code)
            form = f;

    // The plug-in receives pointers into these locals, so they are declared outside the switch to
    // outlive it and last through the gateway call.
    std::string text = input;
    QvBuildModeAdd add{};
    QvRelatedFileAdd related{};
    int32_t nonzero = 1;
    const void* in = nullptr;
    switch (form.in) {
    case In::none: break;
    // The word null passes a null pointer, while an empty input passes a pointer to an empty
    // string, so a script can try both cases.
    case In::text: in = input == "null" ? nullptr : text.c_str(); break;
    case In::nonzero: in = &nonzero; break;
    case In::related: {
        // NAME or NAME|TYPE: the file and its input type.
        const size_t bar = input.rfind('|');
        // Splitting at the last bar lets the name hold bars itself: "a.c|3" gives name a.c and
        // type 3. Without a bar, substr(0, npos) takes the whole input and the type stays 0.
        std::snprintf(related.name, sizeof related.name, "%s", input.substr(0, bar).c_str());
        if (bar != std::string::npos)
            related.inputType = static_cast<uint32_t>(std::strtoul(input.c_str() + bar + 1,
                                                                   nullptr, 10));
        in = &related;
        break;
    }
    case In::reports: break; // the records the chain already holds are filled below
    case In::mode_add: {
        // Here the first bar splits, so later bars belong to the base: "Mine|Debug" gives name
        // Mine and base Debug. Without a bar the base stays empty.
        const size_t bar = input.find('|');
        std::snprintf(add.name, sizeof add.name, "%s", input.substr(0, bar).c_str());
        if (bar != std::string::npos)
            std::snprintf(add.base, sizeof add.base, "%s", input.substr(bar + 1).c_str());
        in = &add;
        break;
    }
    }
    const size_t size = OutSize(form.out);
    // Zero filling matters twice: a next pointer the plug-in leaves alone ends the chain, and a
    // byte that is not 0 afterwards shows that something was written.
    std::vector<unsigned char> buffer(size, 0);
    void* out = size ? buffer.data() : nullptr;
    if (form.in == In::reports && !input.empty() && input != "null") {
        // A chain that already holds records: one per '|'-separated name, type 0.
        auto* last = reinterpret_cast<QvFileReport*>(buffer.data());
        // "a|b" fills the first record with a, then p is 2 and a second record gets b; p becomes
        // 4, past the size of 3, and the loop ends. A trailing bar adds one more record with an
        // empty path, because p may equal the size.
        size_t p = 0;
        for (bool first = true; p <= input.size(); first = false) {
            const size_t bar = std::min(input.find('|', p), input.size());
            if (!first) {
                // Further records come from calloc because the report_chain case releases them
                // with free, together with those the plug-in adds. The first one lives in the
                // buffer and must never be freed.
                last->next = static_cast<QvFileReport*>(std::calloc(1, sizeof(QvFileReport)));
                last = last->next;
            }
            std::snprintf(last->path, sizeof last->path, "%s", input.substr(p, bar - p).c_str());
            p = bar + 1;
        }
    }
    const int32_t result = plugin->gateway(form.code, ctx_.get(), in, out);
    out_ << "  result " << result << "\n";
    if (!size)
        return true;
    // An output of zeros only counts as untouched, also when the plug-in wrote those zeros itself.
    // Returning early loses no memory then, since every pointer in the buffer is null.
    bool touched = false;
    for (unsigned char b : buffer)
        touched = touched || b != 0;
    if (!touched) {
        out_ << "  out untouched\n";
        return true;
    }
    switch (form.out) {
    case Out::description: {
        const auto* d = reinterpret_cast<const QvToolDescription*>(buffer.data());
        out_ << "  tool build " << d->buildTool << " stage " << d->stage << " group "
             << d->makeGroup << " goal " << d->goalProducer << " one " << d->one
             << " version 0x" << std::hex << d->version << std::dec << "\n";
        out_ << "  exe " << Str(d->exePath, sizeof d->exePath) << "\n";
        out_ << "  ext " << Str(d->extensions, sizeof d->extensions) << "\n";
        break;
    }
    case Out::menu: {
        // The buffer holds a pointer to an array whose length is the call's result. The array is
        // released with a single free, also when the result is 0 or negative, so the plug-in must
        // allocate it as one malloc block.
        QvMenuEntry* e = *reinterpret_cast<QvMenuEntry**>(buffer.data());
        for (int i = 0; e && i < result; ++i)
            out_ << "  menu type " << e[i].type << " command " << e[i].command << " ones "
                 << e[i].one1 << e[i].one2 << " text \"" << Str(e[i].text, sizeof e[i].text)
                 << "\" status \"" << Str(e[i].status, sizeof e[i].status) << "\" help \""
                 << Str(e[i].helpFile, sizeof e[i].helpFile) << "\"\n";
        std::free(e);
        break;
    }
    case Out::rule:
    case Out::path: {
        const std::string t = Str(reinterpret_cast<const char*>(buffer.data()), size);
        // Kept for a later run line, which executes the commands of this rule.
        if (form.code == QV_MAKE_BUILD_RULE)
            last_rule_ = t;
        // Each "NAME = value" line becomes a macro for later commands. "CC = cc -O" stores CC with
        // the value "cc -O": the split is at the first '=', and the blanks around it are dropped.
        // A name seen again replaces the former value.
        if (form.code == QV_MAKE_TOOL_MACRO)
            for (size_t p = 0; p < t.size();) {
                size_t e = t.find('\n', p);
                e = e == std::string::npos ? t.size() : e;
                std::string line = t.substr(p, e - p);
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                const size_t eq = line.find('=');
                if (eq != std::string::npos) {
                    std::string name = line.substr(0, eq), value = line.substr(eq + 1);
                    while (!name.empty() && name.back() == ' ')
                        name.pop_back();
                    while (!value.empty() && value.front() == ' ')
                        value.erase(0, 1);
                    macros_[name] = value;
                }
                p = e + 1;
            }
        out_ << "  out " << Visible(t) << "\n";
        break;
    }
    case Out::text_ptr: {
        // The plug-in hands over ownership of the string, which must come from malloc.
        char* t = *reinterpret_cast<char**>(buffer.data());
        out_ << "  out " << Visible(t ? t : "") << "\n";
        std::free(t);
        break;
    }
    case Out::path_chain: {
        const auto* first = reinterpret_cast<const QvPathBlock*>(buffer.data());
        out_ << "  block " << Str(first->text, sizeof first->text) << "\n";
        // Counts only the blocks after the first, which belongs to the buffer; hence the + 1 in
        // the printed total.
        int freed = 0;
        for (QvPathBlock* b = first->next; b;) {
            out_ << "  block " << Str(b->text, sizeof b->text) << "\n";
            // The link must be read before the block is freed.
            QvPathBlock* next = b->next;
            std::free(b);
            b = next;
            ++freed;
        }
        out_ << "  chain of " << freed + 1 << " blocks\n";
        break;
    }
    case Out::report_chain: {
        const auto* first = reinterpret_cast<const QvFileReport*>(buffer.data());
        out_ << "  report " << Str(first->path, sizeof first->path) << " " << first->inputType
             << "\n";
        for (QvFileReport* b = first->next; b;) {
            out_ << "  report " << Str(b->path, sizeof b->path) << " " << b->inputType << "\n";
            QvFileReport* next = b->next;
            std::free(b);
            b = next;
        }
        break;
    }
    // Both forms walk and free the further blocks, so a chain returned where one name was expected
    // shows up in the output; only name_chain prints the total.
    case Out::name_chain:
    case Out::name: {
        const auto* first = reinterpret_cast<const QvNameBlock*>(buffer.data());
        out_ << "  name " << Str(first->name, sizeof first->name) << "\n";
        int freed = 0;
        for (QvNameBlock* b = first->next; b;) {
            out_ << "  name " << Str(b->name, sizeof b->name) << "\n";
            QvNameBlock* next = b->next;
            std::free(b);
            b = next;
            ++freed;
        }
        if (form.out == Out::name_chain)
            out_ << "  chain of " << freed + 1 << " blocks\n";
        break;
    }
    case Out::none: break;
    }
    return true;
}

} // namespace q3v::gwdrive

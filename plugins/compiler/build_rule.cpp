#include "plugins/compiler/build_rule.h"

#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/compiler/options/cc_storage.h"
#include "plugins/framework/goal_tools.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/rule_text.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace q3v::ccq3v0p {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr int kAsmSourceForm = 1157; // Outasmsrc: "-a" (any other value: "-sa")
constexpr std::string_view kKeepNameCase = "-c____a"; // the assembler keeps names' case

std::string Trimmed(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return std::string();
    return std::string(s.substr(b, s.find_last_not_of(" \t") - b + 1));
}

// The end of the word that starts at `pos` (double quotes group blanks).
size_t WordEnd(std::string_view text, size_t pos) {
    bool quoted = false;
    for (; pos < text.size(); ++pos) {
        if (text[pos] == '"')
            quoted = !quoted;
        else if (!quoted && (text[pos] == ' ' || text[pos] == '\t'))
            break;
    }
    return pos;
}

// What a user's parameter file says about assembler source and the object.
struct FileForms {
    bool a = false, sa = false;
    std::string a_name, sa_name, object;
};

// In one line the later of an option and its "-n" form counts.
void TakeForm(const std::string& line, const char* on, const char* off, bool& flag,
              std::string& name) {
    std::string arg, ignored;
    const int p_on = plugin::FindOptionInLine(line, on, arg);
    const int p_off = plugin::FindOptionInLine(line, off, ignored);
    if (p_on < 0 && p_off < 0)
        return;
    flag = p_on > p_off;
    name = flag ? arg : std::string();
}

} // namespace

std::string ParameterFileText(std::string_view words) {
    std::string out;
    bool quoted = false;
    size_t start = 0;
    for (size_t i = 0; i <= words.size(); ++i) {
        if (i < words.size() && words[i] == '"')
            quoted = !quoted;
        if (i == words.size() ? i > start : (!quoted && words[i] == ' ')) {
            out.append(words.substr(start, i - start)).append(kCrLf);
            start = i + 1;
        }
    }
    return out;
}

std::optional<RuleParts> DeriveRuleParts(const RuleInput& in, std::string& failed) {
    const plugin::COptionSet& set = *in.set;
    const std::string& dir = in.project_dir;
    const std::string source = plugin::MakeAbsolutePath(dir, in.source);
    const std::string base = plugin::OutputBaseName(source);
    RuleParts parts;

    FileForms forms;
    if (set.GetValue(kOutasmsrcchk) == 1) {
        forms.a = set.GetValue(kOutasmsrc) == kAsmSourceForm;
        forms.sa = !forms.a;
    }
    if (const std::string user = set.Current(kParameterfile); !user.empty()) {
        const std::string path = plugin::MakeAbsolutePath(dir, user);
        const auto lines = plugin::ReadTextLines(path);
        if (!lines) {
            failed = path.empty() ? user : path;
            return std::nullopt;
        }
        for (const std::string& line : *lines) {
            TakeForm(line, "-a", "-na", forms.a, forms.a_name);
            TakeForm(line, "-sa", "-nsa", forms.sa, forms.sa_name);
            plugin::FindOptionInLine(line, "-o", forms.object);
        }
    }
    parts.assembler = forms.a || forms.sa;
    const std::string object_entry =
        forms.object.empty() ? set.Current(kOutobjectcmb) : forms.object;
    parts.object = OutputFile(object_entry, dir, base, ".rel", in.own);

    const std::string chip = plugin::ChipOption(in.device_path) + " -y" +
                             plugin::DeviceFolder(in.device_path);
    if (parts.assembler) {
        // The assembler's own options of the project, then the compiler set's further ones.
        // The object the assembler writes follows a "-o" in either. The compiler's assembler
        // source spells its names as the C source does, so the assembler keeps their case.
        std::string own_options;
        parts.assembler_operands = chip + " " + std::string(kKeepNameCase);
        if (set.GetValue(kOutasmoptall) == 1) {
            own_options = ReadAssemblerOptionText(in.project_file, in.series_word, in.mode);
            if (!own_options.empty())
                parts.assembler_operands += " " + own_options;
        }
        const std::string further = set.Current(kOutasmopt);
        if (!further.empty())
            parts.assembler_operands += " " + further;
        own_options += " " + further;
        std::string entry = forms.a ? forms.a_name : forms.sa_name;
        if (entry.empty())
            entry = set.Current(kOutasmsrccmb);
        parts.asm_source = OutputFile(entry, dir, base, ".asm", in.own);
        std::string object;
        const std::string asm_base = plugin::OutputBaseName(parts.asm_source);
        if (plugin::FindOptionInLine(own_options, "-o", object) < 0)
            parts.object = plugin::MakeAbsolutePath(dir, asm_base + ".rel");
        else
            parts.object = OutputFile(object, dir, asm_base, ".rel", in.own);
    }

    std::string& t = parts.compiler;
    t = chip;
    const std::string& words = in.option_text;
    std::string file;
    const int at = plugin::FindOptionInLine(words, "-f", file);
    if (at < 0) {
        t += " " + words;
    } else {
        // The compiler reads one parameter file: the user's file's lines go in its place,
        // and every word after it stays.
        if (const std::string before = Trimmed(words.substr(0, static_cast<size_t>(at)));
            !before.empty())
            t += " " + before;
        const std::string path = plugin::MakeAbsolutePath(dir, file);
        const auto lines = plugin::ReadTextLines(path);
        if (!lines) {
            failed = path.empty() ? file : path;
            return std::nullopt;
        }
        for (std::string line : *lines) {
            line = line.substr(0, line.find('#'));
            line = Trimmed(line.substr(0, line.find(';')));
            if (!line.empty())
                t += " " + line;
        }
        const std::string after =
            Trimmed(std::string_view(words).substr(WordEnd(words, static_cast<size_t>(at))));
        if (!after.empty())
            t += " " + after;
        t += " ";
    }
    if (plugin::GetFileExt(parts.object).empty() && parts.object.back() != '.')
        parts.object += '.';
    // The compiler writes its object where the rule's target says: an entry of a mode's set
    // is a folder even before it exists, and a file entry gets its extension.
    std::string ignored;
    if (const int o = plugin::FindOptionInLine(t, "-o", ignored); o >= 0 && !parts.assembler) {
        const size_t end = WordEnd(t, static_cast<size_t>(o));
        t.replace(static_cast<size_t>(o), end - static_cast<size_t>(o),
                  "-o" + plugin::RuleNameOrPath(parts.object, dir));
    }
    t += plugin::RuleNameOrPath(source, dir);
    return parts;
}

bool ComposeRule(const RuleInput& in, const RuleParts& parts, std::string_view deps,
                 std::string& rule, std::string& failed) {
    const std::string& dir = in.project_dir;
    // Names as the tools read them (parameter files) and as the makefile carries them.
    const std::string source =
        plugin::RuleNameOrPath(plugin::MakeAbsolutePath(dir, in.source), dir);
    const std::string object = plugin::MakeRuleName(plugin::RuleNameOrPath(parts.object, dir));
    std::string asm_source;
    if (parts.assembler) {
        std::string a = parts.asm_source;
        if (plugin::GetFileExt(a).empty() && a.back() != '.')
            a += '.';
        asm_source = plugin::RuleNameOrPath(a, dir);
    }
    const std::string rule_source = plugin::MakeRuleName(source);
    const std::string rule_asm_source = plugin::MakeRuleName(asm_source);
    const std::string pcc = in.pcc.substr(in.pcc.find_last_of('/') + 1);
    const std::string pra = in.pra.substr(in.pra.find_last_of('/') + 1);
    std::string cc = "$(CC) " + plugin::DoubleDollars(parts.compiler);
    std::string ra = "$(RA) " + plugin::DoubleDollars(parts.assembler_operands) + " " +
                     plugin::DoubleDollars(asm_source);
    if (in.parameter_files) {
        if (!plugin::WriteWholeFile(in.pcc, ParameterFileText(parts.compiler))) {
            failed = in.pcc;
            return false;
        }
        if (parts.assembler &&
            !plugin::WriteWholeFile(in.pra, ParameterFileText(parts.assembler_operands) + asm_source +
                                   std::string(kCrLf))) {
            failed = in.pra;
            return false;
        }
        // A source's name may hold a blank, and so may its parameter files'.
        cc = "$(CC) -f" + plugin::DoubleDollars(plugin::QuoteIfBlank(pcc));
        ra = "$(RA) -f" + plugin::DoubleDollars(plugin::QuoteIfBlank(pra));
    } else {
        plugin::RemoveStaleFile(in.pcc);
        plugin::RemoveStaleFile(in.pra);
    }
    const std::string fin = in.finfile.empty() ? "" : " $(FINFILE)";
    const std::string head = " " + std::string(deps) + fin + std::string(kCrLf) + "\t";
    if (!parts.assembler) {
        rule = object + " : " + rule_source + head + cc;
        return true;
    }
    // The compiler makes the assembler source, the object is assembled from it: each step's
    // command once, in its own rule, the compiler's first (the environment's own makefile
    // reader takes the rules in their order).
    rule = rule_asm_source + " : " + rule_source + head + cc + std::string(kCrLf) +
           std::string(kCrLf) + object + " : " + rule_asm_source + head + ra;
    return true;
}

} // namespace q3v::ccq3v0p

#include "plugins/objconv/oc_rule.h"

#include "plugins/framework/goal_tools.h"
#include "plugins/framework/option_set_list.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/rule_text.h"
#include "plugins/gateway/gateway.h"
#include "plugins/objconv/oc_option_set.h"
#include "plugins/objconv/res/strings.h"

#include <vector>

namespace q3v::ocq3v0p {

namespace {

// The user's "-f" file as the set names it (without quotes), made full; "" when none.
std::string UserFile(const HexRuleInput& in) {
    std::string name = in.options->Current(kParameterfileList);
    if (name.empty()) return name;
    plugin::FindOptionInLine("-f" + plugin::QuoteIfBlank(name), "-f", name);
    return plugin::MakeFullPath(in.project_dir, name);
}

// The option words, one a line, the user's "-f" file's lines (through `line_form`) in place
// of its "-f" word; nullopt when that file cannot be read.
std::optional<std::vector<std::string>>
OptionLines(const HexRuleInput& in, std::string (*line_form)(const std::string&), HexFault& fault) {
    std::string failed;
    auto lines = plugin::WordsWithUserFile(OptionText(*in.options, "\n"),
                                           in.options->Current(kParameterfileList), in.project_dir,
                                           line_form, failed);
    if (!lines) fault = {kMsgFileMissing, failed};
    return lines;
}

std::string AsIs(const std::string& line) {
    return line;
}

std::string WithoutComment(const std::string& line) {
    return plugin::StripComment(line);
}

} // namespace

std::optional<std::string> LoadModulePath(const HexRuleInput& in) {
    if (!in.file) return std::nullopt;
    const auto ofile =
        in.file->Get(plugin::MakeSetName("Options.LK" + in.series_word, in.mode), "OFILE");
    if (!ofile || ofile->empty() || *ofile == "@NoEntry") return std::nullopt;
    std::string full = plugin::MakeFullPath(in.project_dir, *ofile);
    if (full.empty()) return std::nullopt;
    return full;
}

std::optional<std::string> HexPath(const HexRuleInput& in, HexFault& fault) {
    fault = {};
    if (!in.options) return std::nullopt;
    const auto load_module = LoadModulePath(in);
    if (!load_module) return std::nullopt;
    std::optional<std::string> target;
    // "-zf": the converter writes the boot part and the flash part in place of the HEX file;
    // "-no": no HEX file, the symbol table ("-s", on unless "-ns") is what it writes.
    bool split = false, no_hex = false, symbols = true;
    std::string symbol_target;
    auto take = [&](const std::string& line) {
        std::string arg;
        if (plugin::FindOptionInLine(line, "-zf", arg) >= 0) split = true;
        if (plugin::FindOptionInLine(line, "-no", arg) >= 0 && arg.empty()) no_hex = true;
        if (plugin::FindOptionInLine(line, "-ns", arg) >= 0 && arg.empty()) symbols = false;
        if (plugin::FindOptionInLine(line, "-s", arg) >= 0) {
            symbols = true;
            symbol_target = arg;
        }
    };
    {
        const std::string words = OptionText(*in.options, "\n");
        for (size_t pos = 0; pos < words.size();) {
            size_t end = words.find('\n', pos);
            if (end == std::string::npos) end = words.size();
            take(words.substr(pos, end - pos));
            pos = end + 1;
        }
    }
    if (const std::string user = UserFile(in); !user.empty()) {
        const auto lines = plugin::ReadTextLines(user);
        if (!lines) {
            fault = {kMsgFileMissing, user};
            return std::nullopt;
        }
        for (const std::string& l : *lines) {
            std::string arg;
            if (plugin::FindOptionInLine(l, "-o", arg) >= 0) {
                target = arg;
                no_hex = false;
            }
            take(l);
        }
    }
    if (no_hex && symbols) {
        const std::string sym =
            plugin::ResolveOutputPath(symbol_target, in.project_dir,
                                      plugin::GetFileBaseName(*load_module), ".sym", true);
        if (!sym.empty()) return sym;
    }
    if (!target) target = in.options->Current(kOList);
    // A named file keeps its name; a folder (existing, or ending with '/') holds the load
    // module's base name with ".hex"; a final '.' means a name without extension.
    const std::string path = plugin::ResolveOutputPath(
        *target, in.project_dir, plugin::GetFileBaseName(*load_module), ".hex", true);
    if (path.empty()) return std::nullopt;
    if (split) {
        // The boot part (".hxb") names what the converter writes; the flash part (".hxf")
        // is written with it.
        const size_t base = path.find_last_of('/') + 1;
        const size_t dot = path.rfind('.');
        return (dot != std::string::npos && dot >= base ? path.substr(0, dot) : path) + ".hxb";
    }
    return path;
}

int ComposeHexRule(const HexRuleInput& in, std::string& rule, HexFault& fault) {
    rule.clear();
    const auto hex = HexPath(in, fault);
    if (!hex) return -1;
    const std::string& dir = in.project_dir;
    const std::string load_module = *LoadModulePath(in);
    const std::string H = plugin::RuleNameOrPath(*hex, dir);
    const std::string M = plugin::RuleNameOrPath(load_module, dir);
    const std::string device = plugin::DeviceFolder(in.device_path);
    const std::string poc = plugin::GetFileBaseName(load_module) + ".poc";
    const std::string poc_path = plugin::AppendBackslash(dir) + poc;
    const std::string head =
        plugin::MakeRuleName(H) + " : " + plugin::MakeRuleName(M) + "\r\n\t$(OC) ";

    if (in.command_file) {
        const auto words = OptionLines(in, AsIs, fault);
        if (!words) return -1;
        std::vector<std::string> lines = {"-y" + device};
        lines.insert(lines.end(), words->begin(), words->end());
        lines.push_back(M);
        for (const std::string& name : {lines.front(), M})
            if (plugin::HoldsCommentMark(name)) {
                fault = {kMsgNameInFile, name};
                return -1;
            }
        if (!plugin::WriteCrLfLines(poc_path, lines)) {
            fault = {kMsgCannotWrite, poc_path};
            return -1;
        }
        rule = head + "-f" + plugin::DoubleDollars(plugin::QuoteIfBlank(poc));
    } else {
        plugin::RemoveStaleFile(poc_path);
        const auto words = OptionLines(in, WithoutComment, fault);
        if (!words) return -1;
        std::string command = "-y" + device + " ";
        for (const std::string& w : *words)
            if (!w.empty()) command += w + " ";
        command += M;
        rule = head + plugin::DoubleDollars(command);
    }
    if (rule.size() >= QV_RULE_TEXT) {
        rule.clear();
        return -1;
    }
    return 0;
}

} // namespace q3v::ocq3v0p

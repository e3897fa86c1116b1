#include "plugins/listconv/lc_rule.h"

#include "plugins/framework/option_set_list.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/rule_text.h"
#include "plugins/gateway/gateway.h"
#include "plugins/listconv/lc_option_set.h"
#include "plugins/listconv/res/strings.h"

#include <set>
#include <vector>

namespace q3v::lcnvq3v0p {

namespace {

constexpr int kMaxSources = 2048;

} // namespace

int ComposeListRules(const ListRuleInput& in, std::string& rules, RuleFault& fault) {
    fault = {};
    if (!in.file || !in.options)
        return -1;
    const std::string& dir = in.project_dir;
    const auto ofile = in.file->Get(plugin::MakeSetName("Options.LK" + in.series_word, in.mode),
                                    "OFILE");
    if (!ofile || ofile->empty())
        return -1;

    // The user's "-f" file may name the output folder itself.
    std::string output = in.output;
    const auto as_is = [](const std::string& l) { return l; };
    const auto stripped = [](const std::string& l) { return plugin::StripComment(l); };
    // The file's lines unchanged for a parameter file, comments cut for a command line.
    const auto user_lines = plugin::WordsWithUserFile(
        OptionText(*in.options, "\n"), in.options->Current(kParameterfileList), dir,
        in.command_file ? +as_is : +stripped, fault.name);
    if (!user_lines)
        return -1;
    if (in.options->GetValue(kRun) == 1) {
        std::string user = in.options->Current(kParameterfileList);
        plugin::FindOptionInLine("-f" + user, "-f", user); // without its quotes
        if (!user.empty())
            if (const auto lines = plugin::ReadTextLines(plugin::MakeFullPath(dir, user)))
                for (const std::string& l : *lines)
                    plugin::FindOptionInLine(l, "-o", output);
    }
    const std::string folder = plugin::AppendBackslash(
        output.empty() ? dir : plugin::MakeFullPath(dir, output));

    plugin::SourceObjectContext sc;
    sc.file = in.file;
    sc.project_dir = dir;
    sc.series_word = in.series_word;
    sc.mode = in.mode;
    const std::string M = plugin::RuleNameOrPath(*ofile, dir);
    std::set<std::string> taken; // parameter-file names of this call, case ignored
    for (int n = 1; n <= kMaxSources; ++n) {
        const auto source = in.file->Get("SrcFile", "Source" + std::to_string(n));
        if (!source)
            return 0;
        std::string failed;
        const auto object = plugin::SourceObjectPath(sc, *source, failed);
        if (!object) {
            // A source no tool of ours makes an object of; a compiler's file that cannot be
            // read says no assembler source either.
            if (failed.empty() || plugin::LowerAscii(plugin::GetFileExt(*source)) == ".c")
                continue;
            fault.name = failed;
            return -1;
        }
        const auto list = plugin::SourceListPath(sc, *source, *object);
        if (!list)
            continue;
        const std::string base = plugin::GetFileBaseName(*list);
        const std::string T = plugin::RuleNameOrPath(folder + base + ".p", dir);
        const std::string L = plugin::RuleNameOrPath(*list, dir);
        const std::string O = plugin::RuleNameOrPath(*object, dir);
        std::string plc = base + ".plc";
        for (int k = 1; taken.count(plugin::LowerAscii(plc)); ++k)
            plc = base + "_" + std::to_string(k) + ".plc";
        taken.insert(plugin::LowerAscii(plc));
        const std::string plc_path = plugin::AppendBackslash(dir) + plc;

        std::string rule;
        const std::string deps = "$(OBJS) " + plugin::MakeRuleName(M);
        if (in.command_file) {
            std::vector<std::string> lines = {"-r" + O, "-l" + M};
            lines.insert(lines.end(), user_lines->begin(), user_lines->end());
            lines.push_back(L);
            for (const std::string& name : {O, M, L})
                if (plugin::HoldsCommentMark(name)) {
                    fault = {kMsgNameInFile, name};
                    return -1;
                }
            if (!plugin::WriteCrLfLines(plc_path, lines)) {
                fault = {kMsgCannotWrite, plc_path};
                return -1;
            }
            rule = plugin::RuleText(plugin::MakeRuleName(T), plugin::MakeRuleName(L), deps,
                                    "$(LCNV) -f" + plugin::DoubleDollars(plugin::QuoteIfBlank(plc)));
        } else {
            plugin::RemoveStaleFile(plc_path);
            std::string command = "$(LCNV) -r" + O + " -l" + M + " ";
            for (const std::string& w : *user_lines)
                if (!w.empty())
                    command += w + " ";
            command += L;
            rule = plugin::RuleText(plugin::MakeRuleName(T), plugin::MakeRuleName(L), deps,
                                    "$(LCNV) " + plugin::DoubleDollars(command.substr(8)));
        }
        rule += "\r\n\r\n";
        if (rules.size() + rule.size() >= QV_RULE_TEXT) {
            fault = {kMsgTooManyFiles, std::string()};
            return -1;
        }
        rules += rule;
    }
    return 0;
}

} // namespace q3v::lcnvq3v0p

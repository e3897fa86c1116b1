/*
 * Turns the librarian's options into a makefile rule and writes the subcommand file that the
 * rule's command names. ComposeLibraryRule drives it: it resolves the library's name, gathers the
 * lines, refuses any that holds a comment mark, writes the file and only then builds the rule
 * text. A failure leaves the rule empty, but when the rule proves too long the subcommand file is
 * already on disk.
 */
#include "plugins/librarian/lb_rule.h"

#include "plugins/framework/goal_tools.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/rule_text.h"
#include "plugins/gateway/gateway.h"
#include "plugins/librarian/lb_option_set.h"
#include "plugins/librarian/res/strings.h"

#include <vector>

namespace q3v::lbq3v0p {

namespace {

std::string Unquoted(std::string_view name) {
    std::string s(name);
    // A lone quote mark is both front and back, so without the size test 1 - 2 would wrap round.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

} // namespace

std::optional<std::string> LibraryName(std::string_view name, std::string_view project_dir) {
    if (name.empty()) return std::nullopt;
    std::string full = plugin::MakeFullPath(project_dir, name);
    if (full.empty()) return std::nullopt;
    if (name.back() == '.') {
        // The dot must survive whatever the full path did with it, because LibraryPath tells such
        // a name by it.
        if (full.back() != '.') full += '.';
        return full;
    }
    if (plugin::GetFileExt(full).empty()) full += ".lib";
    return full;
}

std::optional<std::string> LibraryPath(std::string_view name, std::string_view project_dir) {
    auto path = LibraryName(name, project_dir);
    if (path && path->back() == '.') {
        // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is taken.
        const std::string file = path->substr(path->rfind('/') + 1);
        if (file != "." && file != "..") path->pop_back();
    }
    return path;
}

std::string SubcommandFileName(const LibRuleInput& in, const std::string& library) {
    const plugin::StringList objects = plugin::SplitWords(in.objects);
    // ".sub" alone would be a hidden file.
    const std::string first = objects.empty() ? library : Unquoted(objects.front());
    return plugin::GetFileBaseName(first) + ".sub";
}

int ComposeLibraryRule(const LibRuleInput& in, std::string& rule, LibFault& fault) {
    rule.clear();
    fault = {};
    if (!in.options) return -1;
    const std::string& dir = in.project_dir;
    const auto library = LibraryName(in.options->Current(kLibName), dir);
    if (!library) return -1;
    // The rule's target is the file the librarian makes; its lines name the library as told.
    const std::string target =
        plugin::RuleNameOrPath(*LibraryPath(in.options->Current(kLibName), dir), dir);
    const std::string LIB = plugin::RuleNameOrPath(*library, dir);
    const std::string sub = SubcommandFileName(in, *library);
    const std::string SUB = plugin::QuoteIfBlank(sub);

    std::vector<std::string> lines = {"C " + LIB};
    for (const std::string& object : plugin::SplitWords(in.objects))
        lines.push_back("A " + LIB + " " + object);
    // The list line goes last, after the lines that create and fill the library it lists.
    if (in.options->GetValue(kList) == 1) {
        std::string l = "L ";
        if (in.options->GetValue(kPub) == 1) l += "-public ";
        if (const std::string name = in.options->Current(kListName); !name.empty())
            l += "-o" + plugin::QuoteIfBlank(name) + " ";
        lines.push_back(l + LIB);
    }
    // Checked before the file is opened, so a refused name leaves an earlier file as it was. The
    // fault drops the command letter and its blank: "A a.lib a;1.rel" is reported as "a.lib
    // a;1.rel".
    for (const std::string& line : lines)
        if (plugin::HoldsCommentMark(line)) {
            fault = {kMsgNameInFile, line.substr(2)};
            return -1;
        }
    const std::string sub_path = plugin::AppendBackslash(dir) + sub;
    if (!plugin::WriteCrLfLines(sub_path, lines)) {
        fault = {kMsgCannotWrite, sub_path};
        return -1;
    }

    // The project's own device folder, so that the librarian takes its objects' chip.
    std::string command =
        SUB + " -y" + plugin::DeviceFolder(in.device_path) + " " + OptionText(*in.options, " ");
    // OptionText ends each word with the separator, and without words the blank after the device
    // folder is left.
    while (!command.empty() && command.back() == ' ')
        command.pop_back();
    // Only the command's own dollars are doubled, so $(OBJS) and $(LB) stay make variables.
    rule =
        plugin::MakeRuleName(target) + " : $(OBJS)\r\n\t$(LB) " + plugin::DoubleDollars(command);
    // Equal is too long as well: the caller copies a closing zero behind the text.
    if (rule.size() >= QV_RULE_TEXT) {
        rule.clear();
        return -1;
    }
    return 0;
}

} // namespace q3v::lbq3v0p

#include "plugins/linker/lk_rule.h"

#include "plugins/framework/goal_tools.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/rule_text.h"
#include "plugins/linker/res/strings.h"

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace q3v::lkq3v0p {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The end of the word starting at `pos`, as the option scanner reads it.
size_t WordEnd(std::string_view text, size_t pos) {
    bool quoted = false;
    for (; pos < text.size(); ++pos) {
        if (text[pos] == '"')
            quoted = !quoted;
        else if (!quoted && IsSpace(text[pos]))
            break;
    }
    return pos;
}

using plugin::DoubleDollars;

// The user's parameter file named by the option text's "-f", when there is one.
struct UserFile {
    int at = -1; // position of the "-f" word in the option text
    std::string path;
    std::vector<std::string> lines;
};

std::optional<UserFile> ReadUserFile(const LinkInput& in, const std::string& options,
                                     std::string& failed) {
    UserFile u;
    std::string name;
    u.at = plugin::FindOptionInLine(options, "-f", name);
    if (u.at < 0)
        return u;
    u.path = plugin::MakeFullPath(in.project_dir, name);
    auto lines = plugin::ReadTextLines(u.path);
    if (!lines) {
        failed = u.path.empty() ? name : u.path;
        return std::nullopt;
    }
    u.lines = std::move(*lines);
    return u;
}

std::string Options(const LinkInput& in, std::string_view separator) {
    std::string text;
    in.set->MakeOptionText(text, separator, in.c_source, in.startup, in.libraries);
    return text;
}

// A line with its "-o" word (at `q`) replaced by "-o" + target: what stood before it on a line
// of its own, the replacement, then what followed the word as the scanner read it.
void ReplaceOutput(std::string_view line, size_t q, const std::string& target,
                   std::string_view separator, std::string& out) {
    if (q > 0) {
        out.append(line.substr(0, q - 1));
        out += separator;
    }
    out += "-o" + target;
    out.append(line.substr(WordEnd(line, q)));
}

// The options (after "-y" and the start-up object) as the linker is to read them: a user's
// file in place of its "-f" word, the output word replaced by the target when the start-up
// object leads the inputs.
std::string OptionPart(const LinkInput& in, const UserFile& user, const std::string& options,
                       std::string_view sep, bool command_line, const std::string& target,
                       bool startup) {
    std::string out;
    if (user.at >= 0) {
        if (user.at > 0) {
            out.append(options.substr(0, static_cast<size_t>(user.at) - 1));
            out += sep;
        }
        for (std::string line : user.lines) {
            if (command_line) {
                line = plugin::StripComment(line);
                if (line.empty())
                    continue; // a comment line adds no word
            }
            std::string v;
            const int q = plugin::FindOptionInLine(line, "-o", v);
            if (q < 0)
                out += line;
            else
                ReplaceOutput(line, static_cast<size_t>(q), target, sep, out);
            out += sep;
        }
        // The further options stand after the user's file, whose "-f" took their place.
        if (const std::string etc = in.set->Current(kEtceteraList); !etc.empty()) {
            out += etc;
            out += sep;
        }
        return out;
    }
    if (!startup)
        return options;
    std::string v;
    const int p = plugin::FindOptionInLine(options, "-o", v);
    if (p < 0)
        return options;
    if (p == 0) {
        size_t end = WordEnd(options, 0);
        if (options.compare(end, sep.size(), sep) == 0)
            end += sep.size();
        return options.substr(end);
    }
    return options + (command_line ? " " : "") + "-o" + target + std::string(sep);
}

// The linker names a map the options do not name after its first input. When the start-up
// object leads the inputs, that would be the start-up module; the map is named after the load
// module instead ("-p" + its name with ".map"). Empty when the map is off or the options name
// it; a later "-p" or "-np" of the user's still decides.
std::string MapWord(const LinkInput& in, const std::string& load_module) {
    if (in.set->GetValue(kP) != 1 || !in.set->Current(kPList).empty())
        return std::string();
    std::string map = load_module;
    const size_t slash = map.find_last_of('/');
    const size_t dot = map.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        map.erase(dot);
    return "-p" + plugin::RuleNameOrPath(map + ".map", in.project_dir);
}

bool HoldsCommentMark(std::string_view line) {
    return line.find_first_of(";#") != std::string_view::npos;
}

} // namespace

plugin::StringList SplitCommandWords(std::string_view text) {
    return plugin::SplitWords(text);
}

std::string FirstObjectBase(std::string_view objects) {
    const plugin::StringList words = SplitCommandWords(objects);
    if (words.empty())
        return std::string();
    std::string first = words.front();
    while (!first.empty() && first.front() == '"')
        first.erase(0, 1);
    while (!first.empty() && first.back() == '"')
        first.pop_back();
    return plugin::GetFileBaseName(first);
}

std::optional<std::string> LoadModulePath(const LinkInput& in, std::string_view base,
                                          std::string& failed) {
    const std::string options = Options(in, "\n");
    const auto user = ReadUserFile(in, options, failed);
    if (!user)
        return std::nullopt;
    std::string raw;
    bool user_output = false;
    for (const std::string& line : user->lines)
        if (plugin::FindOptionInLine(line, "-o", raw) >= 0)
            user_output = true;
    if (!user_output)
        raw = in.set->Current(kOList);
    const std::string file = std::string(base) + ".lmf";
    if (raw.empty())
        return plugin::AppendBackslash(in.project_dir) + file;
    std::string full = plugin::MakeFullPath(in.project_dir, raw);
    if (full.empty())
        return std::nullopt;
    const bool dot_name = raw.back() == '.' && raw != "." && raw != ".." &&
                          !(raw.size() >= 3 && raw.substr(raw.size() - 3) == "/..");
    if (dot_name)
        return full.back() == '.' ? full : full + ".";
    if (plugin::GetPathKind(full) == 2 || plugin::EndsWithBackslash(raw))
        return plugin::AppendBackslash(full) + file;
    return plugin::GetFileExt(full).empty() ? full + ".lmf" : full;
}

static bool HasStartup(const LinkInput& in) {
    return in.c_source && !in.startup.empty() && in.startup != "@NoEntry";
}

plugin::StringList LinkWrittenFiles(const LinkInput& in, const std::string& first_object,
                                    const std::string& load_module) {
    const std::string& dir = in.project_dir;
    const auto without_ext = [](const std::string& path) {
        return path.substr(0, path.size() - plugin::GetFileExt(path).size());
    };
    plugin::StringList files;
    if (in.set->GetValue(kP) == 1) {
        const bool startup = HasStartup(in);
        // The linker's first input: the start-up object when it leads, else the first object.
        const std::string first = startup ? plugin::MakeFullPath(dir, in.startup) : first_object;
        std::string named = in.set->Current(kPList);
        if (named.size() >= 2 && named.front() == '"' && named.back() == '"')
            named = named.substr(1, named.size() - 2);
        std::string map;
        if (named.empty()) {
            map = without_ext(startup ? load_module : first) + ".map";
        } else if (const std::string full = plugin::MakeFullPath(dir, named); !full.empty()) {
            if (plugin::GetPathKind(full) == 2 || plugin::EndsWithBackslash(named))
                map = plugin::AppendBackslash(full) + plugin::GetFileBaseName(first) + ".map";
            else
                map = plugin::GetFileExt(full).empty() ? full + ".map" : full;
        }
        if (!map.empty())
            files.push_back(map);
    }
    files.push_back(plugin::ParameterFileName(dir, plugin::GetFileBaseName(first_object), ".plk"));
    return files;
}

size_t LinkInputCount(const LinkInput& in, std::string_view objects) {
    return SplitCommandWords(objects).size() + (HasStartup(in) ? 1 : 0);
}

int ComposeLinkRule(const LinkInput& in, std::string_view objects, const std::string& load_module,
                    std::string& rule, std::string& failed) {
    const std::string& dir = in.project_dir;
    const std::string target = plugin::RuleName(load_module, dir);
    const std::string device = plugin::DeviceFolder(in.device_path);
    const bool startup = HasStartup(in);
    const std::string startup_name =
        startup ? plugin::RuleName(plugin::MakeFullPath(dir, in.startup), dir) : std::string();
    const std::string map_word = startup ? MapWord(in, load_module) : std::string();
    const plugin::StringList words = SplitCommandWords(objects);
    const std::string base = FirstObjectBase(objects);
    const std::string plk_name = base + ".plk";
    const std::string plk = plugin::ParameterFileName(dir, base, ".plk");
    const std::string head = plugin::MakeRuleName(target) + " : $(OBJS)\r\n\t$(LK) ";

    if (in.parameter_file) {
        const std::string options = Options(in, "\n");
        const auto user = ReadUserFile(in, options, failed);
        if (!user)
            return kMsgPathMissing;
        // The lines the plug-in writes itself must reach the linker whole.
        std::vector<std::string> own = {"-y" + device};
        if (startup) {
            own.push_back("-o" + target);
            if (!map_word.empty())
                own.push_back(map_word);
            own.push_back(startup_name);
        }
        for (const std::string& w : words)
            own.push_back(w);
        for (const std::string& line : own)
            if (HoldsCommentMark(line)) {
                failed = line;
                return kMsgNameInFile;
            }
        std::string text;
        for (size_t i = 0; i < own.size() - words.size(); ++i)
            text += own[i] + "\n";
        text += OptionPart(in, *user, options, "\n", false, target, startup);
        for (const std::string& w : words)
            text += w + "\n";
        std::string crlf;
        for (char c : text) {
            if (c == '\n')
                crlf += '\r';
            crlf += c;
        }
        if (!plugin::WriteWholeFile(plk, crlf)) {
            failed = plk;
            return kMsgCannotWrite;
        }
        rule = head + "-f" + DoubleDollars(plugin::QuoteIfBlank(plk_name));
        return 0;
    }

    struct stat st {};
    if (::lstat(plk.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
        ::unlink(plk.c_str());
    const std::string options = Options(in, " ");
    const auto user = ReadUserFile(in, options, failed);
    if (!user)
        return kMsgPathMissing;
    std::string c = "-y" + device + " ";
    if (startup)
        c += "-o" + target + " " + (map_word.empty() ? "" : map_word + " ") + startup_name + " ";
    c += OptionPart(in, *user, options, " ", true, target, startup);
    for (const std::string& w : words)
        c += w + " ";
    rule = head + DoubleDollars(c);
    return 0;
}

} // namespace q3v::lkq3v0p

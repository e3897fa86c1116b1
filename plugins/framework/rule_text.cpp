/*
 * Builds the text pieces of a makefile rule from paths, option words and source lists. Names pass
 * through in stages: a path is made absolute or relative to the project folder, quoted for a
 * command if it holds a blank, and turned by MakeRuleName into the escaped form for targets and
 * prerequisites. Parameter file names depend on the order of the writers' list, so callers must
 * pass the same list each time to get the same names. The functions keep no state between calls
 * and write no files; some look at the disk to see whether a path is a folder.
 */
#include "plugins/framework/rule_text.h"

#include "platform/make_text.h"
#include "platform/paths.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"

#include <unordered_set>

namespace q3v::plugin {

namespace {

// Stops at one character, so the root "/" survives.
std::string WithoutSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::string ToolMacroLine(std::string_view macro, std::string_view tool_folder,
                          std::string_view found_folder, std::string_view tool_name) {
    const std::string tools = WithoutSeparator(std::string(tool_folder));
    const std::string found = WithoutSeparator(std::string(found_folder));
    const std::string head = std::string(macro) + " = ";
    const std::string path = platform::join_path(found, tool_name);
    // The macro starts every command of the tool: a path with a blank is one word only in
    // double quotes (for the shell of make and for the environment's own reader alike).
    const auto quoted = [&](std::string text) {
        // The test looks at the full path even when the text says $(TOOLDIR), because the blank
        // may sit in the part that macro stands for and would split the command once make expands
        // it.
        return path.find_first_of(" \t") == std::string::npos ? text : "\"" + text + "\"";
    };
    // A matching prefix must end at a folder boundary: with tools "/opt/q3v0/bin", the folder
    // "/opt/q3v0/bin2" has '2' at that place and is written in full. The comparison is
    // case-sensitive.
    if (!tools.empty() && found.compare(0, tools.size(), tools) == 0 &&
        (found.size() == tools.size() || found[tools.size()] == '/'))
        return head + quoted("$(TOOLDIR)" + found.substr(tools.size()) + "/" +
                             std::string(tool_name));
    return head + quoted(path);
}

std::string OutputPath(std::string_view spec, std::string_view project_dir,
                       std::string_view base_name, std::string_view extension, bool own_set) {
    const std::string file = std::string(base_name) + std::string(extension);
    if (spec.empty())
        return platform::join_path(project_dir, file);
    const std::string full = MakeAbsolutePath(project_dir, spec);
    if (full.empty())
        return std::string();
    // Stripping first and then appending leaves one separator before the file name, whether or not
    // the full path ended with one.
    if (GetPathKind(full) == 2 || !own_set || EndsWithBackslash(spec))
        return AppendBackslash(WithoutSeparator(full)) + file;
    // An extension already typed is kept, even if it differs: "out/m.obj" stays so when ".rel" is
    // passed.
    return GetFileExt(full).empty() ? full + std::string(extension) : full;
}

std::string OutputFile(std::string_view entry, std::string_view project_dir,
                       std::string_view base, std::string_view extension, bool own) {
    // Handled ahead of OutputPath so that a run of dots shrinks to one: in project /p,
    // "out/name.." becomes "/p/out/name.". The dot left at the end marks a name that wants no
    // extension. An entry such as "..", which names an existing folder, is left to OutputPath.
    if (own && !entry.empty() && entry.back() == '.' &&
        GetPathKind(MakeAbsolutePath(project_dir, entry)) != 2) {
        while (!entry.empty() && entry.back() == '.')
            entry.remove_suffix(1);
        const std::string full = MakeAbsolutePath(project_dir, entry);
        if (!full.empty())
            return full + ".";
    }
    return OutputPath(entry, project_dir, base, extension, own);
}

std::string ParameterFileName(std::string_view project_dir, std::string_view base_name,
                              std::string_view extension) {
    return platform::join_path(project_dir, std::string(base_name) + std::string(extension));
}

namespace {

// The names handed out so far: a base while free, else base_n with the first free n.
class NameTaker {
public:
    // Names given with a number are recorded as well, so a source really called x_1 can find its
    // name gone: the bases x, x, x_1 get x, x_1, x_1_1. The result therefore depends on the order
    // of the calls.
    std::string operator()(const std::string& base) {
        std::string name = base;
        for (int n = 1; taken_.count(name); ++n)
            name = base + "_" + std::to_string(n);
        taken_.insert(name);
        return name;
    }

private:
    std::unordered_set<std::string> taken_;
};

} // namespace

StringList ParameterFileNames(std::string_view project_dir, const StringList& writers,
                              std::string_view extension) {
    // One taker serves the whole list, so names stay distinct and out[i] belongs to writers[i].
    NameTaker take;
    StringList out;
    for (const std::string& w : writers)
        out.push_back(ParameterFileName(project_dir, take(GetFileBaseName(w)), extension));
    return out;
}

StringList ParameterFileWriters(const StringList& sources, std::string_view extension) {
    struct Writers {
        const char* parameter_file;
        const char* source_exts; // lower case, blank-separated
    };
    // The blanks around each extension let the search below match whole extensions only: " .s " is
    // not found inside " .asm ". An extension missing from this table has no writers and gives an
    // empty list.
    static constexpr Writers kWriters[] = {
        {".pcc", " .c "}, {".pra", " .asm .s .c "}, {".pst", " .s "}};
    StringList out;
    for (const Writers& w : kWriters) {
        if (extension != w.parameter_file)
            continue;
        for (const std::string& s : sources) {
            std::string ext = GetFileExt(s);
            // Only ASCII letters are folded, so "x.C" and "x_1.S" count as ".c" and ".s" whatever
            // the locale.
            for (char& c : ext)
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            if (!ext.empty() && std::string_view(w.source_exts).find(" " + ext + " ") !=
                                    std::string_view::npos)
                out.push_back(s);
        }
    }
    return out;
}

std::string UniqueParameterFileName(std::string_view project_dir, const StringList& writers,
                                    std::string_view source, std::string_view extension) {
    // Only writers whose base begins with the source's base without its "_n" ends can take a
    // name the source could get, so the others are not looked at.
    const std::string own = GetFileBaseName(source);
    std::string stem = own;
    // Removes numeric ends one at a time: "x_1_2" becomes "x_1", then "x". A base such as "x_" or
    // "x_1b" is kept whole, since NameTaker could not have made that end.
    for (size_t us; (us = stem.rfind('_')) != std::string::npos && us + 1 < stem.size() &&
                    stem.find_first_not_of("0123456789", us + 1) == std::string::npos;)
        stem.erase(us);
    NameTaker take;
    const std::string full = MakeAbsolutePath(project_dir, source);
    for (const std::string& w : writers) {
        const std::string base = GetFileBaseName(w);
        if (base.compare(0, stem.size(), stem) != 0)
            continue;
        // The name is taken before the paths are compared, because each earlier writer must use up
        // its name even when it is not the source asked for.
        const std::string name = take(base);
        // Both sides are made absolute, so a source given relative to the project folder still
        // finds its entry.
        if (MakeAbsolutePath(project_dir, w) == full)
            return ParameterFileName(project_dir, name, extension);
    }
    return ParameterFileName(project_dir, take(own), extension);
}

std::string RuleName(std::string_view path, std::string_view project_dir) {
    // An empty result tells the caller that no relative path exists; RuleNameOrPath relies on this
    // to fall back to the whole path.
    const auto rel = MakeRelativePath(project_dir, path);
    return rel ? QuoteIfBlank(*rel) : std::string();
}

std::string ChipOption(std::string_view device_path) {
    std::string text = "-c";
    AppendChipName(device_path, text);
    return text;
}

std::string DeviceFolder(std::string_view device_path) {
    return QuoteIfBlank(GetDriveDir(device_path));
}

std::string RuleText(std::string_view target, std::string_view source, std::string_view deps,
                     std::string_view command) {
    // The command line must begin with a tab, which make requires of a recipe.
    return std::string(target) + " : " + std::string(source) + " " + std::string(deps) +
           "\r\n\t" + std::string(command);
}

std::string RuleNameOrPath(const std::string& path, std::string_view project_dir) {
    const std::string name = RuleName(path, project_dir);
    return name.empty() ? QuoteIfBlank(path) : name;
}

std::string DeviceFolderFrom(const std::string& device_path, std::string_view project_dir) {
    std::string folder = GetDriveDir(device_path);
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // A device file in the project folder itself gives ".", which becomes "./" below, so the
    // option does not end up with an empty folder. If no relative path exists, the absolute folder
    // is used.
    if (const auto rel = MakeRelativePath(project_dir, folder))
        folder = rel->empty() || *rel == "." ? std::string(".") : *rel;
    return QuoteIfBlank(AppendBackslash(folder));
}

bool HasAnyOf(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

std::vector<std::string> NonEmptyLines(std::string_view text) {
    std::vector<std::string> out;
    // A last line without '\n' still counts: its end is the text's size, and p then moves past it
    // and ends the loop.
    for (size_t p = 0; p < text.size();) {
        const size_t e = text.find('\n', p);
        const size_t end = e == std::string_view::npos ? text.size() : e;
        if (end > p)
            out.emplace_back(text.substr(p, end - p));
        p = end + 1;
    }
    return out;
}

ParameterFileSplit SplitAtParameterFile(const std::string& words) {
    ParameterFileSplit split;
    // The search yields the last "-f" word, so earlier ones stay among the lines before it as
    // ordinary options.
    const int at = FindOptionInLine(words, "-f", split.file);
    if (at < 0) {
        split.before = NonEmptyLines(words);
        return split;
    }
    const auto p = static_cast<size_t>(at);
    split.named = true;
    split.before = NonEmptyLines(std::string_view(words).substr(0, p));
    // Starts after the whole word, so blanks in a quoted file name do not leak into the lines
    // after. The '\n' that ends the word gives an empty line, which is dropped.
    split.after = NonEmptyLines(std::string_view(words).substr(QuotedWordEnd(words, p)));
    return split;
}

// Quotes may open in the middle of a word: for -f"my opts.txt" the end lies after the closing
// quote. An unclosed quote runs to the end of the text, and a start on a blank returns pos
// unchanged.
size_t QuotedWordEnd(std::string_view text, size_t pos) {
    bool quoted = false;
    for (; pos < text.size(); ++pos) {
        if (text[pos] == '"')
            quoted = !quoted;
        else if (!quoted && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n'))
            break;
    }
    return pos;
}

StringList SplitWords(std::string_view text) {
    StringList words;
    std::string word;
    bool quoted = false, any = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        // Runs of separators give no empty words, because a word is stored only after it has
        // received a character. An empty pair of quotes does count as a word, since the quotes
        // themselves are kept.
        if (!quoted && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
            if (any)
                words.push_back(word);
            word.clear();
            any = false;
            continue;
        }
        word += c;
        any = true;
    }
    if (any)
        words.push_back(word);
    return words;
}

std::string DoubleDollars(std::string_view text) {
    return platform::make_dollars(text);
}

std::string MakeRuleName(std::string_view name) {
    while (!name.empty() && name.front() == '"')
        name.remove_prefix(1);
    while (!name.empty() && name.back() == '"')
        name.remove_suffix(1);
    const auto escaped = platform::make_escape(name, platform::MakeText::name);
    return escaped ? *escaped : platform::make_dollars(name);
}

} // namespace q3v::plugin

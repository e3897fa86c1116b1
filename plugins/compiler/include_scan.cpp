/*
 * Finds the files a C source includes and writes them as one blank-separated list.
 * IncludeSearchFolders builds the ordered folder list, ScanIncludeText walks the text line by line
 * and resolves each name against it, and IncludeListText joins the result. Comment state is
 * carried from line to line, so directives inside a comment are passed over. Only the given text
 * is scanned; the headers it finds are not opened in turn.
 */
#include "plugins/compiler/include_scan.h"

#include "platform/paths.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"

#include <cstdlib>
#include <sys/stat.h>

namespace q3v::ccq3v0p {

using plugin::StringList;

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

size_t SkipBlanks(std::string_view s, size_t p) {
    while (p < s.size() && IsBlank(s[p]))
        ++p;
    return p;
}

void AppendSplit(StringList& out, std::string_view text, char separator) {
    for (const std::string& f : plugin::SplitString(text, separator))
        if (!f.empty())
            out.push_back(f);
}

} // namespace

// Brings the spellings of a directive to one form: "# include "my file.h"" becomes "#include"my
// file.h"", so callers can compare the first 8 characters. A quote that is never closed keeps the
// blanks up to the end of the line.
std::string RemoveBlanksOutsideQuotes(std::string_view line) {
    std::string out;
    bool inside = false;
    for (char c : line) {
        if (c == '"')
            inside = !inside;
        if (inside || !IsBlank(c))
            out += c;
    }
    return out;
}

// Form 0 reads a name in quotes, any other form one in angle brackets. A missing closing mark or a
// name of blanks only gives no result.
std::optional<std::string> GetIncludeName(std::string_view line, int form) {
    size_t p = SkipBlanks(line, 0);
    if (p >= line.size() || line[p] != '#')
        return std::nullopt;
    p = SkipBlanks(line, p + 1);
    if (line.substr(p, 7) != "include")
        return std::nullopt;
    p = SkipBlanks(line, p + 7);
    const char open = form == 0 ? '"' : '<';
    const char close = form == 0 ? '"' : '>';
    if (p >= line.size() || line[p] != open)
        return std::nullopt;
    const size_t end = line.find(close, p + 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    std::string_view name = line.substr(p + 1, end - p - 1);
    while (!name.empty() && IsBlank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && IsBlank(name.back()))
        name.remove_suffix(1);
    if (name.empty())
        return std::nullopt;
    return std::string(name);
}

// The line is blanked twice from the same start state: first with its literals blanked as well, to
// decide whether it is a directive at all, then with them kept, since a quoted name is itself a
// literal.
std::optional<IncludeName> IncludeDirective(std::string_view line, CommentState start, bool nest) {
    std::string code(line);
    BlankCommentsAndStrings(code, start, true, nest);
    if (RemoveBlanksOutsideQuotes(code).compare(0, 8, "#include") != 0)
        return std::nullopt;
    // The name is read from the line with its literals kept, from the state the line starts
    // in: a comment the directive opens does not hide the name before it.
    std::string text(line);
    BlankCommentsAndStrings(text, start, false, nest);
    for (int form : {0, 1})
        if (auto name = GetIncludeName(text, form))
            return IncludeName{std::move(*name), form == 1};
    return std::nullopt;
}

StringList IncludeSearchFolders(std::string_view source, std::string_view include_option,
                                std::string_view project_dir, std::string_view fallback_variable,
                                std::string_view registered) {
    const std::string own = plugin::GetDriveDir(source);
    // The source's own folder is always entry 0, "." when the path has none; ScanIncludeText
    // counts on that position.
    StringList folders{own.empty() ? std::string(".") : own};
    for (const std::string& f : plugin::SplitString(include_option, ','))
        if (!f.empty())
            plugin::AddUnique(folders, plugin::IsAbsolutePath(f)
                                           ? f
                                           : plugin::MakeAbsolutePath(project_dir, f));
    // INCQ3V wins when it is set and not empty; otherwise the fallback variable is read. The two
    // are never combined.
    const char* env = std::getenv("INCQ3V");
    if (!env || !*env)
        env = std::getenv(std::string(fallback_variable).c_str());
    if (env)
        AppendSplit(folders, env, ':');
    // Each origin has its own separator: ',' in the option, ':' in the environment and ';' here.
    // Only the option's folders are checked for duplicates.
    AppendSplit(folders, registered, ';');
    return folders;
}

StringList ScanIncludeText(std::string_view text, const StringList& folders,
                           std::string_view project_dir, bool nest) {
    StringList found;
    // A NUL character marks the text as not being plain source, and nothing is reported for it.
    if (text.find('\0') != std::string_view::npos)
        return found;
    CommentState state;
    for (size_t p = 0; p < text.size();) {
        size_t e = text.find('\n', p);
        e = e == std::string_view::npos ? text.size() : e;
        std::string_view line = text.substr(p, e - p);
        // For a last line without a newline, e is the text's size, so p passes the end and the
        // loop stops.
        p = e + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The next blanking moves the state to the end of this line, but IncludeDirective needs
        // the state at its start. Blanking runs on every line, directive or not, or a comment
        // opened on an ordinary line would be missed.
        const CommentState start = state;
        std::string code(line);
        state = BlankCommentsAndStrings(code, start, true, nest);
        if (RemoveBlanksOutsideQuotes(code).compare(0, 8, "#include") != 0)
            continue;
        auto inc = IncludeDirective(line, start, nest);
        // A line such as "#include HEADER" passes the prefix test but holds no name in quotes or
        // brackets, so it is skipped.
        if (!inc)
            continue;
        // Must precede the path tests: "sub\x.h" is looked up as "sub/x.h".
        for (char& c : inc->name)
            if (c == '\\')
                c = '/';
        std::string path;
        if (plugin::IsAbsolutePath(inc->name)) {
            path = plugin::MakeAbsolutePath("/", inc->name);
        } else {
            const std::string folder =
                plugin::FindFileInFolders(folders, inc->name, inc->angle ? 1 : 0, project_dir);
            if (!folder.empty())
                path = plugin::MakeAbsolutePath(project_dir, platform::join_path(folder, inc->name));
        }
        // A name that was not found leaves the path empty and is dropped silently, as is a folder.
        // A header included twice is listed once, at its first place.
        if (IsFile(path))
            plugin::AddUnique(found, path);
    }
    return found;
}

std::string IncludeListText(const StringList& files) {
    std::string out;
    for (const std::string& f : files) {
        if (!out.empty())
            out += ' ';
        out += plugin::QuoteIfBlank(f);
    }
    return out;
}

} // namespace q3v::ccq3v0p

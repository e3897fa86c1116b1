/*
 * Creates output folders after at most one question to the user, lists folder trees level by
 * level, and hands a folder choice to the dialog. Creation and walk both resolve a path against a
 * base folder before they touch the disk, but the walk's results keep the form the caller wrote.
 */
#include "plugins/framework/folder_services.h"

#include "plugins/framework/path_services.h"
#include "ui/core/esc_watch.h"
#include "ui/core/folder_chooser.h"
#include "ui/core/prompt.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace q3v::plugin {

namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool MakeFolder(const std::string& path) {
    // EEXIST counts as success when the path is now a folder, for instance when another process
    // made it after Exists looked; anything else in its place is a failure.
    return ::mkdir(path.c_str(), 0777) == 0 || (errno == EEXIST && GetPathKind(path) == 2);
}

} // namespace

int EnsureFolder(const PluginText& text, std::string_view path, bool whole,
                 std::string_view project_dir, bool single_scope, const FolderRules& rules) {
    using namespace q3v::ui;
    bool asked = false;
    const auto ask = [&](const std::string& shown) {
        // Consent covers the whole call: a path with three missing parts asks once and then
        // creates all three.
        if (asked)
            return true;
        asked = true;
        return text.PromptText(rules.question_id,
                               shown + "\n\n" + text.LoadResString(rules.question_id),
                               kMbOkCancel | kMbIconExclamation) == kIdOk;
    };
    const auto fail = [&] {
        text.Prompt(rules.failure_id, {}, kMbOk | kMbIconExclamation);
        return 0;
    };
    const std::string p(path);
    const std::string shown = whole ? p : GetDriveDir(p);
    // The search starts at 1 so that a leading separator is no prefix of its own: "/a/b/c" tries
    // "/a/" and "/a/b/", and the last part is left to the code after the loop.
    for (size_t at = p.find('/', 1); at != std::string::npos; at = p.find('/', at + 1)) {
        const std::string prefix = MakeAbsolutePath(project_dir, p.substr(0, at + 1));
        if (prefix.empty() || Exists(prefix))
            continue;
        if (!ask(shown))
            return 0;
        if (!MakeFolder(prefix))
            return fail();
    }
    const std::string full = MakeAbsolutePath(project_dir, p);
    if (full.empty())
        return fail();
    if (Exists(full))
        return 1;
    if (rules.file_in_single_scope && single_scope && !EndsWithBackslash(p) && !whole)
        return 1;
    if (!ask(full))
        return 0;
    return MakeFolder(full) ? 1 : fail();
}

int ExpandFolderTree(std::string_view base, StringList& list) {
    std::set<std::pair<dev_t, ino_t>> visited;
    size_t added = 0;
    ui::ResetEsc();
    // The list grows during the walk, so its size is read again each round and appended folders
    // are scanned in their turn.
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string folder = MakeAbsolutePath(base, list[i]);
        struct stat st {};
        if (folder.empty() || ::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            !visited.insert({st.st_dev, st.st_ino}).second)
            continue;
        DIR* dir = ::opendir(folder.c_str());
        if (!dir)
            continue;
        StringList found;
        while (const dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..")
                continue;
            struct stat sub {};
            if (::lstat((AppendBackslash(folder) + name).c_str(), &sub) != 0 ||
                !S_ISDIR(sub.st_mode))
                continue;
            found.push_back(name);
            if (ui::PollEsc())
                break;
        }
        ::closedir(dir);
        std::sort(found.begin(), found.end()); // the order of readdir is the disk's
        for (const auto& name : found) {
            // The cap counts added folders, not the entries the caller passed in.
            if (added >= kFolderTreeCap)
                break;
            list.push_back(AppendBackslash(list[i]) + name);
            ++added;
        }
    }
    // Only the first entry goes; further starting entries stay in the result and in the count.
    if (!list.empty())
        list.erase(list.begin());
    return static_cast<int>(list.size());
}

std::string BrowseForFolder(std::string_view title, std::string_view start) {
    return ui::ChooseFolder({std::string(start), std::string(title), std::string()});
}

} // namespace q3v::plugin

// Creating missing output folders, walking a folder tree, choosing a folder.
#pragma once

#include "plugins/framework/plugin_text.h"
#include "plugins/framework/string_list.h"

#include <string>
#include <string_view>

namespace q3v::plugin {

// The texts and rules in which the plug-ins' builds of the folder creation differ.
struct FolderRules {
    int question_id = 603; // "the folder does not exist; create it?"
    int failure_id = 606;  // "the folder could not be made"
    // While the context's scope is a single source, a last part without a final separator
    // is a file name and is not created (unless `whole` is set).
    bool file_in_single_scope = true;
};

// Walks the path (relative to the project folder) from the left and creates every missing
// folder, asking once before the first; 1 done, 0 cancelled or failed.
int EnsureFolder(const PluginText& text, std::string_view path, bool whole,
                 std::string_view project_dir, bool single_scope, const FolderRules& rules = {});
inline int CreateFolderPath(const PluginText& text, std::string_view path, bool is_folder,
                            std::string_view project_dir, bool single_scope) {
    return EnsureFolder(text, path, is_folder, project_dir, single_scope);
}

// Most folders one walk lists.
inline constexpr size_t kFolderTreeCap = 10000;

// Appends every folder below the entries of the list, level by level, written as the
// parent's text, a separator and the name (a relative entry is made absolute against `base`
// only for the scan); then drops the first entry. Symbolic links are not followed, a folder
// is scanned once (by inode), an entry that is not a folder adds nothing, and at most
// kFolderTreeCap folders are added; Esc stops the scan of the current folder. The number of
// entries left.
int ExpandFolderTree(std::string_view base, StringList& list);
inline int ListSubFolders(std::string_view base, std::string_view folder, StringList& list) {
    StringList walk{std::string(folder)};
    const int n = ExpandFolderTree(base, walk);
    AppendStringList(list, walk);
    return n;
}

// The folder the user chose, or empty when cancelled.
std::string BrowseForFolder(std::string_view title, std::string_view start);

} // namespace q3v::plugin

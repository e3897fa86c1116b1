// The project-related files of the linker: libraries and the directive file added to or
// removed from the project window go into or out of the working copy, and the files the
// linker uses are listed (with the compiler's start-up routine and standard libraries for a
// C project).
#include "plugins/linker/linker_plugin.h"

#include "platform/env.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/tool_services.h"
#include "plugins/linker/res/strings.h"
#include "ui/core/prompt.h"

#include <cstdlib>

namespace q3v::lkq3v0p {

using plugin::Field;

namespace {

// Used in two places: as the compiler's start-up choice for "none", and as a temporary mark in the
// caller's first block when a C project has nothing to list.
constexpr const char* kMissing = "@NoEntry";

// The chain of code 16: the caller's first block, further blocks calloc'ed.
class Chain {
public:
    // The first block must not be null, as the methods read it unchecked. There is no destructor:
    // appended blocks stay linked behind the first for the caller when the Chain goes away.
    explicit Chain(QvFileReport* first) : first_(first), current_(first) {}
    QvFileReport* first() { return first_; }
    // The mark counts as empty too, so a first block that holds only "@NoEntry" is used again for
    // the next file.
    bool FirstEmpty() const {
        const std::string t = Field(first_->path);
        return t.empty() || t == kMissing;
    }
    // The first block stays current (an empty chain), or a new block at the end is.
    void StartAtEnd() {
        // Trim leaves no current block, so this has to run before the next Fill.
        if (FirstEmpty()) {
            current_ = first_;
            return;
        }
        QvFileReport* last = first_;
        while (last->next)
            last = last->next;
        current_ = Append(last);
    }
    // Fills the current block and makes a new one at its end current; false when no memory.
    bool Fill(const std::string& path, uint32_t kind) {
        // Fails without a current block, which is the state after Trim or after a failed
        // allocation.
        if (!current_ || !plugin::Put(current_->path, path))
            return false;
        current_->inputType = kind;
        filled_ = true;
        // One empty block is kept ahead of the data: two files filled from an empty chain give
        // three blocks, and Trim frees the third.
        current_ = Append(current_);
        return current_ != nullptr;
    }
    // Cuts the empty block at the end of the chain.
    void Trim() {
        QvFileReport* prev = nullptr;
        QvFileReport* b = first_;
        while (b->next) {
            prev = b;
            b = b->next;
        }
        // Without a predecessor the block is the caller's own and must not be freed. The path test
        // keeps a last block that was filled but got no successor because memory ran out.
        if (prev && b->path[0] == '\0') {
            std::free(b);
            prev->next = nullptr;
        }
        // Drops the pointer to the block that may just have been freed, so a stray Fill fails
        // instead of writing into it.
        current_ = nullptr;
    }
    bool filled() const { return filled_; }

private:
    static QvFileReport* Append(QvFileReport* after) {
        // The zeroed memory is what makes a new block read as empty, since Trim looks at the first
        // character of its path.
        auto* b = static_cast<QvFileReport*>(std::calloc(1, sizeof(QvFileReport)));
        if (b) {
            b->next = after->next;
            after->next = b;
        }
        return b;
    }
    QvFileReport* first_;
    QvFileReport* current_;
    bool filled_ = false;
};

} // namespace

// Appends to the list without clearing it, in a fixed order: the set's own folders, those of the
// environment variable, the project folder, then one run-time folder. Entries may still be
// relative.
void GetLibraryFolders(const CLinkOptionSet& set, const std::string& project_dir,
                       int series_index, const std::string& tool_dir, plugin::StringList& list) {
    if (const std::string i = set.Current(kIList); !i.empty())
        for (const std::string& f : plugin::SplitString(i, ','))
            list.push_back(f);
    // Any series index other than 10 and 20 falls to the last name, here and for the registry key
    // below.
    const char* variable = series_index == 10   ? "LIBQ3V4"
                           : series_index == 20 ? "LIBQ3V0S"
                                                : "LIBQ3V0";
    // An unset variable adds nothing, and empty pieces are dropped: "/a::/b" adds "/a" and "/b".
    if (const char* v = std::getenv(variable))
        for (const std::string& f : plugin::SplitString(v, ':'))
            if (!f.empty())
                list.push_back(f);
    list.push_back(project_dir);
    const char* lang = series_index == 10   ? "Q3V4.LANG"
                       : series_index == 20 ? "Q3V0S.LANG"
                                            : "Q3V0.LANG";
    // The registered folder takes precedence; the one derived from the tool folder is used only
    // when there is no such value.
    if (const auto lib = plugin::ReadDevRegValue(lang, "LIB1")) {
        list.push_back(*lib);
    } else if (!tool_dir.empty()) {
        // The tools' own run-time folder: "lib" beside the linker's "bin".
        std::string folder = tool_dir;
        // Trailing slashes must go before the last part is cut: "/x/bin/" becomes "/x/bin" and
        // gives "/x/lib", where the untrimmed text would give "/x/bin/lib". A lone "/" is kept.
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        const size_t slash = folder.rfind('/');
        if (slash != std::string::npos)
            list.push_back(folder.substr(0, slash + 1) + "lib");
    }
}

plugin::StringList LinkerPlugin::LibraryFolders(const QvToolContext& ctx,
                                                const CLinkOptionSet& set, bool full) const {
    const std::string dir = Field(ctx.projectDir);
    plugin::StringList folders;
    GetLibraryFolders(set, dir, series_, tool_dir(), folders);
    // Adding and removing leave the folders as they are, because Resolve joins them to the project
    // folder itself. Listing needs them absolute, because it joins a file name directly to the
    // folder found.
    if (full)
        plugin::MakeListAbsolute(folders, dir);
    return folders;
}

// Turns a list item into a path for comparison. An item found in no folder comes back unchanged,
// not empty, so the callers still compare it.
std::string LinkerPlugin::Resolve(const std::string& item, const plugin::StringList& folders,
                                  const std::string& dir) const {
    if (plugin::IsAbsolutePath(item))
        return item;
    const std::string folder = plugin::FindFileInFolders(folders, item, 0, dir);
    return folder.empty() ? item
                          : plugin::MakeFullPath(plugin::MakeFullPath(dir, folder), item);
}

void LinkerPlugin::StoreWorking() {
    if (const plugin::COptionSet* w = working())
        mutable_sets().Store(*w);
}

int32_t LinkerPlugin::AddRelatedFile(QvToolContext* ctx, const void* in, void*) {
    const auto* r = static_cast<const QvRelatedFileAdd*>(in);
    const std::string dir = Field(ctx->projectDir);
    const std::string name = Field(r->name);
    const std::string path = plugin::MakeFullPath(dir, name);
    plugin::COptionSet* w = mutable_working();
    if (!w)
        return -1;
    // A library or directive file must be a file, not a folder.
    if (path.empty() || plugin::GetPathKind(path) != 1) {
        Report(kMsgPathMissing, name);
        return -1;
    }
    // The change is made on this set and reaches the working one only after the switch, so a
    // refused file leaves the working and stored sets as they were.
    CLinkOptionSet set(*w);
    switch (r->inputType) {
    case kLibraryFile: {
        const std::string head = set.Current(kBList);
        if (head.empty()) {
            set.SetHistoryEntry(kBList, 0, path);
            break;
        }
        plugin::StringList items = plugin::SplitString(head, ',');
        // The compiler's standard libraries share the linker's limit: with two of them, a list of
        // kMaxLibraries - 2 items is already full.
        int standard = 0;
        if (ProjectHasCSource(*ctx)) {
            std::string startup;
            plugin::StringList libraries;
            ReadCompilerChoice(*ctx, startup, libraries);
            standard = static_cast<int>(libraries.size());
        }
        if (static_cast<int>(items.size()) >= kMaxLibraries - standard) {
            Report(kMsgTooManyLibraries, path);
            return -1;
        }
        const plugin::StringList folders = LibraryFolders(*ctx, set, false);
        // Items are compared as files, not as text, because a bare name found through the library
        // folders can mean the same file as the full path being added.
        for (const std::string& item : items)
            if (plugin::SameFile(Resolve(item, folders, dir), path, dir)) {
                Report(kMsgListed, path);
                return -1;
            }
        items.push_back(path);
        set.SetHistoryEntry(kBList, 0, plugin::JoinStringList(items, ","));
        break;
    }
    // The start-up routine and standard libraries come from the compiler's options, so they can't
    // be changed here, only reported.
    case kStartupRoutine:
        Report(kMsgNoAddStartup, path);
        return -1;
    case kDirectiveFile:
        // There is one directive file, so a new one takes the place of the current one without a
        // question.
        set.SetHistoryEntry(kDList, 0, path);
        break;
    case kStandardLibrary:
        Report(kMsgNoAddStdLib, path);
        return -1;
    default:
        return -1;
    }
    *w = set;
    StoreWorking();
    return 0;
}

int32_t LinkerPlugin::RemoveRelatedFile(QvToolContext* ctx, const void* in, void*) {
    const auto* r = static_cast<const QvRelatedFileRemove*>(in);
    const std::string dir = Field(ctx->projectDir);
    const std::string name = Field(r->name);
    const std::string path = plugin::MakeFullPath(dir, name);
    plugin::COptionSet* w = mutable_working();
    if (!w)
        return -1;
    // Refuses only path kind 0, where adding insists on kind 1.
    if (path.empty() || plugin::GetPathKind(path) == 0) {
        Report(kMsgPathMissing, name);
        return -1;
    }
    CLinkOptionSet set(*w);
    switch (r->inputType) {
    case kLibraryFile: {
        const std::string head = set.Current(kBList);
        if (head.empty())
            return -1;
        plugin::StringList items = plugin::SplitString(head, ',');
        const plugin::StringList folders = LibraryFolders(*ctx, set, false);
        bool removed = false;
        // Removes the first match only; the loop must end there because erase invalidates the
        // iterator.
        for (auto it = items.begin(); it != items.end(); ++it)
            if (plugin::SameFile(Resolve(*it, folders, dir), path, dir)) {
                items.erase(it);
                removed = true;
                break;
            }
        if (!removed)
            return -1;
        set.SetHistoryEntry(kBList, 0, plugin::JoinStringList(items, ","));
        break;
    }
    case kStartupRoutine:
        Report(kMsgNoRemoveStartup, path);
        return -1;
    case kDirectiveFile: {
        const std::string head = set.Current(kDList);
        // The directive file is resolved against the project folder alone, and is cleared only
        // when it is the very file named.
        if (head.empty() || !plugin::SameFile(plugin::MakeFullPath(dir, head), path, dir))
            return -1;
        set.SetHistoryEntry(kDList, 0, std::string());
        break;
    }
    case kStandardLibrary:
        Report(kMsgNoRemoveStdLib, path);
        return -1;
    default:
        return -1;
    }
    *w = set;
    StoreWorking();
    return 0;
}

int32_t LinkerPlugin::ListRelatedFiles(QvToolContext* ctx, const void*, void* out) {
    auto* first = static_cast<QvFileReport*>(out);
    const plugin::COptionSet* w = working();
    if (!w || !first)
        return -1;
    const CLinkOptionSet set(*w);
    const std::string dir = Field(ctx->projectDir);
    const plugin::StringList folders = LibraryFolders(*ctx, set, true);
    Chain chain(first);
    // Unlike Resolve, gives an empty text when the name leads to no file, which the callers take
    // as missing.
    const auto found = [&](const std::string& name, const plugin::StringList& in) {
        if (plugin::IsAbsolutePath(name))
            return plugin::GetPathKind(name) == 1 ? name : std::string();
        const std::string folder = plugin::FindFileInFolders(in, name, 0, dir);
        return folder.empty() ? std::string() : plugin::MakeFullPath(folder, name);
    };
    // Kept in the plug-in object, so listing also refreshes this member.
    c_source_ = ProjectHasCSource(*ctx);
    if (c_source_) {
        std::string startup;
        plugin::StringList libraries;
        ReadCompilerChoice(*ctx, startup, libraries);
        if (!startup.empty() && startup != kMissing) {
            const std::string full = plugin::MakeFullPath(dir, startup);
            if (plugin::GetPathKind(full) == 1) {
                if (!chain.Fill(full, kStartupRoutine))
                    return -1;
            } else {
                // A missing start-up object or standard library is reported but does not fail the
                // listing, unlike a missing file from the linker's own options.
                Report(kMsgPathMissing, startup);
            }
        }
        for (const std::string& lib : libraries) {
            const std::string full = found(lib, folders);
            if (full.empty()) {
                Report(kMsgPathMissing, lib);
                continue;
            }
            if (!chain.Fill(full, kStandardLibrary))
                return -1;
        }
        if (!chain.filled())
            plugin::Put(first->path, kMissing);
        else
            chain.Trim();
    }
    // Gives Fill a current block again after the Trim above. Without a C source it also keeps what
    // the caller's chain already holds by starting behind it.
    chain.StartAtEnd();
    bool ok = true;
    // A failure clears ok as well as returning false: the result stops the library loop, and ok
    // then skips the directive file and makes the method return -1.
    const auto list = [&](const std::string& name, const plugin::StringList& in, uint32_t kind) {
        const std::string full = found(name, in);
        if (full.empty()) {
            Report(kMsgPathMissing, name);
            ok = false;
            return false;
        }
        if (!chain.Fill(full, kind)) {
            ok = false;
            return false;
        }
        return true;
    };
    if (const std::string b = set.Current(kBList); !b.empty())
        for (const std::string& item : plugin::SplitString(b, ','))
            if (!item.empty() && !list(item, folders, kLibraryFile))
                break;
    if (const std::string d = set.Current(kDList); ok && !d.empty())
        list(d, plugin::StringList{dir}, kDirectiveFile);
    // Runs after a failure too, so the files listed up to that point stay in the chain without a
    // spare block behind them.
    chain.Trim();
    // The mark is still there only if no file replaced it; the caller gets an empty path instead.
    if (Field(first->path) == kMissing)
        first->path[0] = '\0';
    return ok ? 0 : -1;
}

} // namespace q3v::lkq3v0p

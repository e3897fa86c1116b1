// The function-information file (".fin") as a project-related file: taken into the mode's
// set, released from it, and reported back to the environment.
#include "plugins/compiler/compiler_plugin.h"

#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/compiler/res/command_strings.h"
#include "plugins/framework/path_services.h"
#include "ui/core/prompt.h"

#include <algorithm>
#include <cstdlib>

namespace q3v::ccq3v0p {

using plugin::Field;

namespace {

// The most entries kept for kFunccall, counting the one at the front.
constexpr size_t kFinHistory = 5;

// Returns true after telling the user, so callers only have to return their error. A folder counts
// as missing too, since only path kind 1 passes.
bool MissingFile(const plugin::PluginText& text, const QvToolContext& ctx,
                 const std::string& path) {
    const std::string full = plugin::MakeAbsolutePath(Field(ctx.projectDir), path);
    if (!full.empty() && plugin::GetPathKind(full) == 1)
        return false;
    text.PromptText(kMsgFileMissing, path + "\n\n" + text.LoadResString(kMsgFileMissing),
                    ui::kMbOk | ui::kMbIconExclamation);
    return true;
}

// Cuts from the back, so the oldest names go first: a sixth entry pushed in at the front drops the
// last one.
void StoreList(plugin::COptionSet& set, plugin::StringList list) {
    if (list.size() > kFinHistory)
        list.resize(kFinHistory);
    set.SetValue(kFunccall, 0);
    for (size_t i = 0; i < list.size(); ++i)
        set.SetItem(kFunccall, static_cast<int>(i), list[i]);
}

} // namespace

int32_t CompilerPlugin::AcceptProjectFile(QvToolContext* ctx, const void* in, void*) {
    const auto* r = static_cast<const QvRelatedFileAdd*>(in);
    const std::string path = Field(r->name);
    if (MissingFile(text(), *ctx, path))
        return -1;
    plugin::COptionSet* set = MutableModeSet();
    if (r->inputType != kFinInputType || !set)
        return -1;
    plugin::StringList list;
    set->CopyItems(kFunccall, list);
    // Removing the same text first keeps a file that is added again from appearing twice; it moves
    // to the front instead.
    std::erase(list, path);
    // An empty first entry is the mark ReleaseProjectFile leaves for "no file chosen". It must not
    // slip into the history: {"", "a.fin"} plus b.fin becomes {"b.fin", "a.fin"}.
    if (!list.empty() && list.front().empty())
        list.erase(list.begin());
    list.insert(list.begin(), path);
    StoreList(*set, std::move(list));
    return 0;
}

int32_t CompilerPlugin::ReleaseProjectFile(QvToolContext* ctx, const void* in, void*) {
    const auto* r = static_cast<const QvRelatedFileRemove*>(in);
    const std::string path = Field(r->name);
    if (MissingFile(text(), *ctx, path))
        return -1;
    // A file of another type is no error on release, while AcceptProjectFile refuses it with -1.
    if (r->inputType != kFinInputType)
        return 0;
    plugin::COptionSet* set = MutableModeSet();
    if (!set)
        return -1;
    const std::string current = set->Current(kFunccall);
    const std::string dir = Field(ctx->projectDir);
    // Names are the same file when they name one inode (or the same text once full).
    if (current.empty() || !plugin::SameFile(path, current, dir))
        return -1;
    plugin::StringList list;
    set->CopyItems(kFunccall, list);
    // Every spelling of the released file goes, not just the text that was passed in.
    std::erase_if(list, [&](const std::string& e) { return plugin::SameFile(e, path, dir); });
    if (!list.empty() && list.front().empty())
        list.erase(list.begin());
    // The empty front entry keeps the next name in the history from becoming the current one:
    // releasing a.fin from {"a.fin", "b.fin"} leaves {"", "b.fin"}.
    list.insert(list.begin(), std::string());
    StoreList(*set, std::move(list));
    return 0;
}

int32_t CompilerPlugin::GetAddedProjectFiles(QvToolContext*, const void*, void* out) {
    const plugin::COptionSet* set = ModeSet();
    if (!set)
        return -1;
    const std::string fin = set->Current(kFunccall);
    // A name needs room for its terminating zero within QV_PATH; one that is too long is left
    // unreported, with success as the result.
    if (fin.empty() || fin.size() >= QV_PATH)
        return 0;
    auto* last = static_cast<QvFileReport*>(out);
    while (last->next)
        last = last->next;
    // The last block is used when its path is still empty; otherwise a new one is chained on.
    // calloc leaves its next pointer null, which ends the list for later walks. The block is not
    // freed here and stays with the chain.
    if (last->path[0]) {
        auto* block = static_cast<QvFileReport*>(std::calloc(1, sizeof(QvFileReport)));
        if (!block)
            return -1;
        last->next = block;
        last = block;
    }
    plugin::Put(last->path, fin);
    last->inputType = kFinInputType;
    return 0;
}

} // namespace q3v::ccq3v0p

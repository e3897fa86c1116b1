// The build-mode commands: add, delete, list, current, select.
#include "plugins/framework/option_plugin.h"

#include "plugins/framework/project_text.h"

#include <cstdlib>
#include <cstring>

namespace q3v::plugin {

namespace {

// strnlen stops at the field's size, so a name that fills the field without a final 0 is still
// read within it.
std::string NameIn(const char* field, size_t size) {
    return std::string(field, ::strnlen(field, size));
}

} // namespace

// Copies the mode named in r->base, its project set and its sources' sets, to the new index, which
// is the mode count before the new name is added. The project file is only read here; SaveOptions
// writes the sets and modes to it.
int32_t OptionPlugin::AddBuildMode(QvToolContext* ctx, const void* in, void*) {
    const auto* r = static_cast<const QvBuildModeAdd*>(in);
    const std::string name = NameIn(r->name, sizeof r->name);
    const std::string copied = NameIn(r->base, sizeof r->base);
    // IndexOf gives the mode count or more for an unknown name, so an index below the count means
    // the name is taken.
    if (modes_.count() == 0 || name.empty() || name.size() > kMaxModeName ||
        modes_.IndexOf(name) < modes_.count())
        return -1;
    const int from = modes_.IndexOf(copied);
    const COptionSet* project_set = sets_.Find(MakeSetName(base_, from));
    if (from >= modes_.count() || !project_set)
        return -1;
    // The checks and this load come before the first Store, so a refused command leaves the sets
    // and modes as they were.
    ProjectText file;
    if (!file.Load(ProjectFileOf(*ctx)))
        return -1;
    const int to = modes_.count();
    COptionSet copy(*project_set);
    copy.SetName(MakeSetName(base_, to));
    sets_.Store(copy);
    // A source's set is copied as the file holds it, not with its unsaved changes.
    for (const std::string& s : SourcesOf(*ctx)) {
        COptionSet set(&module_, MakeSetName(base_, from, s), 1);
        if (!set.Load(file))
            continue;
        set.SetName(MakeSetName(base_, to, s));
        sets_.Store(set);
    }
    modes_.Add(name, modes_.flag(from));
    return 0;
}

int32_t OptionPlugin::DeleteBuildMode(QvToolContext* ctx, const void* in, void*) {
    const int index = modes_.IndexOf(static_cast<const char*>(in));
    // The two built-in modes keep their places: index 0 and 1 are what every reader expects.
    if (modes_.count() == 0 || index >= modes_.count() || index < 2)
        return -1;
    const std::string project = ProjectFileOf(*ctx);
    ProjectText file;
    if (!file.Load(project))
        return -1;
    // The removal runs on a copy, so when the file cannot be changed or saved, the sets in memory
    // and the mode list stay as they were.
    COptionSetList changed = sets_;
    if (!changed.RemoveMode(MakeSetName(base_, index), file) || !file.Save(project))
        return -1;
    sets_ = std::move(changed);
    // Taken before Remove, since afterwards the same mode may stand at another index.
    const std::string current = modes_.names()[static_cast<size_t>(modes_.current())];
    const int fallback = ctx->debugMode ? 0 : 1;
    modes_.Remove(index);
    // The current mode stays current by name; when it was the one deleted, the context's
    // default mode is current.
    const int still = modes_.IndexOf(current);
    modes_.SetCurrent(index == modes_.current() || still >= modes_.count() ? fallback : still);
    return 0;
}

int32_t OptionPlugin::GetBuildModeList(QvToolContext*, const void*, void* out) {
    if (modes_.count() == 0)
        return -1;
    // The first name goes into the caller's block, each further one into a zeroed block linked
    // behind it, so the next of the last new block is null.
    auto* block = static_cast<QvNameBlock*>(out);
    Put(block->name, modes_.names().front());
    for (int i = 1; i < modes_.count(); ++i) {
        auto* next = static_cast<QvNameBlock*>(std::calloc(1, sizeof(QvNameBlock)));
        if (!next)
            return -1;
        Put(next->name, modes_.names()[static_cast<size_t>(i)]);
        block->next = next;
        block = next;
    }
    return 0;
}

int32_t OptionPlugin::GetCurrentBuildMode(QvToolContext*, const void*, void* out) {
    if (modes_.count() == 0)
        return -1;
    auto* block = static_cast<QvNameBlock*>(out);
    return Put(block->name, modes_.names()[static_cast<size_t>(modes_.current())]) ? 0 : -1;
}

int32_t OptionPlugin::SetCurrentBuildMode(QvToolContext*, const void* in, void*) {
    const int index = modes_.IndexOf(static_cast<const char*>(in));
    if (modes_.count() == 0 || index >= modes_.count())
        return -1;
    modes_.SetCurrent(index);
    return 0;
}

} // namespace q3v::plugin

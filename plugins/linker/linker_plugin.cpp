// Start-up, the sheet's preparation, the rule, the load-module name and the macro line of the
// linker's plug-in.
#include "plugins/linker/linker_plugin.h"

#include "platform/profile.h"
#include "plugins/framework/goal_tools.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/rule_text.h"
#include "plugins/framework/tool_services.h"
#include "plugins/linker/res/strings.h"
#include "ui/core/prompt.h"

#include <cstring>

namespace q3v::lkq3v0p {

using plugin::Field;

namespace {

// Default for a key that is not there, which keeps it apart from a key with an empty value.
// RecordLoadModule can thus write an empty path when the key is still missing.
constexpr const char* kMissing = "@NoEntry";
constexpr int kMaxSources = 2048;

} // namespace

int32_t LinkerPlugin::Init(QvToolContext* ctx, const void* in, void* out) {
    // The device's features and the series decide which keys the sets have, so they come
    // before the first set is built.
    device_.Load(Field(ctx->deviceFile));
    const int series = plugin::SeriesIndexOf(Field(ctx->series));
    series_ = series;
    unsigned facts = 0;
    // Series 0 gets the first two facts if the device has the option kind, and series 20 alone
    // goes without the flash start. A series 10 device ends with kFactFlashStart and nothing else.
    if (series == 0 && plugin::HasLinkerOptionKind(device_, 2))
        facts |= kFactOnChipDebug;
    if (series == 0 && plugin::HasLinkerOptionKind(device_, 3))
        facts |= kFactSecurityId;
    if (series != 20)
        facts |= kFactFlashStart;
    module().facts = facts;
    std::string id = text().Fixed(kStrDefaultSecurityId);
    // The device's registered ID replaces the built-in one only if the series has a word and the
    // value exists and is not empty.
    if (const auto word = plugin::SeriesWordOf(Field(ctx->series)))
        if (const auto v = plugin::ReadDevRegValue(*word + ".LK", "SecurityID"); v && !v->empty())
            id = *v;
    SetDefaultSecurityId(id);
    caption_.clear();
    c_source_ = false;
    return OptionPlugin::Init(ctx, in, out);
}

// Null when the current mode has no set, so callers test it.
plugin::COptionSet* LinkerPlugin::ModeSet() {
    return mutable_sets().Find(plugin::MakeSetName(base(), modes().current()));
}

std::string LinkerPlugin::HelpTopic() const {
    return HelpTopicPath(text().Fixed(kStrHelpTopic));
}

// A message with a place for the name gets it filled in; for the others the name is put above the
// text, with an empty line between.
void LinkerPlugin::Report(int message_id, const std::string& file) const {
    const std::string own = text().LoadResString(message_id);
    if (own.find("%s") == std::string::npos)
        text().PromptText(message_id, file + "\n\n" + own, ui::kMbOk | ui::kMbIconExclamation);
    else
        text().Prompt(message_id, {file}, ui::kMbOk | ui::kMbIconExclamation);
}

// The scan ends at the first missing number: with Source1 and Source3 but no Source2, Source3 is
// not seen. Extensions are compared in lower case, so "MAIN.C" counts. A project that cannot be
// read counts as having no C source.
bool LinkerPlugin::ProjectHasCSource(const QvToolContext& ctx) const {
    plugin::ProjectText file;
    if (!file.Load(plugin::ProjectFileOf(ctx)))
        return false;
    const std::string section = text().Fixed(kStrSrcFile);
    for (int i = 1; i <= kMaxSources; ++i) {
        const auto v = file.Get(section, "Source" + std::to_string(i));
        if (!v)
            break;
        if (plugin::LowerAscii(plugin::GetFileExt(*v)) == ".c")
            return true;
    }
    return false;
}

// Reads the C compiler's section for the same build mode. Both results stay empty if the series or
// the project cannot be read; if just the startup key is missing, `startup` becomes kMissing.
void LinkerPlugin::ReadCompilerChoice(const QvToolContext& ctx, std::string& startup,
                                      plugin::StringList& libraries) const {
    startup.clear();
    libraries.clear();
    plugin::ProjectText file;
    const auto word = plugin::SeriesWordOf(Field(ctx.series));
    if (!word || !file.Load(plugin::ProjectFileOf(ctx)))
        return;
    const std::string section =
        plugin::MakeSetName(text().Fixed(kStrCCSection) + *word, modes().current());
    startup = file.Get(section, text().Fixed(kKeyStartup)).value_or(kMissing);
    for (int i = 1; i <= 3; ++i) {
        const std::string v =
            file.Get(section, text().Fixed(kKeyLibrary) + std::to_string(i)).value_or("");
        // An empty entry ends the list: with 1 and 3 filled and 2 empty, only the first library is
        // taken.
        if (v.empty())
            break;
        libraries.push_back(v);
    }
}

// The result points to `set` and does not own it, so the caller's set must outlive it. The call
// also refreshes c_source_.
LinkInput LinkerPlugin::InputFor(const QvToolContext& ctx, const CLinkOptionSet& set) {
    LinkInput in;
    in.set = &set;
    in.project_dir = Field(ctx.projectDir);
    in.device_path = Field(ctx.deviceFile);
    c_source_ = ProjectHasCSource(ctx);
    in.c_source = c_source_;
    if (c_source_)
        ReadCompilerChoice(ctx, in.startup, in.libraries);
    in.parameter_file = module().switch_value == 1;
    return in;
}

bool LinkerPlugin::RecordLoadModule(const QvToolContext& ctx, plugin::COptionSet& set,
                                    const std::string& path) {
    const std::string project = plugin::ProjectFileOf(ctx);
    const std::string key = text().Fixed(kKeyOFILE);
    bool ok = true;
    // An unchanged path causes no write. The file comes before the sets in memory, so after a
    // failed write they keep their old path.
    if (platform::profile_get_string(project, set.name(), key, kMissing) != path)
        ok = platform::profile_write_string(project, set.name(), key, path);
    if (!ok)
        return false;
    // The next save writes the set's section anew: the path goes with it.
    set.PushItem(kOfile, path);
    if (plugin::COptionSet* w = mutable_working(); w && w->name() == set.name())
        w->PushItem(kOfile, path);
    return true;
}

int32_t LinkerPlugin::RunOptionDialog(QvToolContext* ctx, const void*, void*) {
    const plugin::COptionSet* set = ModeSet();
    if (!set)
        return -1;
    // The sheet edits this copy and leaves the mode's own set alone. It is in place even if the
    // call then answers -1 for want of a runner.
    SetWorking(std::make_unique<plugin::COptionSet>(*set));
    caption_ = text().LoadResString(kStrCaption);
    if (caption_.empty())
        return -1;
    c_source_ = ProjectHasCSource(*ctx);
    return sheet_runner_ ? sheet_runner_(*this, ctx) : -1;
}

// Works out the load module's path, records it, then checks the input count and composes the rule.
// The path is recorded before the later checks, so a refused rule still leaves it in the project.
int32_t LinkerPlugin::MakeBuildRule(QvToolContext* ctx, const void* in, void* out) {
    const std::string objects = in ? static_cast<const char*>(in) : "";
    plugin::COptionSet* set = ModeSet();
    if (SplitCommandWords(objects).empty()) {
        // With nothing to link, an empty path replaces the old one, so that readers of the key do
        // not find a stale load module.
        if (set)
            RecordLoadModule(*ctx, *set, std::string());
        return -1;
    }
    if (!set)
        return -1;
    const CLinkOptionSet link(*set);
    const LinkInput input = InputFor(*ctx, link);
    std::string failed;
    const auto path = LoadModulePath(input, FirstObjectBase(objects), failed);
    if (!path) {
        Report(kMsgPathMissing, failed);
        return -1;
    }
    if (!RecordLoadModule(*ctx, *set, *path)) {
        Report(kMsgCannotWrite, plugin::ProjectFileOf(*ctx));
        return -1;
    }
    // The linker stops at its input limit only after every object is made: say so now.
    if (const size_t inputs = LinkInputCount(input, objects); inputs > kLinkerInputLimit) {
        text().Prompt(kMsgTooManyInputs, {*path, std::to_string(inputs)},
                      ui::kMbOk | ui::kMbIconExclamation);
        return -1;
    }
    std::string rule;
    if (const int message = ComposeLinkRule(input, objects, *path, rule, failed); message) {
        Report(message, failed);
        return -1;
    }
    // The limit includes the closing zero: a rule of QV_RULE_TEXT - 1 characters still fits.
    if (rule.size() >= QV_RULE_TEXT) {
        Report(kMsgRuleTooLong, *path);
        return -1;
    }
    std::memcpy(out, rule.c_str(), rule.size() + 1);
    return 0;
}

int32_t LinkerPlugin::ScanIncludeFiles(QvToolContext*, const void*, void*) {
    return 0; // the linker reads no sources
}

int32_t LinkerPlugin::HasFileOptions(QvToolContext*, const void*, void*) {
    return 0; // no source has linker options of its own
}

// Finds the path without being given the objects, by taking the object of Source1 as the first
// one. It shows no message; a missing set, project, source or path, or one too long for QV_PATH,
// gives nullopt. `first_object` may already be filled when that happens.
std::optional<std::string> LinkerPlugin::CurrentLoadModule(const QvToolContext& ctx,
                                                           std::string* first_object) {
    plugin::COptionSet* set = ModeSet();
    if (!set) return std::nullopt;
    plugin::ProjectText file;
    if (!file.Load(plugin::ProjectFileOf(ctx))) return std::nullopt;
    const auto first = file.Get(text().Fixed(kStrSrcFile), text().Fixed(kKeySource1));
    if (!first || first->empty()) return std::nullopt;
    plugin::SourceObjectContext sc;
    sc.file = &file;
    sc.project_dir = Field(ctx.projectDir);
    sc.series_word = plugin::SeriesWordOf(Field(ctx.series)).value_or("");
    sc.mode = modes().current();
    std::string failed;
    const auto object = plugin::SourceObjectPath(sc, *first, failed);
    if (!object) return std::nullopt;
    if (first_object) *first_object = plugin::MakeFullPath(sc.project_dir, *object);
    const CLinkOptionSet link(*set);
    const LinkInput input = InputFor(ctx, link);
    auto path = LoadModulePath(input, plugin::GetFileBaseName(*object), failed);
    if (!path || path->size() >= QV_PATH) return std::nullopt;
    return path;
}

int32_t LinkerPlugin::GetOutputName(QvToolContext* ctx, const void*, void* out) {
    const auto path = CurrentLoadModule(*ctx);
    if (!path) return -1;
    std::memcpy(out, path->c_str(), path->size() + 1);
    // ModeSet cannot be null here, since CurrentLoadModule has just found a path through it. If
    // recording fails the answer is -1, although `out` is already filled.
    return RecordLoadModule(*ctx, *ModeSet(), *path) ? 0 : -1;
}

// Lists the files a link writes besides working out the path, and records nothing.
int32_t LinkerPlugin::GetExtraOutputFiles(QvToolContext* ctx, const void* in, void* out) {
    if (!in) return -1;
    std::string first_object;
    const auto path = CurrentLoadModule(*ctx, &first_object);
    plugin::COptionSet* set = ModeSet();
    if (!path || !set) return -1;
    const CLinkOptionSet link(*set);
    return PutPathChain(LinkWrittenFiles(InputFor(*ctx, link), first_object, *path), out);
}

// The base class switches first, so that ModeSet and the path belong to the new mode. Failing to
// record the path does not change the answer, because the switch itself has succeeded.
int32_t LinkerPlugin::SetCurrentBuildMode(QvToolContext* ctx, const void* in, void* out) {
    if (const int32_t r = OptionPlugin::SetCurrentBuildMode(ctx, in, out); r != 0) return r;
    // The goal line of the next makefile is asked before this plug-in writes its rule: the
    // readers of "OFILE" find the new mode's load module already. A path that cannot be worked
    // out yet leaves the section as it is; the next rule records it.
    if (const auto path = CurrentLoadModule(*ctx)) RecordLoadModule(*ctx, *ModeSet(), *path);
    return 0;
}

int32_t LinkerPlugin::MakeToolMacro(QvToolContext* ctx, const void*, void* out) {
    return PutToolMacro(ToolMacroText(*ctx, "LK"), out);
}

} // namespace q3v::lkq3v0p

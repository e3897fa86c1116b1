// Start-up, end, tool description, menu entry and the option sets of the project file.
#include "plugins/framework/option_plugin.h"

#include "plugins/framework/path_services.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/rule_text.h"
#include "plugins/framework/string_list.h"
#include "plugins/framework/tool_services.h"
#include "ui/core/prompt.h"

#include <cstdlib>
#include <cstring>

namespace q3v::plugin {

namespace {

// The sections of the older naming and the modes they become.
struct OldName {
    const char* suffix;
    int mode;
};
// An old section is base_ + " D", or base_ + " D " + the source's full path for a source; either
// becomes a set of mode 0, and the same with " N" one of mode 1.
constexpr OldName kOldNames[] = {{" D", 0}, {" N", 1}};

} // namespace

std::string ProjectFileOf(const QvToolContext& ctx) {
    return MakeAbsolutePath(Field(ctx.projectDir), Field(ctx.projectFile));
}

std::vector<std::string> SourcesOf(const QvToolContext& ctx) {
    std::vector<std::string> out;
    if (!ctx.sources)
        return out;
    const std::string dir = Field(ctx.projectDir);
    const int n = ctx.sourceCount < QV_MAX_SOURCES ? ctx.sourceCount : QV_MAX_SOURCES;
    for (int i = 0; i < n; ++i)
        if (ctx.sources[i] && ctx.sources[i][0])
            if (std::string full = MakeAbsolutePath(dir, ctx.sources[i]); !full.empty())
                out.push_back(std::move(full));
    return out;
}

OptionPlugin::OptionPlugin(const PluginSpec& spec) : spec_(spec), text_(spec.module, spec.strings) {
    // The sets are built on &module_, which in turn points to text_, so both must stay in place as
    // long as a set exists.
    module_.schema = spec.schema;
    module_.text = &text_;
}

// Init calls this before its first check that can fail, so a failed start leaves no sets or modes
// of an earlier project. The switch goes back to its initial value because loading sets can change
// it.
void OptionPlugin::Discard() {
    initialised_ = false;
    context_ = nullptr;
    sets_.RemoveAll();
    working_.reset();
    modes_.Clear();
    module_.switch_value = spec_.initial_switch;
    module_.warned = 0;
}

std::string OptionPlugin::Source(const QvToolContext& ctx, std::string_view name) const {
    // A name that cannot be made full keeps its text, so it names no set but its own.
    std::string full = MakeAbsolutePath(Field(ctx.projectDir), name);
    return full.empty() ? std::string(name) : full;
}

std::string OptionPlugin::HelpTopicPath(std::string_view page) const {
    // Cuts help_ at the first > or |: a.chm>main with page x.htm gives a.chm::/x.htm. Without
    // either mark find_first_of gives npos and the whole text is kept.
    return help_.substr(0, help_.find_first_of(">|")) + "::/" + std::string(page);
}

// An empty source gives the name of the current mode's project set; for the same source the name
// changes with the current mode.
std::string OptionPlugin::CurrentSetName(const QvToolContext& ctx, std::string_view source) const {
    const std::string full = source.empty() ? std::string() : Source(ctx, source);
    return MakeSetName(base_, modes_.current(), full);
}

// Goes from the series to the tool, then to the project file, the modes and the sets, since the
// later steps need the names found earlier. initialised_ is set at the very end, so a return with
// -1 leaves it false as Discard put it.
int32_t OptionPlugin::Init(QvToolContext* ctx, const void*, void*) {
    text_.SetLanguage(ctx->languageId);
    const std::string series = Field(ctx->series);
    module_.series_index = SeriesIndexOf(series);
    Discard();
    const auto word = SeriesWordOf(series);
    if (!word)
        return -1;
    const std::string prefix = text_.Fixed(spec_.tool_prefix_id);
    if (prefix.empty())
        return -1;
    tool_ = ToolFileName(prefix, *word + spec_.tool_suffix);
    tool_dir_ = FindToolOnPath(*ctx, tool_, spec_.tool_beside_plugin ? OwnModuleFolder() : "");
    if (tool_dir_.empty()) {
        text_.Prompt(spec_.missing_tool_id, {tool_}, ui::kMbOk | ui::kMbIconStop);
        return -1;
    }
    if (std::string full = MakeAbsolutePath(Field(ctx->projectDir), tool_dir_); !full.empty())
        tool_dir_ = std::move(full);
    // Without a help file the plug-in still starts; its Help then says there is none.
    help_ = HelpFileOf(ReadDevRegValue(*word + spec_.help_key_suffix, "HELP1").value_or(""));

    const std::string project = ProjectFileOf(*ctx);
    ProjectText file;
    if (!file.Load(project))
        return -1;
    modes_section_ = "Options." + *word;
    modes_.Read(file, modes_section_, ctx->debugMode);
    base_ = text_.Fixed(spec_.section_id);
    // Tested before the series word is appended; afterwards base_ would not be empty even with the
    // section text missing.
    if (base_.empty())
        return -1;
    base_ += *word;
    module_.project_dir = Field(ctx->projectDir);
    const std::vector<std::string> sources = SourcesOf(*ctx);

    // Sets of the older naming move to the new names, on disk at once.
    bool took_over = false;
    // The old section has to be deleted while the set still has its old name; after SetName the
    // set stands for the new section. Only a set that loads is moved.
    const auto take_over = [&](const std::string& old_name, int mode, std::string new_name) {
        COptionSet set(&module_, old_name, mode != 1);
        if (!set.Load(file))
            return;
        set.DeleteSection(file);
        set.SetName(std::move(new_name));
        sets_.Store(set);
        took_over = true;
    };
    for (const OldName& old : kOldNames)
        take_over(base_ + old.suffix, old.mode, MakeSetName(base_, old.mode));
    for (const std::string& s : sources)
        for (const OldName& old : kOldNames)
            take_over(base_ + old.suffix + " " + s, old.mode, MakeSetName(base_, old.mode, s));
    if (took_over) {
        // The new sections are in file even if the save fails, and the loads below read them from
        // there.
        sets_.SaveAll(file);
        file.Save(project); // a file that cannot be written keeps the old names for next time
    }

    // A project set is stored for each mode even when its load fails, so a lookup by mode finds
    // one. A source's set further down is stored only when it loaded, because its mere presence
    // means that the source has options of its own.
    for (int m = 0; m < modes_.count(); ++m) {
        COptionSet set(&module_, MakeSetName(base_, m), m != 1);
        set.Load(file);
        sets_.Store(set);
    }
    if (const COptionSet* current = sets_.Find(MakeSetName(base_, modes_.current())))
        working_ = std::make_unique<COptionSet>(*current);
    for (int m = 0; m < modes_.count(); ++m)
        for (const std::string& s : sources) {
            COptionSet set(&module_, MakeSetName(base_, m, s), 1);
            if (set.Load(file))
                sets_.Store(set);
        }
    context_ = ctx;
    initialised_ = true;
    return 0;
}

int32_t OptionPlugin::Terminate(QvToolContext*, const void*, void*) {
    Discard();
    return 0;
}

// The description is filled in a local and copied out at the end, so a text that does not fit
// leaves the caller's block unchanged.
int32_t OptionPlugin::GetToolInfo(QvToolContext*, const void*, void* out) {
    QvToolDescription d{};
    d.buildTool = spec_.build_tool;
    d.stage = spec_.stage;
    d.makeGroup = spec_.make_group;
    d.goalProducer = spec_.goal_producer;
    d.one = 1;
    d.version = spec_.interface_version;
    if (!Put(d.exePath, AppendBackslash(tool_dir_) + tool_) || !Put(d.extensions, spec_.extensions))
        return -1;
    auto* target = static_cast<QvToolDescription*>(out);
    // The last two fields are the environment's.
    d.menu = target->menu;
    d.menuCount = target->menuCount;
    *target = d;
    return 0;
}

// Returns 1 once the entry is made and handed to the caller through out. Until then the block
// belongs to this function, which is why a text that does not fit frees it first.
int32_t OptionPlugin::MakeMenuEntries(QvToolContext*, const void*, void* out) {
    const std::string menu = text_.LoadResString(spec_.menu_text_id);
    const std::string status = text_.LoadResString(spec_.menu_status_id);
    if (menu.empty() || status.empty())
        return -1;
    auto* e = static_cast<QvMenuEntry*>(std::calloc(1, sizeof(QvMenuEntry)));
    if (!e)
        return -1;
    e->type = spec_.menu_type;
    e->one1 = 1;
    e->command = spec_.menu_command;
    e->one2 = 1;
    // The status-bar hint may be cut: its field holds 81 bytes, fewer characters of half-width
    // katakana than the environment's older encoding did.
    PutCut(e->status, status);
    if (!Put(e->text, menu) || !Put(e->helpFile, help_)) {
        std::free(e);
        return -1;
    }
    *static_cast<QvMenuEntry**>(out) = e;
    return 1;
}

int32_t OptionPlugin::SaveOptions(QvToolContext* ctx, const void*, void*) {
    const std::string project = ProjectFileOf(*ctx);
    // The file is read afresh, so what the project file holds besides these sets and modes is
    // carried into the save.
    ProjectText file;
    if (!file.Load(project))
        return -1;
    sets_.SaveAll(file);
    if (!modes_.Write(file, modes_section_) || !file.Save(project))
        return -1;
    return 0;
}

// Answers for the current mode only: a source that has a set just in another mode gives 0.
int32_t OptionPlugin::HasFileOptions(QvToolContext* ctx, const void* in, void*) {
    return sets_.Find(CurrentSetName(*ctx, static_cast<const char*>(in))) ? 1 : 0;
}

int32_t OptionPlugin::DeleteFileOptions(QvToolContext* ctx, const void* in, void*) {
    // Without a source name there is no source's set; the mode's project set stays.
    if (!*static_cast<const char*>(in))
        return 0;
    const std::string name = CurrentSetName(*ctx, static_cast<const char*>(in));
    const COptionSet* set = sets_.Find(name);
    if (!set)
        return 0;
    const std::string project = ProjectFileOf(*ctx);
    ProjectText file;
    if (!file.Load(project))
        return -1;
    set->DeleteSection(file);
    // The set stays when its section cannot be removed from the file.
    if (!file.Save(project))
        return -1;
    sets_.Remove(name, file);
    return 0;
}

// Falls back to the current mode's project set when the source has no set; own tells the caller
// which one it got. Null is left for a mode without a project set.
const COptionSet* OptionPlugin::SetFor(const QvToolContext& ctx, std::string_view source,
                                       bool& own) const {
    const COptionSet* set = source.empty() ? nullptr : sets_.Find(CurrentSetName(ctx, source));
    own = set != nullptr;
    return set ? set : sets_.Find(CurrentSetName(ctx, {}));
}

bool OptionPlugin::PrepareWorkingCopy(const QvToolContext& ctx, std::string_view source,
                                      int caption_id, std::string& caption) {
    const COptionSet* chosen = sets_.Find(CurrentSetName(ctx, {}));
    if (!chosen)
        return false;
    std::string name = chosen->name();
    if (!source.empty()) {
        name = CurrentSetName(ctx, source);
        if (const COptionSet* own = sets_.Find(name))
            chosen = own;
    }
    // The copy takes the source's name even when its values come from the project set, so storing
    // it makes a set of the source's own and leaves the project set alone.
    auto copy = std::make_unique<COptionSet>(*chosen);
    copy->SetName(name);
    SetWorking(std::move(copy));
    caption = text_.LoadResString(caption_id);
    return !caption.empty();
}

int32_t OptionPlugin::GetFileIncludePaths(QvToolContext* ctx, const void*, void* out) {
    bool own = false;
    const COptionSet* set = SetFor(*ctx, Field(ctx->currentSource), own);
    // The include folders are the schema's first comma list of folders.
    int include_item = 0;
    // An include_item of 0 stands for a schema without a folder list; the loop stops at the first
    // rule marked folders, so later ones have no say.
    for (const CommaListRule& rule : spec_.schema->comma_lists)
        if (rule.folders) {
            include_item = rule.item;
            break;
        }
    const std::string folders =
        set && include_item ? set->Current(include_item) : std::string();
    if (folders.empty())
        return 0;
    return PutPathChain(SplitString(folders, ','), out);
}

// Collects what a scan needs and gives nullopt if one part is missing: a name, a set for it, the
// variable's text or a readable source file.
std::optional<OptionPlugin::IncludeScanStart>
OptionPlugin::StartIncludeScan(const QvToolContext& ctx, const void* in, int variable_id) const {
    IncludeScanStart start;
    start.name = in ? static_cast<const char*>(in) : "";
    start.dir = Field(ctx.projectDir);
    bool own = false;
    start.set = start.name.empty() ? nullptr : SetFor(ctx, start.name, own);
    const std::string variable = text_.Fixed(variable_id);
    if (!start.set || variable.empty())
        return std::nullopt;
    auto text = ReadWholeFile(MakeAbsolutePath(start.dir, start.name));
    if (!text)
        return std::nullopt;
    start.text = std::move(*text);
    start.variable = variable + SeriesWordOf(Field(ctx.series)).value_or("");
    return start;
}

// calloc zeroes one byte more than the text needs, which ends it. Success is 1 and failure 0 here,
// unlike the functions that answer 0 and -1, and the block passes to the caller.
int32_t OptionPlugin::PutSharedText(std::string_view text, void* out) {
    auto* block = static_cast<char*>(std::calloc(text.size() + 1, 1));
    if (!block)
        return 0;
    std::memcpy(block, text.data(), text.size());
    *static_cast<char**>(out) = block;
    return 1;
}

int32_t OptionPlugin::PutPathChain(const StringList& names, void* out) {
    if (names.empty())
        return -1;
    // All names are measured before the first is written, so one that is too long leaves out
    // untouched. QV_PATH counts the final 0: a name may have at most QV_PATH - 1 bytes.
    for (const auto& f : names)
        if (f.size() >= QV_PATH)
            return -1;
    auto* block = static_cast<QvPathBlock*>(out);
    Put(block->text, names.front());
    for (size_t i = 1; i < names.size(); ++i) {
        auto* next = static_cast<QvPathBlock*>(std::calloc(1, sizeof(QvPathBlock)));
        if (!next)
            return -1;
        Put(next->text, names[i]);
        block->next = next;
        block = next;
    }
    return 0;
}

std::string OptionPlugin::ToolMacroText(const QvToolContext& ctx, std::string_view macro) const {
    const std::string tools = Field(ctx.toolDir);
    const std::string full = tools.empty() ? tools : MakeAbsolutePath(Field(ctx.projectDir), tools);
    return ToolMacroLine(macro, full, tool_dir(), tool());
}

int32_t OptionPlugin::PutToolMacro(const std::string& line, void* out) {
    // The final 0 has to fit as well, so the longest line has QV_RULE_TEXT - 1 bytes.
    if (line.size() >= QV_RULE_TEXT) return -1;
    std::memcpy(out, line.c_str(), line.size() + 1);
    return 0;
}

void OptionPlugin::ReportName(int message_id, const std::string& name) const {
    text().Prompt(message_id, {name}, ui::kMbOk | ui::kMbIconExclamation);
}

// Turns a rule's outcome into the command's answer: the rule is copied to out only when there is
// no fault and it fits. An unreadable file gives -1 with no message from here, while the other
// faults name the item in a prompt.
int32_t OptionPlugin::AnswerRule(RuleFault fault, const std::string& name, const std::string& rule,
                                 const std::string& source, const RuleMessages& messages,
                                 void* out) const {
    switch (fault) {
    case RuleFault::none:
        break;
    case RuleFault::unreadable_file:
        return -1;
    case RuleFault::bad_name:
        ReportName(messages.name_in_rule, name);
        return -1;
    case RuleFault::cannot_write:
        ReportName(messages.cannot_write, name);
        return -1;
    }
    if (rule.size() >= QV_RULE_TEXT) {
        ReportName(messages.too_long, source);
        return -1;
    }
    std::memcpy(out, rule.c_str(), rule.size() + 1);
    return 0;
}

} // namespace q3v::plugin

// Start-up, the sheet's preparation, rules, object names, the macro line and the include
// scan of the compiler's plug-in.
#include "plugins/compiler/compiler_plugin.h"

#include "plugins/compiler/helpers.h"
#include "plugins/compiler/include_scan.h"
#include "plugins/compiler/options/cc_command_line.h"
#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/compiler/options/cc_startup.h"
#include "plugins/compiler/res/command_strings.h"
#include "plugins/compiler/res/strings.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/rule_text.h"
#include "plugins/framework/tool_services.h"
#include "ui/core/prompt.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace q3v::ccq3v0p {

using plugin::Field;

int32_t CompilerPlugin::Init(QvToolContext* ctx, const void* in, void* out) {
    // The device's facts and the library folder come before the first set is built: the
    // sets' defaults and start-up names depend on them.
    device_.Load(Field(ctx->deviceFile));
    // The caption and the list of object names belong to the project worked on before, so a new
    // start drops them.
    caption_.clear();
    walk_.reset();
    CCFacts facts;
    facts.has_sdr0 = device_.HasRegister("SDR0");
    facts.banked = device_.HasBanks();
    // For a series without a known word the search is skipped and the library folder keeps its
    // default.
    if (const auto word = plugin::SeriesWordOf(Field(ctx->series))) {
        const std::string tool = plugin::ToolFileName(text().Fixed(kStrToolPrefix), *word);
        std::string folder = plugin::FindToolOnPath(*ctx, tool, plugin::OwnModuleFolder());
        // The folder found may be relative, and then it counts from the project folder. If no
        // absolute path comes of it, it stays as found.
        if (std::string full = plugin::MakeAbsolutePath(Field(ctx->projectDir), folder);
            !full.empty())
            folder = std::move(full);
        facts.library_folder = CompilerLibraryFolder(*word, folder);
    }
    SetCCFacts(facts, 1);
    return OptionPlugin::Init(ctx, in, out);
}

// The set is looked up by name at each call, so the answer follows the current mode. It can be
// null, and callers must check for that.
const plugin::COptionSet* CompilerPlugin::ModeSet() const {
    return sets().Find(plugin::MakeSetName(base(), modes().current()));
}

plugin::COptionSet* CompilerPlugin::MutableModeSet() {
    return mutable_sets().Find(plugin::MakeSetName(base(), modes().current()));
}

// The rule refers to $(FINFILE) and MakeToolMacro defines it under the same condition, this text
// not being empty. Both must keep asking here, or a rule could use a macro that has no definition.
std::string CompilerPlugin::FinFile() const {
    const plugin::COptionSet* set = ModeSet();
    return set && device_.HasFunctionInfoSupport() ? set->Current(kFunccall) : std::string();
}

void CompilerPlugin::ReportFile(int message_id, const std::string& file) const {
    text().Prompt(message_id, {file}, ui::kMbOk | ui::kMbIconExclamation);
}

// The help file's name ends at the first ">" or "|", so "a.chm>main" with page 3 gives
// "a.chm::/cc_ope_procedure_1.html#Optimize". The anchors stand in page order, and a page outside
// their range opens the first one.
std::string CompilerPlugin::HelpTopic(int page) const {
    static constexpr const char* kAnchors[] = {"Preprocessor", "MemoryModel", "DataAssign",
                                               "Optimize",     "Debug",       "Output",
                                               "Extend",       "Others",      "StartupRoutine"};
    const std::string& help = help_file();
    const std::string file = help.substr(0, help.find_first_of(">|"));
    const bool known = page >= 0 && page < static_cast<int>(std::size(kAnchors));
    return file + "::/cc_ope_procedure_1.html#" + kAnchors[known ? page : 0];
}

int32_t CompilerPlugin::RunOptionDialog(QvToolContext* ctx, const void*, void*) {
    const std::string source = Field(ctx->currentSource);
    // The sheet is for one source only when the scope asks for it and the source is a C file;
    // otherwise an empty name is passed on and the caption gets no source name.
    const bool for_source = ctx->scope != 0 && IsCSourceFile(source);
    if (!PrepareWorkingCopy(*ctx, for_source ? source : std::string(), kStrCaption, caption_))
        return -1;
    // This must follow the preparation, which is handed the caption for itself.
    if (for_source)
        caption_ += "(" + source + ")";
    // With no sheet runner set the dialog counts as failed.
    return sheet_runner_ ? sheet_runner_(*this, ctx) : -1;
}

// Gathers what a rule depends on, for the rule, the object's name and the object list alike, so
// that the three agree. SetFor also fills `own`, which later decides whether an output entry is a
// file or a folder.
std::optional<RuleInput> CompilerPlugin::RuleInputFor(const QvToolContext& ctx,
                                                      std::string_view source) {
    RuleInput in;
    in.set = SetFor(ctx, source, in.own);
    if (!in.set)
        return std::nullopt;
    in.source = source;
    in.project_dir = Field(ctx.projectDir);
    in.device_path = Field(ctx.deviceFile);
    in.project_file = plugin::ProjectFileOf(ctx);
    in.series_word = plugin::SeriesWordOf(Field(ctx.series)).value_or("");
    in.mode = modes().current();
    MakeCommandLine(*in.set, in.option_text, " ", device_.HasBanks(), ModeSet());
    in.finfile = FinFile();
    in.parameter_files = module().switch_value == 1;
    // Both names are filled in even with the switch off, because ComposeRule then needs them to
    // remove files left from before.
    in.pcc = parameter_files_.NameOf(ctx, source, ".pcc");
    in.pra = parameter_files_.NameOf(ctx, source, ".pra");
    return in;
}

int32_t CompilerPlugin::MakeBuildRule(QvToolContext* ctx, const void* in, void* out) {
    const std::string source = Field(ctx->currentSource);
    // No current source is not an error: the call succeeds and leaves `out` as it was.
    if (source.empty())
        return 0;
    const auto input = RuleInputFor(*ctx, source);
    if (!input)
        return -1;
    std::string failed, rule;
    const auto parts = DeriveRuleParts(*input, failed);
    // An option file that cannot be read ends the call without a message, while a parameter file
    // that cannot be written is reported.
    if (!parts)
        return -1;
    // `in` must be a terminated text, the macro of the source's include files. The parameter files
    // are written or removed in this call, before the rule's length is known.
    if (!ComposeRule(*input, *parts, static_cast<const char*>(in), rule, failed)) {
        ReportFile(kMsgCannotWrite, failed);
        return -1;
    }
    // The closing zero needs a place too, so the longest rule that fits has QV_RULE_TEXT - 1
    // characters.
    if (rule.size() >= QV_RULE_TEXT) {
        ReportFile(kMsgRuleTooLong, source);
        return -1;
    }
    std::memcpy(out, rule.c_str(), rule.size() + 1);
    return 0;
}

// Derives the object just as MakeBuildRule does but composes nothing, so asking for the name
// touches no parameter file. A name without an extension comes back with its closing ".".
int32_t CompilerPlugin::GetOutputName(QvToolContext* ctx, const void*, void* out) {
    const std::string source = Field(ctx->currentSource);
    if (source.empty())
        return 0;
    const auto input = RuleInputFor(*ctx, source);
    std::string failed;
    const auto parts = input ? DeriveRuleParts(*input, failed) : std::nullopt;
    if (!parts || parts->object.size() >= QV_PATH)
        return -1;
    std::memcpy(out, parts->object.c_str(), parts->object.size() + 1);
    return 0;
}

int32_t CompilerPlugin::MakeToolMacro(QvToolContext* ctx, const void*, void* out) {
    std::string line = ToolMacroText(*ctx, "CC");
    // The macro goes on a line of its own behind the tool's.
    if (const std::string fin = FinFile(); !fin.empty())
        line += "\r\nFINFILE = " + fin;
    return PutToolMacro(line, out);
}

// A code that is not listed answers false, so a request added later does not count as keeping the
// walk until it is named here.
bool CompilerPlugin::KeepsObjectWalk(uint32_t code) {
    switch (code) {
    case QV_GET_TOOL_INFO: case QV_MAKE_BUILD_RULE: case QV_SCAN_INCLUDE_FILES:
    case QV_GET_OUTPUT_NAME: case QV_MAKE_TOOL_MACRO: case QV_HAS_FILE_OPTIONS:
    case QV_GET_EXTRA_OUTPUTS: case QV_GET_BUILD_MODE_LIST: case QV_GET_CURRENT_BUILD_MODE:
    case QV_GET_FILE_INCLUDE_PATHS:
        return true;
    default:
        return false;
    }
}

// Names the situation in which the object list was made. The mode is part of it because another
// mode brings another set, and so other objects. The line breaks keep neighbouring parts apart:
// "ab" and "c" must not give the same key as "a" and "bc".
std::string CompilerPlugin::WalkContext(const QvToolContext& ctx) const {
    std::string key = plugin::ProjectFileOf(ctx);
    for (const std::string& part : {Field(ctx.projectDir), Field(ctx.deviceFile),
                                    Field(ctx.series), std::to_string(modes().current())}) {
        key += '\n';
        key += part;
    }
    return key;
}

// The kept list holds while the context is the same and the stamps of the project file and of the
// users' parameter files have not changed, since those files can move or rename objects.
bool CompilerPlugin::WalkStillHolds(const QvToolContext& ctx) const {
    if (!walk_ || walk_->context != WalkContext(ctx) ||
        !(walk_->project == plugin::StampOf(plugin::ProjectFileOf(ctx))))
        return false;
    for (const auto& [path, stamp] : walk_->read)
        if (!(plugin::StampOf(path) == stamp))
            return false;
    return true;
}

int32_t CompilerPlugin::GetExtraOutputFiles(QvToolContext* ctx, const void* in, void* out) {
    // Given an input, the call names the parameter files that belong to it; without one it lists
    // the objects of the project's C sources.
    if (in)
        return PutPathChain(parameter_files_.NamesFor(*ctx, in, {".pcc", ".pra"}), out);
    const plugin::COptionSet* mode_set = ModeSet();
    // The object list is given only while the mode's set names no function-information file.
    if (!mode_set || !mode_set->Current(kFunccall).empty())
        return -1;
    if (!WalkStillHolds(*ctx)) {
        // The old list goes first, so a project file that cannot be loaded leaves none behind.
        walk_.reset();
        ObjectWalk walk;
        walk.context = WalkContext(*ctx);
        const std::string project_file = plugin::ProjectFileOf(*ctx);
        // The stamp is taken before the file is read. If the file changes in between, the next
        // check sees a different stamp and the list is made again.
        walk.project = plugin::StampOf(project_file);
        plugin::ProjectText file;
        if (!file.Load(project_file))
            return -1;
        const std::string dir = Field(ctx->projectDir);
        std::vector<const plugin::COptionSet*> seen;
        for (const std::string& source : ReadProjectCSources(file)) {
            // A source whose object cannot be named is left out.
            const auto input = RuleInputFor(*ctx, source);
            // Sources without a set of their own share the mode's, so its parameter file is noted
            // once: ten such sources give one entry.
            if (input && std::find(seen.begin(), seen.end(), input->set) == seen.end()) {
                seen.push_back(input->set);
                if (const std::string user = input->set->Current(kParameterfile); !user.empty()) {
                    const std::string path = plugin::MakeAbsolutePath(dir, user);
                    // The stamp comes before DeriveRuleParts reads the file, for the same reason
                    // as with the project file. The path is noted even if that reading then fails.
                    walk.read.emplace_back(path, plugin::StampOf(path));
                }
            }
            std::string failed;
            const auto parts = input ? DeriveRuleParts(*input, failed) : std::nullopt;
            if (!parts || parts->object.size() >= QV_PATH)
                continue;
            walk.objects.push_back(parts->object);
        }
        walk_ = std::move(walk);
    }
    auto* block = static_cast<QvPathBlock*>(out);
    // The first name goes into the caller's block and each further one into a new block chained
    // behind it. The new blocks are zeroed, so the last one ends the chain with a null `next`.
    bool first = true;
    for (const std::string& object : walk_->objects) {
        if (!first) {
            auto* next = static_cast<QvPathBlock*>(std::calloc(1, sizeof(QvPathBlock)));
            if (!next)
                return -1;
            block->next = next;
            block = next;
        }
        plugin::Put(block->text, object);
        first = false;
    }
    // A project without a nameable object gives -1, as `out` then holds no name.
    return first ? -1 : 0;
}

int32_t CompilerPlugin::ScanIncludeFiles(QvToolContext* ctx, const void* in, void* out) {
    const std::string name = static_cast<const char*>(in);
    const std::string dir = Field(ctx->projectDir);
    const auto text_of = plugin::ReadWholeFile(plugin::MakeAbsolutePath(dir, name));
    bool own = false;
    const plugin::COptionSet* set = name.empty() ? nullptr : SetFor(*ctx, name, own);
    // A source that cannot be read or has no set ends the scan as a success, with `out` untouched.
    if (!text_of || !set)
        return 0;
    const std::string word = plugin::SeriesWordOf(Field(ctx->series)).value_or("");
    // The series word ends the environment variable's name and begins the key of the registered
    // folder, so each series can have its own include folders.
    const plugin::StringList folders = IncludeSearchFolders(
        name, set->Current(kInclude), dir, text().Fixed(kStrIncludeVariable) + word,
        plugin::ReadDevRegValue(word + ".CC", "INC1").value_or(""));
    // The option for nested comments decides where a comment ends, and with it which include lines
    // count.
    const plugin::StringList found =
        ScanIncludeText(*text_of, folders, dir, set->GetValue(kCommentnest) == 1);
    return PutSharedText(IncludeListText(found), out);
}

int32_t CompilerPlugin::GetFileIncludePaths(QvToolContext* ctx, const void*, void* out) {
    bool own = false;
    const plugin::COptionSet* set = SetFor(*ctx, Field(ctx->currentSource), own);
    // Having no set is a success here too, with nothing put into the caller's block.
    if (!set)
        return 0;
    return CCOptionSet(*set, 1).GetIncludeFolderChain(static_cast<QvPathBlock*>(out));
}

} // namespace q3v::ccq3v0p

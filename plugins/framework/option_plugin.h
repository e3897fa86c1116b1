// The state and the commands every option plug-in of the framework answers: start-up and
// end, the tool description and menu entry, the option sets in the project file and the
// build modes. A plug-in gives its values (PluginSpec) and its table of handled codes.
#pragma once

#include "plugins/framework/build_modes.h"
#include "plugins/framework/option_module.h"
#include "plugins/framework/option_set.h"
#include "plugins/framework/option_set_list.h"
#include "plugins/framework/plugin_text.h"
#include "plugins/framework/rule_text.h"
#include "plugins/gateway/gateway.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace q3v::plugin {

struct PluginSpec {
    const char* module;                       // the plug-in's name ("raq3v0p")
    std::span<const ui::StringEntry> strings; // its string table
    int tool_prefix_id;                       // the program's prefix ("ra")
    int section_id;                           // the option sections' base ("Options.RA")
    const char* help_key_suffix;              // the registration key's suffix (".RA")
    int menu_text_id;
    int menu_status_id;
    uint32_t menu_type;
    uint32_t menu_command;
    uint32_t build_tool;
    int32_t stage;
    uint32_t make_group;
    uint32_t goal_producer;
    const char* extensions;
    uint32_t interface_version;
    int missing_tool_id; // "the tool is not on the PATH"
    const OptionSchema* schema;
    bool tool_beside_plugin; // the tool is looked for in the plug-in's own folder first
    int initial_switch = 1;  // the plug-in-wide switch until a stored set gives it
    const char* tool_suffix = ""; // after the series word in the tool's name ("e": "lbq3v0e")
};

class OptionPlugin {
public:
    explicit OptionPlugin(const PluginSpec& spec);

    int32_t Init(QvToolContext* ctx, const void* in, void* out);
    int32_t Terminate(QvToolContext* ctx, const void* in, void* out);
    int32_t GetToolInfo(QvToolContext* ctx, const void* in, void* out);
    int32_t MakeMenuEntries(QvToolContext* ctx, const void* in, void* out);
    int32_t SaveOptions(QvToolContext* ctx, const void* in, void* out);
    int32_t HasFileOptions(QvToolContext* ctx, const void* in, void* out);
    int32_t DeleteFileOptions(QvToolContext* ctx, const void* in, void* out);
    int32_t AddBuildMode(QvToolContext* ctx, const void* in, void* out);
    int32_t DeleteBuildMode(QvToolContext* ctx, const void* in, void* out);
    int32_t GetBuildModeList(QvToolContext* ctx, const void* in, void* out);
    int32_t GetCurrentBuildMode(QvToolContext* ctx, const void* in, void* out);
    int32_t SetCurrentBuildMode(QvToolContext* ctx, const void* in, void* out);
    int32_t GetFileIncludePaths(QvToolContext* ctx, const void* in, void* out);

    bool initialised() const { return initialised_; }
    const PluginText& text() const { return text_; }
    // A message naming one file or name, with OK and the exclamation mark.
    void ReportName(int message_id, const std::string& name) const;
    // The answer to the environment's rule request for `source`: the rule's text copied
    // into out (QV_RULE_TEXT bytes) and 0; or -1 after the fault's message (none for an
    // unreadable parameter file, which the rule's maker has reported).
    int32_t AnswerRule(RuleFault fault, const std::string& name, const std::string& rule,
                       const std::string& source, const RuleMessages& messages, void* out) const;
    OptionModule& module() { return module_; }
    const COptionSetList& sets() const { return sets_; }
    const BuildModes& modes() const { return modes_; }
    const std::string& help_file() const { return help_; }
    // A page of the help file, as the help viewer takes it ("file::/page").
    std::string HelpTopicPath(std::string_view page) const;
    const QvToolContext* context() const { return context_; }
    const COptionSet* working() const { return working_.get(); }
    COptionSet* mutable_working() { return working_.get(); }
    void SetWorking(std::unique_ptr<COptionSet> set) { working_ = std::move(set); }
    COptionSetList& mutable_sets() { return sets_; }
    // The sets' base name ("Options.RA" + series word), the tool's name and its folder.
    const std::string& base() const { return base_; }
    const std::string& tool() const { return tool_; }
    const std::string& tool_dir() const { return tool_dir_; }
    // "<base> <current mode>" and, with a source, " <source made full>".
    std::string CurrentSetName(const QvToolContext& ctx, std::string_view source) const;
    // The set a command of `source` uses: its own in the current mode (`own` true), else the
    // mode's; nullptr when the mode has none.
    const COptionSet* SetFor(const QvToolContext& ctx, std::string_view source, bool& own) const;
    // Code 4's preparation: the working set becomes a copy of the mode's set or, with a
    // `source`, of the source's own set under the source's name (from the mode's while it has
    // none); `caption` the sheet's caption. False when the mode has no set or the caption is
    // missing.
    bool PrepareWorkingCopy(const QvToolContext& ctx, std::string_view source, int caption_id,
                            std::string& caption);
    // The makefile's macro line of this plug-in's tool ("LK = …"): the tool folder counts from
    // the project folder, as the search that found the tool.
    std::string ToolMacroText(const QvToolContext& ctx, std::string_view macro) const;
    // Code 10's answer: `line` into the rule-sized `out`, -1 when it does not fit.
    static int32_t PutToolMacro(const std::string& line, void* out);
    // The names as a chain of code 12 or 23 in `out` (the caller's first block): -1 when there
    // are none, a name is too long or a block cannot be had.
    static int32_t PutPathChain(const StringList& names, void* out);
    // Code 7's answer: `text` into a calloc'ed block the environment frees, its address in
    // `out`; 1, or 0 when no block can be had.
    static int32_t PutSharedText(std::string_view text, void* out);
    // What code 7 reads for the source `in` names: the source's set, its text, the project
    // folder and the include variable (string `variable_id` and the series word). Nothing when
    // the source has no set, the variable no name or the source cannot be read.
    struct IncludeScanStart {
        const COptionSet* set = nullptr;
        std::string name, dir, text, variable;
    };
    std::optional<IncludeScanStart> StartIncludeScan(const QvToolContext& ctx, const void* in,
                                                     int variable_id) const;

  private:
    void Discard();
    std::string Source(const QvToolContext& ctx, std::string_view name) const;

    const PluginSpec& spec_;
    PluginText text_;
    OptionModule module_;
    bool initialised_ = false;
    const QvToolContext* context_ = nullptr;
    std::string tool_;
    std::string tool_dir_;
    std::string help_;
    std::string base_;
    std::string modes_section_;
    BuildModes modes_;
    COptionSetList sets_;
    std::unique_ptr<COptionSet> working_;
};

// The text of a fixed-size context field (it need not hold a terminator).
template <size_t N> std::string Field(const char (&field)[N]) {
    size_t n = 0;
    while (n < N && field[n])
        ++n;
    return std::string(field, n);
}
// Copies a text into a field; false, the field untouched, when it does not fit.
template <size_t N> bool Put(char (&field)[N], std::string_view text) {
    if (text.size() >= N)
        return false;
    text.copy(field, text.size());
    field[text.size()] = '\0';
    return true;
}
// Copies as much of a text as fits into a field, ending after a whole UTF-8 character.
template <size_t N> void PutCut(char (&field)[N], std::string_view text) {
    size_t n = text.size() < N ? text.size() : N - 1;
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    text.copy(field, n);
    field[n] = '\0';
}
// The project file of a context, made full against the project folder.
std::string ProjectFileOf(const QvToolContext& ctx);
// The context's source names made full against the project folder (at most QV_MAX_SOURCES).
std::vector<std::string> SourcesOf(const QvToolContext& ctx);

} // namespace q3v::plugin

// ccq3v0p's commands beyond the framework's: start-up with the device's facts, the option
// sheet's preparation, makefile rules, the include scan, the object names, the compiler
// macro and the function-information file as a project-related file.
#pragma once

#include "plugins/compiler/build_rule.h"
#include "plugins/framework/device_features.h"
#include "plugins/framework/file_stamp.h"
#include "plugins/framework/option_plugin.h"
#include "plugins/framework/parameter_files.h"

#include <optional>
#include <string>
#include <vector>

namespace q3v::ccq3v0p {

// The input type of a function-information file (".fin") among the project's files.
inline constexpr uint32_t kFinInputType = 9;

class CompilerPlugin : public plugin::OptionPlugin {
public:
    explicit CompilerPlugin(const plugin::PluginSpec& spec) : OptionPlugin(spec) {}

    // The window layer's option sheet that code 4 shows: 1 OK, 0 Cancel, -1 none.
    using SheetRunner = int32_t (*)(CompilerPlugin& plugin, QvToolContext* ctx);
    void SetSheetRunner(SheetRunner runner) { sheet_runner_ = runner; }

    int32_t Init(QvToolContext* ctx, const void* in, void* out);
    int32_t RunOptionDialog(QvToolContext* ctx, const void* in, void* out);
    int32_t MakeBuildRule(QvToolContext* ctx, const void* in, void* out);
    int32_t ScanIncludeFiles(QvToolContext* ctx, const void* in, void* out);
    int32_t GetOutputName(QvToolContext* ctx, const void* in, void* out);
    int32_t MakeToolMacro(QvToolContext* ctx, const void* in, void* out);
    int32_t GetExtraOutputFiles(QvToolContext* ctx, const void* in, void* out);
    int32_t AcceptProjectFile(QvToolContext* ctx, const void* in, void* out);
    int32_t ReleaseProjectFile(QvToolContext* ctx, const void* in, void* out);
    int32_t GetAddedProjectFiles(QvToolContext* ctx, const void* in, void* out);
    int32_t GetFileIncludePaths(QvToolContext* ctx, const void* in, void* out);

    const plugin::DeviceFeatures& device() const { return device_; }
    // The caption and help topic code 4 prepared for the sheet.
    const std::string& caption() const { return caption_; }
    // The help topic of a sheet page: the help file, the procedure page and the page's anchor.
    std::string HelpTopic(int page) const;
    // Code 12's walk is kept between calls that change nothing: the environment asks once per
    // source, and the walk derives every C source's rule. Every other code forgets it.
    static bool KeepsObjectWalk(uint32_t code);
    void ForgetObjectWalk() { walk_.reset(); }

private:
    const plugin::COptionSet* ModeSet() const;
    plugin::COptionSet* MutableModeSet();
    std::optional<RuleInput> RuleInputFor(const QvToolContext& ctx, std::string_view source);
    // The function-information file of the mode's set, when the device supports one.
    std::string FinFile() const;
    // The message naming a file that a command could not read or write.
    void ReportFile(int message_id, const std::string& file) const;

    plugin::DeviceFeatures device_;
    std::string caption_;
    SheetRunner sheet_runner_ = nullptr;
    plugin::ParameterFileIndex parameter_files_;

    // The objects of the project's C sources as the last walk named them, with what they
    // were derived from: the context, the mode, the project file and the user's parameter
    // files of the sets used.
    struct ObjectWalk {
        std::string context;
        plugin::FileStamp project;
        std::vector<std::pair<std::string, plugin::FileStamp>> read;
        std::vector<std::string> objects;
    };
    std::string WalkContext(const QvToolContext& ctx) const;
    bool WalkStillHolds(const QvToolContext& ctx) const;
    std::optional<ObjectWalk> walk_;
};

} // namespace q3v::ccq3v0p

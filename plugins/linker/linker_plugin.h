// lkq3v0p's commands beyond the framework's: start-up with the device's features, the option
// sheet's preparation, the rule and load-module name, the macro line and the project-related
// files (libraries and directive file kept in step with the options).
#pragma once

#include "plugins/framework/device_features.h"
#include "plugins/framework/option_plugin.h"
#include "plugins/framework/string_list.h"
#include "plugins/linker/lk_option_set.h"
#include "plugins/linker/lk_rule.h"

#include <optional>
#include <string>

namespace q3v::lkq3v0p {

// Input types of project-related files.
enum RelatedKind : uint32_t { kLibraryFile = 3, kStartupRoutine = 4, kDirectiveFile = 5,
                              kStandardLibrary = 8 };

// The library search folders of a set, in search order: its "-i" list, the series' library
// variable split at ':', the project folder, the registered compiler-library folder (else the
// installation's "lib" beside the linker's folder).
void GetLibraryFolders(const CLinkOptionSet& set, const std::string& project_dir,
                       int series_index, const std::string& tool_dir, plugin::StringList& list);

class LinkerPlugin : public plugin::OptionPlugin {
public:
    explicit LinkerPlugin(const plugin::PluginSpec& spec) : OptionPlugin(spec) {}

    // Code 4's sheet on the prepared working copy: 1 OK, 0 Cancel, -1 without a window
    // system. Without a runner code 4 prepares the working copy and answers -1.
    using SheetRunner = int32_t (*)(LinkerPlugin& plugin, QvToolContext* ctx);
    void SetSheetRunner(SheetRunner runner) { sheet_runner_ = runner; }

    int32_t Init(QvToolContext* ctx, const void* in, void* out);
    int32_t RunOptionDialog(QvToolContext* ctx, const void* in, void* out);
    int32_t MakeBuildRule(QvToolContext* ctx, const void* in, void* out);
    int32_t ScanIncludeFiles(QvToolContext* ctx, const void* in, void* out);
    int32_t GetOutputName(QvToolContext* ctx, const void* in, void* out);
    // Code 12: with QV_BUILD_FILES the link map and the parameter file; the target list
    // (no input) gets nothing more than the load module.
    int32_t GetExtraOutputFiles(QvToolContext* ctx, const void* in, void* out);
    int32_t MakeToolMacro(QvToolContext* ctx, const void* in, void* out);
    int32_t HasFileOptions(QvToolContext* ctx, const void* in, void* out);
    int32_t AddRelatedFile(QvToolContext* ctx, const void* in, void* out);
    int32_t RemoveRelatedFile(QvToolContext* ctx, const void* in, void* out);
    int32_t ListRelatedFiles(QvToolContext* ctx, const void* in, void* out);
    // Code 21: the mode becomes current and its load module is recorded at once.
    int32_t SetCurrentBuildMode(QvToolContext* ctx, const void* in, void* out);

    const plugin::DeviceFeatures& device() const { return device_; }
    bool c_source() const { return c_source_; }
    const std::string& caption() const { return caption_; }
    int series_index() const { return series_; }
    // The compiler set of the current mode: "Startup" and "Library1" to "Library3".
    void ReadCompilerChoice(const QvToolContext& ctx, std::string& startup,
                            plugin::StringList& libraries) const;
    // The library folders of the set (made absolute when `full`).
    plugin::StringList LibraryFolders(const QvToolContext& ctx, const CLinkOptionSet& set,
                                      bool full) const;
    // The path of a list item: as it stands when absolute, else the first library folder that
    // holds it (the name as it stands when none does).
    std::string Resolve(const std::string& item, const plugin::StringList& folders,
                        const std::string& dir) const;
    // The help topic of the sheet: the help file, "::/" and the page.
    std::string HelpTopic() const;

private:
    plugin::COptionSet* ModeSet();
    // The project has a C source ("SrcFile", "Source1" on).
    bool ProjectHasCSource(const QvToolContext& ctx) const;
    LinkInput InputFor(const QvToolContext& ctx, const CLinkOptionSet& set);
    // The current mode's load module, worked out from the first source's object.
    // `first_object`, when given, gets that object's full path.
    std::optional<std::string> CurrentLoadModule(const QvToolContext& ctx,
                                                 std::string* first_object = nullptr);
    // Writes "OFILE" of the set's section when it differs, and keeps it in the set for the
    // next save; false when the project file could not be written.
    bool RecordLoadModule(const QvToolContext& ctx, plugin::COptionSet& set,
                          const std::string& path);
    void Report(int message_id, const std::string& file) const;
    void StoreWorking();

    plugin::DeviceFeatures device_;
    int series_ = 0;
    bool c_source_ = false;
    std::string caption_;
    SheetRunner sheet_runner_ = nullptr;
};

} // namespace q3v::lkq3v0p

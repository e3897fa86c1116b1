// The plug-in manager of a project entry: the plug-in names of the project's series, the
// plug-ins loaded from them and called through their Gateway entry, the queries that find a
// plug-in for a file or a program, the output names and their deletion, and the plug-ins'
// contributions to the generated makefile.
#pragma once

#include "ide/build/object_list.h"
#include "plugins/gateway/gateway.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::platform {
class OutputRecord;
}

namespace q3v::ide {

class ToolHost;

// A text field of a plug-in's record: up to its zero, or the whole field without one.
template <size_t N> std::string FieldText(const char (&field)[N]) {
    size_t n = 0;
    while (n < N && field[n] != '\0')
        ++n;
    return std::string(field, n);
}

// A plug-in's menu entry as a project entry keeps it: a copy of the entry and the index of
// its plug-in in the loaded list.
struct ToolMenuItem {
    QvMenuEntry entry;
    int tool;
};

// The Tool-menu texts of the OS plug-in and of the link-directive generator.
inline constexpr const char* kOsSettingText = "OSの設定(&O)";
inline constexpr const char* kOsSettingTextBare = "OSの設定";
inline constexpr const char* kLinkDirectiveText = "ﾘﾝｸﾃﾞｨﾚｸﾃｨﾌﾞｼﾞｪﾈﾚｰﾀの起動(&K)";

class CToolDLL {
  public:
    struct Tool {
        std::string file;
        void* module = nullptr;
        QvGatewayFn gateway = nullptr;
        QvToolDescription description{};
        // The description's texts, each read to its zero or its field's end.
        std::string exePath;
        std::string extensions;
        // Code 3's entries, copied when they were asked for; the block itself is freed.
        std::vector<QvMenuEntry> menu;
        bool initFailed = false; // code 0 did not answer 0
    };

    CToolDLL() = default;
    ~CToolDLL();
    CToolDLL(const CToolDLL&) = delete;
    CToolDLL& operator=(const CToolDLL&) = delete;

    // The plug-in names of a series key: its values "Tool1" ... "ToolN" (N the number of
    // the key's values), the file of each (PluginFile) kept when it exists; a missing file
    // shows F0114 and is passed over. False only for an empty key.
    bool SetToolNames(ToolHost& host, std::string_view seriesKey);
    void SetToolNames(std::vector<std::string> names) { names_ = std::move(names); }
    void RemoveAllToolNames() { names_.clear(); }
    int GetToolNameCount() const { return static_cast<int>(names_.size()); }
    std::string GetToolName(int i) const;

    // Loads a plug-in file: the library, its ABI version and Gateway; the record is
    // appended, then code 0 and, when it answered 0, code 2. True once the record is
    // appended; a plug-in whose code 0 failed stays loaded and answers -1. A plug-in whose
    // start failed before (in this manager, since its last good start) starts without its
    // prompts: it has said once what is wrong (a tool it cannot find), and the project's
    // plug-ins are loaded more than once for one open.
    bool Load(const std::string& file, QvToolContext* context);
    // The file of the first loaded plug-in whose start failed; empty when every one started.
    std::string FailedStart() const;
    // Frees plug-in i's library; sends no code (the callers send code 1 first).
    void Unload(int i);
    // Drops every record; frees no library.
    void FreeRecords();
    int GetToolCount() const { return static_cast<int>(tools_.size()); }
    const Tool* GetTool(int i) const;

    // A Gateway call after the argument check of its code: refused (-1 or 0 as the code
    // says) when the plug-in is not loaded, the context or a required argument is missing.
    int32_t GatewayCall(const Tool* tool, uint32_t code, QvToolContext* context, const void* in,
                        void* out) const;
    int32_t GatewayCallAt(int i, uint32_t code, QvToolContext* context, const void* in,
                          void* out) const;
    // The answer of a refused call of that code.
    static int32_t FailureValue(uint32_t code);

    // The first plug-in from `start` whose description matches (-1 matches any value) and,
    // with an extension, whose input extensions hold it as a word (no case); -1 for none.
    int FindTool(int start, std::string_view extension, int buildTool, int stage, int group,
                 int goal) const;
    // 1 or 2 (a console program) for the plug-in whose tool path is the program's file, with
    // its stage; 0 and stage 2 for none. A bare program word is looked up on PATH.
    int FindToolByProgram(std::string_view program, int* stage) const;
    // The tool paths of the loaded plug-ins that do not lie in `folder` (the tool folder): a
    // tool a plug-in found elsewhere, on PATH or beside itself. Each path once, in plug-in
    // order; a tool named without a folder is not counted.
    std::vector<std::string> ToolsOutside(const std::string& folder) const;
    bool IsBuildTool(int i) const;
    bool IsSourceTool(int i) const;
    bool IsMakeTool(int i) const;
    bool IsV5BuildTool(int i) const;
    std::string GetInputExtensions(int i) const;
    bool HasV5MakeTool() const;
    // Some plug-in of interface version 5 or later offers the OS-setting entry.
    bool HasV5OsTool(const std::vector<ToolMenuItem>& toolMenu) const;

    // Code 3: plug-in i's menu entries, copied into its record; the plug-in's block is freed.
    std::vector<QvMenuEntry> GetMenuEntries(int i, QvToolContext* context);
    // A build tool of group 2 without the goal flag whose entry in the Tool-menu list reads
    // "OSの設定(&O)" or "OSの設定".
    bool HasOsSettingMenu(int i, const std::vector<ToolMenuItem>& toolMenu) const;
    // No build tool, group 0, DIR among its extensions and the generator's entry of that
    // plug-in in the Tool-menu list (the copies the project keeps).
    bool HasLinkDirectiveMenu(int i, const std::vector<ToolMenuItem>& toolMenu) const;

    // Code 7 to the group-1 source tool of the path's (or the source's) extension; the text
    // of the answer's block, when there is one, goes to `text`.
    int32_t ScanIncludes(const char* path, const char* source, QvToolContext* context,
                         std::string* text = nullptr);
    // Code 9 of the group-1 source tool without goal for the source, made absolute against
    // the project file; empty when the project has no path.
    bool GetOutputFileName(QvToolContext* context, std::string_view source, std::string& out);
    // Code 9 of the last group-1 build tool with the goal flag; copied when shorter than size.
    bool GetGoalFileName(QvToolContext* context, std::string& out, size_t size);
    // The goal files of every group-1 build tool with the goal flag (codes 9 and 12); false
    // when one of them has an interface version below 0x301.
    bool CollectGoalFiles(QvToolContext* context, std::vector<std::string>& list);
    // Which files of a plug-in: those its tool makes each time it runs (its output, and the
    // goal's further files), or every file a build writes for it (with its parameter files,
    // which are rewritten only when their bytes change, and a whole-project tool's other
    // files), for the check of outputs against inputs and for Clean.
    enum class ToolFiles { made, written };
    // Plug-in i's output files (codes 9 and 12), made absolute, appended to the list.
    void CollectToolOutputs(int i, QvToolContext* context, std::vector<std::string>& list,
                            ToolFiles which = ToolFiles::written);
    // Code 9 of the first plug-in with the goal flag; its name without extension is also
    // the context's goal base.
    bool GetGoalOutputName(QvToolContext* context, std::string& out);
    // Deletes plug-in i's outputs (a source tool: those of the current source when it has
    // options of its own, else of every source).
    void InvalidateOutputs(int i, QvToolContext* context);
    // Deletes every output the plug-ins name and the project's ".plg" log; files that remain
    // are listed in the output window with F0131. `startupSource` is the other family's
    // start-up file, or empty.
    void CleanOutputs(ToolHost& host, QvToolContext* context, std::string_view startupSource);
    // Every output the plug-ins name for the context's sources and goals (codes 9 and 12),
    // absolute, appended to the list.
    void CollectBuildOutputs(QvToolContext* context, std::string_view startupSource,
                             std::vector<std::string>& files);
    // The record of the files this project's builds wrote: the deletions above remove only
    // those (none while no record is set).
    void SetOutputRecord(platform::OutputRecord* record) { outputRecord_ = record; }
    // Deletes an output when the record says a build wrote it and it is still that file;
    // false when such a file stays.
    bool RemoveOutput(const std::string& file);
    void BroadcastCode24(QvToolContext* context, std::string_view file);
    // To every plug-in without the OS-setting entry.
    void BroadcastCode25(QvToolContext* context, std::string_view file,
                         const std::vector<ToolMenuItem>& toolMenu);

    // Makefile text. `macros` is the makefile's macro area, `rules` the rule part. The rule
    // writers answer false when a plug-in refused its rule (it made none and told the user
    // why): a makefile without that rule must not be built.
    void WriteToolMacros(QvToolContext* context, std::string& macros, bool leaveOutStage1);
    // "DEP_" and the source's path relative to the project file's folder, every byte that is
    // not an ASCII letter or digit (but the bytes of a multi-byte character) made "_".
    static std::string MakeDepMacroName(std::string_view source, std::string_view projectFile);
    // `depName` (when not empty) stands for MakeDepMacroName: the workspace makes colliding
    // names unique.
    void WriteDepMacro(QvToolContext* context, std::string& macros, std::string_view source,
                       const std::vector<std::string>* includes, std::string_view depName = {});
    bool WriteSourceRules0(QvToolContext* context, std::string& macros, std::string& rules,
                           std::string_view source, std::string_view depName = {});
    bool WriteSourceRules1(QvToolContext* context, std::string& macros, std::string& rules,
                           std::string_view source, ObjectList& objects,
                           std::string_view depName = {});
    bool WriteSourceRules2(QvToolContext* context, std::string& macros, std::string& rules,
                           std::string_view source, std::string_view depName = {});
    bool WriteGoalRules0(QvToolContext* context, std::string& macros, std::string& rules,
                         const char* input);
    bool WriteGoalRules1(QvToolContext* context, std::string& macros, std::string& rules,
                         const char* input);
    bool WriteGoalRules2(QvToolContext* context, std::string& macros, std::string& rules);
    static void WriteObjsMacro(std::string& macros, const ObjectList& objects);

  private:
    std::vector<std::string> names_;
    std::vector<Tool> tools_;
    std::vector<std::string> failedStarts_; // plug-in files whose code 0 last failed
    platform::OutputRecord* outputRecord_ = nullptr;
};

// A word of a blank-separated extension list; both compared in lower case, a leading dot of
// the extension dropped.
bool HasExtensionWord(std::string_view list, std::string_view extension);

// The file of a plug-in name of the device registration: an absolute path stands; a bare
// name is PREFIX/lib/NAME.so (PREFIX the parent of the program folder); ".dll" reads ".so".
std::string PluginFile(const std::string& name, const std::string& programDir);

} // namespace q3v::ide

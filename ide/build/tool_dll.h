// The plug-in manager of a project entry: the plug-in names of the project's series and
// the plug-ins loaded from them, called through their Gateway entry.
#pragma once

#include "plugins/gateway/gateway.h"

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::ide {

// A plug-in's menu entry as a project keeps it: the entry and the index of its plug-in.
struct ToolMenuItem {
    QvMenuEntry entry;
    int tool;
};

class CToolDLL {
  public:
    struct Tool {
        std::string file;
        void* module = nullptr;
        QvGatewayFn gateway = nullptr;
        QvToolDescription description{};
    };

    CToolDLL() = default;
    ~CToolDLL();
    CToolDLL(const CToolDLL&) = delete;
    CToolDLL& operator=(const CToolDLL&) = delete;

    void SetToolNames(std::vector<std::string> names) { names_ = std::move(names); }
    void RemoveAllToolNames() { names_.clear(); }
    int GetToolNameCount() const { return static_cast<int>(names_.size()); }
    std::string GetToolName(int i) const;

    // Loads a plug-in file: the library, its ABI version, Gateway; then codes 0 and 2.
    bool Load(const std::string& file, QvToolContext* context);
    // Frees plug-in i's library; sends no code (the callers send code 1 first).
    void Unload(int i);
    // Drops every record; frees no library.
    void FreeRecords();
    int GetToolCount() const { return static_cast<int>(tools_.size()); }
    const Tool* GetTool(int i) const;

    // A Gateway call to plug-in i, refused (-1 or 0 as the code says) when the plug-in is
    // not loaded or the context or a needed argument is missing.
    int32_t GatewayCallAt(int i, uint32_t code, QvToolContext* context, const void* in,
                          void* out);
    // Code 3: plug-in i's menu entries, copied; the plug-in's block is freed.
    std::vector<QvMenuEntry> GetMenuEntries(int i, QvToolContext* context);

    // Queries on plug-in i's description (false for an index outside the list).
    bool IsBuildTool(int i) const;
    bool IsSourceTool(int i) const;
    bool IsMakeTool(int i) const;
    bool IsV5BuildTool(int i) const;
    std::string GetInputExtensions(int i) const;
    // A build tool of group 2 without the goal flag whose entry in `toolMenu` (the project's
    // Tool-menu list) reads "OSの設定(&O)" or "OSの設定".
    bool HasOsSettingMenu(int i, const std::vector<ToolMenuItem>& toolMenu) const;

    // The goal files of the goal plug-ins of group 1 (code 9, then the chain of code 12),
    // each once; false when a goal plug-in's interface is older than 0x301.
    bool CollectGoalFiles(QvToolContext* context, std::vector<std::string>& list);
    // Plug-in i's output files (code 9 and the chain of code 12), made absolute against the
    // context's project folder.
    void CollectToolOutputs(int i, QvToolContext* context, std::vector<std::string>& list);
    // Deletes plug-in i's outputs: a source tool's for the context's current source when it
    // has options of its own, else for every source; another build tool's code-9 file.
    void InvalidateOutputs(int i, QvToolContext* context);

  private:
    std::vector<std::string> names_;
    std::vector<Tool> tools_;
};

// The file of a plug-in name of the device registration: an absolute path stands; a bare
// name is PREFIX/lib/NAME.so (PREFIX the parent of the program folder); ".dll" reads ".so".
std::string PluginFile(const std::string& name, const std::string& programDir);

} // namespace q3v::ide

// One project of the open workspace in memory: its identity, files by kind with the include
// links between them, build modes, commands, debugger settings and the context record the
// plug-ins are called with. Every stored path is absolute.
#pragma once

#include "plugins/gateway/gateway.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace q3v::ide {

class WorkspaceHost;
class CFunctionInfo;

// File kinds.
inline constexpr int kKindSource = 1;
inline constexpr int kKindInclude = 2;
inline constexpr int kKindOther = 3;
inline constexpr int kKindOsSource = 4;
inline constexpr int kKindOsInclude = 5;

inline constexpr int kMaxTitle = 260;

struct PrjFileEntry {
    std::string name;
    // Links point at the `name` of other entries: identity, not text, finds an entry.
    std::vector<const std::string*> referrers;
    std::vector<const std::string*> includes;
    uint32_t scanTime = 0;
};

// A project-related file: its path, the plug-in that accepted or reported it (index in the
// project's loaded tool list), the flag of its input type and the input type's number.
struct RelatedFileRecord {
    std::string path;
    uint32_t toolIndex = 0;
    uint32_t inputFlag = 0;
    uint32_t typeIndex = 0;
};

class CPrjData {
  public:
    explicit CPrjData(WorkspaceHost* host = nullptr, CFunctionInfo* functionInfo = nullptr);
    ~CPrjData();
    CPrjData(const CPrjData&) = delete;
    CPrjData& operator=(const CPrjData&) = delete;

    const std::string& GetFilePath() const { return filePath_; }
    void SetFilePath(std::string path) { filePath_ = std::move(path); }
    std::string GetProjectDir() const;
    std::string GetTitle() const;
    const std::string& GetStoredTitle() const { return title_; }
    void SetTitle(std::string_view text);
    const std::string& GetSeries() const { return series_; }
    void SetSeries(std::string_view key);
    const std::string& GetSeriesName() const { return seriesName_; }
    const std::string& GetDevice() const { return device_; }
    bool SetDevice(std::string_view name);
    const std::string& GetDeviceFilePath() const { return deviceFilePath_; }
    // The installed device file of the series and device, without storing or showing
    // anything; nullopt when it is not installed.
    std::optional<std::string> LookUpDeviceFile() const;
    bool IsOtherFamily() const;
    const std::string& GetMakeFileName() const { return makeFile_; }
    void SetMakeFileName(std::string path) { makeFile_ = std::move(path); }
    const std::string& GetBuildMode() const { return buildMode_; }
    void SetBuildMode(std::string_view name);

    // Files of kinds 1, 2, 4 and 5; withOs lets kinds 1 and 2 count on into their OS lists.
    int GetFileCount(int kind, bool withOs) const;
    const std::string* GetFileName(int index, int kind, bool withOs) const;
    PrjFileEntry* FindFileEntry(std::string_view name, int kind, bool withOs);
    const std::string* FindFileName(std::string_view name, int kind, bool withOs);
    bool HasFile(int kind, std::string_view name, bool withOs);
    const std::string* AddFile(std::string_view name, int kind, bool* added = nullptr,
                               bool* exists = nullptr);
    void RemoveFileByName(std::string_view name, int kind, bool withOs);
    void RemoveFileAt(int index, int kind, bool withOs);
    void ClearFiles(int kind);
    void AddIncludeTo(const std::string* name, const std::string* include, int kind);
    void AddReferrerTo(const std::string* name, const std::string* referrer, int kind);

    int GetOtherFileCount() const { return static_cast<int>(otherFiles_.size()); }
    const std::string* GetOtherFile(int i) const;
    const std::string* AddOtherFile(std::string_view name);
    // False when no other file has that name.
    bool RemoveOtherFile(std::string_view name);

    void AddRelatedFile(const RelatedFileRecord& r) { relatedFiles_.push_back(r); }
    bool RemoveRelatedFileAt(int i);
    void ClearRelatedFiles() { relatedFiles_.clear(); }
    int GetRelatedFileCount() const { return static_cast<int>(relatedFiles_.size()); }
    const RelatedFileRecord* GetRelatedFile(int i) const;

    int GetBuildModeCount() const { return static_cast<int>(buildModes_.size()); }
    std::string GetBuildModeName(int i) const;
    bool AddBuildModeName(std::string_view name);
    bool RemoveBuildModeName(std::string_view name);
    void ClearBuildModes() { buildModes_.clear(); }

    // The targets the goal plug-ins report, and the selected one.
    void SetTargets(std::vector<std::string> list) { targets = std::move(list); }
    // The selected target; empty when targetIndex lies outside the list.
    std::string GetCurrentTarget() const;
    // Another count than reportedNames, or a name of `names` that reportedNames lacks.
    bool ReportedNamesDiffer(const std::vector<std::string>& names) const;

    // The dependency file beside the project file (same path, ".sdb").
    bool WriteSdbInfo() const;
    void ReadSdbInfo();

    // Fills the context record and gives the number of source names handed over.
    int FillToolContext();
    const QvToolContext& ToolContext() const { return *context_; }
    // The record the plug-ins are called with (they may write its goal base name).
    QvToolContext& MutableToolContext() { return *context_; }
    // True once after a fill that had to stop at the table's limit.
    bool SourceTableCut() const { return sourceTableCut_; }

    // Fields the project-file reader and writer move directly.
    std::string debugger;
    std::string debuggerOptions;
    std::string targetSetting;
    std::string osType;
    uint32_t debCpuReset = 1;
    uint32_t debSymReset = 0;
    uint32_t multiLoad = 0;
    uint32_t pluginBuildModes = 1;
    uint32_t debugMode = 1;
    std::vector<std::string> loadProjects;
    std::vector<std::string> targets;
    int targetIndex = 0;
    // The related files the real-time OS plug-in reported last, and the OS names to register
    // with the plug-ins when the project is entered.
    std::vector<std::string> reportedNames;
    std::vector<std::string> registeredNames;
    // The OS plug-in's other files (code 13); kept in memory only.
    std::vector<std::string> toolFiles;
    std::vector<std::string> beforeCommands;
    std::vector<std::string> afterCommands;

  private:
    using FileList = std::vector<std::unique_ptr<PrjFileEntry>>;
    using NameIndex = std::unordered_multimap<std::string, PrjFileEntry*>; // by lower-case name
    NameIndex* IndexOf(int kind);
    PrjFileEntry* FindIn(int kind, std::string_view name);
    FileList* ListOf(int kind);
    const FileList* ListOf(int kind) const;
    // Resolves (index, kind, withOs) to a list and an index into it.
    bool Resolve(int& index, int& kind, bool withOs) const;
    std::optional<std::string> Resolved(std::string_view name) const;
    bool RefusedName(std::string_view name) const;

    WorkspaceHost* host_;
    CFunctionInfo* functionInfo_; // the frame's records name sources through pointers
    std::string filePath_, title_, seriesName_, series_, device_, deviceFilePath_;
    std::string makeFile_, buildMode_;
    FileList sourceFiles_, includeFiles_, osSourceFiles_, osIncludeFiles_;
    NameIndex nameIndex_[4];
    std::vector<std::string> otherFiles_;
    std::vector<std::string> buildModes_;
    std::vector<RelatedFileRecord> relatedFiles_;
    std::unique_ptr<QvToolContext> context_;
    std::vector<const char*> sourceTable_;
    bool sourceTableCut_ = false;
    bool sourceTableCutShown_ = false;
};

} // namespace q3v::ide

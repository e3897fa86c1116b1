// The open workspace: its file, project groups (systems), projects, current and active
// project, memos, batch-build list and the flags that decide what must be written back.
#pragma once

#include "ide/project/function_info.h"
#include "ide/project/keyword_file.h"
#include "ide/project/project_ini.h"
#include "ide/project/prj_data.h"
#include "ide/project/project_tree_events.h"
#include "ide/build/tool_dll.h"

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

class WorkspaceHost;

inline constexpr int kMaxSystems = 128;
inline constexpr int kMaxProjectsPerSystem = 20;
inline constexpr int kMaxProjects = 128;
inline constexpr int kMaxMemos = 256;
inline constexpr int kMaxFileKeys = 2048;
inline constexpr int kMaxBuildCommands = 20;

struct CPrjEntry {
    CPrjEntry(WorkspaceHost* host, CFunctionInfo* functionInfo) : data(host, functionInfo) {}
    const std::string* systemName = nullptr; // owned by the workspace's systems
    CPrjData data;
    CToolDLL tools;
    // The plug-ins' menu entries by menu (File, Build, Project, Tool, Help), each with the
    // index of its plug-in.
    using ToolMenuItem = q3v::ide::ToolMenuItem;
    std::vector<ToolMenuItem> toolMenus[5];
    int existing = 0; // loaded from its file or written once
};

// Switch modes of SetCurrentProject: what happens to the project left, the one entered and
// the active project.
enum SwitchMode {
    kSwitchUser = 0,        // the user, the tool-link manager or the workspace chooses
    kSwitchBatchNext = 1,   // a batch build moves on
    kSwitchBatchEnd = 2,    // a batch build ends
    kSwitchBeforeWizard = 3,
    kSwitchCreated = 4,     // a new project was created
    kSwitchAfterWizard = 5,
    kSwitchTreeCurrent = 6, // the tree is rebuilt (current project restored)
    kSwitchTreeActive = 7,  // the tree is rebuilt (active project restored)
};

struct BatchBuildEntry {
    std::string project; // absolute .prj path
    std::string mode;
    int checked = 0;
};

// The main window's placement as the window-state file keeps it.
struct FramePlacement {
    uint32_t length = 0;
    uint32_t showCmd = 0; // 3 maximised, 9 restored
    uint32_t left = 0, top = 0, right = 0, bottom = 0;
};

class CWorkSpace {
  public:
    explicit CWorkSpace(WorkspaceHost& host) : host_(host) {}
    // The project window's tree; none: nothing is shown.
    void SetProjectTree(ProjectTreeEvents* tree) { tree_ = tree ? tree : &nullTree_; }

    bool IsWorkSpaceOpen() const { return !filePath_.empty(); }
    const std::string& GetWorkSpaceFilePath() const { return filePath_; }
    std::string GetWorkSpaceDir() const;
    bool IsModified() const { return modified_; }
    void SetModified(bool on) { modified_ = on; }
    void Reset();

    // Groups.
    int GetSystemCount() const { return static_cast<int>(systems_.size()); }
    const std::string* GetSystemName(int n) const;
    bool HasSystem(std::string_view name) const;
    const std::string* AddSystem(std::string_view name);
    const std::string* RenameSystem(std::string_view oldName, std::string_view newName);

    // Projects.
    int GetProjectCount() const { return static_cast<int>(projects_.size()); }
    CPrjEntry* GetProject(int n) const;
    CPrjEntry* FindProjectByPath(std::string_view prjPath) const;
    CPrjEntry* GetCurrentProject() const { return current_; }
    CPrjEntry* GetActiveProject() const { return active_; }
    int FindProjectIndex(std::string_view prjPath) const;
    bool IsProjectRegistered(std::string_view prjPath) const;
    void SetCurrentProject(CPrjEntry* entry, int mode);
    // The project of exactly that path, else the first project.
    void SetActiveProjectByPath(std::string_view prjPath, int mode);
    int GetFileDisplayOrder() const { return fileDisplayOrder_; }
    void SetFileDisplayOrder(int order) { fileDisplayOrder_ = order; }
    bool IsMakefileOutOfDate() const { return makefileOutOfDate_; }
    void SetMakefileOutOfDate(bool on) { makefileOutOfDate_ = on; }
    void SetDependenciesChanged(bool on) { dependenciesChanged_ = on; }
    void SaveSdbInfoIfChanged(CPrjEntry* entry);

    // The project's plug-ins (the tool set of its entry).
    bool SetupPrjTools(CPrjEntry* entry);
    bool LoadPrjTools(CPrjEntry* entry, int mode);
    void ReleasePrjTools(CPrjEntry* entry, int mode);
    void CloseCurProject();
    bool SaveToolOptions(int toolIndex, QvToolContext* context);
    bool SaveAllToolOptions();
    bool GetSourceOutputFile(QvToolContext* context, std::string_view source, std::string& name);
    int FindCurPrjTool(const char* command, int* value);
    bool SetupPrjDeviceInfo(const CPrjEntry* entry) const;
    // Written by the building issue; the flag stays as it is here.
    bool GenerateMakeFile(bool force);
    // Loads a project into a group: 1 loaded, 0 refused, -1 failed, -2 abandon the opening.
    int LoadProject(std::string_view systemName, const std::string& prjPath);
    bool SaveProject(CPrjEntry* entry);
    bool CreateProject(const std::string& wsPath, const std::string& prjFolder,
                       std::string_view systemName, const std::string& prjPath,
                       std::string_view title, std::string_view series,
                       std::string_view device);

    // The workspace file.
    bool OpenWorkSpace(std::string& path, int openedBy);
    bool SaveWorkSpace();
    bool Close();
    // The tool-link manager's close request: its own notice goes after the close.
    bool CloseForDivoVuze();
    // After the new-workspace wizard: the workspace saved and announced, the project made
    // current.
    void SaveAndAnnounce(const std::string& prjPath);

    // The preparation of a project file before it loads: -1 cancelled, 0 not prepared
    // (loading goes on), 1 converted from an older version, 2 current; moved when needed.
    int PrepareProjectFile(std::string_view group, const std::string& path);
    bool HasProjectVersion(const std::string& path);
    static bool HasOptionSections(const std::string& path);
    int RebuildProjectInformation(std::string_view group, const std::string& path);
    int ConvertOldProject(const std::string& path);
    bool MoveProject(const std::string& path, const std::string& oldToolDir);
    std::string FindDebuggerOfProject(const std::string& path);
    std::string FindChipOfDebugger(const std::string& path, const std::string& debugger);
    std::string FindSeriesOfChip(const std::string& chip);
    std::string FindSeriesKeyByName(const std::string& seriesName);

    // The window-state file.
    bool SaveWindowState();
    bool ReadFrameState(std::vector<std::string>& openFiles, FramePlacement& placement);

    // The function information and its file.
    CFunctionInfo& FunctionInfo() { return functionInfo_; }
    void WriteFncInformationData();
    void ReadFncInformationData(const std::string& wsPath);
    void WorkSpaceMovingConfirmed(const std::string& wsPath);
    void ChangeSrcFilePointerInFncInfomation(CPrjEntry* entry);
    void DeleteSrcFileNameList();
    int CheckTimeStampSrcFile(const std::string& path);
    void UpdateTimeStampSrcFile(const std::string& path);
    void AddSrcFileInFileInfoList(const std::string& path);
    void DelSrcFileInFileInfoList(const std::string& path);
    void DelSrcFileInfoArray();
    bool IsFunctionInfoInvalid() const { return functionInfoInvalid_; }
    size_t SourceNameListSize() const { return sourceNameList_.size(); }

    // The keyword list of the current project's related files.
    void LoadKeywordFile();
    void ReadKeywordFile(const std::string& path);
    void ClearKeywords() { keywords_.clear(); }
    const std::vector<KeywordRecord>& Keywords() const { return keywords_; }
    static bool IsKeywordInputType(int typeIndex) { return typeIndex == 3 || typeIndex == 30; }

    // Memos are kept as their stored text ("date  time,text").
    std::vector<std::string>& Memos() { return memos_; }
    std::vector<BatchBuildEntry>& BatchBuild() { return batchBuild_; }

    // The project-file sections, on a loaded text.
    bool ReadProjectFile(const CIniText& text, const std::string& prjPath, CPrjEntry& entry);
    void ReadFileSection(const CIniText& text, CPrjEntry& entry, int kind,
                         std::vector<std::string>* missing);
    void ReadBuildCmdSection(const CIniText& text, CPrjEntry& entry);
    bool WriteProjectMain(CIniText& text, const CPrjEntry& entry);
    bool WriteFileSection(CIniText& text, const CPrjEntry& entry, int kind);
    bool WriteBuildCmdSection(CIniText& text, const CPrjEntry& entry);

  private:
    void ReadBatchBuildList(const CIniText& text);
    void ReadMemos(const CIniText& text);
    std::unique_ptr<CPrjEntry> MakeEntry();
    void RemoveProject(CPrjEntry* entry);

    WorkspaceHost& host_;
    NullProjectTree nullTree_;
    ProjectTreeEvents* tree_ = &nullTree_;
    std::string filePath_;
    bool modified_ = false;
    int openedBy_ = 0;
    CPrjEntry* current_ = nullptr;
    CPrjEntry* active_ = nullptr;
    bool makefileOutOfDate_ = false;
    bool dependenciesChanged_ = false;
    int fileDisplayOrder_ = 0;
    bool closingOnRequest_ = false;
    std::vector<std::unique_ptr<std::string>> systems_;
    std::vector<std::unique_ptr<CPrjEntry>> projects_;
    std::vector<std::string> memos_;
    std::vector<BatchBuildEntry> batchBuild_;
    std::vector<KeywordRecord> keywords_;
    CFunctionInfo functionInfo_;
    std::list<std::unique_ptr<std::string>> sourceNameList_;
    bool functionInfoInvalid_ = false;
};

// The fields of a comma record, the last `fixed` taken from the right so a path holding
// commas stays whole: "a,b.prj,Debug Build,1" with 2 fixed gives {"a,b.prj", "Debug Build", "1"}.
std::vector<std::string> SplitFromRight(std::string_view record, int fixed);

} // namespace q3v::ide

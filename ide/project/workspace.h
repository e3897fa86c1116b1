// The open workspace: its file, project groups (systems), projects, current and active
// project, memos, batch-build list and the flags that decide what must be written back.
#pragma once

#include "ide/project/function_info.h"
#include "ide/project/keyword_file.h"
#include "ide/project/project_ini.h"
#include "ide/project/prj_data.h"
#include "ide/project/project_tree_events.h"
#include "ide/build/tool_dll.h"
#include "ide/build/workspace_services.h"
#include "platform/output_record.h"

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace q3v::ide {

class WorkspaceHost;

inline constexpr int kMaxSystems = 128;
inline constexpr int kMaxProjectsPerSystem = 20;
inline constexpr int kMaxProjects = 128;
inline constexpr int kMaxMemos = 256;
inline constexpr int kMaxFileKeys = 2048;
inline constexpr int kMaxProjectSources = 2048;
inline constexpr int kMaxOtherFiles = 100;
inline constexpr int kMaxBuildCommands = 20;

// Section bits of CWorkSpace::SaveProject.
inline constexpr uint32_t kSaveMainKeys = 0x0002 | 0x0004 | 0x0008 | 0x0080 | 0xF000;
inline constexpr uint32_t kSaveSources = 0x0010;
inline constexpr uint32_t kSaveIncludes = 0x0020;
inline constexpr uint32_t kSaveOthers = 0x0040;
inline constexpr uint32_t kSaveBuildCommands = 0x0800;

// A help entry of the device registration: the Help-menu text, the status text, the help
// file (perhaps with ">window"), the help command and its data or keyword.
struct HelpInfoEntry {
    std::string menuText;   // < 65 bytes
    std::string statusText; // < 129 bytes
    std::string helpFile;   // < 259 bytes
    uint32_t command = 0;
    uint32_t data = 0;
    std::string keyword;    // at most 64 bytes; commands 257 and 261
    bool operator==(const HelpInfoEntry&) const = default;
};

// Identifier blocks of the plug-ins' menu entries by type (File, Build, Project, Tool,
// Help) and of the help entries; each block is 100 wide.
inline constexpr unsigned kToolMenuFirstId[5] = {35000, 35100, 35200, 35300, 35400};
inline constexpr unsigned kHelpInfoFirstId = 35500;
inline constexpr unsigned kZdumpCommand = 33061;
inline constexpr unsigned kZstackCommand = 33063;

struct CPrjEntry {
    CPrjEntry(WorkspaceHost* host, CFunctionInfo* functionInfo) : data(host, functionInfo) {}
    const std::string* systemName = nullptr; // owned by the workspace's systems
    CPrjData data;
    CToolDLL tools;
    // The plug-ins' menu entries by menu (File, Build, Project, Tool, Help), each with the
    // index of its plug-in.
    using ToolMenuItem = q3v::ide::ToolMenuItem;
    std::vector<ToolMenuItem> toolMenus[5];
    std::vector<HelpInfoEntry> helpEntries;
    int existing = 0; // loaded from its file or written once
    // The files this project's builds wrote (CWorkSpace::BindOutputRecord).
    std::unique_ptr<platform::OutputRecord> outputRecord;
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

class CWorkSpace : public WorkspaceServices {
  public:
    explicit CWorkSpace(WorkspaceHost& host) : host_(host) {}

    // The operations of the build engine (workspace_build.cpp, the makefiles
    // workspace_makefile.cpp).
    bool HasCurrentProject() const override { return current_ != nullptr; }
    std::string GetCurPrjMakeFileName() const override;
    bool SetCurPrjMakeFileName(std::string_view path) override;
    std::string GetCurPrjDir() const override;
    std::string GetCurPrjFilePath() const override;
    bool GenerateMakeFile(bool force) override;
    bool GenerateFileMakeFile(std::string_view source) override;
    std::string GetCurPrjSystemName() const override;
    std::string GetCurPrjTitle() const override;
    int GetCurPrjSourceCount() const override;
    std::string GetCurPrjSourceFile(int i) const override;
    std::string GetSourceOutputFile(std::string_view source) override;
    int FindCurPrjTool(std::string_view program, int* stage) override;
    void CheckToolOutputs() override;
    std::vector<std::string> BeginBuildOutputs() override;
    std::vector<std::string> ToolsOutsideToolFolder() override;
    bool CurPrjToolsStarted() override;
    // The makefile written anew on the user's request (also when its bytes stay the same),
    // after the check that every plug-in started.
    bool ExportMakeFile();
    void EndBuildOutputs() override;
    bool RemoveBuildOutput(const std::string& path) override;
    void MakeBatchBuildList(std::vector<BatchQueueEntry>& queue) override;
    bool SetCurrentProjectByPath(std::string_view prjPath, int mode) override;
    // Deletes the outputs of every source and the build log of the current project.
    bool CleanCurProject();
    // The files a build of the current project reads and those it writes (full paths): the
    // sources, their include files, the related files (libraries, directive files), the
    // device file, the project and workspace files; the makefile, the build log and every
    // output the plug-ins name.
    void CollectBuildFiles(const std::string& makefile, std::vector<std::string>& inputs,
                           std::vector<std::string>& outputs);
    // No output of the build is a file it reads, and every output name can stand in a
    // makefile; otherwise F0132 names both files (E1711 the name) and the answer is false.
    bool CheckBuildOutputs(const std::string& makefile);
    // The entry's output record, made for its project file and handed to its tool set.
    platform::OutputRecord* BindOutputRecord(CPrjEntry* entry);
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
    // The project of that file (the same file however written), else the first project.
    void SetActiveProjectByPath(std::string_view prjPath, int mode);
    // The user's insertion of a project file: 1 inserted, 0 refused or failed, -1 full.
    int InsertProject(std::string_view systemName, const std::string& prjPath);
    // Removes project `index`; false for an index outside the list.
    bool RemoveProject(int index, bool activateFirst);
    // True when the project of that file may join the group as far as its device goes.
    bool CanProjectJoinSystem(std::string_view systemName, const std::string& prjPath);
    void SetProjectTitle(std::string_view prjPath, std::string_view title);
    // Gives a lone project file a workspace file beside it (or finds the one there).
    bool MakeWorkspaceForProject(const std::string& prjPath, std::string_view systemName,
                                 std::string* wsPath = nullptr);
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
    // Loads a project into a group: 1 loaded, 0 refused, -1 failed, -2 abandon the opening.
    int LoadProject(std::string_view systemName, const std::string& prjPath);
    // Writes the sections whose bits are set (kSave* below); every section by default.
    bool SaveProject(CPrjEntry* entry, uint32_t sections = 0xFFFF);
    bool SaveCurProject(uint32_t sections);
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

    // Input types of the series' registration and the current project's related files.
    std::string InputTypeKey(std::string_view series) const;
    std::string ReadInputTypeText(std::string_view series, int type);
    void ReadInputType(const RelatedFileRecord& record, std::string& name, int& flag);
    void ReadInputType5Flag(RelatedFileRecord& record);
    void MakeRelatedFileRecord(int tool, const QvFileReport& report, RelatedFileRecord& record,
                               const CPrjEntry* entry);
    int AddCurPrjRelatedFile(RelatedFileRecord& record);
    int RemoveCurPrjRelatedFile(int n, bool notify);
    int FindCurPrjRelatedFile(std::string_view name) const;
    bool IsPrjRelatedFile(const CPrjEntry* entry, std::string_view name) const;
    void CollectPrjRelatedFiles();
    void CollectToolRelatedFiles(CPrjEntry* entry, int tool, bool& changed);
    void SyncCurPrjRelatedFiles(QvToolContext* context);
    void RemoveReportedRelatedFiles(CPrjEntry* entry);
    void AddOsRelatedFiles();
    void InvalidateStaleRelatedOutputs();
    void RemoveAllCurPrjRelatedFiles();
    // The name is one of the files the entry's plug-ins make (its targets).
    bool IsPrjToolOutputFile(const CPrjEntry* entry, std::string_view name) const;
    // The plug-in `tool` of the entry offers the OS settings in its Tool menu.
    bool IsOsTool(const CPrjEntry* entry, int tool) const;
    // The reports of code 16 of one plug-in (every further block freed).
    std::vector<QvFileReport> CollectFileReports(CPrjEntry* entry, int tool);

    // Source types of a project's plug-ins.
    bool GetProjectSourceFilter(std::string_view prjPath, std::string& filter);
    bool MakeSourceFilter(const CPrjEntry* entry, std::string& filter) const;
    std::string GetProjectSourceExtensions(std::string_view prjPath) const;
    std::string MakeSourceExtList(const CPrjEntry* entry) const;
    bool IsSourceOfProject(std::string_view prjPath, std::string_view file) const;
    bool IsSourceOfEntry(const CPrjEntry* entry, std::string_view file) const;
    bool IsAsmSourceOfProject(std::string_view prjPath, std::string_view file) const;
    bool IsAsmSourceOfEntry(const CPrjEntry* entry, std::string_view file) const;
    bool IsStructuredAsmSourceOfProject(std::string_view prjPath, std::string_view file) const;
    bool IsStructuredAsmSourceOfEntry(const CPrjEntry* entry, std::string_view file) const;
    bool CurPrjFileIsV5Source(std::string_view file) const;
    std::string FindToolPathForExt(std::string_view ext) const;
    bool IsCurPrjOtherFamily() const { return current_ && current_->data.IsOtherFamily(); }

    // Membership (workspace_membership.cpp). The extension of `file` is an input of a
    // build plug-in of the current project.
    bool IsToolFileExt(std::string_view file) const;
    // Adds the names to the project's sources and writes its source and include sections
    // once; a full list (kMaxProjectSources, OS files counted) shows E1421 once and ends the
    // adding. Every name taken is also put into the function-information list. Returns the
    // number added.
    int AddSourceFileEntries(std::string_view prjPath, const std::vector<std::string>& names);
    bool AddProjectSourceFile(int index, std::string_view name);
    // Removes the source from project `index`, its node from the tree and, with `forget`,
    // its function information; false when it is not a source there.
    bool RemoveProjectSourceFile(int index, std::string_view name, bool forget);
    // The workspace keeps other files with absolute paths; a file already there is ignored
    // (false).
    bool AddOtherFile(std::string_view prjPath, std::string_view file);
    bool RemoveOtherFile(std::string_view prjPath, std::string_view file);
    // The file's own options dropped by the current project's plug-ins.
    bool ClearFileOwnOptions(std::string_view file);
    // The index among the current project's related files of the one of that input type,
    // -1 for none.
    int FindCurPrjRelatedFileOfType(uint32_t typeIndex) const;

    // Options of one source file, and option names (code 23).
    bool CurPrjFileHasOwnOptions(std::string_view name);
    int DeleteCurPrjFileOptions(std::string_view source);
    bool CollectToolOptionNames(int tool, QvToolContext* context, std::vector<std::string>& names);
    // The includes of a source scanned again after its options changed; counted so that
    // callers' needs can be seen.
    void RescanCurPrjSourceIncludes(std::string_view source);

    // The include scan (workspace_includes.cpp): the plug-ins name the files a source
    // includes (code 7); each scanned file keeps its time stamp and is scanned again only
    // after it changed. True when an include file was added to the project.
    bool ScanCurPrjFileIncludes(std::string_view name, int kind);
    void ScanCurPrjAllIncludes();
    bool RemoveUnusedIncludes();
    // The include files of a file and, depth first, theirs; each once.
    void CollectFileIncludes(std::vector<std::string>& list, std::string_view name, int kind);
    std::string FindRootSourceOfInclude(std::string_view include);
    bool RescanFileIncludes(std::string_view source);
    void UpdateDependencies();
    std::string GetPendingIncludeNode(int i) const;
    int GetPendingIncludeCount() const { return static_cast<int>(pendingIncludes_.size()); }
    void AddPendingIncludeNode(std::string_view name);
    void ClearPendingIncludeNodes();
    int IncludeRescanCount() const { return includeRescans_; }

    // Build modes and targets of the current project.
    std::string GetCurPrjBuildMode() const override;
    int GetCurPrjBuildModeCount() const;
    std::string GetCurPrjBuildModeName(int i) const;
    int GetProjectBuildModeCount(int n) const;
    std::string GetProjectBuildModeName(int n, int i) const;
    void SetCurPrjBuildMode(std::string_view name) override;
    bool AddCurPrjBuildMode(std::string_view name, std::string_view base);
    bool RemoveCurPrjBuildMode(std::string_view name);
    bool CurPrjHasPluginBuildModes() const;
    void UpdateCurPrjBuildModes();
    void CollectPluginBuildModes(QvToolContext* context, CPrjEntry* entry, int tool);
    // The two built-in modes, when the project has no mode at all.
    static void SetBuiltinBuildModes(CPrjData& data);
    void UpdateCurPrjTargets();
    void RefreshCurPrjTargetAfterOptions(QvToolContext* context);
    void SetCurPrjTargetIndex(int index);
    void GetCurPrjTargetList(std::vector<std::string>& list) const;
    void GetCurPrjLoadPrjList(std::vector<std::string>& list) const;
    void SetCurPrjLoadPrjList(const std::vector<std::string>& list);
    int GetCurPrjMultiLoad() const;
    void SetCurPrjMultiLoad(int value);
    // Whether the current project names the file (a full path) as a source or an include
    // file (their real-time OS lists too), or as a related file of an input type.
    bool CurPrjHasSourceFile(std::string_view path) const;
    bool CurPrjHasIncludeFile(std::string_view path) const;
    bool CurPrjHasRelatedFile(std::string_view path) const;
    // How many projects share the current project's group (0 without a current project).
    int GetCurPrjGroupSize() const;
    // The download of the group's load modules can run: the other chip family, "MuitiLoad"
    // set, more than one project in the group and a load-module project list.
    bool CurPrjMultiLoadReady() const;

    // The plug-ins' menu entries in the main frame's menu bar (identifiers 35000-35599) and
    // the commands that run them.
    void UpdateProjectMenus(bool useDocumentMenu);
    void RemoveToolMenus();
    int RunFileMenuCmd(int n);
    int RunBuildMenuCmd(int n);
    int RunProjectMenuCmd(int n);
    int RunHelpMenuCmd(int n);
    int RunToolMenuCmd(int n, const char* source);
    int RunMenuEntry(const ToolMenuItem* item, const char* source);
    std::string GetToolMenuText(int n) const;
    bool IsPelkMenuCmd(int n) const;
    void GetToolCommandString(unsigned id, std::string* toolFile, ToolMenuItem* item) const;
    int GetToolMenuKindCount() const;
    int GetToolMenuEntryCount(int kind) const;
    void GetToolMenuEntry(int kind, int i, std::string* toolFile, ToolMenuItem* item) const;
    int GetCurPrjToolCount() const override;
    bool CurPrjHasV5Tools() const;
    bool CurPrjHasV5OsTool() const;
    bool IsToolDialogRunning() const { return toolDialogRunning_; }

    // The real-time OS of a project, its files from the OS plug-in, the names registered
    // with the other plug-ins; the register mode; the link-directive generator.
    void SetCurPrjOsType(std::string& os, bool openSettings);
    void UpdateProjectOsFiles(int tool, bool notify, CPrjEntry* entry);
    bool RemoveProjectOsFiles(bool notify, CPrjEntry* entry);
    void AddProjectOsFiles(int tool, bool notify, CPrjEntry* entry,
                           const std::vector<std::string>& oldSources,
                           const std::vector<std::string>& oldIncludes);
    void UpdateRegisteredOsNames();
    void WithdrawRegisteredOsNames();
    void RegisterOsNames(const std::vector<std::string>& names);
    void AddRegisteredOsName(std::string_view name);
    void RunOsSettings();
    void SetCurPrjRegMode(const char* mode);
    int RunLinkDirectiveGenerator();
    bool CurPrjHasLinkDirectiveMenu() const;

    // The help entries of the device registration (identifiers from 35500).
    void GetHelpInfoFromReg(CPrjEntry* entry);
    int RunHelpInfoCmd(int n);
    void GetHelpInfoEntry(unsigned id, HelpInfoEntry* out) const;
    static bool IsHelpValueName(std::string_view name);
    static void ParseHelpInfo(HelpInfoEntry& entry, std::string_view description);
    bool IsDuplicateHelpEntry(const CPrjEntry* entry, const HelpInfoEntry& candidate) const;

    // The batch-build list's entries of a project and its modes.
    void AddBatchBuildProject(CPrjEntry* entry);
    void RemoveBatchBuildProject(std::string_view prjPath);
    bool AddBatchBuildMode(std::string_view prjPath, std::string_view mode);
    bool RemoveBatchBuildMode(std::string_view prjPath, std::string_view mode);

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
    // True (E1410 shown) for a name one of the workspace file's own sections has.
    bool Reserved(std::string_view name);
    void ReadBatchBuildList(const CIniText& text);
    void ReadMemos(const CIniText& text);
    std::unique_ptr<CPrjEntry> MakeEntry();
    void RemoveProject(CPrjEntry* entry);
    int LoadProjectSteps(std::string_view systemName, const std::string& prjPath);
    // Memos kept in a project file move into the workspace's (the keys leave the file).
    void ReadProjectMemos(CIniText& text, const std::string& prjPath);

    WorkspaceHost& host_;
    NullProjectTree nullTree_;
    ProjectTreeEvents* tree_ = &nullTree_;
    std::string filePath_;
    bool modified_ = false;
    int openedBy_ = 0;
    CPrjEntry* current_ = nullptr;
    CPrjEntry* active_ = nullptr;
    bool makefileOutOfDate_ = false;
    // The outputs the last CheckBuildOutputs found, while nothing that names them has been
    // written since (no makefile made): the build that starts next records these instead of
    // asking every plug-in again. Used once.
    struct CheckedOutputs {
        const CPrjEntry* entry = nullptr;
        std::string makefile;
        std::vector<std::string> outputs;
    };
    std::optional<CheckedOutputs> checkedOutputs_;
    bool exporting_ = false; // the makefile is written even when its bytes stay the same
    bool dependenciesChanged_ = false;
    int fileDisplayOrder_ = 0;
    bool closingOnRequest_ = false;
    std::vector<std::unique_ptr<std::string>> systems_;
    // Before the projects: a project's data tells the function information, when it goes,
    // which of its names the records must stop pointing at.
    CFunctionInfo functionInfo_;
    std::vector<std::unique_ptr<CPrjEntry>> projects_;
    std::vector<std::string> memos_;
    // Set while a plug-in's option dialog runs; the debugger link answers busy meanwhile.
    bool toolDialogRunning_ = false;
    int includeRescans_ = 0;
    std::vector<std::string> pendingIncludes_;
    std::unordered_set<std::string> pendingIncludeKeys_; // lower case
    bool scanPrepared_ = false; // the device file checked and the context filled
    bool scanAdded_ = false;
    void WriteIncFileSection();
    std::vector<BatchBuildEntry> batchBuild_;
    std::vector<KeywordRecord> keywords_;
    std::list<std::unique_ptr<std::string>> sourceNameList_;
    bool functionInfoInvalid_ = false;
};

// The dependency macro names of the sources, in order: "DEP_" and the path relative to the
// project file, every other byte "_"; a name an earlier source has gets "_2", "_3" ...
std::vector<std::string> DepMacroNames(const std::vector<std::string>& sources,
                                       std::string_view prjPath);

// The fields of a comma record, the last `fixed` taken from the right so a path holding
// commas stays whole: "a,b.prj,Debug Build,1" with 2 fixed gives {"a,b.prj", "Debug Build", "1"}.
std::vector<std::string> SplitFromRight(std::string_view record, int fixed);

} // namespace q3v::ide

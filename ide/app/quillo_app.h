// The environment's application object as the editor's documents need it: the list of open
// editor documents, the Untitled numbering, the search for a file already open, and the
// open of a file into a document in the form it is stored in. The start-up completes it.
#pragma once

#include "ide/app/app_settings.h"
#include "ide/util/command_ids.h"
#include "ide/app/command_line.h"
#include "ide/app/customisation.h"
#include "ide/app/dde_command.h"
#include "ide/app/file_commands.h"
#include "ide/app/handover.h"
#include "ide/app/open_services.h"
#include "ide/app/recent_lists.h"
#include "ide/app/startup_services.h"
#include "ide/app/work_buffers.h"
#include "ide/document/source_rename.h"
#include "ide/editor/editor_host.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CRegistry;

namespace q3v::ide {

class CDeviceFile;
class CQuilloDoc;
class ProgressBar;

namespace app {

// How a file is stored, as the open decides it.
enum class FileForm { refused, iniLayered, nativeLayered, plainText };

class CQuilloApp;
// A reader of one form and mode: 1 read, 0 failed (it has shown its own message).
using FormReaderFn = int (*)(CQuilloApp& app, CQuilloDoc& doc, ProgressBar* bar,
                             const std::string& path, int caretLine);
struct FormReader {
    FileForm form;
    int mode;         // 1 open, 2 into a new Untitled layered document
    const char* name; // the reader's name, for the record
    FormReaderFn read;
};

class CQuilloApp {
public:
    CQuilloApp(MessageSink& messages, SettingsReader& settings, OpenServices& services);
    virtual ~CQuilloApp();
    CQuilloApp(const CQuilloApp&) = delete;
    CQuilloApp& operator=(const CQuilloApp&) = delete;

    // Every open path refuses a 65th document (F0201).
    static constexpr size_t kMaxDocuments = 64;

    // State.
    std::vector<CQuilloDoc*> m_docList; // open editor documents, in registration order
    std::vector<uint64_t> m_docIds;     // their ids, in the same order
    uint64_t m_lastDocId = 0;
    int m_untitledNumber = 1;           // the next Untitled document's number, 1..99
    unsigned char m_changeCheck = 1;    // the check for files changed on disk may run
    unsigned char m_askBeforeLayering = 1;
    unsigned char m_readOnlyCopy = 0;
    unsigned char m_functionListStale = 0;
    // The source-file rename dialog's size and column widths, kept while the program runs.
    SrcRenameSizes m_srcRenameSizes;

    // Opening.
    bool OpenEditorFile(CQuilloDoc& doc, OpenView& view, const std::string& path, int mode,
                        bool autoLayer, bool readOnly, bool addToRecent, int caretLine);
    bool OpenEditorFileByName(CQuilloDoc& doc, OpenView& view, const char* path, int mode,
                              bool autoLayer, bool readOnly, bool addToRecent, int caretLine);
    bool InitEmptyDocument(CQuilloDoc& doc);
    // The form of a file opened in mode 1 or 2; refused after the message was shown.
    FileForm DecideFileForm(const std::string& path);
    // The reader of a form and mode (mode 0 counts as 1).
    static const FormReader& ReaderFor(FileForm form, int mode);
    // Puts `read` in the table for a form and mode (tests of the readers still to come);
    // the reader it replaced, null when the table has no such row.
    static FormReaderFn ReplaceReaderForTest(FileForm form, int mode, FormReaderFn read);

    // The open documents.
    void RegisterDocument(CQuilloDoc& doc);
    // Called by the close of a document.
    void UnregisterDocument(CQuilloDoc& doc);
    // The id the list gave the document when it was registered, 0 when it is not open. Ids
    // are never given twice, so a document made later at a closed one's address has
    // another.
    uint64_t DocumentId(const CQuilloDoc* doc) const;
    // The open document of an id, or null once it has closed.
    CQuilloDoc* DocumentById(uint64_t id) const;
    void NextUntitledNumber();
    int GetUntitledNumber() const { return m_untitledNumber; }
    // Each open document, at most 64, refreshes its window title (key recording shown).
    void UpdateAllTitles();
    void GetFreeUntitledNumber();
    void CloseUnusedUntitled();
    // 0 not open; 1 the open copy was closed; 2 its window was activated; 3 open a further
    // read-only copy of *found.
    int ActivateOpenFile(const std::string& path, CQuilloDoc** found, unsigned char noQuestion);
    int ActivateOpenFileEx(const char* path, CQuilloDoc** found);
    bool ActivateOpenFileByName(const char* path, CQuilloDoc** found);

    // Files.
    // The file descriptor open for reading, or -1 after message E1001. Another process's
    // lock on the file still lets it be read; with notify the document turns read-only.
    int OpenFileForReading(CQuilloDoc& doc, const std::string& path, bool notify);
    // A plain text file as level-1 lines: 1 read, 0 failed.
    int ReadTextFile(CQuilloDoc& doc, ProgressBar* bar, const std::string& path, int lineNumber);

    // File commands: New, Open, the open of one file, the filter, the auto-save restore.
    void SetFileCommandHost(FileCommandHost* host) { m_files = host; }
    int m_fileOpenFilterIndex = 1;
    void OnFileNew();
    void OnFileOpen();
    void RecordOpenFile(const std::string& path, const OpenChoice& choice);
    bool OpenFile(CQuilloDoc* doc, const std::string& path, int encoding, int mode,
                  bool readOnly, bool layered, bool warn);
    // Null when 64 documents are open (F0201 shown) or none could be made.
    CQuilloDoc* NewEmptyEditorDocument();
    // A new empty Untitled document in its window, as File New makes it but without a
    // macro record; then titled `title` when one is given. Null as above.
    CQuilloDoc* NewUntitledDocument(const std::string& title = {});
    int BuildFileFilter(std::string& filter);
    bool RestoreAutoSavedFiles();
    CQuilloDoc* OpenAutoSaveCopy(const std::string& path);
    // Why an auto-saved copy may not hold the newer text: the question to ask (older than
    // its file, not the size it was recorded with, unreadable), 0 when it can be reopened.
    int DoubtOfAutoSaveCopy(const std::string& key, const std::string& copy,
                            const std::string& file);

    // The output window: one read-only document named "OutPut" that build and search
    // output go to. Null while there is none.
    CQuilloDoc* m_outputDocument = nullptr;
    // "EditMaxSize" as a new child frame takes it while a special window is made (4 the
    // output window); -1 when the setting applies.
    int m_editMaxSizeOverride = -1;
    bool OpenOutputWindow();
    // The document stops being the output window (it was saved under a name, or closed).
    void ForgetOutputWindow(const CQuilloDoc* doc);
    // Start-up and exit. `args` are the parameters after the program name, `programFolder`
    // the running program's folder, `currentFolder` the environment's current folder.
    struct StartupContext {
        std::vector<std::string> args;
        std::string programFolder;
        std::string currentFolder;
        int systemWheelLines = 3;
        uint32_t systemWindowColour = 0xFFFFFF;
    };
    // False ends the program (handed over, or a step failed).
    bool InitInstance(StartupServices& services, InstanceLink& link,
                      const StartupContext& context);
    int ExitInstance(StartupServices& services, InstanceLink& link);

    // The settings block and its load and save (the frame saves it when destroyed).
    AppSettings m_set;
    LayerRules m_layerRules;
    // The register names of the current device file, for the keyword colouring.
    std::string m_deviceFilePath;
    std::vector<std::string> m_sfrWords;
    // Reads them through `device`: mode 0 the reader was built for the project's device (its
    // header is read here), mode 1 it opens m_deviceFilePath. A file that cannot be read
    // clears the path (F0105 or F0106 while registers are highlighted) and answers false;
    // so does a name that cannot be read, which leaves the lists as they were.
    bool LoadSfrKeywords(CDeviceFile& device, int mode);
    // The mode of the last reading of the register names (kept with the layered files).
    int m_keywordMode = 0;
    KeywordSettings m_keywords;
    void LoadAllSettings();
    void LoadLayerRules();
    void LoadKeywordSettings();
    bool SaveSettings();
    // Null before the start-up made it and after the exit deleted it.
    CRegistry* Registry() { return m_registry.get(); }

    // The user's keys, menu tables and popup lists.
    Customisation m_custom;

    // Recent lists.
    RecentFileList m_recentFiles{"Recent File List", "File%d", kRecentCount, 30};
    RecentFileList m_recentWorkspaces{"Recent WorkSpace List", "File%d", kRecentCount, 30};
    RecentFileStates m_recentFileStates;
    std::string m_openingPath;
    void LoadRecentLists();
    bool SaveRecentFileList();
    bool SaveRecentWorkspaceList();
    // Puts a path into the file list with the fixed entries the settings ask for.
    void AddRecentFile(const std::string& path);
    void AddRecentWorkspace(const std::string& path);
    // After a change of the file list; `fresh` is the rectangle a new record takes (the
    // active child's), its font the settings' default editor font.
    void UpdateRecentFileTable(const NewWindowState& fresh);
    // File > 1..10 (57616..57625): the recent file at the index in a new window.
    void OpenRecentFile(int index);

    // Help menu web addresses: maker's page, the other family's and this family's
    // question-and-answer pages.
    std::array<std::string, 3> m_webJapanese, m_webEnglish;
    void ReadWebInfo(const std::string& programFolder);

    // Cursors and work buffers.
    AppCursors m_cursors;
    WorkBuffers m_workBuffers;
    const void* GetCursor(AppCursor which) const { return m_cursors.Get(which); }
    void SetCursor(AppCursor which, const void* handle) { m_cursors.Set(which, handle); }
    unsigned char* LockWorkBuffer(int& handle) { return m_workBuffers.Lock(handle); }
    void UnlockWorkBuffer(int handle) { m_workBuffers.Unlock(handle); }
    void FreeWorkBuffers() { m_workBuffers.Free(); }
    std::vector<unsigned char> m_lineDrawBuffer;

    // Command line.
    CQuilloCommandLineInfo m_cmdInfo;
    bool m_startedFromVersionControl = false;
    std::array<std::string, 4> m_versionControlTexts;
    unsigned char m_frontOnMessage = 1;
    unsigned char m_macroStopRequest = 0;
    // Key-operation macros: recording on, a macro playing, its selecting mode, and a global
    // replace running (set by the search engine).
    unsigned char m_keyRecording = 0;
    unsigned char m_macroPlaying = 0;
    unsigned char m_macroSelecting = 0;
    unsigned char m_globalReplaceRunning = 0;
    // Every recordable command asks this before it records itself.
    bool IsKeyRecording() const {
        return m_keyRecording && !m_macroPlaying && !m_globalReplaceRunning;
    }
    int m_fileSaveFilterIndex = 1;
    // Files into which copied embedded objects were saved; deleted at exit.
    std::vector<std::string> m_tempObjectFiles;
    void DeleteTempObjectFiles();
    // True while this process holds the single-instance lock.
    bool m_ownsInstanceLock = false;

    // Execute commands (bus message 0x3E8); 0 in every case.
    void SetDdeServices(DdeServices* services) { m_dde = services; }
    int OnDDECommand(std::string_view text);

    // Help > About with help topic 5610, through the window layer.
    static constexpr unsigned kAboutHelpTopic = 5610;

    // The positions of the "$" of the last "$F" and the last "$L" (either case) of a
    // tag-jump format, each -1 when absent; true only when both are there. An empty format
    // answers false and leaves both alone. A "$" before a character of more than one byte
    // is no mark.
    static bool FindTagJumpMarks(std::string_view format, int& filePos, int& linePos);

    MessageSink& Messages() { return m_messages; }
    SettingsReader& Settings() { return m_settings; }
    OpenServices& Services() { return m_services; }
    int EnvInt(const char* key, int fallback);
    std::string EnvString(const char* key, const char* fallback);

private:
    // The first open document of the file that is not itself a further copy.
    CQuilloDoc* FindOpenFile(const std::string& path);
    void RunAutoLayering(CQuilloDoc& doc, int mode, bool autoLayer, bool readOnly,
                         ProgressBar* bar);
    void FillPrintFonts(OpenView& view);
    void PlaceTextCaret(CQuilloDoc& doc, const std::string& path, int lineNumber,
                        int lineCount);

    bool LoadInto(CQuilloDoc& doc, const std::string& path, int mode, bool layered,
                  bool readOnly, bool addToRecent = true);
    void TitleUntitled(CQuilloDoc& doc);

    void WriteLayer(CQuilloDoc& doc, LINENODE* line, const std::string& path);
    CQuilloDoc* OpenInNewWindow(const std::string& path, int open, CQuilloDoc* original);
    CQuilloDoc* OpenForDde(const DdeCommand& cmd);

    std::unique_ptr<CRegistry> m_registry;
    DdeServices* m_dde = nullptr;
    MessageSink& m_messages;
    SettingsReader& m_settings;
    OpenServices& m_services;
    FileCommandHost* m_files = nullptr;
};

} // namespace app
} // namespace q3v::ide

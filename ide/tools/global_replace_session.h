// One replace across files as the replace dialog drives it, button by button: the walk to
// the next file that holds the string, the question for a file already open, the finds and
// replaces in the current file, the per-block question of layered documents, the save with
// a backup of a file the walk opened, Abort, and the history document.
#pragma once

#include "ide/tools/global_replace.h"

#include <string>
#include <vector>

namespace q3v::ide {

class CQuilloDocCore;
struct LINENODE;

// Message ids of the replace across files.
inline constexpr int kMsgReplaceSourceBlock = 2112;       // Q2205
inline constexpr int kMsgReplaceEnded = 2113;             // I3205
inline constexpr int kMsgReplaceOpenFile = 2115;          // Q2206
// IDYES as the message box answers.
inline constexpr int kReplaceIdYes = 6;

class GlobalReplaceHost {
  public:
    virtual ~GlobalReplaceHost() = default;
    // The open editor document of a path (compared without case), or null.
    virtual CQuilloDocCore* FindOpenDocument(const std::string& path) = 0;
    // The document's window to the front (restored when minimised): the active document.
    virtual void ActivateDocument(CQuilloDocCore& doc) = 0;
    // The file in a new editor window, the active document; null when it did not open.
    virtual CQuilloDocCore* OpenFile(const std::string& path) = 0;
    // Saves a document the walk opened in its own form with a backup, whatever the backup
    // setting says; false when the save failed (the document stays modified).
    virtual bool SaveWithBackup(CQuilloDocCore& doc) = 0;
    virtual void CloseDocument(CQuilloDocCore& doc) = 0;
    // A message of the common message box with its texts (CP932); the button.
    virtual int ShowMessage(int id, const std::vector<std::string>& args) = 0;
    // Q2205 with the do-not-show choice: true for Yes, the choice in *dontShow.
    virtual bool AskSourceBlock(const std::string& sourceName, bool* dontShow) = 0;
    // The history document shows the lines (made when a walk starts).
    virtual void ShowHistory(const GlobalResultDocument& history) = 0;
    // The file being processed, for the dialog's progress line (CP932; empty clears it).
    virtual void SetProgress(const std::string& name) = 0;
    // The document keeps its generated sources undivided (one source for the whole).
    virtual bool KeepsSourceUndivided(CQuilloDocCore& doc) = 0;
    // The file name of such a document's one source (its lines carry no source of their own).
    virtual std::string UndividedSourceName(CQuilloDocCore& doc) = 0;
};

class GlobalReplaceSession {
  public:
    GlobalReplaceSession(CSearchEngine& engine, GlobalReplaceHost& host);

    // The parameters of the next operation (the dialog's controls). The engine's search
    // string and options are taken by the caller.
    GlobalReplaceOptions options;

    // The dialog's buttons. Each returns false when it did nothing.
    void FindNext();
    void ReplaceNext();
    void ReplaceAllInFile();
    // After Q2204; false when it was declined.
    bool ReplaceInAllFiles();
    // Abort while walking: the current file's line, the walk starts over next time.
    void Abort();

    bool Walking() const { return !m_restart; }
    bool HasCurrentFile() const { return m_current; }
    CQuilloDocCore* CurrentDocument() const { return m_doc; }
    const GlobalResultDocument& History() { return m_walk.History(); }
    long FoundCount() const { return m_found; }
    long ReplacedCount() const { return m_replaced; }

    // A replacement changed the line (the engine's host tells).
    void LineReplaced(CQuilloDocCore& doc, LINENODE* line);
    // The interrupt flag of Abort, tested by long walks.
    bool m_interrupt = false;

  private:
    // 1 stopped or failed, 2 the walk's end, 3 a file is ready with a match selected,
    // 4 a file is ready but every block was declined.
    int FindNextFile(bool count);
    void FindNextInFile();
    void FinishFile();
    void ResetWalk();
    void EndOfWalk();
    bool OpenCurrent();
    bool AskBlock();
    bool SkipBlock();
    int Find();
    void Status(int id, long replaced = 0, long found = 0);
    // The last replaced line goes into the history with its text after all its
    // replacements.
    void FlushReplacedLine();

    CSearchEngine& m_engine;
    GlobalReplaceHost& m_host;
    GlobalReplaceWalk m_walk;
    bool m_restart = true;
    bool m_walkStarted = false;
    bool m_current = false;
    int m_openState = 0;  // 0 opened by the walk, 1 open before and accepted
    CQuilloDocCore* m_doc = nullptr;
    std::string m_path;
    long m_found = 0;
    long m_replaced = 0;
    LINENODE* m_lastReplacedLine = nullptr;
    bool m_askSource = true;
    std::string m_lastAskedPath, m_lastAskedSource;
    bool m_lastAnswer = true;
};

} // namespace q3v::ide

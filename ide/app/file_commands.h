// What the application's file commands need from the windows: the Open dialog, new editor
// windows, the main frame and the auto-save records. The window layer implements it; tests
// script it.
#pragma once

#include <string>
#include <vector>

namespace q3v::ide {

class CQuilloDoc;

namespace app {

// The Open dialog's answer.
struct OpenChoice {
    std::string filter;               // in: descriptions and patterns separated by '|'
    int filterIndex = 1;              // in and out
    std::vector<std::string> paths;   // out: full paths, in the order chosen
    int codePosition = 0;             // "Auto Select", "Shift-JIS", "EUC", "JIS", "UNICODE"
    bool readOnly = false;
    bool layered = false;
    bool oneWindow = false;           // several files into one window
};

class FileCommandHost {
  public:
    virtual ~FileCommandHost() = default;
    // 1 OK, 2 cancelled.
    virtual int AskOpenFiles(OpenChoice& choice) = 0;
    // A new editor document in a visible frame with its view; null when none can be made.
    virtual CQuilloDoc* CreateEditorDocument() = 0;
    virtual void BringMainWindowToFront() = 0;
    // The encoding and line-end panes of the main frame.
    virtual void UpdatePanes(CQuilloDoc&) = 0;
    // The current project's source-file filter ("description|patterns||"), "" when no
    // project is current or it names none.
    virtual std::string ProjectSourceFilter() = 0;
    // Registry section "Quillo_AutoSave": the record of a value name ("" when none), its
    // removal, and the size in bytes the copy had when it was recorded (-1 when unknown).
    virtual std::string GetAutoSaveRecord(const std::string& name) = 0;
    virtual void DeleteAutoSaveRecord(const std::string& name) = 0;
    virtual long long AutoSaveCopySize(const std::string& name) = 0;
};

// The Open dialog's code list positions as encoding codes.
int EncodingOfCodePosition(int position);

} // namespace app
} // namespace q3v::ide

// Recording stand-ins for the view and the services around an open: every call is written
// to one log, in order, so tests read what the open did and when.
#pragma once

#include "ide/app/open_services.h"
#include "ide/document/progress.h"
#include "ide/document/quillo_doc.h"

#include <map>
#include <string>
#include <vector>

namespace q3v::ide::app::testing {

// The recorders hold this log by reference, so it must outlive them; sharing one log is what makes
// the order between view and service calls visible. Repeated calls are kept as separate entries.
class CallLog {
public:
    void Add(const std::string& call) { calls.push_back(call); }
    // The calls, space-separated.
    std::string Text() const {
        // The blank goes before each entry but the first: "RepaintNow" and "LockDocFile" give
        // "RepaintNow LockDocFile", and an empty log gives an empty string.
        std::string s;
        for (const auto& c : calls) s += (s.empty() ? "" : " ") + c;
        return s;
    }
    // Compares the whole entry, arguments included: after UpdateCaretPos(3),
    // Has("UpdateCaretPos(3)") is true but Has("UpdateCaretPos") is false.
    bool Has(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }
    std::vector<std::string> calls;
};

// Logs what the open asks of the view, except for the fonts, which are stored and handed back
// without an entry.
class RecordingView : public OpenView {
public:
    explicit RecordingView(CallLog& log) : log_(log) {}
    void MarkCommentLines() override { log_.Add("MarkCommentLines"); }
    void CreateEditorFonts() override { log_.Add("CreateEditorFonts"); }
    void UpdateVisibleSize() override { log_.Add("UpdateVisibleSize"); }
    // The target line is not recorded; the entry shows only that a scroll took place and when.
    void ScrollToLine(LINENODE*) override { log_.Add("ScrollToLine"); }
    void UpdateCaretPos(int reason) override {
        log_.Add("UpdateCaretPos(" + std::to_string(reason) + ")");
    }
    void UpdateVScrollBar() override { log_.Add("UpdateVScrollBar"); }
    void CreateInsertCaret() override { log_.Add("CreateInsertCaret"); }
    void CreateOverwriteCaret() override { log_.Add("CreateOverwriteCaret"); }
    // The number goes to the log and the pointer to topLine, since an address would make the log
    // text differ from run to run. The line belongs to the document, so topLine is only good while
    // that line exists.
    void SetTopLine(LINENODE* line, int number) override {
        topLine = line;
        log_.Add("SetTopLine(" + std::to_string(number) + ")");
    }
    void RepaintNow() override { log_.Add("RepaintNow"); }
    ViewFonts GetFonts() override { return fonts; }
    void SetFonts(const ViewFonts& f) override { fonts = f; }
    void ClearSourceRenameLists() override { log_.Add("ClearSourceRenameLists"); }

    ViewFonts fonts;
    LINENODE* topLine = nullptr;

private:
    CallLog& log_;
};

class RecordingProgress : public ProgressBar {
public:
    void StepIt() override { ++steps; }
    int steps = 0;
};

// Actions are logged, while plain state queries are answered silently from the public fields, so a
// test scripts an open by setting those fields first. Extra queries therefore don't alter the
// expected log.
class RecordingServices : public OpenServices {
public:
    explicit RecordingServices(CallLog& log) : log_(log) {}
    void BeginWaitCursor() override { log_.Add("BeginWaitCursor"); }
    void EndWaitCursor() override { log_.Add("EndWaitCursor"); }
    // Hands out the address of a member, so the caller must not delete it, and DestroyProgress
    // merely logs. The step count is not reset here and adds up over several opens.
    ProgressBar* CreateProgress() override {
        log_.Add("CreateProgress");
        return &progress;
    }
    void DestroyProgress(ProgressBar*) override { log_.Add("DestroyProgress"); }
    bool HasMainWindow() override { return true; }
    bool IsOverwriteMode() override { return overwrite; }
    int GetActiveViewKind() override { return activeViewKind; }
    // Null until a test sets activeView, whichever document is asked about.
    OpenView* GetActiveDocView(CQuilloDoc&) override { return activeView; }
    void ActivateDocWindow(CQuilloDoc& doc) override {
        log_.Add("ActivateDocWindow(" + doc.GetBuffer()->pathName + ")");
    }
    // Writes both flags as words: askSave true with noMissing false gives
    // "CloseDocumentWindow(ask,missing)". The document itself is not destroyed, only noted in
    // closed, and the result is the same for every call.
    int CloseDocumentWindow(CQuilloDoc& doc, bool askSave, bool noMissing) override {
        log_.Add(std::string("CloseDocumentWindow(") + (askSave ? "ask" : "no-ask") + "," +
                 (noMissing ? "no-missing" : "missing") + ")");
        closed.push_back(&doc);
        return 6;
    }
    void DiscardDocument(CQuilloDoc&) override { log_.Add("DiscardDocument"); }
    void UpdateTitleText(CQuilloDoc&, const std::string&) override {
        log_.Add("UpdateTitleText");
    }
    void LockDocFile(CQuilloDoc&) override { log_.Add("LockDocFile"); }
    // Only the count reaches the log; the name is dropped, so a test can't check it there.
    void AddRecentName(int count, const std::string&) override {
        log_.Add("AddRecentName(" + std::to_string(count) + ")");
    }
    void UpdateRecentFileTable() override { log_.Add("UpdateRecentFileTable"); }
    bool FindRecentRecord(const std::string& path, int& line, int& column) override {
        auto it = recent.find(path);
        if (it == recent.end()) return false;
        line = it->second.first;
        column = it->second.second;
        return true;
    }
    void CopyHistoryToDocument(CQuilloDoc&) override { log_.Add("CopyHistoryToDocument"); }
    std::string KeywordFilePath() override { return keywordFile; }
    void LoadKeywordLists() override { log_.Add("LoadKeywordLists"); }
    LayerAnswer AskLayering() override {
        log_.Add("AskLayering");
        return layerAnswer;
    }
    // Changes no lines itself; layeringChanges only decides what the caller is told.
    bool AutoLayerLines(CQuilloDoc&, ProgressBar*, bool) override {
        log_.Add("AutoLayerLines");
        return layeringChanges;
    }
    bool IsWorkspaceDocument(CQuilloDoc&) override { return workspaceDocument; }
    int CandidateCount() override { return candidates; }
    void BuildCandidates() override { log_.Add("BuildCandidates"); }
    bool SourceControlOn() override { return sourceControl; }
    void QueryVssStatus(CQuilloDoc&, const std::string&) override {
        log_.Add("QueryVssStatus");
    }

    RecordingProgress progress;
    bool overwrite = false;
    int activeViewKind = 1;
    OpenView* activeView = nullptr;
    std::vector<CQuilloDoc*> closed;
    std::map<std::string, std::pair<int, int>> recent;
    std::string keywordFile;
    LayerAnswer layerAnswer;
    bool layeringChanges = false;
    bool workspaceDocument = false;
    int candidates = 0;
    bool sourceControl = false;

private:
    CallLog& log_;
};

} // namespace q3v::ide::app::testing

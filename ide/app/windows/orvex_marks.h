// The environment's marks and keyword grouping: the mark list for the run (loaded at start,
// stored at the end, watching every document's lines), the mark-jump and grouping dialogs of
// the editor views, the grouping colour reset and the macro steps "addmark", "markjump" and
// "grouping".
#pragma once

#include "ide/macro/windows/mark_jump_dlg.h"
#include "ide/tools/keyword_grouping.h"
#include "ide/tools/mark_list.h"

#include <memory>

namespace q3v::ide {
class CQuilloView;
class QuilloViewWindow;
class CSearchEngine;
namespace macro {
class CMacroRecorder;
}
} // namespace q3v::ide

namespace q3v::ide::app {

class CEditorWindows;
class COrvexBuild;

class COrvexMarks : public MarkHost, public macro::MarkJumpHost, public GroupingHost {
  public:
    COrvexMarks(CEditorWindows& editors, COrvexBuild& build, CSearchEngine& engine);
    ~COrvexMarks() override;

    CMarkList& Marks() { return m_marks; }
    // Stores the list and empties it (the documents have closed).
    void StoreAtExit();
    // The view's 30303 and 30107.
    void InstallDialogs(QuilloViewWindow& window);
    // 32852.
    void RestoreGroupColor();
    // A played "addmark", "markjump" or "grouping"; false when it could not run.
    bool PlayStep(uint16_t keyword, macro::CMacroRecorder& recorder);

    // MarkHost
    bool IsOutputDocument(CQuilloDocCore& doc) override;
    // MarkJumpHost
    CQuilloDocCore* OpenFileAtLine(const std::string& path, int line) override;
    void ActivateDocument(CQuilloDocCore& doc) override;
    bool GoToMark(CQuilloDocCore& doc, LINENODE* line, int column) override;
    // The caret of the document's active view becomes its point to jump back to (32953).
    void SetJumpBackPoint(CQuilloDocCore& doc) override;
    void SetWaitCursor(bool on) override;
    // GroupingHost
    CQuilloDocCore* SourceDocument() override;
    CQuilloDocCore* OpenGroupingWindow() override;
    void CloseGroupingWindow(CQuilloDocCore& window) override;
    void SetWindowTitle(CQuilloDocCore& window, const std::string& title) override;
    void ActivateDocWindow(CQuilloDocCore& doc) override { ActivateDocument(doc); }
    int AskDelete(bool* dontAskAgain) override;
    void ShowMessage(int id) override;
    bool CheckInUse(CQuilloDocCore& doc) override;
    bool DeleteLine(CQuilloDocCore& doc, LINENODE* line) override;
    void GroupInserted(CQuilloDocCore& doc, LINENODE* title) override;
    void Redraw(CQuilloDocCore& doc) override;

  private:
    CQuilloView* ViewOf(CQuilloDocCore& doc);
    CEditorWindows& m_editors;
    COrvexBuild& m_build;
    CSearchEngine& m_engine;
    RegistryMarkStore m_store;
    CMarkList m_marks;
};

} // namespace q3v::ide::app

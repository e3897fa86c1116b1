// Keyword grouping: the lines (or paragraphs) of a document that hold given keywords copied
// under a new level-1 title, the group, at the top of the document itself or of its grouping
// window; the matching lines coloured, deleted or left alone. The operations belong to the
// search engine (CSearchEngine::GroupByKeyword); the host gives the documents, windows,
// questions and views.
#pragma once

#include "ide/tools/search_engine.h"
#include "ide/util/messages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::ide {

// Marked for deletion, only during one grouping.
inline constexpr uint32_t LF_GROUP_DELETE = 0x00000200;

inline constexpr int kMsgGroupAskDelete = 2057;    // Q2100
inline constexpr int kStrGroupingTitle = 5018;     // "ｸﾞﾙｰﾌﾟ化 - %s"
inline constexpr int kAnswerGroupYes = 10;

// Macro keywords of "grouping" and its options.
namespace groupkw {
inline constexpr uint16_t grouping = 58, andMode = 59, orMode = 60, matchcase = 61, zen = 62,
                          paragraph = 63, color = 64, del = 65, none = 66, coloronly = 67,
                          undocolor = 68, window = 69, undogroupcolor = 70;
}

class GroupingHost {
  public:
    virtual ~GroupingHost() = default;
    // The document the grouping reads from (the active editor document); null for none.
    virtual CQuilloDocCore* SourceDocument() = 0;
    // A new untitled editor window opened like the global search's result window; null
    // when no window can be opened (the window service has told the user).
    virtual CQuilloDocCore* OpenGroupingWindow() = 0;
    // Closes a grouping window this grouping opened and found nothing for.
    virtual void CloseGroupingWindow(CQuilloDocCore& window) = 0;
    // The window gets its title (UTF-8).
    virtual void SetWindowTitle(CQuilloDocCore& window, const std::string& title) = 0;
    virtual void ActivateDocWindow(CQuilloDocCore&) {}
    // Q2100 with the choice not to ask again; the end code (10 Yes).
    virtual int AskDelete(bool* dontAskAgain) = 0;
    virtual void ShowMessage(int id) = 0;
    // The editor's in-use check before the document changes; false refuses.
    virtual bool CheckInUse(CQuilloDocCore&) { return true; }
    // Deletes one line (not a title) selected on its own, without undo records.
    virtual bool DeleteLine(CQuilloDocCore& doc, LINENODE* line) = 0;
    // The group became the target's first line: views, caret, scroll bars and title follow.
    virtual void GroupInserted(CQuilloDocCore&, LINENODE*) {}
    // The source changed its colours or lines: repaint its views.
    virtual void Redraw(CQuilloDocCore&) {}
    virtual void SetWaitCursor(bool) {}
};

} // namespace q3v::ide

// A watcher told when lines of a document change, leave the document or are freed, so that
// objects outside the document that point at its lines (the environment's named marks)
// never keep a pointer to a line that is gone. One watcher for the process; none installed
// means nothing is told.
#pragma once

namespace q3v::ide {

class CQuilloDocCore;
struct LINENODE;

class LineWatch {
  public:
    virtual ~LineWatch() = default;
    // The line's text changed.
    virtual void LineChanged(CQuilloDocCore& doc, LINENODE* line) = 0;
    // The line was joined into the one before it and left the document.
    virtual void LineJoined(CQuilloDocCore& doc, LINENODE* line) = 0;
    // The lines from `first` to the last line inside `last`'s layer are about to leave the
    // document (deleted, or taken out again by an undo or redo).
    virtual void LinesLeaving(CQuilloDocCore& doc, LINENODE* first, LINENODE* last) = 0;
    // The block from `oldFirst` to the last line inside `oldLast`'s layer was rebuilt as new
    // records starting at `newFirst`, line for line; the old ones are about to be removed.
    virtual void BlockRebuilt(CQuilloDocCore& doc, LINENODE* oldFirst, LINENODE* oldLast,
                              LINENODE* newFirst) = 0;
    // The record goes back to the free list.
    virtual void LineFreed(CQuilloDocCore& doc, LINENODE* line) = 0;
    // The document was saved under a new path.
    virtual void PathChanged(CQuilloDocCore& doc) = 0;
    // All lines of the document are about to be replaced (a reload), or the document closes;
    // DocumentGone: it is being destroyed.
    virtual void LinesReplaced(CQuilloDocCore& doc) = 0;
    virtual void DocumentGone(CQuilloDocCore& doc) = 0;
};

} // namespace q3v::ide

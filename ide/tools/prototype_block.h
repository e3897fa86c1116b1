// Blocks of prototype declarations written into an editor document: finding the block an
// earlier run wrote (its lines carry LF_PROTO_MARK), the prototypes of one source-file layer,
// writing a block with reuse of the old lines, the include lines of a header layer, and the
// header name proposed for a new one.
#pragma once

#include "ide/editor/completion_candidates.h"
#include "ide/util/messages.h"
#include "ide/editor/line_node.h"

#include <functional>
#include <string>
#include <vector>

namespace q3v::ide {

class CQuilloDocCore;

inline constexpr const char* kPrototypeHeading = "/* Function Prototypes */";
// The "out of line records" message and its details.
inline constexpr int kDetailFirstNewLine = 1005;
inline constexpr int kDetailAfterHeading = 1006;
inline constexpr int kDetailLaterLine = 1007;
inline constexpr int kDetailIncludeLine = 1008;

// The title of a header-file layer: "/* Function Prototypes : PATH*/", or
// "/* Function Prototypes*/" for an empty path.
std::string HeaderLayerTitle(const std::string& path);

// From `line` on in document order (closed layers included), the first line with the
// generated mark. Unrestricted, only a top-level line counts; restricted to the layer, the
// walk ends (null) at the next top-level line.
LINENODE* FindPrototypeBlock(LINENODE* line, bool withinLayer);

// The index range [start, end) of the prototypes whose definition lines lie in the layer of
// the top-level `title` (up to the next top-level line of a layered document, or the end);
// false when it is empty. `lines` lists the definition lines in document order.
bool GetLayerPrototypeRange(CQuilloDocCore& doc, LINENODE* title,
                            const std::vector<LINENODE*>& lines, int* start, int* end);

// Writes prototypes [start, end) of `set` (each with ";") after `anchor`: old generated lines
// right after the anchor are rewritten in place unless `newBlock`, which writes the heading
// first; lines left over from the old block are unlinked. False when nothing may be written
// (no anchor, empty range, a read-only source layer) or the first new line cannot be made.
bool WritePrototypeBlock(CQuilloDocCore& doc, LINENODE* anchor, const CandidateSet& set,
                         int start, int end, bool newBlock);

// Adds "#include "NAME"" as the first child of every source-file layer that does not yet
// include the header (and is no generated layer). Read-only titles belong to the layer before.
void InsertIncludeLines(CQuilloDocCore& doc, const std::string& headerPath);

// The first of FOLDER "Header.h", "Header0.h" ... "Header9998.h" that names no existing file
// and (unless the document is new) no top-level title's file (case ignored); else
// "Header9999.h". `folder` ends with '/'.
std::string ProposeHeaderName(const std::string& folder,
                              const std::function<bool(const std::string&)>& exists,
                              const std::vector<std::string>& titleFiles, bool newDocument);

// The proposal for a document: its folder (the current one without a path) and the files of
// its top-level titles; a new (untitled) document is not compared with its titles.
std::string ProposeHeaderNameFor(CQuilloDocCore& doc, const std::string& currentFolder,
                                 const std::function<bool(const std::string&)>& exists);

// The three questions of a run that may be switched off for the rest of the program:
// Q2102 (replace an earlier block), Q2103 (the undo records go), Q2104 (read-only sources).
inline constexpr int kMsgUndoCleared = 2132;       // Q2103
inline constexpr int kMsgReadOnlySources = 2133;   // Q2104
struct ConfirmAnswer {
    bool yes = false;
    bool doNotShow = false; // the message dialog's "do not show again" box
};
class PrototypeConfirmSwitches {
  public:
    // Shows the question while its switch is on (a Yes with the box ticked turns it off);
    // while it is off the question counts as answered Yes. Other ids are always shown.
    bool Confirm(int message, const std::function<ConfirmAnswer(int)>& show);
    bool IsOn(int message) const;

  private:
    static bool PrototypeConfirmSwitches::*Slot(int message);
    bool m_replace = true, m_undo = true, m_readOnly = true;
};

// The header-file target of a run, checked before anything is written.
inline constexpr int kDetailNoFileName = 1322;
inline constexpr int kDetailSameAsSource = 1222;
inline constexpr int kMsgReplaceBlock = 2129;         // Q2102
enum class HeaderVerdict { proceed, stay, close };
struct HeaderTarget {
    HeaderVerdict verdict = HeaderVerdict::proceed;
    std::string path;              // the full header path
    LINENODE* layer = nullptr;     // the header layer an earlier run wrote, to be updated
};
struct HeaderServices {
    std::function<bool(const std::string&)> exists;
    std::function<bool(const std::string&)> writable;
    // A Yes/No question with its %s argument; true for Yes.
    std::function<bool(int message, const std::string& arg)> ask;
    std::string currentFolder; // ends with '/'
};
// A read-only document closes; an empty name gives E1010 and the dialog stays; a name
// without folder gets the document's (or the current) folder; a path of the platform's
// path limit or more closes. A writable top-level title of that file is the layer to update
// (after Q2102) when it carries the generated mark, else E1009 and the dialog stays. With no
// such layer, an existing file asks Q2006 (Q2007 when it cannot be written); No closes.
HeaderTarget CheckHeaderTarget(CQuilloDocCore& doc, const std::string& name,
                               const HeaderServices& services);

} // namespace q3v::ide

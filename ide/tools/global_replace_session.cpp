/*
 * Drives a replace across files one button press at a time, taking files from the walk and letting
 * the engine find and replace in the host's documents. FindNextFile opens files until one holds an
 * accepted match, the replace methods change it, and FinishFile reports, saves and closes it
 * before the next is fetched. The path, document, open state and counters describe the current
 * file, so its status line must be written before they are reset.
 */
#include "ide/tools/global_replace_session.h"
#include "ide/util/messages.h"

#include "ide/document/encoding.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/line_node.h"
#include "ide/editor/quillo_buffer.h"

namespace q3v::ide {

namespace {

constexpr int kMaxReplaceLoops = 0x200000;
// The end code of the message dialog's first button.
constexpr int kDialogYes = 10;

// A Yes comes as 6 from a message box or as 10 from the message dialog; anything else, such as 7,
// counts as No.
bool IsYes(int answer) { return answer == kReplaceIdYes || answer == kDialogYes; }

std::string Cp932(const std::string& utf8) {
    std::string out;
    Utf8ToSjis(utf8, out, nullptr);
    return out;
}

std::string AtomName(const LINENODE* line) {
    return line && line->fileAtom ? LocalAtoms().GetAtomName(line->fileAtom) : std::string();
}

} // namespace

GlobalReplaceSession::GlobalReplaceSession(CSearchEngine& engine, GlobalReplaceHost& host)
    : m_engine(engine), m_host(host), m_walk(engine) {
    // Both callbacks hold the session's address, so the session must stay where it is while its
    // walk is used.
    m_walk.interrupted = [this] { return m_interrupt; };
    m_walk.isOpen = [this](const std::string& path) { return m_host.FindOpenDocument(path) != nullptr; };
}

// Flushes first so that the last replaced line stands above the file's status line. m_doc must
// still be set, or the pending line is dropped.
void GlobalReplaceSession::Status(int id, long replaced, long found) {
    FlushReplacedLine();
    m_walk.WriteStatus(id, m_path, replaced, found);
}

void GlobalReplaceSession::FlushReplacedLine() {
    LINENODE* line = m_lastReplacedLine;
    m_lastReplacedLine = nullptr;
    if (!line || !m_doc) return;
    std::string text;
    // The text is read now, not at the replacement, so two hits in one line give one entry that
    // shows both changes.
    m_doc->GetLineString(line, 0, text);
    const bool native = m_doc->GetBuffer()->IsNativeDocument();
    std::string holder = m_path;
    if (native) {
        const std::string source = AtomName(GetTopLevelLine(line));
        if (!source.empty()) holder = source;
    }
    m_walk.WriteReplacedLine(text, m_doc->VisibleLineNumber(line), native || m_openState == 1, holder);
}

// Forgets the current file without saving, closing or logging it, so anything to report must be
// written before. The history stays and can still be shown. A do-not-show choice lasts for one
// walk, hence m_askSource is set again.
void GlobalReplaceSession::ResetWalk() {
    m_restart = true;
    m_current = false;
    m_doc = nullptr;
    m_found = m_replaced = 0;
    m_lastReplacedLine = nullptr;
    m_askSource = true;
    m_lastAskedPath.clear();
    m_lastAskedSource.clear();
}

void GlobalReplaceSession::EndOfWalk() {
    const bool started = m_walkStarted;
    ResetWalk();
    m_walkStarted = false;
    if (started) {
        GlobalResultDocument& history = m_walk.History();
        history.Append({}, 1);
        history.Append(std::to_string(m_walk.FileCount()) + Cp932(" 個のﾌｧｲﾙを検索しました。"), 1);
        m_host.ShowHistory(history);
    }
    m_engine.m_lastFindSucceeded = 0;
    m_host.ShowMessage(kMsgReplaceEnded, {});
    m_host.SetProgress({});
    m_engine.m_totalFound = 0;
    m_interrupt = false;
}

int GlobalReplaceSession::Find() {
    m_engine.m_quiet = 1;
    const int rc = m_engine.DoFind();
    const bool found = rc == kFindFound || rc == kFindFoundHidden;
    m_engine.m_lastFindSucceeded = found ? 1 : 0;
    return found;
}

// Tells whether the block at the caret may be replaced. Documents that are not layered, and runs
// without m_PromptSrc, pass without a question; false sends the caller to SkipBlock.
bool GlobalReplaceSession::AskBlock() {
    if (!m_doc || !m_engine.m_PromptSrc || !m_doc->GetBuffer()->IsNativeDocument()) return true;
    CQuilloBuffer& b = *m_doc->GetBuffer();
    LINENODE* top = b.caretLine ? GetTopLevelLine(b.caretLine) : nullptr;
    const bool undivided = m_host.KeepsSourceUndivided(*m_doc);
    // A document kept undivided is one block: its own source stands for the whole.
    const std::string source = undivided ? m_host.UndividedSourceName(*m_doc) : AtomName(top);
    if (m_path == m_lastAskedPath && source == m_lastAskedSource) return true;
    m_lastAskedPath = m_path;
    m_lastAskedSource = source;
    // Only a writable title can head a block; anything else is refused without a question.
    if (!undivided && (!top || !(GetLineFlags(top) & LF_TITLE) || IsReadOnlyLine(top))) return false;
    // After the do-not-show choice the later blocks are replaced, as the Yes said.
    if (!m_askSource) return true;
    bool dontShow = false;
    const bool yes = m_host.AskSourceBlock(Cp932(source), &dontShow);
    // The do-not-show choice counts only with a Yes; after a No the questions go on.
    if (yes && dontShow) m_askSource = false;
    return yes;
}

// Moves the caret to the next top-level line, where the next find begins. False means there is no
// further block, so the caller finishes the file.
bool GlobalReplaceSession::SkipBlock() {
    if (!m_doc || !m_doc->GetBuffer()->IsNativeDocument() || m_host.KeepsSourceUndivided(*m_doc))
        return false;
    CQuilloBuffer& b = *m_doc->GetBuffer();
    LINENODE* top = b.caretLine ? GetTopLevelLine(b.caretLine) : nullptr;
    if (!top || !top->next) return false;
    b.SetSelectionMode(kSelNone);
    b.SetCaretLine(top->next, true);
    b.SetCaretColumn(0);
    return true;
}

bool GlobalReplaceSession::OpenCurrent() {
    if (m_walk.CurrentIsOpen()) {
        m_doc = m_host.FindOpenDocument(m_path);
        if (!m_doc) return false;
        m_host.ActivateDocument(*m_doc);
        m_host.SetProgress(Cp932(m_path));
        if (!IsYes(m_host.ShowMessage(kMsgReplaceOpenFile, {Cp932(m_path)}))) {
            Status(kStatusOpenSkipped);
            m_doc = nullptr;
            return false;
        }
        // Set only after a Yes; FinishFile then leaves the user's document open and unsaved.
        m_openState = 1;
    } else {
        m_host.SetProgress(Cp932(m_path));
        m_doc = m_host.OpenFile(m_path);
        if (!m_doc) return false;
        m_openState = 0;
    }
    CQuilloBuffer& b = *m_doc->GetBuffer();
    // A document that was already open may have its caret anywhere, so the finds start from its
    // first line.
    b.SetSelectionMode(kSelNone);
    b.SetCaretLine(b.firstLine, true);
    b.SetCaretColumn(0);
    return true;
}

// Fetches files until one has an accepted match and finishes those without one on the way. With
// count false the match is left out of m_found, because ReplaceAllInDocument finds and counts it
// again.
int GlobalReplaceSession::FindNextFile(bool count) {
    m_engine.m_replacedSomething = 0;
    for (int loops = 0; loops < kMaxReplaceLoops; ++loops) {
        int r;
        // Start already yields the first file, so NextFile is not called in the same turn.
        if (m_restart) {
            r = m_walk.Start(options);
            if (m_walk.PatternError()) {
                const std::vector<std::string> args{Cp932(options.patterns)};
                m_host.ShowMessage(PatternErrorMessage(m_walk.PatternError()), args);
                ResetWalk();
                return 1;
            }
            m_restart = false;
            m_walkStarted = true;
        } else {
            r = m_walk.NextFile();
        }
        if (r == GlobalReplaceWalk::kStopped) {
            ResetWalk();
            m_host.ShowHistory(m_walk.History());
            return 1;
        }
        if (r == GlobalReplaceWalk::kNoMoreFiles) {
            EndOfWalk();
            return 2;
        }
        m_path = m_walk.CurrentPath();
        m_found = m_replaced = 0;
        m_lastReplacedLine = nullptr;
        const bool wasOpen = m_walk.CurrentIsOpen();
        if (!OpenCurrent()) {
            if (wasOpen) continue;  // declined: logged, the walk goes on
            // A file that does not open ends the whole walk, unlike a declined one.
            ResetWalk();
            m_host.ShowHistory(m_walk.History());
            return 1;
        }
        m_current = true;
        // The first block asked about before the first find; declined blocks are skipped.
        bool found = false;
        bool blocks = AskBlock() || SkipBlock();
        while (blocks) {
            found = Find();
            if (!found || AskBlock()) break;
            if (!SkipBlock()) {
                found = false;
                break;
            }
        }
        if (found) {
            if (count) ++m_found;
            m_host.ShowHistory(m_walk.History());
            return 3;
        }
        FinishFile();
    }
    ResetWalk();
    return 1;
}

void GlobalReplaceSession::FindNextInFile() {
    bool found = Find();
    while (found && !AskBlock()) {
        if (!SkipBlock()) {
            found = false;
            break;
        }
        found = Find();
    }
    if (found) {
        ++m_found;
        return;
    }
    FinishFile();
    FindNextFile(true);
}

void GlobalReplaceSession::FinishFile() {
    if (!m_doc) {
        m_current = false;
        return;
    }
    const bool modified = m_doc->GetBuffer()->IsModified();
    bool close = m_openState == 0;
    // The replacement count alone is not enough: if the buffer is no longer modified, nothing is
    // saved and the file is reported without replacements.
    if (m_replaced > 0 && modified) {
        if (m_openState == 1) {
            Status(kStatusOpenReplaced, m_replaced, m_found);
        } else if (m_host.SaveWithBackup(*m_doc)) {
            Status(kStatusReplaced, m_replaced, m_found);
        } else {
            // The document stays open and modified; the file on disk is the old one.
            Status(kStatusSaveFailed, m_replaced, m_found);
            close = false;
        }
    } else if (m_found == 0) {
        Status(m_openState == 1 ? kStatusOpenNotFound : kStatusNotFound);
    } else {
        Status(m_openState == 1 ? kStatusOpenSearched : kStatusClosed, 0, m_found);
    }
    // Closing comes after Status, which still reads the last replaced line from this document.
    if (close) m_host.CloseDocument(*m_doc);
    m_doc = nullptr;
    m_current = false;
    m_host.ShowHistory(m_walk.History());
}

void GlobalReplaceSession::FindNext() {
    if (!m_current) {
        m_found = m_replaced = 0;
        FindNextFile(true);
        return;
    }
    FindNextInFile();
}

void GlobalReplaceSession::ReplaceNext() {
    if (!m_current) {
        FindNext();
        return;
    }
    m_engine.m_quiet = 1;
    // Only the growth of the engine's counter belongs to this call. No growth means no further
    // match, so the file is finished and the next one fetched.
    const int before = m_engine.m_foundCount;
    m_engine.ReplaceAndFindNext();
    const int found = m_engine.m_foundCount - before;
    m_found += found;
    if (found == 0) {
        FinishFile();
        FindNextFile(true);
    }
}

void GlobalReplaceSession::ReplaceAllInFile() {
    if (!m_current) return;
    // The selected match is found again by the replace and counted there.
    if (m_found > 0) --m_found;
    m_engine.m_quiet = 1;
    const int before = m_engine.m_foundCount;
    m_engine.ReplaceAllInDocument();
    // With three matches in the file m_found goes from 1 to 0 and then to 0 + 3 = 3.
    m_found += m_engine.m_foundCount - before;
    FinishFile();
    FindNextFile(true);
}

bool GlobalReplaceSession::ReplaceInAllFiles() {
    if (!IsYes(m_host.ShowMessage(kMsgReplaceAllFiles, {}))) return false;
    for (int loops = 0; loops < kMaxReplaceLoops && !m_interrupt; ++loops) {
        if (!m_current) {
            m_found = m_replaced = 0;
            const int r = FindNextFile(false);
            // A result of 3 leaves m_current set, so the next turn replaces in that file.
            if (r == 1 || r == 2) break;
            continue;
        }
        // Matters for a file whose match was already selected when the button was pressed; files
        // fetched by this loop start at 0.
        if (m_found > 0) --m_found;
        m_engine.m_quiet = 1;
        const int before = m_engine.m_foundCount;
        m_engine.ReplaceAllInDocument();
        m_found += m_engine.m_foundCount - before;
        FinishFile();
    }
    return true;
}

// Logs the current file before ResetWalk clears its counters, and neither saves nor closes its
// document.
void GlobalReplaceSession::Abort() {
    m_interrupt = true;
    if (m_walkStarted && m_current && m_doc) {
        const bool replaced = m_replaced > 0 && m_doc->GetBuffer()->IsModified();
        if (replaced)
            Status(m_openState == 1 ? kStatusOpenAborted : kStatusAborted, m_replaced, m_found);
        else
            Status(m_openState == 1 ? kStatusOpenAbortedFound : kStatusAbortedFound, 0, m_found);
        m_host.ShowHistory(m_walk.History());
    }
    ResetWalk();
    m_walkStarted = false;
    m_engine.m_lastFindSucceeded = 0;
    m_host.SetProgress({});
    // Cleared last, or the walk's callback would stop the next walk as well.
    m_interrupt = false;
}

// Each call counts one replacement, but a line is written once: a second hit in the same line only
// raises m_replaced, and a different line flushes the one before.
void GlobalReplaceSession::LineReplaced(CQuilloDocCore& doc, LINENODE* line) {
    if (&doc != m_doc || !line) return;
    ++m_replaced;
    if (line == m_lastReplacedLine) return;
    FlushReplacedLine();
    m_lastReplacedLine = line;
}

} // namespace q3v::ide

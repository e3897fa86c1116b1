// Recording: records from the handlers become operations; repeated keys and runs of typed
// characters merge into the newest operation.
#include "ide/macro/macro_recorder.h"

#include "ide/macro/macro_keywords.h"
#include "ide/macro/macro_messages.h"
#include "platform/codepage.h"

namespace q3v::ide::macro {

MacroHost::~MacroHost() = default;

namespace {
// Counted in bytes, not characters.
constexpr size_t kTextRun = 240;

bool IsArrow(uint16_t id) {
    return id == kw::up || id == kw::down || id == kw::left || id == kw::right;
}

// Whether the byte appended to `run` would begin a double-byte character.
bool StartsDoubleByte(const std::string& run, uint8_t byte) {
    // A CP932 trail byte can have a lead byte's value, so the run is walked from its start. After
    // the lone byte 0x83 another 0x83 is a trail; after 0x83 0x83 it begins a new character.
    bool trailNext = false;
    for (unsigned char c : run) trailNext = trailNext ? false : platform::is_cp932_lead(c);
    return !trailNext && platform::is_cp932_lead(byte);
}
} // namespace

CMacroRecorder::CMacroRecorder(MacroHost& host) : m_host(host) {}

CMacroRecorder::~CMacroRecorder() { ClearRecording(); }

// Positions into the list and parser state go with the list, since they would refer to operations
// that are gone. m_recording and m_blockDepth are left alone.
void CMacroRecorder::ClearRecording() {
    m_operations.clear();
    m_variables.clear();
    m_lastRecord = KEYOPREC{};
    m_textBuffer.clear();
    m_bracePending = false;
    m_pendingKeyword = 0;
    m_pendingOperation = kNoPosition;
    m_loopHead = kNoPosition;
    m_loopDepths.clear();
    m_playPosition = kNoPosition;
}

// Starting discards the previous list; stopping keeps it.
void CMacroRecorder::ToggleRecording() {
    if (m_recording) {
        m_recording = 0;
    } else {
        ClearRecording();
        m_recording = 1;
    }
    // RecordOperation asks the host's flag, not m_recording, so the two must change together.
    m_host.SetKeyRecordingFlag(m_recording != 0);
    m_host.UpdateAllTitles();
    m_host.RefreshCaretPanes();
}

bool CMacroRecorder::LastOperationIsNotArrowKey() const {
    return m_operations.empty() || !IsArrow(m_operations.back().KeywordId);
}

void CMacroRecorder::RecordOperation(KEYOPREC& rec, int flag) {
    // Runs on every return, even when the record is dropped: the caller's texts from index 1 on
    // come back empty with their storage given up.
    struct Release {
        KEYOPREC& r;
        ~Release() {
            for (size_t i = 1; i < r.texts.size(); ++i) std::string().swap(r.texts[i]);
        }
    } release{rec};
    if (!m_host.IsKeyRecording()) return;
    // While undo or redo runs, text it puts back would be recorded as typing, so a record passes
    // only with a nonzero flag.
    if (flag == 0 && (m_currentCommand == 57643 || m_currentCommand == 57644)) return;

    bool merge = false;
    if (!m_operations.empty()) {
        bool sameId = m_lastRecord.codes[0] == rec.codes[0];
        // Characters merge whatever their value, keys only with the same value. With 239 bytes in
        // the run a lead byte would take the last place and lose its trail to the next operation,
        // so it starts that operation instead.
        if (m_lastRecord.message == kMsgChar && rec.message == kMsgChar && sameId)
            merge = !(m_textBuffer.size() == kTextRun - 1 &&
                      StartsDoubleByte(m_textBuffer, uint8_t(rec.value)));
        if (m_lastRecord.message == kMsgKeyDown && rec.message == kMsgKeyDown &&
            m_lastRecord.value == rec.value && sameId)
            merge = true;
    }
    if (rec.message == kMsgKeyDown || rec.message == kMsgChar) {
        // The running count lives in m_lastRecord; five equal keys give 5 in the first argument.
        if (merge) ++m_lastRecord.count;
        else rec.count = 1;
    }
    if (merge && rec.message == kMsgChar) {
        m_textBuffer.push_back(char(rec.value & 0xFF));
        MACROOPREC& last = m_operations.back();
        if (!last.Arguments.empty()) last.Arguments.front().Text = m_textBuffer;
        // Message 0 matches no later character, so byte 241 starts a new operation.
        if (m_textBuffer.size() >= kTextRun) m_lastRecord.message = 0;
        return;
    }
    if (merge) {
        MACROOPREC& last = m_operations.back();
        if (!last.Arguments.empty()) last.Arguments.front().Value = m_lastRecord.count;
        return;
    }
    // Tested after the merges, so a full list still takes repeats of its newest operation. The
    // record that does not fit is lost.
    if (m_operations.size() >= kMaxOperations) {
        ToggleRecording();
        m_host.ShowMessage(kMsgTooManyOperations, {"64"});
        return;
    }
    AppendRecordedOperation(rec);
    m_lastRecord = rec;
    // Merging compares only message, value and codes[0], so the texts need not be kept.
    for (size_t i = 1; i < m_lastRecord.texts.size(); ++i) m_lastRecord.texts[i].clear();
}

void CMacroRecorder::AppendRecordedOperation(const KEYOPREC& rec) {
    m_textBuffer.clear();
    MACROOPREC op;
    op.KeywordId = rec.codes[0];
    op.Kind = uint16_t(GetKeywordInfo(rec.codes[0], 1));
    bool textInput = op.Kind == kKindText;
    for (size_t i = 1; i < rec.codes.size(); ++i) {
        uint32_t kind = GetKeywordInfo(rec.codes[i], 2);
        // The first code with no argument kind ends the list, so codes must be filled from index 1
        // without gaps.
        if (kind == 0) break;
        // Recording codes get the stored kinds of text and count, while Code keeps the recorded
        // code.
        if (kind == kArgChar) kind = kArgText;
        if (kind == kArgCountCode) kind = kArgCount;
        MACROARGREC arg;
        arg.Code = rec.codes[i];
        arg.Kind = uint16_t(kind);
        arg.Value = rec.values[i];
        arg.Link = 0;
        if (kind == kArgWord || kind == kArgText) {
            // The typed byte comes from rec.value, not texts[1], and starts the buffer that later
            // merges extend.
            if (textInput && i == 1) {
                m_textBuffer.assign(1, char(rec.value & 0xFF));
                arg.Text = m_textBuffer;
            } else {
                arg.Text = rec.texts[i];
            }
        }
        if (kind == kArgCount) arg.Value = 1;
        op.Arguments.push_back(std::move(arg));
    }
    m_operations.push_back(std::move(op));
}

const MACROOPREC* CMacroRecorder::PlayingOperation() const {
    if (m_playPosition >= m_operations.size()) return nullptr;
    return &m_operations[m_playPosition];
}

uint16_t CMacroRecorder::GetPlayingCommand() const {
    const MACROOPREC* op = PlayingOperation();
    return op ? op->KeywordId : 0;
}

bool CMacroRecorder::HasOption(uint16_t id) const {
    const MACROOPREC* op = PlayingOperation();
    if (!op) return false;
    size_t n = std::min(op->Arguments.size(), kMaxReadArguments);
    for (size_t i = 0; i < n; ++i)
        if (op->Arguments[i].Code == id) return true;
    return false;
}

namespace {
bool IsTextKind(uint16_t k) { return k == kArgWord || k == kArgText; }
bool IsNumberKind(uint16_t k) {
    return k == kArgNumber || k == kArgCount || k == kArgOptionNumber || k == kArgOptionChar;
}
} // namespace

// Position counts text and number arguments together, so this and GetNextNumberArg share
// m_argIndex and must be called in argument order. For text, option, number, the text is at 0 and
// the number at 1.
bool CMacroRecorder::GetNextStringArg(std::string& out) {
    out.clear();
    const MACROOPREC* op = PlayingOperation();
    bool found = false;
    if (op) {
        unsigned position = 0;
        size_t n = std::min(op->Arguments.size(), kMaxReadArguments);
        for (size_t i = 0; i < n; ++i) {
            const MACROARGREC& arg = op->Arguments[i];
            if (IsTextKind(arg.Kind) && position == m_argIndex) {
                out = arg.Text;
                found = true;
                break;
            }
            if (IsTextKind(arg.Kind) || IsNumberKind(arg.Kind)) ++position;
        }
    }
    // Advances on a miss too, so asking for the wrong kind uses up that position.
    ++m_argIndex;
    return found;
}

uint32_t CMacroRecorder::GetNextNumberArg(bool* found) {
    const MACROOPREC* op = PlayingOperation();
    uint32_t value = 0;
    if (found) *found = false;
    if (op) {
        unsigned position = 0;
        size_t n = std::min(op->Arguments.size(), kMaxReadArguments);
        for (size_t i = 0; i < n; ++i) {
            const MACROARGREC& arg = op->Arguments[i];
            if (IsNumberKind(arg.Kind) && position == m_argIndex) {
                value = arg.Value;
                if (found) *found = true;
                break;
            }
            if (IsTextKind(arg.Kind) || IsNumberKind(arg.Kind)) ++position;
        }
    }
    ++m_argIndex;
    return value;
}

} // namespace q3v::ide::macro

// Playback: each operation of the list becomes a command through the frame's router, typed
// characters or key presses to the active view, or a step of the macro language.
#include "ide/macro/macro_keywords.h"
#include "ide/macro/macro_messages.h"
#include "ide/macro/macro_recorder.h"
#include "platform/codepage.h"
#include "platform/command_words.h"

#include <cstdio>

namespace q3v::ide::macro {

namespace {

constexpr uint32_t kCharParam = 1u | (0x1Eu << 16);
constexpr uint32_t kKeyDownParam = 1u | (0x50u << 16) | (1u << 24);
constexpr uint32_t kKeyUpParam = kKeyDownParam | (1u << 31);
constexpr size_t kMaxTyped = 255;
constexpr uint32_t kMaxRepeat = 255;

} // namespace

void CMacroRecorder::SetIfState(uint16_t state) {
    if (m_blockDepth < m_ifStates.size()) m_ifStates[m_blockDepth] = state;
}

uint16_t CMacroRecorder::GetIfState() const {
    return m_blockDepth < m_ifStates.size() ? m_ifStates[m_blockDepth] : 0;
}

void CMacroRecorder::RewindForPlay() {
    m_playPosition = m_operations.empty() ? kNoPosition : 0;
    m_host.SetStopRequest(false);
    m_blockDepth = 0;
    m_loopHead = kNoPosition;
    m_loopDepths.clear();
}

int CMacroRecorder::Play() {
    if (m_recording) ToggleRecording();
    RewindForPlay();
    m_host.SetPlaying(true);
    int result = 0;
    for (uint32_t step = 0; step < kStepLimit; ++step) {
        if (m_host.PollEscape()) {
            m_host.ShowMessage(kMsgPlayStopped, {});
            break;
        }
        m_host.BeginPlayedStep();
        result = PlayStep();
        m_host.EndPlayedStep();
        if (result == 0 || m_host.StopRequested()) break;
    }
    m_host.SetSelecting(false);
    m_host.SetPlaying(false);
    m_host.SetStopRequest(false);
    return result;
}

void CMacroRecorder::PlayCommand(const MACROOPREC& op, uint32_t code) {
    switch (op.KeywordId) {
    case kw::newfile: m_host.FileNew(); break;
    case kw::openfile: m_host.FileOpen(); break;
    case kw::openworkspace: m_host.OpenWorkspace(); break;
    case kw::closeworkspace: m_host.CloseWorkspace(); break;
    case kw::exit: m_host.PostCommand(code); break;
    default: m_host.SendCommand(code); break;
    }
}

void CMacroRecorder::PlayTextInput(const MACROOPREC& op) {
    if (op.Arguments.empty() || !m_host.HasEditorView()) return;
    bool overwrite = m_host.IsOverwriteMode();
    bool changed = false;
    if (op.KeywordId == kw::insert && overwrite) {
        m_host.SetInsertMode();
        changed = true;
    } else if (op.KeywordId == kw::overwrite && !overwrite) {
        m_host.SetOverwriteMode();
        changed = true;
    }
    std::string text = op.Arguments.front().Text;
    // A variable reference types the variable's text.
    if (op.Arguments.front().Kind == 0 && !text.empty() && (text[0] == '$' || text[0] == '#')) {
        std::string value;
        if (!EvalTextOperand(value, text, true)) value.clear();
        text = value;
    }
    for (size_t i = 0; i < text.size() && i < kMaxTyped; ++i) {
        if (m_host.StopRequested()) break;
        m_host.SendChar(uint8_t(text[i]), kCharParam);
    }
    if (changed) {
        if (overwrite) m_host.SetOverwriteMode();
        else m_host.SetInsertMode();
    }
}

void CMacroRecorder::PlayKey(const MACROOPREC& op, uint32_t code) {
    if (!m_host.HasActiveView()) return;
    uint32_t n = op.Arguments.empty() ? 1 : op.Arguments.front().Value;
    n = std::min(n, kMaxRepeat);
    bool asChar = op.KeywordId == kw::insertreturn || op.KeywordId == kw::backspace;
    for (uint32_t i = 0; i < n; ++i) {
        if (m_host.StopRequested()) break;
        if (asChar) {
            m_host.SendChar(code, 0);
        } else {
            m_host.SendKeyDown(code, kKeyDownParam);
            m_host.SendKeyUp(code, kKeyUpParam);
        }
    }
}

int CMacroRecorder::PlayStep() {
    m_argIndex = 0;
    if (m_playPosition >= m_operations.size()) return 0;
    const MACROOPREC op = m_operations[m_playPosition];
    const MACROKEYWORD* row = KeywordRow(op.KeywordId);
    uint32_t code = row ? row->code : 0;
    switch (row ? row->kind : 0xFF) {
    case kKindCommand:
        PlayCommand(op, code);
        ++m_playPosition;
        break;
    case kKindText:
        PlayTextInput(op);
        ++m_playPosition;
        break;
    case kKindKey:
        PlayKey(op, code);
        ++m_playPosition;
        break;
    case kKindSpecial: {
        MacroError error;
        ExecuteOperation(op, error);
        if (error.id) ReportPlayError(op, error);
        break;
    }
    default:
        ++m_playPosition;
        break;
    }
    if (m_playPosition >= m_operations.size()) m_playPosition = kNoPosition;
    return m_playPosition != kNoPosition && op.KeywordId != 0 && !m_host.StopRequested();
}

void CMacroRecorder::ReportPlayError(const MACROOPREC& op, const MacroError& error) {
    std::string text = platform::cp932_to_utf8(op.Text).value_or(op.Text);
    std::string shown = FormatMacroMessage(error.id, {std::to_string(op.Value), text});
    if (!shown.empty() && m_host.ShowErrorDialog(shown) == 10)
        m_host.OpenMacroFileAtLine(m_macroFilePath, int(op.Value));
    m_host.SetStopRequest(true);
}

void CMacroRecorder::ReportUnplayable() {
    const MACROOPREC* op = PlayingOperation();
    if (!op) return;
    MacroError error;
    error.id = kMsgBadStatement;
    ReportPlayError(*op, error);
}

void CMacroRecorder::ExecuteOperation(const MACROOPREC& op, MacroError& error) {
    std::tm now = m_host.Now();
    uint32_t self = m_playPosition;
    bool jumped = false;
    const MACROARGREC* first = op.Arguments.empty() ? nullptr : &op.Arguments.front();
    auto growIf = [&](bool grow) {
        if (grow && m_blockDepth < 0xFFFF) ++m_blockDepth;
    };
    auto leaveLoop = [&](size_t entry) {
        m_blockDepth = m_loopDepths[entry].second;
        m_loopDepths.resize(entry);
        m_loopHead = m_loopDepths.empty() ? kNoPosition : m_loopDepths.back().first;
    };
    auto typeText = [&](const std::string& text) {
        if (!m_host.HasMainWindow() || !m_host.HasEditorView()) return;
        for (char c : text) m_host.SendChar(uint8_t(c), 0);
    };
    switch (op.KeywordId) {
    case kw::numberVar:
    case kw::textVar:
        if (first) m_host.SetStopRequest(RunVariableStatement(first->Text, error) == 0);
        break;
    case kw::kwhile: {
        size_t entry = m_loopDepths.size();
        for (size_t i = 0; i < m_loopDepths.size(); ++i)
            if (m_loopDepths[i].first == self) entry = i;
        if (entry == m_loopDepths.size()) m_loopDepths.emplace_back(self, m_blockDepth);
        else {
            m_blockDepth = m_loopDepths[entry].second;
            m_loopDepths.resize(entry + 1);
        }
        m_loopHead = self;
        bool holds = first && EvalCondition(first->Text, error);
        if (!holds) {
            m_playPosition = first ? first->Link : kNoPosition;
            leaveLoop(entry);
        } else {
            growIf(first->Flag != 0);
        }
        break;
    }
    case kw::kbreak:
        if (!m_loopDepths.empty()) {
            const MACROOPREC& head = m_operations[m_loopDepths.back().first];
            m_playPosition = head.Arguments.empty() ? kNoPosition : head.Arguments.front().Link;
            leaveLoop(m_loopDepths.size() - 1);
        }
        break;
    case kw::kcontinue:
        m_playPosition = m_loopDepths.empty() ? kNoPosition : m_loopDepths.back().first;
        jumped = true;
        break;
    case kw::kif:
    case kw::kelse:
    case kw::kelseif: {
        if (op.KeywordId == kw::kif) SetIfState(1);
        uint32_t link = first ? first->Link : kNoPosition;
        if (GetIfState() == 0) {
            m_playPosition = link;
            growIf(true);
            jumped = true;
        } else if (op.KeywordId != kw::kelse && !(first && EvalCondition(first->Text, error))) {
            m_playPosition = link;
            growIf(true);
            jumped = true;
        } else {
            SetIfState(0);
            growIf(first && first->Flag != 0);
        }
        break;
    }
    case kw::openBrace:
        growIf(true);
        break;
    case kw::closeBrace:
        if (first && first->Value == kw::kwhile) {
            m_playPosition = first->Link;
            jumped = true;
        }
        if (m_blockDepth > 0) --m_blockDepth;
        break;
    case kw::date:
    case kw::time: {
        char text[32];
        if (op.KeywordId == kw::date)
            std::snprintf(text, sizeof text, "%04d/%02d/%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
        else
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
        typeText(text);
        break;
    }
    case kw::exec: {
        std::string line;
        if (GetNextStringArg(line)) {
            std::string utf8 = platform::cp932_to_utf8(line).value_or(line);
            std::vector<std::string> argv = platform::split_command_words(utf8);
            if (!argv.empty()) m_host.Exec(argv);
        }
        break;
    }
    case kw::msgbox: {
        std::string text;
        if (GetNextStringArg(text)) m_host.InfoBox(platform::cp932_to_utf8(text).value_or(text));
        break;
    }
    case kw::beginsel: m_host.SetSelecting(true); break;
    case kw::endsel: m_host.SetSelecting(false); break;
    case kw::insertmode:
        if (m_host.IsOverwriteMode()) m_host.SetInsertMode();
        break;
    case kw::overwritemode:
        if (!m_host.IsOverwriteMode()) m_host.SetOverwriteMode();
        break;
    case kw::inserttabline:
    case kw::deletingtabline:
        if (m_host.HasEditorView()) m_host.LineStartTabs(op.KeywordId == kw::inserttabline);
        break;
    case kw::window: {
        std::string name;
        if (!GetNextStringArg(name)) {
            m_host.SetStopRequest(true);
            break;
        }
        bool readOnly = HasOption(kw::windowReadonly);
        uint32_t number = readOnly ? GetNextNumberArg() : 0;
        std::string utf8 = platform::cp932_to_utf8(name).value_or(name);
        if (!m_host.ActivateWindow(utf8, readOnly, number)) m_host.SetStopRequest(true);
        break;
    }
    case kw::replace:
    case kw::grouping:
    case kw::grepfile:
    case kw::grepedit:
    case kw::addmark:
    case kw::markjump:
        if (!m_host.RunObjectStep(op.KeywordId, *this)) m_host.SetStopRequest(true);
        break;
    default:
        break;
    }
    if (!jumped && m_playPosition != kNoPosition) ++m_playPosition;
}

} // namespace q3v::ide::macro

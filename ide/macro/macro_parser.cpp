// Reading a macro file into the operation list: lines, tokens, parameter templates and the
// stored arguments. Control and variable statements go to the interpreter.
#include "ide/macro/macro_keywords.h"
#include "ide/util/messages.h"
#include "ide/macro/macro_messages.h"
#include "ide/macro/macro_params.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/macro_text.h"
#include "platform/codepage.h"

#include <fstream>
#include <sstream>

namespace q3v::ide::macro {

namespace {

constexpr uint32_t kLineLimit = 0x200000;
constexpr int kMaxTokens = 34;

uint32_t LeadingDigitsValue(const std::string& s) {
    uint32_t v = 0;
    for (size_t i = 0; i < s.size() && i < 9 && s[i] >= '0' && s[i] <= '9'; ++i)
        v = v * 10 + uint32_t(s[i] - '0');
    return v;
}

// The file's lines as CP932 text: UTF-8 converted, anything else taken as CP932. NUL bytes
// read as blanks. Every line end (CR LF, LF, CR) ends a line.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::string text = bytes;
    for (char& c : text)
        if (c == '\0') c = ' ';
    if (IsValidUtf8(text)) {
        if (auto cp = platform::utf8_to_cp932(text)) text = *cp;
    }
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            continue;
        }
        line.push_back(c);
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

} // namespace

bool CMacroRecorder::ParseArgument(uint16_t keyword, const std::string& token, bool afterEquals,
                                   uint16_t expected, MACROOPREC& op, MacroError& error) {
    if (afterEquals) {
        if (op.Arguments.empty()) {
            error.Set(kMsgBadOption, 0);
            return false;
        }
        MACROARGREC& last = op.Arguments.back();
        if (m_lastArgKind == 0) {
            if (last.Code == 0) {
                error.Set(kMsgBadOption, 0);
                return false;
            }
        } else if (m_lastArgKind == kArgOptionNumber) {
            if (!IsDecimalText(token)) {
                error.Set(kMsgBadNumber, 0);
                return false;
            }
            last.Value = LeadingDigitsValue(token);
        }
        return true;
    }
    MACROARGREC arg;
    arg.Code = FindOption(keyword, token);
    m_lastArgKind = arg.Code ? uint16_t(GetKeywordInfo(arg.Code, 2)) : 0;
    bool asText = expected == kParamText;
    if (expected == kParamWord) {
        arg.Kind = kArgWord;
        arg.Text = token;
    } else if (expected == kParamNumber) {
        if (!IsDecimalText(token)) {
            error.Set(kMsgBadNumber, 0);
            return false;
        }
        arg.Value = LeadingDigitsValue(token);
        arg.Kind = kArgNumber;
    } else if (!asText) {
        if (arg.Code == 0) {
            if (!(expected & 4)) {
                error.Set(kMsgBadOption, 0);
                return false;
            }
            asText = true;
        } else {
            const MACROKEYWORD* row = KeywordRow(arg.Code);
            unsigned group = row ? row->paramCount : 0;
            if (group >= 1 && group < m_groupFlags.size()) {
                if (m_groupFlags[group]) {
                    error.Set(kMsgExclusiveOptions, 0);
                    return false;
                }
                m_groupFlags[group] = 1;
            }
            arg.Kind = m_lastArgKind;
        }
    }
    if (asText) {
        if (token.size() >= 2 && token.front() == '"' && token.back() == '"') {
            arg.Kind = kArgText;
            UnquoteText(arg.Text, token);
        } else if (token.size() >= 2 && token.front() == '$') {
            arg.Text = token;
        } else {
            error.Set(kMsgBadText, 0);
            return false;
        }
    }
    op.Arguments.push_back(std::move(arg));
    return true;
}

bool CMacroRecorder::ParseLine(const std::string& line, int lineNumber, MacroError& error,
                               std::string& detailText) {
    m_groupFlags.fill(0);
    m_tokens.Start(0, line, kLineSeparators);
    bool afterEquals = false;
    std::vector<uint16_t> params;
    uint16_t keyword = 0;
    MACROOPREC* op = nullptr;
    std::string token, errorText;
    for (int index = 0; index < kMaxTokens; ++index) {
        bool required = false;
        uint16_t expected = 0;
        if (index >= 1 && size_t(index) <= params.size()) {
            uint16_t d = params[size_t(index - 1)];
            required = d != 0 && !(d & kParamOptional);
            expected = d & 0x7F;
        }
        unsigned flags = 0;
        bool more = m_tokens.Next(0, token, flags);
        // A comment where a parameter is required leaves it missing as the line end does.
        if (!more || token.rfind("//", 0) == 0) {
            if (required) {
                error.Set(kMsgMissingParameter, 0);
                detailText = TrimRight(line);
                StripLineComment(detailText);
                detailText = Trim(detailText);
                return false;
            }
            break;
        }
        StripLineComment(token);
        if (index == 0) {
            if (m_operations.size() >= kMaxOperations) {
                error.Set(kMsgTooManyStatements, 0);
                detailText = Trim(line);
                return false;
            }
            if (token[0] == '#') keyword = kw::numberVar;
            else if (token[0] == '$') keyword = kw::textVar;
            else {
                std::string word = token;
                if (word.size() >= 2 && word.back() == '{') word.pop_back();
                keyword = FindStatement(word);
            }
            if (keyword < kFirstKeywordId) {
                error.Set(kMsgBadStatement, 0);
                detailText = token;
                return false;
            }
            params = GetParamTemplate(keyword);
            MACROOPREC fresh;
            fresh.KeywordId = keyword;
            fresh.Kind = uint16_t(GetKeywordInfo(keyword, 1));
            fresh.Value = uint32_t(lineNumber);
            fresh.Text = line;
            StripLineComment(fresh.Text);
            fresh.Text = Trim(fresh.Text);
            m_operations.push_back(std::move(fresh));
            op = &m_operations.back();
            MacroError statementError;
            if (ParseStatement(line, keyword, *op, statementError, errorText)) {
                if (statementError.id) {
                    error = statementError;
                    detailText = !errorText.empty() ? errorText : token;
                    return false;
                }
                return true;
            }
        } else if (!ParseArgument(keyword, token, afterEquals, expected, *op, error)) {
            detailText = token.empty() ? op->Text : token;
            return false;
        }
        afterEquals = (flags & kTokenOneEquals) != 0;
    }
    if (keyword == kw::grouping) {
        bool paragraph = false, del = false;
        for (const MACROARGREC& a : op->Arguments) {
            paragraph |= a.Code == 63;
            del |= a.Code == 65;
        }
        if (paragraph && del) {
            error.Set(kMsgExclusiveOptions, 0);
            detailText = op->Text;
            return false;
        }
    }
    return true;
}

bool CMacroRecorder::ParseMacroText(const std::string& bytes, MacroError& error,
                                    std::string& detailText, int& errorLine) {
    ClearRecording();
    if (m_recording) {
        m_recording = 0;
        m_host.SetKeyRecordingFlag(false);
        m_host.UpdateAllTitles();
    }
    m_blockDepth = 0;
    m_parsing = true;
    error = MacroError{};
    detailText.clear();
    errorLine = 0;
    bool ok = true;
    std::vector<std::string> lines = SplitLines(bytes);
    for (size_t i = 0; ok && i < lines.size() && i < kLineLimit; ++i) {
        int number = int(i + 1);
        const std::string& line = lines[i];
        if (line.size() > kMaxLineBytes) {
            error.Set(kMsgLineTooLong, 0);
            ok = false;
        } else {
            ok = ParseLine(line, number, error, detailText);
        }
        if (!ok) errorLine = number;
    }
    m_parsing = false;
    m_groupFlags.fill(0);
    m_variables.clear();
    if (!ok) ClearRecording();
    return ok;
}

void CMacroRecorder::ShowLoadError(const MacroError& error, int line, const std::string& detailText) {
    std::string detail = platform::cp932_to_utf8(detailText).value_or(detailText);
    std::string text;
    switch (error.id) {
    case kMsgCannotRead:
        m_host.ShowMessage(kMsgCannotRead, {m_macroFilePath});
        return;
    case kMsgLineTooLong:
        text = FormatMacroMessage(error.id, {"255", std::to_string(line)});
        break;
    case kMsgTooManyStatements:
        text = FormatMacroMessage(error.id, {"64", std::to_string(line), detail});
        break;
    case kMsgBadStatement: case kMsgBadOption: case kMsgExclusiveOptions: case kMsgBadText:
    case kMsgBadNumber: case kMsgMissingParameter: case kMsgSyntaxError: case kMsgDivideByZero:
        text = FormatMacroMessage(error.id, {std::to_string(line), detail});
        break;
    default:
        m_host.ShowMessage(kMsgOutOfMemory, {});
        return;
    }
    if (text.empty()) {
        m_host.ShowMessage(kMsgOutOfMemory, {});
        return;
    }
    if (m_host.ShowErrorDialog(text) == 10) m_host.OpenMacroFileAtLine(m_macroFilePath, line);
}

int CMacroRecorder::LoadMacroFile() {
    std::ifstream in(m_macroFilePath, std::ios::binary);
    if (!in) {
        ClearRecording();
        ShowLoadError(MacroError{kMsgCannotRead, 1520}, 0, {});
        return 0;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    MacroError error;
    std::string detail;
    int line = 0;
    if (ParseMacroText(bytes.str(), error, detail, line)) return 1;
    ShowLoadError(error, line, detail);
    return 0;
}

} // namespace q3v::ide::macro

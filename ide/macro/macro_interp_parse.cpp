// The macro language at load time: control statements with their block links, and the
// block stack. Variable statements run here too, in file order (macro_interp_vars.cpp).
#include "ide/macro/macro_keywords.h"
#include "ide/macro/macro_messages.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/macro_text.h"
#include "platform/codepage.h"

#include <algorithm>

namespace q3v::ide::macro {

namespace {

// The position of the first single-byte character from `from` on that is neither blank
// nor tab, when it is `c`; -1 otherwise.
long FindOpenParen(const std::string& text, size_t from, char c) {
    for (size_t i = from; i < text.size(); ++i) {
        unsigned char b = uint8_t(text[i]);
        if (platform::is_cp932_lead(b)) {
            ++i;
            continue;
        }
        if (b == ' ' || b == '\t') continue;
        return b == uint8_t(c) ? long(i) : -1;
    }
    return -1;
}

// The last position at which the count of open and close characters came back to 0; 0
// when it went below 0 or does not end at 0.
size_t FindCloseParen(const std::string& text, size_t from, size_t to, char open, char close) {
    int count = 0;
    size_t last = 0;
    to = std::min({to, text.size(), from + size_t(5119)});
    for (size_t i = from; i < to; ++i) {
        unsigned char b = uint8_t(text[i]);
        if (platform::is_cp932_lead(b)) {
            ++i;
            continue;
        }
        if (b == uint8_t(open)) ++count;
        else if (b == uint8_t(close)) {
            if (--count < 0) return 0;
            if (count == 0) last = i;
        }
    }
    return count == 0 ? last : 0;
}

std::string StatementText(const std::string& line) {
    std::string t = Trim(line);
    StripLineComment(t);
    return t;
}

} // namespace

bool CMacroRecorder::PushBlock(uint32_t op, uint16_t keyword) {
    if (m_blockDepth >= kMaxBlockDepth) return false;
    ++m_blockDepth;
    m_blockOps[m_blockDepth] = op;
    m_blockKeywords[m_blockDepth] = keyword;
    return true;
}

bool CMacroRecorder::PopBlock(uint32_t& op, uint16_t& keyword) {
    if (m_blockDepth == 0) {
        op = kNoPosition;
        keyword = 0;
        return false;
    }
    op = m_blockOps[m_blockDepth];
    keyword = m_blockKeywords[m_blockDepth];
    --m_blockDepth;
    return true;
}

bool CMacroRecorder::ParseControl(const std::string& t, uint16_t keyword, MACROOPREC& op,
                                  MacroError& error, std::string& errorText) {
    bool isWhile = keyword == kw::kwhile;
    uint32_t self = uint32_t(m_operations.size() - 1);
    if (isWhile) errorText = t;
    long p = FindOpenParen(t, KeywordName(keyword).size(), '(');
    if (p < 0) {
        error.Set(kMsgSyntaxError, kDetailNoOpenParen);
        return true;
    }
    size_t q = FindCloseParen(t, size_t(p), t.size(), '(', ')');
    if (q == 0) {
        if (isWhile) errorText = t.substr(size_t(p));
        else errorText.clear();
        error.Set(kMsgSyntaxError, isWhile ? kDetailWhileNoClose : kDetailIfNoClose);
        return true;
    }
    std::string condition = t.substr(size_t(p) + 1, q - size_t(p) - 1);
    MacroError conditionError;
    EvalCondition(condition, conditionError);
    if (conditionError.id) {
        error = conditionError;
        errorText = isWhile ? condition : std::string();
        return true;
    }
    std::string rest = Trim(t.substr(q + 1));
    MACROARGREC arg;
    arg.Text = condition;
    if (rest == "{") {
        if (!PushBlock(self, keyword)) {
            error.Set(kMsgSyntaxError, kDetailTooDeep);
            errorText.clear();
            return true;
        }
        arg.Flag = 1;
    } else if (rest.empty()) {
        m_bracePending = true;
        m_pendingKeyword = keyword;
        m_pendingOperation = self;
    } else {
        errorText = isWhile ? rest : std::string();
        error.Set(kMsgSyntaxError, isWhile ? kDetailWhileRest : kDetailIfRest);
        return true;
    }
    errorText.clear();
    op.Arguments.push_back(std::move(arg));
    return true;
}

bool CMacroRecorder::ParseStatement(const std::string& line, uint16_t keyword, MACROOPREC& op,
                                    MacroError& error, std::string& errorText) {
    std::string t = StatementText(line);
    error = MacroError{};
    errorText.clear();
    uint32_t self = uint32_t(m_operations.size() - 1);
    if (keyword != kw::openBrace && m_bracePending) {
        error.Set(kMsgSyntaxError, kDetailBracePending);
        return true;
    }
    switch (keyword) {
    case kw::numberVar:
    case kw::textVar:
        RunVariableStatement(t, error);
        return true;
    case kw::kwhile:
    case kw::kif:
    case kw::kelseif:
        return ParseControl(t, keyword, op, error, errorText);
    case kw::kelse: {
        op.Arguments.push_back(MACROARGREC{});
        std::string rest = Trim(t.substr(std::min(t.size(), size_t(4))));
        if (rest == "{") {
            if (!PushBlock(self, keyword)) error.Set(kMsgSyntaxError, kDetailTooDeep);
            else op.Arguments.back().Flag = 1;
        } else if (rest.empty()) {
            m_bracePending = true;
            m_pendingKeyword = keyword;
            m_pendingOperation = self;
        } else {
            error.Set(kMsgSyntaxError, kDetailElseRest);
        }
        return true;
    }
    case kw::openBrace:
        if (!m_bracePending) {
            error.Set(kMsgSyntaxError, kDetailStrayOpen);
        } else {
            m_bracePending = false;
            if (!PushBlock(m_pendingOperation, m_pendingKeyword))
                error.Set(kMsgSyntaxError, kDetailTooDeep);
        }
        return true;
    case kw::closeBrace: {
        uint32_t opened;
        uint16_t openedKeyword;
        if (!PopBlock(opened, openedKeyword)) {
            error.Set(kMsgSyntaxError, kDetailStrayClose);
            return true;
        }
        if (openedKeyword == kw::kwhile || openedKeyword == kw::kif ||
            openedKeyword == kw::kelse || openedKeyword == kw::kelseif) {
            MACROARGREC arg;
            arg.Value = openedKeyword;
            arg.Link = opened;
            op.Arguments.push_back(std::move(arg));
            MACROOPREC& head = m_operations[opened];
            if (!head.Arguments.empty()) head.Arguments.front().Link = self;
        }
        return true;
    }
    case kw::kbreak:
        return true;
    default:
        return false;
    }
}

} // namespace q3v::ide::macro

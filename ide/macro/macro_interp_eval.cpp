// The macro language's values: variable statements, number and text expressions,
// conditions and the caret functions. Numbers are signed 32-bit with wrap-around.
#include "ide/macro/macro_keywords.h"
#include "ide/macro/macro_messages.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/macro_text.h"
#include "platform/cp932_text.h"

namespace q3v::ide::macro {

namespace {

struct OperatorRow {
    const char* text;
    int cls;
};
constexpr int kAssign = 1, kCompare = 2, kArith = 3;
constexpr OperatorRow kOperators[] = {
    {"==", kCompare}, {"<=", kCompare}, {">=", kCompare}, {"<", kCompare}, {">", kCompare},
    {"!=", kCompare}, {"++", kAssign},  {"--", kAssign},  {"+=", kAssign}, {"-=", kAssign},
    {"*=", kAssign},  {"/=", kAssign},  {"=", kAssign},   {"+", kArith},   {"-", kArith},
    {"*", kArith},    {"/", kArith},
};
constexpr int kPlainAssign = 12;

struct FoundOperator {
    int cls = 0, index = -1;
    size_t pos = 0, len = 0;
};

FoundOperator FindOperator(const std::string& text) {
    for (int i = 0; i < int(std::size(kOperators)); ++i) {
        size_t p = text.find(kOperators[i].text);
        if (p != std::string::npos)
            return {kOperators[i].cls, i, p, std::char_traits<char>::length(kOperators[i].text)};
    }
    return {};
}

int32_t Wrap(int64_t v) { return int32_t(uint32_t(uint64_t(v))); }

int32_t DecimalValue(const std::string& s) {
    uint64_t v = 0;
    for (char c : s) v = v * 10 + uint64_t(c - '0');
    return Wrap(int64_t(v));
}

// Applies `op`; false for a division by 0 (value unchanged).
bool Apply(int32_t& value, char op, int32_t operand) {
    switch (op) {
    case '+': value = Wrap(int64_t(value) + operand); return true;
    case '-': value = Wrap(int64_t(value) - operand); return true;
    case '*': value = Wrap(int64_t(value) * operand); return true;
    case '/':
        if (operand == 0) return false;
        value = Wrap(int64_t(value) / operand);
        return true;
    default: return true;
    }
}

std::string ExpandEscapes(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (platform::is_cp932_lead(uint8_t(s[i])) && i + 1 < s.size()) {
            out += s.substr(i, 2);
            ++i;
            continue;
        }
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[i + 1];
            if (n == '\\' || n == 'n' || n == 't') {
                out.push_back(n == 'n' ? '\n' : n == 't' ? '\t' : '\\');
                ++i;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

bool IsVariableName(const std::string& s) { return !s.empty() && (s[0] == '#' || s[0] == '$'); }

} // namespace

int CMacroRecorder::FindVariable(const std::string& name) const {
    for (size_t i = 0; i < m_variables.size(); ++i)
        if (m_variables[i].Name == name) return int(i);
    return -1;
}

int CMacroRecorder::RunVariableStatement(const std::string& statement, MacroError& error) {
    std::vector<std::string> items;
    size_t start = 0;
    while (items.size() < 5119) {
        size_t comma = statement.find(',', start);
        items.push_back(statement.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    for (const std::string& item : items) {
        FoundOperator found = FindOperator(item);
        std::string name, right;
        bool plainAssign = false;
        if (found.cls == 0) {
            name = Trim(item);
            if (name.empty() || !IsVariableName(name)) continue;
            if (name[0] == '$') right = "\"\"";
        } else if (found.cls == kAssign && found.index == kPlainAssign) {
            name = Trim(item.substr(0, found.pos));
            right = Trim(item.substr(found.pos + 1));
            plainAssign = true;
            if (!IsVariableName(name)) error.Set(kMsgSyntaxError, kDetailAssignName);
        } else if (found.cls == kAssign) {
            name = Trim(item.substr(0, found.pos));
            right = Trim(item.substr(found.pos));
            if (!IsVariableName(name)) {
                error.Set(kMsgSyntaxError, kDetailCompoundName);
                continue;
            }
        } else {
            error.Set(kMsgSyntaxError, kDetailBadItem);
            continue;
        }
        bool number = name[0] == '#';
        int index = FindVariable(name);
        if (index < 0) {
            MACROVARREC v;
            v.Name = name;
            v.Type = number ? kVarNumber : kVarText;
            if (!number && plainAssign && name[0] == '$') UnquoteText(v.Text, right);
            if (m_parsing && !m_operations.empty()) {
                MACROARGREC arg;
                arg.Text = statement;
                m_operations.back().Arguments.push_back(arg);
            }
            m_variables.push_back(std::move(v));
            index = int(m_variables.size() - 1);
        }
        MACROVARREC v = m_variables[size_t(index)];
        if (number) {
            v.Number = EvalNumber(name, right, error);
        } else {
            std::string text;
            if (EvalTextExpression(text, right)) v.Text = text;
            else error.Set(kMsgSyntaxError, kDetailBadText);
        }
        if (m_parsing && !m_operations.empty()) {
            MACROARGREC arg;
            arg.Text = statement;
            m_operations.back().Arguments.push_back(arg);
        }
        m_variables[size_t(index)] = std::move(v);
    }
    return 1;
}

int32_t CMacroRecorder::EvalNumber(const std::string& name, const std::string& right,
                                   MacroError& error) {
    int32_t current = 0;
    EvalNumberOperand(current, name);
    int32_t value = current;
    if (right.empty()) return current;
    if (IsDecimalText(right)) return DecimalValue(right);
    bool playing = !m_parsing;
    size_t pos = 0;
    char compound = 0;
    {
        size_t run = right.find_first_not_of("+-*/=");
        std::string lead = right.substr(0, run);
        if (lead == "+=" || lead == "-=" || lead == "*=" || lead == "/=") {
            compound = lead[0];
            pos = 2;
        }
    }
    int32_t operand = 0, lastOperand = 0;
    char pending = 0;
    for (int pass = 0; pass < 10; ++pass) {
        if (!(compound && pass == 0)) {
            size_t end = right.find_first_of("+-*/", pos);
            if (end == std::string::npos) end = right.size();
            std::string term = Trim(right.substr(pos, end - pos));
            pos = end;
            int32_t termValue = 0;
            bool isOperand = !term.empty() && EvalNumberOperand(termValue, term);
            if (isOperand) lastOperand = termValue;
            if (!compound && pass == 0) {
                if (isOperand) value = termValue;
            } else if (compound && !term.empty()) {
                operand = isOperand ? termValue : lastOperand;
            }
            if (pending) {
                if (!Apply(value, pending, isOperand ? termValue : lastOperand) && playing)
                    error.Set(kMsgDivideByZero, kDetailTermByZero);
                pending = 0;
            }
        }
        size_t blanks = right.find_first_not_of(" \t", pos);
        if (blanks == std::string::npos) break;
        size_t opsEnd = right.find_first_not_of("+-*/", blanks);
        if (opsEnd == std::string::npos) opsEnd = right.size();
        std::string ops = right.substr(blanks, opsEnd - blanks);
        pos = opsEnd;
        if (ops == "++") {
            value = Wrap(int64_t(value) + 1);
            break;
        }
        if (ops == "--") {
            value = Wrap(int64_t(value) - 1);
            break;
        }
        if (ops.size() == 1) pending = ops[0];
        if (pos >= right.size()) break;
    }
    if (compound) {
        value = current;
        if (!Apply(value, compound, operand) && playing)
            error.Set(kMsgDivideByZero, kDetailAssignByZero);
    }
    return value;
}

bool CMacroRecorder::EvalNumberOperand(int32_t& value, const std::string& text) {
    if (IsDecimalText(text)) {
        value = DecimalValue(text);
        return true;
    }
    int index = FindVariable(text);
    if (index >= 0) {
        value = m_variables[size_t(index)].Number;
        return true;
    }
    uint16_t id = FindKeyword(text, kFlagNumberFunction);
    if (id >= kFirstKeywordId && id <= kw::closeBrace) {
        if (m_parsing) {
            value = 0;
            return true;
        }
        return EvalNumberFunction(id, value);
    }
    return false;
}

bool CMacroRecorder::EvalTextOperand(std::string& out, const std::string& text, bool expressionMode) {
    bool given = false;
    if (expressionMode && UnquoteText(out, text)) return true;
    if (IsVariableName(text)) {
        int index = FindVariable(text);
        if (index >= 0) {
            out = m_variables[size_t(index)].Text;
            return true;
        }
    }
    if (!expressionMode) {
        out = text;
        given = true;
    }
    uint16_t id = FindKeyword(text, kFlagCharFunction);
    if (id != 0) return EvalCharFunction(id, out);
    return given;
}

bool CMacroRecorder::EvalTextExpression(std::string& out, const std::string& expression) {
    out.clear();
    m_tokens.Start(1, expression, kTextSeparators);
    bool any = false;
    unsigned flags = 0;
    std::string token;
    for (int i = 0; i < 10; ++i) {
        unsigned f = 0;
        if (!m_tokens.Next(1, token, f)) {
            if (flags & kTokenOnePlus) return false;
            return any;
        }
        flags = f;
        std::string text;
        if (EvalTextOperand(text, token, true)) {
            out += text;
            any = true;
        }
    }
    return any;
}

bool CMacroRecorder::EvalCondition(const std::string& text, MacroError& error) {
    FoundOperator found = FindOperator(text);
    if (found.cls != kCompare) return false;
    std::string left = Trim(text.substr(0, found.pos));
    std::string right = Trim(text.substr(found.pos + found.len));
    std::string op = kOperators[found.index].text;
    auto isTextVariable = [&](const std::string& s) {
        int i = FindVariable(s);
        return i >= 0 && m_variables[size_t(i)].Type == kVarText;
    };
    int32_t a = 0, b = 0;
    std::string ta, tb;
    bool numbers = EvalNumberOperand(a, left) && EvalNumberOperand(b, right);
    bool textual = isTextVariable(left) || isTextVariable(right);
    if (!numbers || textual) {
        bool texts = EvalTextOperand(ta, left, true) && EvalTextOperand(tb, right, true);
        if (texts) {
            error = MacroError{};
            if (!EvalTextExpression(ta, left) || !EvalTextExpression(tb, right)) return false;
            ta = ExpandEscapes(ta);
            tb = ExpandEscapes(tb);
            if (op == "==") return ta == tb;
            if (op == "!=") return ta != tb;
            return false;
        }
    }
    if (numbers) {
        if (op == "==") return a == b;
        if (op == "<=") return a <= b;
        if (op == ">=") return a >= b;
        if (op == "<") return a < b;
        if (op == ">") return a > b;
        return a != b;
    }
    error.Set(kMsgSyntaxError, kDetailBadCompare);
    return false;
}

bool CMacroRecorder::EvalNumberFunction(uint16_t id, int32_t& value) {
    value = 0;
    if (id < 203 || id > kw::isdbcs) return false;
    MacroCaret c;
    if (!m_host.GetCaret(c)) {
        m_host.SetStopRequest(true);
        return false;
    }
    size_t column = size_t(std::max(0, c.column));
    switch (id) {
    case 203: value = c.isTitle; break;
    case 204: value = c.isTitle && c.isOpenTitle; break;
    case 205: value = !c.hasPrevious; break;
    case 206: value = !c.hasNext; break;
    case 207: value = column == c.line.size(); break;
    case 208: value = !c.hasNext && column == c.line.size(); break;
    case 209: value = c.column; break;
    case 210: {
        int col = 0, tab = std::max(1, c.tabSize);
        for (size_t i = 0; i < column && i < c.line.size(); ++i)
            col = c.line[i] == '\t' ? (col / tab + 1) * tab : col + 1;
        value = col + 1;
        break;
    }
    case 211: value = c.displayLine; break;
    case 212: value = c.absoluteLine; break;
    case 213: value = column < c.line.size() && platform::cp932::is_lead_at(c.line, column); break;
    default: break;
    }
    return true;
}

bool CMacroRecorder::EvalCharFunction(uint16_t id, std::string& out) {
    if (id != kw::getchar) return false;
    out.clear();
    if (m_parsing) return true;
    MacroCaret c;
    if (!m_host.GetCaret(c)) {
        m_host.SetStopRequest(true);
        return true;
    }
    size_t column = size_t(std::max(0, c.column));
    if (column < c.line.size()) out = c.line.substr(column, platform::cp932::next_char(c.line, column) - column);
    return true;
}

} // namespace q3v::ide::macro

// Writing the operation list as a macro file: UTF-8 lines ended by CR LF. A list that a file
// cannot hold is refused before the file is touched.
#include "ide/macro/macro_keywords.h"
#include "ide/macro/macro_messages.h"
#include "ide/macro/macro_recorder.h"
#include "platform/codepage.h"

#include <cstdio>

namespace q3v::ide::macro {

namespace {

// For these ids the operation's own text is the whole statement, so it is written as it stands and
// its arguments are ignored. With an empty text the line is built from the arguments instead.
bool WritesOwnText(uint16_t id) {
    return id == kw::numberVar || id == kw::textVar || id == kw::kwhile || id == kw::kif ||
           id == kw::kelse || id == kw::kelseif || id == kw::openBrace || id == kw::closeBrace;
}

void AppendValue(std::string& line, const MACROARGREC& arg, uint16_t kind) {
    switch (kind) {
    case kArgWord: line += " " + arg.Text; break;
    case kArgText: line += " \"" + arg.Text + "\""; break;
    case kArgNumber: line += " " + std::to_string(arg.Value); break;
    // A count of 1 or less is left out of the line.
    case kArgCount:
        if (arg.Value > 1) line += " " + std::to_string(arg.Value);
        break;
    default: break;
    }
}

} // namespace

// The line of one operation, in CP932.
std::string CMacroRecorder::FileText(const MACROOPREC& op) const {
    if (!op.Text.empty() && WritesOwnText(op.KeywordId)) return op.Text;
    std::string line(KeywordName(op.KeywordId));
    size_t n = std::min(op.Arguments.size(), kMaxReadArguments);
    for (size_t i = 0; i < n; ++i) {
        const MACROARGREC& arg = op.Arguments[i];
        // The code decides the form first. Two codes are folded into the text and count forms, and
        // a code of 0 falls back to the argument's kind below.
        uint16_t c = arg.Code == kArgChar ? kArgText : arg.Code == kArgCountCode ? kArgCount : arg.Code;
        if (c == 0 && arg.Kind == 0 && !arg.Text.empty()) {
            line += " " + arg.Text; // a variable reference as written
            continue;
        }
        if (c == 0) c = arg.Kind;
        if (c == kArgWord || c == kArgText || c == kArgNumber || c == kArgCount) {
            AppendValue(line, arg, c);
            continue;
        }
        std::string name(c >= kFirstKeywordId ? KeywordName(c) : std::string_view());
        // For an option the value goes before the name: a text argument gives "text" and then the
        // name. An option number is the exception, as AppendValue adds nothing for that kind and
        // the number joins the name as name=5.
        AppendValue(line, arg, arg.Kind);
        if (arg.Kind == kArgOptionNumber) name += "=" + std::to_string(arg.Value);
        if (!name.empty()) line += " " + name;
    }
    return line;
}

bool CMacroRecorder::WriteMacroText(std::string& out, MacroError& error) const {
    out.clear();
    size_t n = std::min(m_operations.size(), kMaxOperations);
    for (size_t i = 0; i < n; ++i) {
        const MACROOPREC& op = m_operations[i];
        // An operation without a keyword ends the list, even if others follow it.
        if (op.KeywordId == 0) break;
        bool quoteInText = false;
        // AppendValue puts quotes around a text without escaping, so a quote inside would end it
        // early. Statements written from their own text may hold quotes and skip this check.
        if (!WritesOwnText(op.KeywordId) || op.Text.empty())
            for (const MACROARGREC& arg : op.Arguments)
                quoteInText |= arg.Text.find('"') != std::string::npos;
        std::string line = FileText(op);
        auto utf8 = platform::cp932_to_utf8(line);
        // The length limit applies to the CP932 bytes, not to the longer UTF-8 form.
        if (quoteInText || line.size() > kMaxLineBytes || !utf8) {
            // The position is reported from 1; SaveMacroFile takes 1 off again to find the
            // operation.
            error.Set(kMsgCannotWrite, int(i + 1));
            return false;
        }
        out += *utf8;
        out += "\r\n";
    }
    return true;
}

int CMacroRecorder::SaveMacroFile() {
    if (m_operations.empty()) return 0;
    std::string text;
    MacroError error;
    if (!WriteMacroText(text, error)) {
        const MACROOPREC& op = m_operations[size_t(error.detail - 1)];
        std::string shown = platform::cp932_to_utf8(FileText(op)).value_or(std::string(KeywordName(op.KeywordId)));
        // A long line is replaced as a whole rather than cut, which keeps multi-byte characters
        // intact.
        if (shown.size() > 80) shown = std::string(KeywordName(op.KeywordId)) + " …";
        m_host.ShowMessage(kMsgCannotWrite, {std::to_string(error.detail), shown});
        return 0;
    }
    // Opening empties an existing file, so the text must be complete by now. Binary mode keeps the
    // CR LF pairs from being translated again.
    FILE* f = std::fopen(m_macroFilePath.c_str(), "wb");
    if (!f) {
        m_host.ShowMessage(kMsgCannotCreate, {m_macroFilePath});
        return 0;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first so that it runs after a short write too. Buffered data may reach the
    // disk only here, so its result counts as well.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        m_host.ShowMessage(kMsgCannotCreate, {m_macroFilePath});
        return 0;
    }
    return 1;
}

} // namespace q3v::ide::macro

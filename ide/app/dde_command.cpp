// Execute commands: the parser of their fixed form and what each kind does.
#include "ide/app/dde_command.h"
#include "ide/project/messages.h"

#include "ide/app/messages.h"
#include "ide/app/quillo_app.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/util/file_util.h"
#include "platform/output_file.h"

#include <strings.h>

namespace q3v::ide::app {

namespace {

constexpr size_t kSeparator = 3;       // quote, comma, quote

struct Prefix {
    const char* text;
    int kind;
};
// Compared in this order, the long ones over 11 characters, "[open(" over 6.
constexpr Prefix kPrefixes[] = {
    {"[write_qlw(", kDdeWriteQlw},
    {"[task_jump(", kDdeTaskJump},
    {"[initalize(", kDdeInitialize},
    {"[open(", kDdeOpen},
};

// The text from `from` up to the next double quote; nullopt when none or the argument is
// longer than a command may hold.
std::optional<std::string> QuotedUpTo(std::string_view text, size_t from, size_t* quote) {
    if (from > text.size()) return std::nullopt;
    const size_t q = text.find('"', from);
    if (q == std::string_view::npos || q - from > kDdeMaxText) return std::nullopt;
    if (quote) *quote = q;
    return std::string(text.substr(from, q - from));
}

} // namespace

DdeCommand ParseDdeCommand(std::string_view text) {
    DdeCommand cmd;
    if (text.size() > kDdeMaxText) return cmd;
    size_t start = 0;
    for (const Prefix& p : kPrefixes) {
        const size_t n = std::char_traits<char>::length(p.text);
        if (text.size() >= n && strncasecmp(text.data(), p.text, n) == 0) {
            cmd.kind = p.kind;
            start = n;
            break;
        }
    }
    if (cmd.kind == kDdeUnknown || start >= text.size() || text[start] != '"') return {};
    size_t aQuote = 0;
    auto a = QuotedUpTo(text, start + 1, &aQuote);
    if (!a) return {};
    cmd.a = std::move(*a);
    if (cmd.kind != kDdeTaskJump && cmd.kind != kDdeWriteQlw) return cmd;
    // B: after the comma behind A and the character that should be its opening quote.
    const size_t comma = text.find(',', aQuote + 1);
    size_t bQuote = 0;
    if (comma == std::string_view::npos) return cmd;
    if (auto b = QuotedUpTo(text, comma + 2, &bQuote)) cmd.b = std::move(*b);
    else return cmd;
    if (cmd.kind != kDdeWriteQlw) return cmd;
    // C: right after the separator behind B, its end searched from its second character.
    const size_t cStart = bQuote + kSeparator;
    if (cStart >= text.size()) return cmd;
    const size_t cEnd = text.find('"', cStart + 1);
    if (cEnd == std::string_view::npos) return cmd;
    cmd.c = std::string(text.substr(cStart, cEnd - cStart));
    return cmd;
}

LINENODE* GoToFunction(DdeServices& services, CQuilloDoc& doc, const std::string& name,
                       bool show) {
    if (name.empty()) return nullptr;
    const std::vector<FunctionEntry> list = services.CollectFunctions(doc);
    const FunctionEntry* hit = nullptr;
    for (const FunctionEntry& e : list) {
        if (e.name.empty()) break;
        if (e.name == name) {
            hit = &e;
            break;
        }
    }
    if (!hit || hit->line < 0) return nullptr;
    const int target = hit->line - 1 > kMaxWalk ? kMaxWalk : hit->line - 1;
    LINENODE* line = doc.GetBuffer()->firstLine;
    if (!line) return nullptr;
    for (int i = 0; i < target && i < kMaxWalk; ++i) {
        LINENODE* next = GetNextLine(line, true);
        if (!next) break;
        line = next;
    }
    if (show) services.ShowFunctionLine(doc, line);
    return line;
}

// The line and every following line deeper than it, each with the document's line end,
// into a temporary beside the output that replaces it when complete.
void CQuilloApp::WriteLayer(CQuilloDoc& doc, LINENODE* line, const std::string& path) {
    if (path.empty()) return;
    const std::string full = CFileUtil::ResolvePath(path);
    if (CFileUtil::IsFileExist(full) &&
        m_messages.ShowMessageBox(msg::kQ2600, 0, {full}, 0) != kIdYes)
        return;
    platform::OutputFile out;
    if (!out.open(full)) return;
    const uint8_t level = line->level;
    int written = 0;
    for (LINENODE* l = line; l && written < kMaxWalk; ++written) {
        std::string text;
        doc.GetLineString(l, 0, text);
        doc.AppendLineEnd(text, true);
        std::fwrite(text.data(), 1, text.size(), out.stream());
        l = GetNextLine(l, true);
        if (l && l->level <= level) break;
    }
    out.commit();
}

CQuilloDoc* CQuilloApp::OpenForDde(const DdeCommand& cmd) {
    CQuilloDoc* original = nullptr;
    const int open = ActivateOpenFileEx(cmd.a.c_str(), &original);
    if (open == 2) return nullptr;
    return OpenInNewWindow(cmd.a, open, original);
}

int CQuilloApp::OnDDECommand(std::string_view text) {
    if (!m_dde) return 0;
    m_dde->BringMainWindowToFront();
    m_dde->RestoreMainWindowIfMinimised();
    if (m_docList.size() >= kMaxDocuments) {
        m_messages.ShowMessageBox(kMsgTooManyWindows, 0, {}, 0);
        return 0;
    }
    const DdeCommand cmd = ParseDdeCommand(text);
    CQuilloDoc* doc = nullptr;
    switch (cmd.kind) {
    case kDdeInitialize:
        if (ActivateOpenFileByName(cmd.a.c_str(), &doc)) {
            m_dde->RebuildFunctionList(*doc);
            return 0;
        }
        if (CQuilloDoc* opened = OpenForDde(cmd)) m_dde->RebuildFunctionList(*opened);
        return 0;
    case kDdeTaskJump:
        if (!ActivateOpenFileByName(cmd.a.c_str(), &doc)) return 0;
        if (LINENODE* line = GoToFunction(*m_dde, *doc, cmd.b, true); line && line->firstChild)
            m_dde->OpenOwnLayer(*doc, line);
        return 0;
    case kDdeWriteQlw:
        if (!ActivateOpenFileByName(cmd.a.c_str(), &doc)) return 0;
        if (LINENODE* line = GoToFunction(*m_dde, *doc, cmd.b, false))
            WriteLayer(*doc, line, cmd.c);
        return 0;
    case kDdeOpen: OpenForDde(cmd); return 0;
    default: return 0;
    }
}

} // namespace q3v::ide::app

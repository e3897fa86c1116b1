#include "ide/app/windows/frame_texts.h"

#include "ide/document/encoding.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/line_node.h"
#include "ide/util/file_util.h"

#include <algorithm>
#include <array>

namespace q3v::ide::app {

namespace {

constexpr size_t kTagJumpLimit = 5119;
constexpr size_t kAtomNameLimit = 260;
constexpr std::string_view kTagJumpSeparators = "/() []:;=\t\"'";

} // namespace

std::string ComposeFrameTitle(std::string_view proposed, std::string_view workspacePath) {
    std::string document;
    if (const size_t dash = proposed.find('-'); dash != std::string_view::npos && dash + 2 <= proposed.size())
        document = std::string(proposed.substr(dash + 2));
    std::string workspace = kNoWorkspaceName;
    if (!workspacePath.empty()) {
        CFileUtil::SplitPath(std::string(workspacePath), nullptr, &workspace);
    }
    return "Orvex - " + workspace + " [" + document + "]";
}

PaneText EncodingPaneText(int encoding) {
    switch (encoding) {
    case kEncSjis:
    case kEncEuc:
    case kEncJis:
    case kEncUnicode:
    case kEncUtf8: {
        const std::string text(EncodingStatusText(encoding));
        return {text, text};
    }
    default: return {"", "EUC"};
    }
}

PaneText LineEndPaneText(int lineEnd) {
    switch (lineEnd) {
    case kEolCrLf:
    case kEolLf:
    case kEolCr: {
        const std::string text(LineEndStatusText(lineEnd));
        return {text, text};
    }
    default: return {"", "CR"};
    }
}

std::string TagJumpRest(std::string_view text) {
    text = text.substr(0, std::min(text.size(), kTagJumpLimit));
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<uint8_t>(text[i]);
        if (IsSjisLead(c) || kTagJumpSeparators.find(static_cast<char>(c)) == std::string_view::npos) break;
        ++i;
        if (c == ':') break;
    }
    std::string rest(text.substr(i));
    std::replace(rest.begin(), rest.end(), '\t', ' ');
    return rest;
}

std::string LineFileName(const LINENODE* line, const LineFileContext& context) {
    if (!line || !context.layered || context.formatWord != 0) return {};
    if (!context.generatedName.empty()) return context.generatedName;
    const LINENODE* at = line;
    for (int steps = 0; at && at->level > 1 && steps < kMaxWalk; ++steps)
        at = GetParentLine(const_cast<LINENODE*>(at));
    if (!at || at->fileAtom == 0) return {};
    std::string name = LocalAtoms().GetAtomName(at->fileAtom);
    if (name.size() > kAtomNameLimit) name.resize(kAtomNameLimit);
    return name;
}

} // namespace q3v::ide::app

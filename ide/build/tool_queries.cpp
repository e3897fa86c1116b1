// What a project's plug-ins are (build, source, make, version-5 tools) and the files they
// make: goal files, outputs, and their deletion when they are out of date.
#include "ide/build/tool_dll.h"

#include "platform/paths.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace q3v::ide {

namespace {

// A field filled to its last byte has no terminator, so the array size bounds the length.
template <size_t N> std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// A longer text is cut to N - 1 bytes so that the terminator fits: six bytes put into a field of
// four leave three and the NUL.
template <size_t N> void Put(char (&field)[N], std::string_view text) {
    size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// A relative name counts from the project folder: with projectDir "/w/p", "a.lmf" becomes
// "/w/p/a.lmf". Empty and absolute names pass unchanged.
std::string Absolute(const std::string& name, const QvToolContext& ctx) {
    if (name.empty() || name.front() == '/')
        return name;
    return platform::join_path(FieldText(ctx.projectDir), name);
}

// The chain of code 12 after its first block, freed to its end.
void TakeChain(QvPathBlock* block, std::vector<std::string>& out) {
    // Ownership of the blocks passes to this loop, which releases them with free. Callers
    // therefore hand over first.next, not the first block, which lives on their stack. A block
    // with an empty text is freed but not listed.
    while (block) {
        QvPathBlock* next = block->next;
        if (block->text[0] != '\0')
            out.push_back(FieldText(block->text));
        std::free(block);
        block = next;
    }
}

bool IsOsSettingText(std::string_view text) {
    return text == "OSの設定(&O)" || text == "OSの設定";
}

} // namespace

bool CToolDLL::IsBuildTool(int i) const {
    const Tool* t = GetTool(i);
    return t && t->description.buildTool == 1;
}

bool CToolDLL::IsSourceTool(int i) const {
    const Tool* t = GetTool(i);
    return t && t->description.stage == 0;
}

// IsBuildTool is false for a null tool, so the description is read only when there is one.
bool CToolDLL::IsMakeTool(int i) const {
    const Tool* t = GetTool(i);
    return IsBuildTool(i) && (t->description.makeGroup == 1 || t->description.makeGroup == 2);
}

// The high part of the version decides: 0x520 >> 8 is 5 and passes, 0x4ff >> 8 is 4 and does not.
bool CToolDLL::IsV5BuildTool(int i) const {
    return IsMakeTool(i) && (GetTool(i)->description.version >> 8) >= 5;
}

std::string CToolDLL::GetInputExtensions(int i) const {
    const Tool* t = GetTool(i);
    return t ? FieldText(t->description.extensions) : std::string();
}

bool CToolDLL::HasOsSettingMenu(int i, const std::vector<ToolMenuItem>& toolMenu) const {
    const Tool* t = GetTool(i);
    if (!t || !IsBuildTool(i) || t->description.makeGroup != 2 || t->description.goalProducer)
        return false;
    for (const ToolMenuItem& m : toolMenu)
        if (m.tool == i && IsOsSettingText(FieldText(m.entry.text)))
            return true;
    return false;
}

// Appends the names as the plug-ins give them, without making them absolute, and skips those
// already in the list, including ones the caller put there. With no goal tool the result is true
// and the list is unchanged.
bool CToolDLL::CollectGoalFiles(QvToolContext* context, std::vector<std::string>& list) {
    for (int i = 0; i < GetToolCount(); ++i) {
        const QvToolDescription& d = GetTool(i)->description;
        if (!IsBuildTool(i) || d.makeGroup != 1 || !d.goalProducer)
            continue;
        // Names collected from earlier goal tools stay in the list when a later one is too old, so
        // on false the list may be partly filled.
        if (d.version < 0x301)
            return false;
        std::vector<std::string> found;
        char out[QV_PATH] = {};
        if (GatewayCallAt(i, QV_GET_OUTPUT_NAME, context, nullptr, out) == 0 && out[0] != '\0')
            found.push_back(FieldText(out));
        QvPathBlock first{};
        if (GatewayCallAt(i, QV_GET_EXTRA_OUTPUTS, context, nullptr, &first) == 0 &&
            first.text[0] != '\0')
            found.push_back(FieldText(first.text));
        // Runs even when the call failed, so blocks handed out before a failure are still freed.
        // The zeroed first block makes this a null chain if the plug-in wrote nothing.
        TakeChain(first.next, found);
        for (std::string& f : found)
            if (std::find(list.begin(), list.end(), f) == list.end())
                list.push_back(std::move(f));
    }
    return true;
}

// Unlike CollectGoalFiles, this takes a plug-in of any kind or version, makes the names absolute
// and keeps duplicates.
void CToolDLL::CollectToolOutputs(int i, QvToolContext* context, std::vector<std::string>& list) {
    if (!GetTool(i) || !context)
        return;
    std::vector<std::string> found;
    char out[QV_PATH] = {};
    if (GatewayCallAt(i, QV_GET_OUTPUT_NAME, context, nullptr, out) == 0 && out[0] != '\0')
        found.push_back(FieldText(out));
    QvPathBlock first{};
    if (GatewayCallAt(i, QV_GET_EXTRA_OUTPUTS, context, nullptr, &first) == 0 &&
        first.text[0] != '\0')
        found.push_back(FieldText(first.text));
    TakeChain(first.next, found);
    for (const std::string& f : found)
        list.push_back(Absolute(f, *context));
}

void CToolDLL::InvalidateOutputs(int i, QvToolContext* context) {
    const Tool* t = GetTool(i);
    if (!t || !context || !IsBuildTool(i))
        return;
    const QvToolDescription& d = t->description;
    // Asks the plug-in for the name at each call, so the file removed follows the currentSource
    // and scope that the context holds at that moment.
    auto removeOutput = [&] {
        char out[QV_PATH] = {};
        if (GatewayCallAt(i, QV_GET_OUTPUT_NAME, context, nullptr, out) == 0 && out[0] != '\0')
            ::unlink(Absolute(FieldText(out), *context).c_str());
    };
    // Only a source tool of group 1 that makes no goal has an output for each source; for the
    // others one question with the context as it stands is enough.
    if (d.stage != 0 || d.makeGroup != 1 || d.goalProducer) {
        removeOutput();
        return;
    }
    // A copy is needed because the loop below overwrites the field, and the old text is put back
    // from it.
    std::string current = FieldText(context->currentSource);
    char request[QV_PATH] = {};
    Put(request, current);
    if (!current.empty() &&
        GatewayCallAt(i, QV_HAS_FILE_OPTIONS, context, request, nullptr) != 0) {
        removeOutput();
        return;
    }
    // Every source of the context, each in its own scope; the context is left as it was.
    int32_t scope = context->scope;
    // Sources are not filtered by extension here: one for which the plug-in fails or gives an
    // empty name deletes nothing. A null source list skips the loop.
    for (int32_t s = 0; context->sources && s < context->sourceCount; ++s) {
        Put(context->currentSource, context->sources[s]);
        context->scope = 1;
        removeOutput();
    }
    Put(context->currentSource, current);
    context->scope = scope;
}

} // namespace q3v::ide

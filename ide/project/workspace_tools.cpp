// The option saves and queries that go through the current project's plug-ins (their
// loading and release are workspace_plugins.cpp's).
#include "ide/project/messages.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

#include "platform/paths.h"

#include <cctype>
#include <cstring>
#include <strings.h>
#include <sys/stat.h>

namespace q3v::ide {

namespace {

// The extension of a path in lower case, without its dot.
std::string LowerExtension(std::string_view path) {
    std::string_view e = platform::split_path(path, false).ext;
    if (!e.empty() && e.front() == '.')
        e.remove_prefix(1);
    std::string out(e);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A word of a blank-separated list, compared in lower case.
bool HasWord(const char* list, const std::string& word) {
    std::string l = " " + std::string(list) + " ";
    for (char& c : l)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return !word.empty() && l.find(" " + word + " ") != std::string::npos;
}

} // namespace

bool CWorkSpace::SetupPrjDeviceInfo(const CPrjEntry* entry) const {
    return entry && entry->data.LookUpDeviceFile().has_value();
}

bool CWorkSpace::GenerateMakeFile(bool) {
    return true;
}

void CWorkSpace::CloseCurProject() {
    if (!current_)
        return;
    SaveSdbInfoIfChanged(current_);
    ReleasePrjTools(current_, 0);
    current_->tools.FreeRecords();
    current_->tools.RemoveAllToolNames();
    SetupPrjTools(current_);
    LoadPrjTools(current_, 0);
    LoadKeywordFile();
}

bool CWorkSpace::SaveToolOptions(int toolIndex, QvToolContext* context) {
    if (!current_ || projects_.empty())
        return false;
    const std::string& prj = current_->data.GetFilePath();
    struct stat st;
    if (::stat(prj.c_str(), &st) != 0 || IsReadOnlyFile(prj)) {
        host_.ShowMessageBox(msg::kE1022, 0, {prj}, kMbIconError);
        return false;
    }
    if (current_->tools.GatewayCallAt(toolIndex, QV_SAVE_OPTIONS, context, nullptr, nullptr) != 0) {
        host_.ShowMessageBox(msg::kF0113, 0, {prj}, kMbIconError);
        return false;
    }
    host_.Notice("REPPRJ", "MODIFIED");
    return true;
}

bool CWorkSpace::SaveAllToolOptions() {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return false;
    current_->data.FillToolContext();
    QvToolContext* ctx = &current_->data.MutableToolContext();
    bool ok = false;
    for (int i = 0; i < current_->tools.GetToolCount(); ++i)
        if (!(ok = SaveToolOptions(i, ctx)))
            break;
    return ok;
}

bool CWorkSpace::GetSourceOutputFile(QvToolContext* context, std::string_view source,
                                     std::string& name) {
    if (!current_ || source.empty() || !SetupPrjDeviceInfo(current_))
        return false;
    if (!context) {
        current_->data.FillToolContext();
        context = &current_->data.MutableToolContext();
    }
    size_t n = std::min(source.size(), sizeof context->currentSource - 1);
    std::memcpy(context->currentSource, source.data(), n);
    context->currentSource[n] = '\0';
    context->scope = 1;
    // The source's tool: the first per-source build tool whose input extensions hold the
    // source's extension.
    std::string ext = LowerExtension(source);
    for (int i = 0; i < current_->tools.GetToolCount(); ++i) {
        const QvToolDescription& t = current_->tools.GetTool(i)->description;
        if (!t.buildTool || t.stage != 0 || !HasWord(t.extensions, ext))
            continue;
        char out[QV_PATH] = {};
        if (current_->tools.GatewayCallAt(i, QV_GET_OUTPUT_NAME, context, nullptr, out) < 0)
            return false;
        name = out;
        return true;
    }
    return false;
}

int CWorkSpace::FindCurPrjTool(const char* command, int* value) {
    if (!current_ || !command)
        return 0;
    for (int i = 0; i < current_->tools.GetToolCount(); ++i) {
        const QvToolDescription& t = current_->tools.GetTool(i)->description;
        std::string exe = t.exePath;
        std::string stem = WithExtension(exe.substr(FolderOf(exe).size()), "");
        if (!stem.empty() && ::strcasecmp(stem.c_str(), command) == 0) {
            if (value)
                *value = i;
            return 1;
        }
    }
    return 0;
}

} // namespace q3v::ide

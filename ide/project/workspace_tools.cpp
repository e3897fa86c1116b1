// The option saves and queries that go through the current project's plug-ins (their
// loading and release are workspace_plugins.cpp's).
#include "ide/project/messages.h"
#include "ui/core/ini_text.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

#include <sys/stat.h>

namespace q3v::ide {

// Only answers whether the device file can be found, and changes nothing in the entry. A null
// entry gives false.
bool CWorkSpace::SetupPrjDeviceInfo(const CPrjEntry* entry) const {
    return entry && entry->data.LookUpDeviceFile().has_value();
}

// Releases the plug-ins of the current project and loads them again; the project itself stays
// current. The release has to precede the freeing of the records and names it works from.
void CWorkSpace::CloseCurProject() {
    if (!current_)
        return;
    SaveSdbInfoIfChanged(current_);
    ReleasePrjTools(current_, 0);
    current_->tools.FreeRecords();
    current_->tools.RemoveAllToolNames();
    // The settings may have changed what the plug-ins report: the related files are
    // collected afresh.
    RemoveAllCurPrjRelatedFiles();
    SetupPrjTools(current_);
    LoadPrjTools(current_, 0);
    tree_->UpdateRelatedFileItems();
    LoadKeywordFile();
    host_.UpdateCompletionList();
    host_.LoadKeywordLists();
}

bool CWorkSpace::SaveToolOptions(int toolIndex, QvToolContext* context) {
    if (!current_ || projects_.empty())
        return false;
    const std::string& prj = current_->data.GetFilePath();
    struct stat st;
    // Checked before the plug-in is called, so a missing or read-only project file means that no
    // save request goes out.
    if (::stat(prj.c_str(), &st) != 0 || IsReadOnlyFile(prj)) {
        host_.ShowMessageBox(kMsgReadOnlySettings, 0, {prj}, kMbIconError);
        return false;
    }
    if (current_->tools.GatewayCallAt(toolIndex, QV_SAVE_OPTIONS, context, nullptr, nullptr) != 0) {
        host_.ShowMessageBox(msg::kF0113, 0, {prj}, kMbIconError);
        return false;
    }
    // Sent after each plug-in that saved, so it has already gone out when a later one fails.
    host_.Notice("REPPRJ", "MODIFIED");
    return true;
}

bool CWorkSpace::SaveAllToolOptions() {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return false;
    current_->data.FillToolContext();
    QvToolContext* ctx = &current_->data.MutableToolContext();
    // Stays false when there are no plug-ins, so a project without tools reports failure.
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
    // A caller's context is used as it stands; only without one is the project's own filled and
    // taken.
    if (!context) {
        current_->data.FillToolContext();
        context = &current_->data.MutableToolContext();
    }
    // A longer path is cut, not refused: of 300 characters the first 259 are passed.
    return current_->tools.GetOutputFileName(context, source.substr(0, 259), name);
}

int CWorkSpace::FindCurPrjTool(const char* command, int* value) {
    // These early returns leave *value untouched.
    if (!current_ || !command)
        return 0;
    return current_->tools.FindToolByProgram(command, value);
}

} // namespace q3v::ide

// The auto-save records and copies of the editor windows: the records in section
// "Quillo_AutoSave" of the environment's registry root, the copies in the user's state
// folder ($XDG_STATE_HOME/q3v0, else ~/.local/state/q3v0), private to the user.
#include "ide/app/windows/editor_windows.h"

#include "ide/app/windows/main_frame.h"
#include "ide/document/quillo_doc.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide::app {

namespace {

constexpr const char* kAutoSaveSection = "Quillo_AutoSave";

// The folder made, with its parents, for the user alone; "" when it cannot be made.
std::string AutoSaveFolder() {
    std::string base;
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') {
        base = state;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        base = std::string(home) + "/.local/state";
    } else {
        return {};
    }
    const std::string folder = base + "/q3v0";
    for (size_t at = 1; at != std::string::npos;) {
        at = folder.find('/', at + 1);
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return {};
    }
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    return folder;
}

std::string SizeValueName(const std::string& name) { return name + "Size"; }

std::string CopyOf(const std::string& record) { return record.substr(0, record.find(';')); }

} // namespace

std::string CEditorWindows::GetAutoSaveRecord(const std::string& name) {
    return registry_.GetString(kAutoSaveSection, name.c_str(), "");
}

// The size of the copy goes with its record, so that a copy cut short afterwards is told
// from the one that was written.
void CEditorWindows::SetAutoSaveRecord(const std::string& name, const std::string& value) {
    registry_.WriteString(kAutoSaveSection, name.c_str(), value.c_str());
    struct stat st;
    const std::string copy = CopyOf(value);
    if (!copy.empty() && ::stat(copy.c_str(), &st) == 0)
        registry_.WriteDword(kAutoSaveSection, SizeValueName(name).c_str(),
                             static_cast<uint32_t>(st.st_size));
    else
        registry_.DeleteValue(kAutoSaveSection, SizeValueName(name).c_str());
}

void CEditorWindows::DeleteAutoSaveRecord(const std::string& name) {
    registry_.DeleteValue(kAutoSaveSection, name.c_str());
    registry_.DeleteValue(kAutoSaveSection, SizeValueName(name).c_str());
}

long long CEditorWindows::AutoSaveCopySize(const std::string& name) {
    constexpr uint32_t kUnknown = 0xFFFFFFFF;
    const uint32_t size = registry_.GetDword(kAutoSaveSection, SizeValueName(name).c_str(), kUnknown);
    return size == kUnknown ? -1 : static_cast<long long>(size);
}

std::string CEditorWindows::MakeTempFile() {
    const std::string folder = AutoSaveFolder();
    if (folder.empty()) return {};
    std::string path = folder + "/OrvXXXXXX.tmp";
    const int fd = ::mkstemps(path.data(), 4);
    if (fd < 0) return {};
    ::close(fd);
    return path;
}

int CEditorWindows::AutoSaveModifiedDocuments() {
    int written = 0;
    for (CQuilloDoc* doc : app_.m_docList) {
        if (doc->outputWindow || !doc->GetBuffer()->IsModified()) continue;
        if (doc->AutoSave()) ++written;
    }
    return written;
}

std::string CEditorWindows::KeywordFilePath() {
    return registry_.GetString("Keyword", "Keyword_File", "");
}

void CEditorWindows::UpdatePanes(CQuilloDoc& doc) {
    frame_.SetEncodingPane(&doc);
    frame_.SetLineEndPane(&doc);
}

} // namespace q3v::ide::app

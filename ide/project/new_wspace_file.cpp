/*
 * Checks the files named in the wizard's file steps, proposes names for copies and finds the
 * start-up sample. A source passes the name and extension test, CheckFilePath and the existence
 * test; a target passes the name and extension test and CheckTargetFolder. The first failure shows
 * its message and ends the chain, so a caller only has to stop on false. CheckTargetFile does not
 * resolve its path, so a relative one has to go through CheckFilePath beforehand. An empty string
 * from one of the sample functions means that there is no sample, and StartupSamplePath passes it
 * on.
 */
#include "ide/project/new_wspace_file.h"
#include "ui/core/ini_text.h"
#include "ide/util/messages.h"

#include "ide/build/tool_host.h"
#include "ide/project/messages.h"
#include "ide/util/file_util.h"
#include "platform/cp932_text.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <cstdlib>

namespace q3v::ide::wizard {

namespace {

using platform::cp932::equal_nocase;

constexpr size_t kRegistryText = 100; // an OS name is read into a buffer of this size

std::string ExtensionOf(std::string_view path) {
    std::string ext;
    CFileUtil::GetExtension(path, ext);
    return ext;
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.replace(at, what.size(), with);
        // Going on behind the inserted text keeps the loop finite even if that text contains the
        // one searched for.
        at += with.size();
    }
}

// A name is given (E1001) and has an accepted extension (E1021).
bool CheckNamedWithExtension(const std::string& path, const std::vector<std::string>& extensions) {
    if (path.empty()) {
        ShowFileMessage(kMsgFileNotFound, path);
        return false;
    }
    if (!HasInputExtension(extensions, path)) {
        ShowFileMessage(kMsgBadExtension);
        return false;
    }
    return true;
}

} // namespace

// "C(*.c,*.cpp)|x|1" gives the extensions ".c" and ".cpp", flag 1 and a filter beginning
// "C(*.c,*.cpp)|*.c;*.cpp|". A text without a bar, or without a bracket pair before the first bar,
// gives nullopt.
std::optional<InputType> ParseInputType(std::string_view text, bool allFiles) {
    const size_t bar = text.find('|');
    if (text.empty() || bar == std::string_view::npos) return std::nullopt;
    const std::string_view description = text.substr(0, bar);
    const size_t open = description.find('(');
    const size_t close = description.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    InputType type;
    // The flag is the third field and may be missing; then the type keeps its initial flag. A
    // field other than 1, unreadable text included, counts as 0.
    if (const size_t second = text.find('|', bar + 1); second != std::string_view::npos) {
        const size_t end = text.find('|', second + 1);
        const std::string third(
            text.substr(second + 1, end == std::string_view::npos ? end : end - second - 1));
        type.flag = std::atoi(third.c_str()) == 1 ? 1 : 0;
    }
    std::string patterns(description.substr(open + 1, close - open - 1));
    for (char& c : patterns)
        if (c == ',') c = ';';
    // The description keeps its commas for display; only the pattern part uses semicolons. The
    // added entry or the lone bar closes the filter list.
    type.filter = std::string(description) + "|" + patterns + "|";
    type.filter += allFiles ? ui::StringText(msg::kTextAllFilesEntry) : std::string("|");
    // min turns "not found" into the end of the text, so the last pattern is handled like the
    // others and start then passes the size, which ends the loop. A pattern without a dot adds no
    // extension.
    for (size_t start = 0; start <= patterns.size();) {
        const size_t semi = std::min(patterns.find(';', start), patterns.size());
        const std::string_view pattern = std::string_view(patterns).substr(start, semi - start);
        if (const size_t dot = pattern.rfind('.'); dot != std::string_view::npos)
            type.extensions.emplace_back(pattern.substr(dot));
        start = semi + 1;
    }
    return type;
}

bool HasInputExtension(const std::vector<std::string>& extensions, std::string_view path) {
    const std::string ext = ExtensionOf(path);
    if (ext.empty()) return false;
    for (const std::string& e : extensions)
        if (equal_nocase(e, ext)) return true;
    return false;
}

// The first call turns "*.c;*.o" into "*.c", the second "*.o;*.c" into "*.c". A sole "*.o" has no
// semicolon beside it and stays.
std::string FilterWithoutObjects(std::string filter) {
    ReplaceAll(filter, ";*.o", "");
    ReplaceAll(filter, "*.o;", "");
    return filter;
}

// Answers 1 for Yes and for a plain message, 7 for any other reply to a question, so callers
// compare with 1. An empty path is left out of the arguments.
int ShowFileMessage(int id, const std::string& path) {
    std::vector<std::string> args;
    if (!path.empty()) args.push_back(path);
    if (id == msg::kQ2600 || id == msg::kQ2011)
        return ui::Prompt(id, std::move(args), ui::kMbYesNo | ui::kMbIconQuestion) == ui::kIdYes
                   ? 1
                   : 7;
    ui::Prompt(id, std::move(args), ui::kMbOk | ui::kMbIconExclamation);
    return 1;
}

// The path is replaced by its full, normalized form on success only; on failure it stays as typed,
// and the message shows it that way.
bool CheckFilePath(std::string& path, const std::string& projectDir) {
    const auto fail = [&](int id) {
        ShowFileMessage(id, path);
        return false;
    };
    if (path.empty()) return fail(kMsgFileNotFound);
    if (CFileUtil::IsNetworkPath(path)) return fail(msg::kE1711);
    if (path.find_first_of(":*?\"<>|") != std::string::npos) return fail(msg::kE1711);
    std::string full;
    if (CFileUtil::IsFullPath(path)) {
        switch (CFileUtil::GetDriveKind(path)) {
        case 1:
            break;
        case 2:
            return fail(kMsgFileNotFound);
        default:
            return fail(msg::kE1711);
        }
        full = CFileUtil::NormalizePath(path);
    } else {
        const std::string folder = CFileUtil::AddBackslash(projectDir);
        // Tested before the parts are joined; the test after the branches is still needed, as it
        // is the only one for a path typed in full.
        if (folder.size() + path.size() > kMaxRecordPath) return fail(kMsgNameTooLong);
        if (!CFileUtil::GetAbsolutePath(full, folder, path)) return fail(kMsgFileNotFound);
        full = CFileUtil::NormalizePath(full);
    }
    if (full.size() > kMaxRecordPath) return fail(kMsgNameTooLong);
    path = full;
    return true;
}

// CheckFilePath has already rewritten the path when the existence test fails, so the message, and
// the caller's string too, then hold the full path.
bool CheckExistingFile(std::string& path, const std::string& projectDir) {
    if (!CheckFilePath(path, projectDir)) return false;
    if (CFileUtil::IsFileExist(path)) return true;
    ShowFileMessage(kMsgFileNotFound, path);
    return false;
}

// The name and extension are tested first, so a wrong type is reported before the path is resolved
// or the disk is searched.
bool CheckSourceFile(std::string& path, const std::vector<std::string>& extensions,
                     const std::string& projectDir) {
    return CheckNamedWithExtension(path, extensions) && CheckExistingFile(path, projectDir);
}

// confirmed holds the path whose overwriting the user last agreed to. The caller keeps it between
// calls, so the same file is not asked about twice, while another existing file brings the
// question up again.
bool CheckTargetFolder(const std::string& path, std::string& confirmed) {
    if (CFileUtil::IsFolder(path)) {
        ShowFileMessage(kMsgFileNotFound, path);
        return false;
    }
    std::string folder;
    CFileUtil::SplitPath(path, &folder, nullptr);
    folder = CFileUtil::RemoveBackslash(folder);
    // Creating the folder happens during the check, so it stays even if a later step is refused. A
    // path without a folder part skips this.
    if (!folder.empty() && !CFileUtil::IsFolder(folder)) {
        if (ShowFileMessage(msg::kQ2011, folder) != 1) return false;
        if (!CFileUtil::CreateFolder(folder) || !CFileUtil::IsFolder(folder)) {
            ShowFileMessage(msg::kE1025, folder);
            return false;
        }
    }
    if (!CFileUtil::IsFileExist(path)) return true;
    // A file that cannot be written is refused now rather than offered for overwriting.
    if (CFileUtil::IsReadOnly(path)) {
        ShowFileMessage(kMsgReadOnlySettings, path);
        return false;
    }
    if (!confirmed.empty() && equal_nocase(confirmed, path)) return true;
    if (ShowFileMessage(msg::kQ2600, path) != 1) return false;
    confirmed = path;
    return true;
}

bool CheckTargetFile(const std::string& path, const std::vector<std::string>& extensions,
                     std::string& confirmed) {
    return CheckNamedWithExtension(path, extensions) && CheckTargetFolder(path, confirmed);
}

// Upper and lower case count as equal, and so do two names that both lack an extension.
bool CheckSameExtension(std::string_view source, std::string_view target) {
    if (equal_nocase(ExtensionOf(source), ExtensionOf(target))) return true;
    ShowFileMessage(msg::kE1028);
    return false;
}

// A source outside the project folder keeps its name there, and whether that name is taken is not
// tested. Inside it, main.s becomes main_1.s, or main_2.s if the first exists. After 10000 taken
// names the result is empty.
std::string MakeCopyTargetName(std::string_view source, std::string_view projectDir) {
    std::string folder, name;
    CFileUtil::SplitPath(source, &folder, &name);
    const std::string project = CFileUtil::AddBackslash(projectDir);
    // Both folders lose their trailing separator, so its presence on one side does not make them
    // differ.
    if (!equal_nocase(CFileUtil::RemoveBackslash(folder), CFileUtil::RemoveBackslash(project)))
        return CFileUtil::AppendPath(project, name);
    const std::string title = CFileUtil::GetFileTitle(source);
    const std::string ext = ExtensionOf(name);
    for (int n = 1; n <= 10000; ++n) {
        const std::string candidate =
            CFileUtil::AppendPath(project, title + "_" + std::to_string(n) + ext);
        if (!CFileUtil::IsFileExist(candidate) && !CFileUtil::IsFolder(candidate)) return candidate;
    }
    return {};
}

// The number of values bounds the index, so the names have to be numbered from OS1 without gaps.
// Empty names and those of 100 bytes or more are passed over.
std::vector<std::string> ReadRtosProducts(DeviceRegistry& registry) {
    std::vector<std::string> out;
    const size_t count = registry.GetValues("M4J2.OS").size();
    for (size_t i = 1; i <= count; ++i) {
        std::string name = registry.GetValue("M4J2.OS", "OS" + std::to_string(i));
        if (!name.empty() && name.size() < kRegistryText) out.push_back(std::move(name));
    }
    return out;
}

std::string CompilerLibraryFolder(DeviceRegistry& registry) {
    return registry.GetValue("M4J2.ZC", "LibDir");
}

// A core code not listed gives an empty name, for which StartupSamplePath answers an empty path.
std::string StartupSampleName(uint16_t coreCode) {
    switch (coreCode) {
    case 0x70FF:
        return "crtN.s";
    case 0x70FC:
    case 0x71EA:
        return "crtE.s";
    default:
        return {};
    }
}

// "/lib", "crtN.s" and 26 give "/lib/r26/crtN.s". A register mode other than 22, 26 or 32 gives an
// empty path; whether the file exists is not tested.
std::string StartupSamplePath(std::string_view libraryFolder, std::string_view sampleName,
                              int regMode) {
    if (libraryFolder.empty() || sampleName.empty()) return {};
    if (regMode != 22 && regMode != 26 && regMode != 32) return {};
    return CFileUtil::AppendPath(
        CFileUtil::AppendPath(libraryFolder, "r" + std::to_string(regMode)), sampleName);
}

} // namespace q3v::ide::wizard

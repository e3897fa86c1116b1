/*
 * Checks the names typed into the wizard, finds the step after or before another, backs up files
 * about to be replaced, writes the sample link-directive file and composes the summary. Nothing is
 * remembered between calls: the caller holds the StepState and the BackupRecord and passes them
 * in. The step kind drives the labels, the skipping of steps, both directions and the summary, so
 * a new kind has to be considered in all of them. BackupExistingFile has to run before the new
 * file is written; its record then serves either RestoreBackup, which undoes the replacement, or
 * RemoveBackupTempFile, which gives up the older backup.
 */
#include "ide/project/new_wspace.h"
#include "ui/core/ini_text.h"
#include "ide/util/messages.h"
#include "ide/build/ex_tools.h"

#include "ide/project/dev_file_info.h"
#include "ide/project/messages.h"
#include "ide/util/file_util.h"
#include "platform/cp932_text.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <stdio.h>
#include <unistd.h>

namespace q3v::ide::wizard {

namespace {

using platform::cp932::equal_nocase;

constexpr size_t kMaxName = 256; // a name or folder of this length or more is too long

void Show(int id, std::vector<std::string> args = {}) {
    ui::Prompt(id, std::move(args), ui::kMbOk | ui::kMbIconExclamation);
}

// Lower-case digits without prefix or leading zeros, such as 3ff0000; eight digits and the
// terminator at most, so the buffer is large enough.
std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", value);
    return text;
}

// Replaces every occurrence of `key` in `line`; answers how many there were.
int ReplaceAll(std::string& line, std::string_view key, std::string_view value) {
    int count = 0;
    for (size_t at = line.find(key); at != std::string::npos; at = line.find(key, at)) {
        line.replace(at, key.size(), value);
        // The search goes on behind the inserted text, so a value that itself contains the key is
        // not replaced again and the loop ends.
        at += value.size();
        ++count;
    }
    return count;
}

// An id without a text in the string table gives an empty string, so the summary merely lacks that
// entry.
std::string Text(int id, std::vector<std::string> args = {}) {
    const auto format = ui::LoadString(id);
    return format ? ui::FormatMessageText(*format, args) : std::string();
}

// A rename that fails when the target exists.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    // The kernel tests and renames in one step, so no file can appear in between and be
    // overwritten. A rename works only within one file system, so the folder of the temporary file
    // has to be on the same one as the backup.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

// A new, unused name in `folder`: the file is created exclusively and removed again.
bool MakeTempName(const std::string& folder, std::string& out) {
    std::string pattern = CFileUtil::AppendPath(folder, "OrvXXXXXX");
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    ::close(fd);
    // The name must be free again because RenameNoReplace refuses an existing target. If another
    // process takes it meanwhile, that rename fails and overwrites nothing.
    if (::unlink(pattern.c_str()) != 0) return false;
    out = pattern;
    return true;
}

} // namespace

// With app.prw and app.prw.bak present, the old app.prw.bak first moves to the temporary name,
// then app.prw becomes app.prw.bak. The record holds all three paths, which RestoreBackup needs to
// go the same way back.
bool BackupExistingFile(const std::string& folder, const std::string& file, BackupRecord& record) {
    // The file is named even if it does not exist yet, so that RestoreBackup can delete what the
    // creation wrote there.
    record = {file, {}, {}};
    if (!CFileUtil::IsFileExist(file)) return true;
    const auto fail = [&](int id, std::vector<std::string> args) {
        Show(id, std::move(args));
        record = {};
        return false;
    };
    if (CFileUtil::IsReadOnly(file)) return fail(kMsgReadOnlySettings, {file});
    record.backup = file + ".bak";
    if (CFileUtil::IsFileExist(record.backup)) {
        if (CFileUtil::IsReadOnly(record.backup)) return fail(kMsgReadOnlySettings, {record.backup});
        if (!MakeTempName(folder, record.temp) || !RenameNoReplace(record.backup, record.temp))
            return fail(msg::kF0122, {});
    }
    if (RenameNoReplace(file, record.backup)) return true;
    // The older backup is moved back before the record is emptied, as the temporary name is noted
    // nowhere else.
    if (!record.temp.empty()) RenameNoReplace(record.temp, record.backup);
    return fail(msg::kF0122, {});
}

bool RestoreBackup(BackupRecord& record, int deleteFailed, int renameFailed) {
    // Taken out first, so the caller's record is empty on every return, failures included, and a
    // second call finds nothing to do.
    const BackupRecord r = std::move(record);
    record = {};
    if (r.file.empty() && r.backup.empty()) return true;
    if (CFileUtil::IsFileExist(r.file) && ::unlink(r.file.c_str()) != 0) {
        Show(deleteFailed, {r.file});
        return false;
    }
    // Without a backup there was no such file before, and deleting the new one was the whole
    // restoration.
    if (r.backup.empty()) return true;
    // This move comes first because it frees the .bak name, which the older backup in the
    // temporary file takes next.
    if (!RenameNoReplace(r.backup, r.file)) {
        Show(renameFailed, {r.backup, r.file});
        return false;
    }
    if (r.temp.empty()) return true;
    if (!RenameNoReplace(r.temp, r.backup)) {
        Show(renameFailed, {r.temp, r.backup});
        return false;
    }
    return true;
}

// Meant for a creation that succeeded: the older backup goes, while the .bak file made from the
// replaced file stays.
void RemoveBackupTempFile(const BackupRecord& record) {
    if (!record.temp.empty() && CFileUtil::IsFileExist(record.temp)) ::unlink(record.temp.c_str());
}

bool IsLibrarySeries(std::string_view seriesKey) {
    return seriesKey.empty() ||
           platform::cp932::to_upper(seriesKey).find("LIB") != std::string::npos;
}

// Unlike the library test this one heeds case. A key shorter than four characters is no error:
// substr stops at its end and the comparison fails.
bool IsM4J2Series(std::string_view seriesKey) {
    return seriesKey.substr(0, 4) == "M4J2";
}

// The library test comes before the family test, so a key such as M4J2LIB gives kKindLibrary.
// Neither kKindEmptyWorkspace nor kKindM4J2 is ever answered here.
int ComputeStepKind(bool haveSeries, std::string_view seriesKey, bool deviceListEmpty) {
    if (!haveSeries || deviceListEmpty || IsLibrarySeries(seriesKey)) return kKindLibrary;
    return IsM4J2Series(seriesKey) ? kKindM4J2Sample : kKindQ3V;
}

unsigned StepLabelsOn(int kind) {
    switch (kind) {
    case kKindLibrary:
        return 0b10100001; // 1, 6, 8
    case kKindEmptyWorkspace:
        return 0b10000001; // 1, 8
    case kKindM4J2Sample:
        return 0b11111111; // 1 to 8
    case kKindM4J2:
        return 0b11110111; // all but 4
    default:
        return 0b11100001; // 1, 6, 7, 8
    }
}

// The file steps run from the real-time OS step to the link-directive step; for a kind without
// them NextStep and BackStep join the first step directly to the source step.
bool SkipsFileSteps(int kind) {
    return kind != kKindM4J2Sample && kind != kKindM4J2;
}

bool SkipsDebuggerStep(int kind) {
    return kind != kKindQ3V && kind != kKindM4J2Sample && kind != kKindM4J2;
}

bool SkipsRegModeStep(int kind) {
    return kind != kKindM4J2Sample;
}

std::vector<std::string> DeviceListOf(std::string_view deviceKey,
                                      const std::vector<std::string>& valueNames) {
    std::vector<std::string> devices;
    if (deviceKey.empty()) return devices;
    for (const std::string& name : valueNames)
        if (!equal_nocase(name, "dir")) devices.push_back(name);
    return devices;
}

// Kind 0 in workspace mode runs 652, 653, 698, 699 and then kFinish. kKindM4J2Sample with the
// sample copied passes 652, 694, 695, 696, 697, 653, 698 and 699.
int NextStep(int from, const StepState& s) {
    switch (from) {
    case kInfoStep:
        // An empty workspace has no project to ask about; with other kinds the first steps of both
        // modes lead on alike.
        if (s.kind == kKindEmptyWorkspace) return kSummaryStep;
        [[fallthrough]];
    case kProjectStep:
        return SkipsFileSteps(s.kind) ? kSourceStep : kRtosStep;
    case kRtosStep:
        return kStartupStep;
    case kStartupStep:
        return s.copiesSample ? kRegModeStep : kLinkStep;
    case kRegModeStep:
        return kLinkStep;
    case kLinkStep:
        return kSourceStep;
    case kSourceStep:
        return SkipsDebuggerStep(s.kind) ? kSummaryStep : kDebuggerStep;
    case kDebuggerStep:
        return kSummaryStep;
    default:
        return kFinish;
    }
}

int BackStep(int from, const StepState& s) {
    // The sheet starts at a different step in each mode, so Back must not lead a project-mode user
    // to the workspace page.
    const int first = s.mode == kProjectMode ? kProjectStep : kInfoStep;
    switch (from) {
    case kRtosStep:
        return first;
    case kStartupStep:
        return kRtosStep;
    case kRegModeStep:
        return kStartupStep;
    case kLinkStep:
        return SkipsRegModeStep(s.kind) ? kStartupStep : kRegModeStep;
    case kSourceStep:
        return SkipsFileSteps(s.kind) ? first : kLinkStep;
    case kDebuggerStep:
        return kSourceStep;
    case kSummaryStep:
        // Next jumped here straight from the information step, so Back has to jump the same way,
        // past the source step.
        if (s.mode == kWorkspaceMode && s.kind == kKindEmptyWorkspace) return kInfoStep;
        return SkipsDebuggerStep(s.kind) ? kSourceStep : kDebuggerStep;
    default:
        return first; // the first step has no Back
    }
}

// With ".prw", "app" becomes "app.prw", "app.PRW" is kept as typed and "app.txt" is refused. Only
// the last dot counts, so "app.v2" is refused too instead of being completed.
bool CheckFileName(std::string& name, std::string_view extension) {
    if (name.empty() || name.find_first_of("\\/:*?\"<>| ") != std::string::npos) {
        Show(msg::kE1712, {name});
        return false;
    }
    const size_t dot = name.rfind('.');
    // A name such as ".prw" is all extension and leaves no title for the file.
    if (dot == 0) {
        Show(msg::kE1712, {name});
        return false;
    }
    std::string completed = name;
    if (dot == std::string::npos) {
        completed += extension;
    } else if (!equal_nocase(std::string_view(name).substr(dot), extension)) {
        Show(kMsgBadExtension);
        return false;
    }
    // The length is taken with the extension added: 251 characters and ".prw" make 255 and pass,
    // 252 make 256 and fail.
    if (completed.size() >= kMaxName) {
        Show(kMsgNameTooLong);
        return false;
    }
    // Assigned only after the last check, so a refused name stays as the user typed it.
    name = completed;
    return true;
}

bool IsAbsoluteFolder(std::string_view folder) {
    return !folder.empty() && folder[0] == '/';
}

bool CheckFolder(const std::string& folder) {
    if (folder.size() >= kMaxName) {
        Show(kMsgNameTooLong);
        return false;
    }
    if (folder.find_first_of(":*?\"<>|") != std::string::npos || !IsAbsoluteFolder(folder)) {
        Show(kMsgE1719, {folder});
        return false;
    }
    // Tested before the folder is looked up, so the question whether to create it comes up for
    // drive kind 1 only.
    switch (CFileUtil::GetDriveKind(folder)) {
    case 1:
        break;
    case 2:
        Show(msg::kE1025, {folder});
        return false;
    default:
        Show(kMsgE1719, {folder});
        return false;
    }
    if (CFileUtil::IsFolder(folder)) return true;
    if (ui::Prompt(msg::kQ2011, {folder}, ui::kMbYesNo | ui::kMbIconQuestion) != ui::kIdYes)
        return false;
    if (!CFileUtil::CreateFolder(folder) || !CFileUtil::IsFolder(folder)) {
        Show(msg::kE1025, {folder});
        return false;
    }
    return true;
}

// CheckFolder refuses a relative folder as well, but with E1719; the test here gives it the
// message of its own.
bool CheckWorkspaceFolder(const std::string& folder) {
    if (!IsAbsoluteFolder(folder)) {
        Show(msg::kE1026);
        return false;
    }
    return CheckFolder(folder);
}

// "zkern" with usage 2 gives "m4j2zk_e.dat". An OS name not listed, the empty one included, takes
// the plain "m4j2" template.
std::string SelectRtosDataFile(std::string_view osName, int memoryUsage) {
    if (memoryUsage != 1 && memoryUsage != 2) return {};
    const char* suffix = memoryUsage == 1 ? "_i.dat" : "_e.dat";
    if (equal_nocase(osName, "zkern")) return std::string("m4j2zk") + suffix;
    if (equal_nocase(osName, "zkernpro")) return std::string("m4j2zp") + suffix;
    return std::string("m4j2") + suffix;
}

// For 3ff0000H the highest set bit is 2000000H, so the mask is FE000000H. Zero has to be answered
// before the loop, which would never find a set bit and never end.
uint32_t RamAddressMask(uint32_t start) {
    if (start == 0) return 0xFFFFFFFFu;
    uint32_t top = 0x80000000u;
    while (!(start & top))
        top >>= 1;
    return ~(top - 1);
}

bool WriteLinkDirectiveFromTemplate(const LinkDirectiveRequest& r) {
    if (r.deviceFile.empty()) return false;
    uint32_t start = 0, end = 0;
    {
        CDevFileInfo info;
        info.Load(r.deviceFile);
        if (info.GetStatus() != CDevFileInfo::kLoaded) return false;
        // The loop does not stop at a match, so of several matching areas the last one counts. Bit
        // 15 of the attribute is ignored. Without a match both ends stay 0 and the range test
        // below fails.
        for (int i = 0; i < info.GetMemoryCount(); ++i) {
            if ((info.GetMemoryAttribute(i) & 0x7FFF) == 1) {
                start = info.GetMemoryStart(i);
                end = info.GetMemoryEnd(i);
            }
        }
    }
    // Below 8000H the short-addressed data start would wrap around.
    if (!(start < end) || start < 0x8000) {
        Show(msg::kF0128, {r.deviceName});
        return false;
    }
    const uint32_t mask = RamAddressMask(start);
    // Entry k belongs to kMemoryKeys[k], so both lists must keep the same order and length. A
    // start of 3ff0000 gives 3ff0000, 3fe8000, 3ff0000 and 3ff0100, then with the mask fffe8000,
    // ffff0000 and ffff0100.
    const std::string memory[] = {
        Hex(start),
        Hex(start - 0x8000),
        Hex(start),
        Hex(start + 0x100),
        Hex((start - 0x8000) | mask),
        Hex(start | mask),
        Hex((start + 0x100) | mask),
    };
    static const char* const kMemoryKeys[] = {
        "%%IRAM_START%%", "%%SEDATA%%",    "%%SIDATA%%",  "%%DATA%%",
        "%%OS_SEDATA%%",  "%%OS_SIDATA%%", "%%OS_DATA%%",
    };
    const std::string name = SelectRtosDataFile(r.osName, r.memoryUsage);
    if (name.empty()) return false;
    std::ifstream in(CFileUtil::AppendPath(r.templateFolder, name), std::ios::binary);
    if (!in) {
        Show(msg::kF0126);
        return false;
    }
    int versions = 0, memories = 0;
    std::string text, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2) {
            // Template lines beginning with "##" do not reach the output. Lines shorter than two
            // characters are copied as they are, being too short for a placeholder.
            if (line.compare(0, 2, "##") == 0) continue;
            versions += ReplaceAll(line, "%%OX_VER%%", r.versionComment);
            // The leading "%%" belongs to each key, so "%%DATA%%" is not found inside "%%SEDATA%%"
            // and the order of the keys does not matter.
            for (size_t k = 0; k < std::size(kMemoryKeys); ++k)
                memories += ReplaceAll(line, kMemoryKeys[k], memory[k]);
            ReplaceAll(line, "%%IRAM_END%%", Hex(end));
            ReplaceAll(line, "%%DEV_FILE%%", r.deviceFile);
            ReplaceAll(line, "%%DEV_NAME%%", r.deviceName);
        }
        text += line;
        text += "\r\n";
    }
    in.close();
    // Tested before the target is opened, because opening with "wb" would already have emptied an
    // existing file. One memory placeholder of the seven is enough; the end address and the device
    // placeholders are not counted.
    if (versions == 0 || memories == 0) {
        Show(msg::kF0127);
        return false;
    }
    std::FILE* out = std::fopen(r.target.c_str(), "wb");
    if (!out) {
        Show(msg::kF0125, {r.target});
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // fclose stands first in the condition so that the file is closed even after a short write; it
    // also reports errors that appear only when the buffer is flushed.
    if (std::fclose(out) != 0 || !written) {
        Show(msg::kF0125, {r.target});
        return false;
    }
    return true;
}

std::string BuildSummaryText(const SummaryInput& in) {
    std::string t;
    if (in.mode == kWorkspaceMode) {
        t += Text(msg::kSumWorkspaceName, {in.workspaceName});
        t += Text(msg::kSumWorkspaceFolder, {in.workspaceFolder});
        if (in.hasProject) t += Text(msg::kSumGroup, {in.group});
    } else {
        t += Text(msg::kSumGroup, {in.group});
        t += Text(msg::kSumProjectName, {in.projectFileName});
        t += Text(msg::kSumProjectFolder, {in.projectFolder});
        t += Text(msg::kSumProjectTitle, {in.projectTitle});
    }
    if (in.hasCurrentProject) {
        t += Text(msg::kSumSeries, {in.seriesName});
        t += Text(msg::kSumDevice, {in.deviceName});
    }
    // The kind decides here as it does in BackStep, so a kind without file steps gets no lines
    // about them.
    if (!SkipsFileSteps(in.kind)) {
        t += Text(msg::kSumRtos, {in.osName.empty() ? Text(msg::kSumNoRtos) : in.osName});
        t += Text(msg::kSumStartup, {in.startupFile});
        if (in.startupCopied) t += Text(msg::kSumCopySource, {in.startupSource});
        if (!SkipsRegModeStep(in.kind)) t += Text(msg::kSumRegMode, {std::to_string(in.regMode)});
        t += Text(msg::kSumLinkDirective, {in.linkFile});
        if (in.linkCopied) t += Text(msg::kSumCopySource, {in.linkSource});
    }
    if (!SkipsDebuggerStep(in.kind)) {
        t += Text(msg::kSumDebugger, {in.debuggerName});
        // The options line depends on the path: options without a path are not shown.
        if (!in.debuggerPath.empty()) {
            t += "\t" + in.debuggerPath + "\r\n";
            if (!in.debuggerOptions.empty())
                t += Text(msg::kSumDebuggerOptions, {in.debuggerOptions});
        }
    }
    if (in.hasProject) {
        t += Text(msg::kSumSources);
        for (const std::string& source : in.sources)
            t += "\t" + CFileUtil::GetRelativePath(in.projectFile, source, 260) + "\r\n";
    }
    constexpr size_t kMaxSummary = 60000;
    if (t.size() > kMaxSummary) t.resize(kMaxSummary);
    return t;
}

} // namespace q3v::ide::wizard

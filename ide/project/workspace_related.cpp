// Input types of the series' registration and the project-related files: added and removed
// with the plug-ins' consent, kept equal to what the plug-ins report.
#include "ide/project/messages.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace q3v::ide {

namespace {

// Registry values are read into a buffer of this size: longer ones are cut.
constexpr size_t kValueBuffer = 200;
// Type number of the files AddOsRelatedFiles adds; their registration text is the value
// INP_TYPE30.
constexpr int kOsInputType = 30;

// Text longer than the field is cut to N - 1 characters without notice, so the field ends in a
// zero byte whatever the length.
template <size_t N> void Put(char (&field)[N], std::string_view text) {
    size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// The flag of an input-type text: the first character after the second "|" as a number.
int FlagOf(std::string_view text) {
    // "C|Source|12" gives 1, because a single character is read. A missing second "|", nothing
    // after it, or a character that is not a digit gives 0.
    size_t a = text.find('|');
    size_t b = a == std::string_view::npos ? a : text.find('|', a + 1);
    if (b == std::string_view::npos || b + 1 >= text.size())
        return 0;
    return std::atoi(std::string(text.substr(b + 1, 1)).c_str());
}

// False when either file cannot be examined, so a missing output does not count as stale. Equal
// seconds are decided by the nanoseconds, and fully equal times are not later.
bool ModifiedLater(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0)
        return false;
    return sa.st_mtim.tv_sec > sb.st_mtim.tv_sec ||
           (sa.st_mtim.tv_sec == sb.st_mtim.tv_sec && sa.st_mtim.tv_nsec > sb.st_mtim.tv_nsec);
}

} // namespace

// A series ending in "OX" is registered under another ending: "ABOX" is looked up as "ABORVEX".
// The comparison is case-sensitive and other names pass unchanged.
std::string CWorkSpace::InputTypeKey(std::string_view series) const {
    std::string key(series);
    if (key.size() >= 2 && key.compare(key.size() - 2, 2, "OX") == 0)
        key.replace(key.size() - 2, 2, "ORVEX");
    return key;
}

// An empty series yields empty text without asking the host. Otherwise at most 199 characters come
// back, leaving the buffer's last place for the terminator, so a "|" beyond that point is lost to
// the callers that split the text.
std::string CWorkSpace::ReadInputTypeText(std::string_view series, int type) {
    if (series.empty())
        return {};
    std::string v = host_.GetValue(InputTypeKey(series), "INP_TYPE" + std::to_string(type));
    if (v.size() > kValueBuffer - 1)
        v.resize(kValueBuffer - 1);
    return v;
}

// The name lies between the first and second "|": "C|Source|1" gives "Source" and flag 1. Without
// a current project, a text or a second "|", name keeps the caller's value, whereas flag is reset
// to 0 first.
void CWorkSpace::ReadInputType(const RelatedFileRecord& record, std::string& name, int& flag) {
    flag = 0;
    if (!current_)
        return;
    std::string text = ReadInputTypeText(current_->data.GetSeries(),
                                         static_cast<int>(record.typeIndex));
    if (text.empty())
        return;
    size_t a = text.find('|');
    size_t b = a == std::string::npos ? a : text.find('|', a + 1);
    if (b != std::string::npos)
        name = text.substr(a + 1, b - a - 1);
    flag = FlagOf(text);
}

// Sets the record's type to 5 before the lookup, because ReadInputType picks the registration
// value by that field. The name it finds is dropped.
void CWorkSpace::ReadInputType5Flag(RelatedFileRecord& record) {
    record.typeIndex = 5;
    std::string name;
    int flag = 0;
    ReadInputType(record, name, flag);
    record.inputFlag = static_cast<uint32_t>(flag);
}

// With an entry, a relative path is resolved against that project's folder and the flag comes from
// its series. With null, the path stays as reported and the current project's series supplies the
// flag; without a series text the flag is 0.
void CWorkSpace::MakeRelatedFileRecord(int tool, const QvFileReport& report,
                                       RelatedFileRecord& record, const CPrjEntry* entry) {
    record.toolIndex = static_cast<uint32_t>(tool);
    record.typeIndex = report.inputType;
    record.path = FieldText(report.path);
    // A path reported relative belongs to the project, as the project's other paths do.
    if (entry)
        if (auto abs = AbsolutePath(record.path, entry->data.GetProjectDir()))
            record.path = *abs;
    const CPrjEntry* series = entry ? entry : current_;
    std::string text = series ? ReadInputTypeText(series->data.GetSeries(),
                                                  static_cast<int>(report.inputType))
                              : std::string();
    record.inputFlag = text.empty() ? 0 : static_cast<uint32_t>(FlagOf(text));
}

// Asks one plug-in for its files and returns them as copies. The caller fills the project's tool
// context beforehand, since it is passed on here as it stands. A non-zero result or an empty first
// name means no reports, even if blocks are chained behind.
std::vector<QvFileReport> CWorkSpace::CollectFileReports(CPrjEntry* entry, int tool) {
    std::vector<QvFileReport> reports;
    if (!entry)
        return reports;
    // The first block is owned here and released by the unique_ptr; the free loop must start at
    // its successor. Value-initialised, it reads as an empty report if the plug-in writes nothing.
    auto first = std::make_unique<QvFileReport>();
    QvToolContext* ctx = &entry->data.MutableToolContext();
    int32_t r = entry->tools.GatewayCallAt(tool, QV_GET_FILE_REPORTS, ctx, nullptr, first.get());
    QvFileReport* next = first->next;
    bool take = r == 0 && first->path[0] != '\0';
    if (take) {
        reports.push_back(*first);
        // The copy must not keep a pointer to a block that is freed below.
        reports.back().next = nullptr;
    }
    // Every further block is the plug-in's and is freed here, whether it is taken or not:
    // a chain longer than the names taken is still freed to its end.
    for (int n = 0; next; ++n) {
        QvFileReport* block = next;
        // The link is read before the block holding it is freed.
        next = block->next;
        // n + 1 allows for the first block already taken: with a limit of 4, chained blocks 0, 1
        // and 2 may be added, making four in all. A block without a name still uses up its place.
        if (take && n + 1 < kMaxFileKeys && block->path[0] != '\0') {
            reports.push_back(*block);
            reports.back().next = nullptr;
        }
        // Chained blocks have to come from malloc or a matching allocator, because they are
        // released with free.
        std::free(block);
    }
    return reports;
}

// Offers the file to the tools in index order; the first one in make group 1 or 2 that answers 0
// becomes its owner, and its index is written into the caller's record. The result is 0 when no
// tool takes the file, and also when the owner's options are not saved, although the record is in
// the list by then.
int CWorkSpace::AddCurPrjRelatedFile(RelatedFileRecord& record) {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return 0;
    current_->data.FillToolContext();
    QvToolContext* ctx = &current_->data.MutableToolContext();
    QvRelatedFileAdd request{};
    Put(request.name, record.path);
    request.inputType = record.typeIndex;
    CToolDLL& tools = current_->tools;
    for (int i = 0; i < tools.GetToolCount(); ++i) {
        const QvToolDescription& d = tools.GetTool(i)->description;
        if (d.makeGroup != 1 && d.makeGroup != 2)
            continue;
        if (tools.GatewayCallAt(i, QV_ADD_RELATED_FILE, ctx, &request, nullptr) != 0)
            continue;
        record.toolIndex = static_cast<uint32_t>(i);
        current_->data.AddRelatedFile(record);
        // A new input of a build tool changes what has to be built, so the make file is marked out
        // of date and the tool's outputs are invalidated. The output record is bound first, as at
        // the other places here that invalidate outputs.
        if (d.buildTool) {
            makefileOutOfDate_ = true;
            BindOutputRecord(current_);
            tools.InvalidateOutputs(i, ctx);
        }
        return SaveToolOptions(i, ctx) ? 1 : 0;
    }
    return 0;
}

// With notify, the owning plug-in is asked first, and its refusal returns 0 with the list
// unchanged. Without it, the record is taken off the list and neither options, make file nor
// outputs are touched.
int CWorkSpace::RemoveCurPrjRelatedFile(int n, bool notify) {
    if (!current_)
        return 0;
    const RelatedFileRecord* r = current_->data.GetRelatedFile(n);
    if (!r || !SetupPrjDeviceInfo(current_))
        return 0;
    // A copy, because the path is still needed after the plug-in calls and the pointer leads into
    // the project's own list.
    RelatedFileRecord file = *r;
    current_->data.FillToolContext();
    QvToolContext* ctx = &current_->data.MutableToolContext();
    if (notify) {
        QvRelatedFileRemove request{};
        Put(request.name, file.path);
        request.inputType = file.typeIndex;
        int tool = static_cast<int>(file.toolIndex);
        if (current_->tools.GatewayCallAt(tool, QV_REMOVE_RELATED_FILE, ctx, &request,
                                          nullptr) != 0)
            return 0;
        SaveToolOptions(tool, ctx);
        if (const CToolDLL::Tool* t = current_->tools.GetTool(tool); t && t->description.buildTool) {
            makefileOutOfDate_ = true;
            BindOutputRecord(current_);
            current_->tools.InvalidateOutputs(tool, ctx);
        }
    }
    // The record is found again by path instead of trusting n after those calls. The first match
    // goes, ignoring case, and the search ends because the later indexes have shifted.
    for (int i = 0; i < current_->data.GetRelatedFileCount(); ++i)
        if (EqualNoCase(current_->data.GetRelatedFile(i)->path, file.path)) {
            current_->data.RemoveRelatedFileAt(i);
            break;
        }
    return 1;
}

// Compares exactly, case included, unlike IsPrjRelatedFile. Gives -1 when there is no match or no
// current project.
int CWorkSpace::FindCurPrjRelatedFile(std::string_view name) const {
    if (!current_)
        return -1;
    for (int i = 0; i < current_->data.GetRelatedFileCount(); ++i)
        if (current_->data.GetRelatedFile(i)->path == name)
            return i;
    return -1;
}

bool CWorkSpace::IsPrjRelatedFile(const CPrjEntry* entry, std::string_view name) const {
    if (!entry || name.empty())
        return false;
    for (int i = 0; i < entry->data.GetRelatedFileCount(); ++i)
        if (EqualNoCase(entry->data.GetRelatedFile(i)->path, name))
            return true;
    return false;
}

// Fills an empty list from the plug-ins' reports; a list that already holds files is left alone.
// Paths stay as reported, since no entry is passed on.
void CWorkSpace::CollectPrjRelatedFiles() {
    if (!current_ || current_->data.GetRelatedFileCount() != 0 || !SetupPrjDeviceInfo(current_))
        return;
    current_->data.FillToolContext();
    for (int i = 0; i < current_->tools.GetToolCount(); ++i)
        for (const QvFileReport& report : CollectFileReports(current_, i)) {
            RelatedFileRecord record;
            MakeRelatedFileRecord(i, report, record, nullptr);
            current_->data.AddRelatedFile(record);
        }
    tree_->RefreshRelatedNodes();
}

// Adds what one tool reports to the project. For an OS tool it also tracks the reported names,
// less the project's own targets. The changed flag tells that those names differ from the stored
// ones; files added for another tool do not set it.
void CWorkSpace::CollectToolRelatedFiles(CPrjEntry* entry, int tool, bool& changed) {
    changed = false;
    if (!entry || !SetupPrjDeviceInfo(entry))
        return;
    entry->data.FillToolContext();
    bool os = IsOsTool(entry, tool);
    std::vector<std::string> reported;
    for (const QvFileReport& report : CollectFileReports(entry, tool)) {
        RelatedFileRecord record;
        MakeRelatedFileRecord(tool, report, record, entry);
        if (!IsPrjRelatedFile(entry, record.path))
            entry->data.AddRelatedFile(record);
        if (os && !IsPrjToolOutputFile(entry, record.path))
            reported.push_back(record.path);
    }
    if (os && entry->data.ReportedNamesDiffer(reported)) {
        // Must run before the assignment, as it walks the old names and then clears them. With old
        // names {a, b} and new ones {b, c}, a and b are removed, c stays as added above, and
        // AddOsRelatedFiles can bring b back from the new names.
        RemoveReportedRelatedFiles(entry);
        entry->data.reportedNames = std::move(reported);
        changed = true;
    }
}

// Gathers the reports of all tools before touching the list, then adds what is missing and drops
// what no tool reported. The list is edited directly, so plug-ins are not asked for consent to
// what they reported themselves. The tree is updated once, and not when nothing changed.
void CWorkSpace::SyncCurPrjRelatedFiles(QvToolContext*) {
    if (!current_)
        return;
    current_->data.FillToolContext();
    std::vector<RelatedFileRecord> collected;
    for (int i = 0; i < current_->tools.GetToolCount(); ++i)
        for (const QvFileReport& report : CollectFileReports(current_, i)) {
            RelatedFileRecord record;
            MakeRelatedFileRecord(i, report, record, nullptr);
            collected.push_back(std::move(record));
        }
    bool changed = false;
    for (const RelatedFileRecord& r : collected)
        if (FindCurPrjRelatedFile(r.path) < 0) {
            current_->data.AddRelatedFile(r);
            changed = true;
        }
    CPrjData& d = current_->data;
    // The index advances for kept records alone, because a removal moves the next record into the
    // same place. The path reference belongs to the record and must not be used after its removal.
    for (int i = 0; i < d.GetRelatedFileCount();) {
        const std::string& path = d.GetRelatedFile(i)->path;
        bool kept = std::any_of(collected.begin(), collected.end(),
                                [&](const RelatedFileRecord& r) { return EqualNoCase(r.path, path); });
        if (kept) {
            ++i;
            continue;
        }
        d.RemoveRelatedFileAt(i);
        changed = true;
    }
    if (changed)
        tree_->UpdateRelatedFileItems();
}

// For the current project, removal goes through the plug-in, which may refuse; for another project
// the record is just taken off its list. The names are forgotten at the end in both cases,
// including those refused.
void CWorkSpace::RemoveReportedRelatedFiles(CPrjEntry* entry) {
    if (!entry)
        return;
    for (const std::string& name : entry->data.reportedNames) {
        if (name.empty())
            continue;
        for (int i = 0; i < entry->data.GetRelatedFileCount(); ++i)
            if (EqualNoCase(entry->data.GetRelatedFile(i)->path, name)) {
                if (entry == current_)
                    RemoveCurPrjRelatedFile(i, true);
                else
                    entry->data.RemoveRelatedFileAt(i);
                break;
            }
    }
    entry->data.reportedNames.clear();
}

// Turns the stored reported names into related files of type 30, skipping those already listed. A
// series whose type text lacks a second "|" gets none. A rejected name shows a message and the
// loop goes on with the next.
void CWorkSpace::AddOsRelatedFiles() {
    if (!current_ || current_->data.GetSeries().empty())
        return;
    std::string text = ReadInputTypeText(current_->data.GetSeries(), kOsInputType);
    size_t a = text.find('|');
    size_t b = a == std::string::npos ? a : text.find('|', a + 1);
    if (b == std::string::npos)
        return;
    uint32_t flag = b + 1 < text.size() && text[b + 1] == '1' ? 1 : 0;
    // Walks a copy, so a change to the stored names during the calls below cannot upset the loop.
    std::vector<std::string> names = current_->data.reportedNames;
    for (const std::string& name : names) {
        if (IsPrjRelatedFile(current_, name))
            continue;
        RelatedFileRecord record;
        record.path = name.substr(0, 259);
        record.inputFlag = flag;
        record.typeIndex = kOsInputType;
        // The space test covers the file name alone: "/my dir/a.c" passes, "/dir/my a.c" is
        // rejected.
        std::string shown = record.path.substr(FolderOf(record.path).size());
        if (record.path.empty() || shown.find(' ') != std::string::npos) {
            host_.ShowMessageBox(msg::kE1027, 0, {record.path}, kMbIconError);
            continue;
        }
        if (IsNetworkPath(record.path)) {
            host_.ShowMessageBox(msg::kE1711, 0, {record.path}, kMbIconError);
            continue;
        }
        // A type that holds one file (flag 0): the file it had gives way to the new one.
        std::string old;
        // With flag 0 and the new names a and b, a is added first, then b is added and a removed,
        // leaving b.
        if (flag == 0)
            for (int i = 0; i < current_->data.GetRelatedFileCount(); ++i)
                if (current_->data.GetRelatedFile(i)->typeIndex == kOsInputType) {
                    old = current_->data.GetRelatedFile(i)->path;
                    break;
                }
        // The old file is removed after the new one is accepted, so a refusal leaves it in place.
        if (!AddCurPrjRelatedFile(record))
            continue;
        // Looked up by path at this point, since the adding has changed the list. The plug-in is
        // not notified of this removal.
        if (!old.empty())
            if (int i = FindCurPrjRelatedFile(old); i >= 0)
                RemoveCurPrjRelatedFile(i, false);
        tree_->UpdateRelatedFileItems();
    }
}

// Invalidates a tool's outputs when a related file is newer than at least one of them; the first
// such output settles it. Unlike adding or removing a file, this does not mark the make file out
// of date.
void CWorkSpace::InvalidateStaleRelatedOutputs() {
    if (!current_)
        return;
    current_->data.FillToolContext();
    QvToolContext* ctx = &current_->data.MutableToolContext();
    for (int i = 0; i < current_->data.GetRelatedFileCount(); ++i) {
        RelatedFileRecord r = *current_->data.GetRelatedFile(i);
        int tool = static_cast<int>(r.toolIndex);
        std::vector<std::string> outputs;
        // Against what the tool made when it last ran: a parameter file keeps the time of
        // the last change of its options, so a related file newer than it would make every
        // build run the tool again.
        current_->tools.CollectToolOutputs(tool, ctx, outputs, CToolDLL::ToolFiles::made);
        for (const std::string& out : outputs)
            if (ModifiedLater(r.path, out)) {
                BindOutputRecord(current_);
                current_->tools.InvalidateOutputs(tool, ctx);
                break;
            }
    }
}

// Compares with the project's targets, ignoring case. CollectToolRelatedFiles uses it to keep the
// project's own products out of the reported names.
bool CWorkSpace::IsPrjToolOutputFile(const CPrjEntry* entry, std::string_view name) const {
    if (!entry || name.empty())
        return false;
    for (const std::string& t : entry->data.targets)
        if (EqualNoCase(t, name))
            return true;
    return false;
}

bool CWorkSpace::IsOsTool(const CPrjEntry* entry, int tool) const {
    return entry && entry->tools.HasOsSettingMenu(tool, entry->toolMenus[3]);
}

// Clears the list directly, without the removal request RemoveCurPrjRelatedFile sends when told to
// notify.
void CWorkSpace::RemoveAllCurPrjRelatedFiles() {
    if (current_)
        current_->data.ClearRelatedFiles();
}

} // namespace q3v::ide

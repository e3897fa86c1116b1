#include "ide/build/ex_tools.h"

#include "ide/util/file_util.h"
#include "ide/util/registry_keys.h"
#include "platform/codepage.h"
#include "platform/command_words.h"
#include "platform/env.h"
#include "platform/process.h"
#include "ui/core/shell.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

namespace {

constexpr const char* kKey = "ExTool";

std::string Name(const char* form, int position) {
    char buf[32];
    std::snprintf(buf, sizeof buf, form, position);
    return buf;
}

constexpr const char* kValueForms[] = {"Command%02d", "Param%02d",  "Work%02d",
                                       "Menu%02d",    "Status%02d", "ToolTip%02d"};

// Bytes of a UTF-8 text in CP932 (what the limits count); a character without a CP932 form
// counts as one byte, as its substitute does.
size_t Cp932Bytes(std::string_view utf8) {
    auto b = platform::utf8_to_cp932(utf8);
    return b ? b->size() : utf8.size();
}

// Where the UTF-8 characters of a text end.
std::vector<size_t> CharacterEnds(std::string_view text) {
    std::vector<size_t> ends;
    for (size_t i = 0; i < text.size();) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
        ends.push_back(i);
    }
    return ends;
}

} // namespace

std::string CutToCp932Bytes(const std::string& utf8, size_t max) {
    if (Cp932Bytes(utf8) <= max) return utf8;
    // Whole characters only: a double-byte character that would end past the limit is left out.
    std::string out;
    size_t bytes = 0, start = 0;
    for (size_t end : CharacterEnds(utf8)) {
        std::string_view ch(utf8.data() + start, end - start);
        size_t n = Cp932Bytes(ch);
        if (bytes + n > max) break;
        out += ch;
        bytes += n;
        start = end;
    }
    return out;
}

namespace {

bool RegularFile(const std::string& path, bool executable) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return !executable || ::access(path.c_str(), X_OK) == 0;
}

class SystemLauncher : public ExToolLauncher {
  public:
    bool Start(const std::vector<std::string>& argv, const std::string& folder) override {
        platform::ProcessOptions options;
        options.argv = argv;
        options.working_folder = folder;
        auto child = platform::ChildProcess::start(options);
        if (!child) return false;
        child->detach();
        return true;
    }
    bool Open(const std::string& file, const std::string& folder) override {
        return ui::ShellOpenFile(file, folder);
    }
};

} // namespace

bool ExToolCommandAvailable(const std::string& command) {
    return !command.empty() && RegularFile(CFileUtil::ResolvePath(command), false);
}

std::optional<std::string> FindToolOnSearchPath(const std::string& command) {
    if (command.empty()) return std::nullopt;
    if (std::string asWritten = CFileUtil::ResolvePath(command); RegularFile(asWritten, false))
        return asWritten;
    if (command.find('/') != std::string::npos) return std::nullopt;
    for (const auto& dir : platform::split_env_list(platform::get_env("PATH").value_or("")))
        if (std::string path = CFileUtil::AppendPath(dir, command); RegularFile(path, false))
            return path;
    return std::nullopt;
}

const ExToolEntry* ExToolList::At(int position) const {
    return position >= 0 && position < static_cast<int>(tools_.size()) ? &tools_[position]
                                                                       : nullptr;
}

void ExToolList::Load(const CRegistry& reg) {
    tools_.clear();
    for (int i = 0; i < kMaxExTools; ++i) {
        ExToolEntry e;
        e.command = reg.GetString(kKey, Name(kValueForms[0], i).c_str(), "");
        if (e.command.empty()) break;
        e.parameters = reg.GetString(kKey, Name(kValueForms[1], i).c_str(), "");
        e.workFolder = reg.GetString(kKey, Name(kValueForms[2], i).c_str(), "");
        e.menuText = reg.GetString(kKey, Name(kValueForms[3], i).c_str(), "");
        e.statusText = reg.GetString(kKey, Name(kValueForms[4], i).c_str(), "");
        e.toolTipText = reg.GetString(kKey, Name(kValueForms[5], i).c_str(), "");
        e.imageIndex = i;
        tools_.push_back(std::move(e));
    }
    barFlag_ = static_cast<int32_t>(reg.GetDword(kKey, "ExToolbar", 0));
}

bool ExToolList::Save(CRegistry& reg) const {
    // One rewrite: the old positions go, the list and the flag are written, or nothing is.
    platform::RegistryBatch batch(reg.root());
    const std::string key = reg.base_path() + kKey;
    for (int i = 0; i < kMaxExTools; ++i)
        for (const char* form : kValueForms)
            batch.delete_value(key, Name(form, i));
    for (size_t i = 0; i < tools_.size() && i < static_cast<size_t>(kMaxExTools); ++i) {
        const ExToolEntry& e = tools_[i];
        const std::string* texts[] = {&e.command,  &e.parameters, &e.workFolder,
                                      &e.menuText, &e.statusText, &e.toolTipText};
        for (int f = 0; f < 6; ++f)
            batch.set(key, Name(kValueForms[f], static_cast<int>(i)), *texts[f]);
    }
    batch.set_dword(key, "ExToolbar", static_cast<uint32_t>(barFlag_));
    return batch.commit();
}

void ExToolList::UpdateAvailability() {
    for (int i = 0; i < kMaxExTools; ++i)
        available_[i] =
            i < static_cast<int>(tools_.size()) && ExToolCommandAvailable(tools_[i].command);
}

bool ExToolList::Available(int position) const {
    return position >= 0 && position < kMaxExTools && available_[position];
}

ExToolLauncher& SystemExToolLauncher() {
    static SystemLauncher launcher;
    return launcher;
}

void RunExTool(const ExToolList& list, int position, ExToolLauncher& launcher,
               MessageSink& messages) {
    const ExToolEntry* e = list.At(position);
    if (!e) return;
    bool started;
    std::optional<std::string> program = FindToolOnSearchPath(e->command);
    if (program && RegularFile(*program, true)) {
        std::vector<std::string> argv{*program};
        for (auto& w : platform::split_command_words(e->parameters))
            argv.push_back(std::move(w));
        started = launcher.Start(argv, e->workFolder);
    } else {
        started = launcher.Open(e->command, e->workFolder);
    }
    if (!started) messages.ShowMessageBox(kMsgE1700, 0, {e->command}, 0);
}

ExToolDlgModel::ExToolDlgModel(std::vector<ExToolEntry> rows) : rows_(std::move(rows)) {
    selected_ = rows_.empty() ? -1 : 0;
}

ExToolDlgModel::Buttons ExToolDlgModel::ButtonState() const {
    const int c = static_cast<int>(rows_.size());
    Buttons b;
    const bool row = c > 0 && selected_ != -1;
    b.edit = b.remove = row;
    b.up = b.down = row && c != 1;
    b.add = c != kMaxExTools;
    b.removeAll = c != 0;
    return b;
}

void ExToolDlgModel::Add(ExToolEntry entry) {
    if (static_cast<int>(rows_.size()) >= kMaxExTools) return;
    const int at = selected_ >= 0 ? selected_ : static_cast<int>(rows_.size());
    rows_.insert(rows_.begin() + at, std::move(entry));
    selected_ = at;
}

void ExToolDlgModel::Replace(int row, ExToolEntry entry) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    rows_[row] = std::move(entry);
    selected_ = row;
}

void ExToolDlgModel::Remove() {
    if (selected_ < 0) return;
    const bool last = selected_ == static_cast<int>(rows_.size()) - 1;
    rows_.erase(rows_.begin() + selected_);
    if (last) --selected_;
    if (rows_.empty()) selected_ = -1;
}

void ExToolDlgModel::RemoveAll() {
    rows_.clear();
    selected_ = -1;
}

void ExToolDlgModel::MoveDown() {
    const int n = static_cast<int>(rows_.size());
    if (selected_ < 0 || n < 2) return;
    if (selected_ == n - 1) {
        std::rotate(rows_.begin(), rows_.end() - 1, rows_.end());
        selected_ = 0;
    } else {
        std::swap(rows_[selected_], rows_[selected_ + 1]);
        ++selected_;
    }
}

void ExToolDlgModel::MoveUp() {
    const int n = static_cast<int>(rows_.size());
    if (selected_ < 0 || n < 2) return;
    if (selected_ == 0) {
        std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end());
        selected_ = n - 1;
    } else {
        std::swap(rows_[selected_], rows_[selected_ - 1]);
        --selected_;
    }
}

int ExToolDlgModel::ColumnChars() const {
    if (rows_.empty()) return 1;
    size_t longest = 0;
    for (const auto& r : rows_)
        longest = std::max(longest, Cp932Bytes(r.menuText));
    return static_cast<int>(longest) + 1;
}

bool ExToolEntryComplete(const ExToolEntry& entry) {
    return !entry.command.empty() && !entry.menuText.empty();
}

ExToolEntryCheck CheckExToolEntry(const ExToolEntry& entry, std::string_view openedMenuText,
                                  const std::vector<ExToolEntry>& rows) {
    if (!FindToolOnSearchPath(entry.command)) return {kMsgFileNotFound, ExToolField::command};
    struct stat st;
    if (entry.workFolder.empty() || ::stat(entry.workFolder.c_str(), &st) != 0 ||
        !S_ISDIR(st.st_mode))
        return {kMsgE1719, ExToolField::workFolder};
    if (entry.menuText != openedMenuText)
        for (const auto& r : rows)
            if (r.menuText == entry.menuText) return {kMsgE1708, ExToolField::menuText};
    return {};
}

void ApplyBrowsedTool(ExToolEntry& entry, const std::string& path) {
    entry.command = path;
    const size_t slash = path.rfind('/');
    entry.workFolder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    name = CutToCp932Bytes(name, kExToolTextMax);
    entry.menuText = entry.toolTipText = entry.statusText = name;
}

std::string DoubleAmpersands(std::string_view text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

std::string FitTextToWidth(const std::string& text, int width,
                           const std::function<int(const std::string&)>& measure) {
    if (measure(text) <= width) return text;
    const std::vector<size_t> ends = CharacterEnds(text);
    std::string best = text.substr(0, ends.empty() ? 0 : ends[0]) + "...";
    for (size_t n = 1; n < ends.size(); ++n) {
        std::string candidate = text.substr(0, ends[n]) + "...";
        if (measure(candidate) > width) break;
        best = std::move(candidate);
    }
    return best;
}

} // namespace q3v::ide

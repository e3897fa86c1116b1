// The recent lists and the window-state table of the recent files.
#include "ide/app/recent_lists.h"

#include "ide/app/command_line.h"
#include "ide/util/file_util.h"
#include "ide/util/registry_keys.h"

#include <algorithm>
#include <climits>

namespace q3v::ide::app {

namespace {

// Eleven characters hold the longest edge FormatRecentFileState can write, "-2147483648"; the
// largest uint32_t, 4294967295, needs ten.
constexpr size_t kNumberFieldMax = 11;

// operator[] returns a reference, so an index outside the list needs a string that outlives the
// call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// Counts from 0 while EntryName counts from 1: the state of "File1" is "Size0".
std::string StateName(int index) {
    return "Size" + std::to_string(index);
}

} // namespace

// entries_ gets its full length here and keeps it; an empty string marks a free position. The size
// must be at least 1, because Add takes the last index and writes entry 0.
RecentFileList::RecentFileList(std::string section, std::string entryFormat, int size,
                               int displayLength)
    : section_(std::move(section)), format_(std::move(entryFormat)),
      displayLength_(displayLength), entries_(size_t(size)) {}

void RecentFileList::Add(const std::string& name) {
    if (name.empty()) return;
    // The path is built before anything moves, so the name may be a reference to an entry of this
    // same list.
    const std::string full = CFileUtil::NormalizePath(CFileUtil::ResolvePath(name));
    size_t at = entries_.size() - 1; // no equal entry: the last one drops out
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].empty() && CFileUtil::IsSamePath(entries_[i], full)) {
            at = i;
            break;
        }
    // With A, B, C, D and the name C, at is 2: B moves to 2, A to 1 and C goes on top, giving C,
    // A, B, D. Going downwards empties each slot before it is overwritten.
    for (size_t i = at; i > 0; --i) entries_[i] = std::move(entries_[i - 1]);
    entries_[0] = full;
}

const std::string& RecentFileList::operator[](int index) const {
    return index >= 0 && index < GetSize() ? entries_[size_t(index)] : Empty();
}

// Stores the text as given: unlike Add it neither builds a full path nor looks for an equal entry.
void RecentFileList::Set(int index, const std::string& name) {
    if (index >= 0 && index < GetSize()) entries_[size_t(index)] = name;
}

void RecentFileList::Remove(int index) {
    if (index < 0 || index >= GetSize()) return;
    entries_.erase(entries_.begin() + index);
    // A blank at the end restores the length, so GetSize stays the capacity and not the number of
    // used entries.
    entries_.emplace_back();
}

bool RecentFileList::IsEmpty() const {
    for (const std::string& e : entries_)
        if (!e.empty()) return false;
    return true;
}

// Only the first "%d" is replaced; a format without one gives the same name for each index.
std::string RecentFileList::EntryName(int index) const {
    const size_t d = format_.find("%d");
    if (d == std::string::npos) return format_;
    return format_.substr(0, d) + std::to_string(index + 1) + format_.substr(d + 2);
}

void RecentFileList::ReadList(const CRegistry& registry) {
    for (int i = 0; i < GetSize(); ++i)
        entries_[size_t(i)] = registry.GetString(section_.c_str(), EntryName(i).c_str(), "");
}

bool RecentFileList::WriteList(const CRegistry& registry) const {
    platform::RegistryBatch batch(registry.root());
    const std::string key = registry.base_path() + section_;
    for (int i = 0; i < GetSize(); ++i) {
        // Without the delete, a value left from a longer list would come back at the next
        // ReadList.
        if (entries_[size_t(i)].empty())
            batch.delete_value(key, EntryName(i));
        else
            batch.set(key, EntryName(i), entries_[size_t(i)]);
    }
    return batch.commit();
}

// Add puts names on top, so the fixed entries are copied first and added again in reverse. With A,
// B, C, D, two fixed and X: X, A, B, C, D, then B, X, A, C, D, then A, B, X, C, D. If the fixed
// entries fill the whole list, a new name drops out again.
void AddRecentName(int fixed, const std::string& name, RecentFileList* list) {
    if (!list || name.empty()) return;
    std::vector<std::string> kept;
    for (int i = 0; i < fixed && i < list->GetSize(); ++i)
        if (!(*list)[i].empty()) kept.push_back((*list)[i]);
    list->Add(name);
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) list->Add(*it);
}

// text[end] is the first byte left out. While it is a UTF-8 continuation byte (10xxxxxx) the cut
// would split a character, so it moves back to that character's lead byte.
std::string CutAtCharBoundary(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

// The edges are signed (a window left of or above the client area): written with a sign,
// so that they read back; the other fields are unsigned.
std::string FormatRecentFileState(const RecentFileState& s) {
    std::string out;
    // long long holds both the uint32_t and the int32_t fields without changing value or sign. The
    // order must match the tables in ParseRecentFileState; the path is not part of the text.
    for (long long v : {(long long)s.maximised, (long long)s.left, (long long)s.top,
                        (long long)s.right, (long long)s.bottom, (long long)s.caretColumn,
                        (long long)s.caretLine, (long long)s.fontSize})
        out += std::to_string(v) + ",";
    return out + s.fontName;
}

namespace {

int32_t ParseEdge(std::string_view field) {
    if (field.empty() || field[0] != '-') return int32_t(ParseUInt(field));
    int64_t v = 0;
    for (size_t i = 1; i < field.size() && i <= 10 && field[i] >= '0' && field[i] <= '9'; ++i)
        v = v * 10 + (field[i] - '0');
    // Up to ten digits can reach 9999999999, hence the 64-bit sum; anything below the int32_t
    // range becomes INT32_MIN. A lone "-" gives 0.
    return v > 2147483648LL ? INT32_MIN : int32_t(-v);
}

} // namespace

bool ParseRecentFileState(std::string_view text, RecentFileState& s) {
    size_t pos = 0;
    // Steps over a run of commas before taking a field, so an empty field is not seen as one and
    // the next value takes its place.
    auto nextField = [&](std::string_view& field) {
        while (pos < text.size() && text[pos] == ',') ++pos;
        if (pos >= text.size()) return false;
        const size_t end = std::min(text.find(',', pos), text.size());
        field = text.substr(pos, end - pos);
        pos = end;
        return true;
    };
    // For each index exactly one of the two tables holds a pointer; indexes 1 to 4 are the signed
    // edges.
    uint32_t* unsignedFields[8] = {&s.maximised, nullptr, nullptr, nullptr, nullptr,
                                   &s.caretColumn, &s.caretLine, &s.fontSize};
    int32_t* edges[8] = {nullptr, &s.left, &s.top, &s.right, &s.bottom};
    for (int i = 0; i < 8; ++i) {
        std::string_view field;
        if (!nextField(field) || field.size() > kNumberFieldMax) return false;
        if (edges[i])
            *edges[i] = ParseEdge(field);
        else
            *unsignedFields[i] = ParseUInt(field);
    }
    std::string_view font;
    if (!nextField(font)) return false;
    s.fontName = CutAtCharBoundary(font, kFontNameBytes - 1);
    return true;
}

RecentFileStates::RecentFileStates() = default;

// The pointer refers to a position in the table, not to a file: after Update the same slot may
// describe another path.
RecentFileState* RecentFileStates::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    for (RecentFileState& r : records_)
        if (!r.path.empty() && CFileUtil::IsSamePath(r.path, path)) return &r;
    return nullptr;
}

void RecentFileStates::Load(const CRegistry& registry) {
    records_ = {};
    // After the first bad state the loop goes on for the paths only, and later records keep their
    // default state. A missing or empty "Size<i>" does not count as bad.
    bool parsing = true;
    for (int i = 0; i < kRecentCount; ++i) {
        RecentFileState& r = records_[size_t(i)];
        r.path = CutAtCharBoundary(
            registry.GetString("Recent File List", ("File" + std::to_string(i + 1)).c_str(), ""),
            kStatePathBytes - 1);
        if (!parsing) continue;
        const std::string text = registry.GetString("Recent File List", StateName(i).c_str(), "");
        if (!text.empty() && !ParseRecentFileState(text, r)) parsing = false;
    }
}

// The paths are not written here, and Load pairs "File<i+1>" with "Size<i>" by position alone. The
// table must therefore match the stored list order, which Update sets up.
bool RecentFileStates::Save(const CRegistry& registry) const {
    platform::RegistryBatch batch(registry.root());
    const std::string key = registry.base_path() + "Recent File List";
    for (int i = 0; i < kRecentCount; ++i)
        batch.set(key, StateName(i), FormatRecentFileState(records_[size_t(i)]));
    return batch.commit();
}

void RecentFileStates::Update(const RecentFileList& list, const NewWindowState& fresh) {
    // Built aside because Find still reads records_. When a, b becomes c, a, b, writing c into
    // position 0 in place would destroy a's record before position 1 looks for it. Records whose
    // path has left the list are dropped.
    std::array<RecentFileState, kRecentCount> next{};
    for (int i = 0; i < kRecentCount && i < list.GetSize(); ++i) {
        const std::string& name = list[i];
        if (name.empty()) continue;
        RecentFileState& r = next[size_t(i)];
        if (const RecentFileState* old = Find(name)) {
            r = *old;
        } else {
            r.left = fresh.left;
            r.top = fresh.top;
            r.right = fresh.right;
            r.bottom = fresh.bottom;
            r.caretLine = 1;
            r.fontSize = fresh.fontSize;
            r.fontName = CutAtCharBoundary(fresh.fontName, kFontNameBytes - 1);
        }
        // Also set for a record that was found, so its path takes the list's spelling when only
        // the case differs.
        r.path = CutAtCharBoundary(name, kStatePathBytes - 1);
    }
    records_ = std::move(next);
}

} // namespace q3v::ide::app

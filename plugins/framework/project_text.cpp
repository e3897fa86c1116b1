/*
 * Holds an INI text as a preamble, a list of chunks and a map from section names to chunk
 * positions. SetText fills all three, and both file readers go through it. Edits mark chunks dead,
 * rewrite them or add new ones at the end; none is erased, so the positions in the map hold until
 * the next SetText. Text joins the live chunks again, and Save writes that result.
 */
#include "plugins/framework/project_text.h"

#include "ui/core/file_end.h"
#include "ui/core/ini_text.h"
#include "ui/core/text_lines.h"
#include "platform/profile.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::plugin {

namespace {

using ui::LineEnd;
using ui::PastBreak;

// The section name of a chunk's header line, or nullopt when the line is not "[name]" with
// the line break (or the end of the text) right after ']'. A header on the file's last line
// is a section, as the profile reader takes it: a later section appended after it must not
// turn it into one.
std::optional<std::string_view> HeaderName(std::string_view chunk) {
    const size_t end = LineEnd(chunk, 0);
    // "[A]" has end 3 and gives "A"; the length check also keeps end - 1 and end - 2 from wrapping
    // on a very short line.
    if (end < 2 || chunk[end - 1] != ']')
        return std::nullopt;
    return chunk.substr(1, end - 2);
}

bool EndsInBreak(const std::string& t) {
    return !t.empty() && ui::IsLineBreak(t.back());
}

bool ReadOnly(const std::string& path) {
    struct stat st {};
    // A path that cannot be examined is not read-only, which lets Save create a new file.
    if (::stat(path.c_str(), &st) != 0)
        return false;
    return ::access(path.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0;
}

} // namespace

bool ProjectText::Load(const std::string& path) {
    CIniText ini;
    if (path.empty() || !ini.Load(path.c_str()))
        return false;
    SetText(ini.text());
    return true;
}

bool ProjectText::Reload(const std::string& path) {
    CIniText ini;
    if (path.empty() || !ini.Load(path.c_str()))
        return false;
    // SetText clears has_reloaded_, so a Load or SetText since the last Reload forces a new split
    // even when the file is the same.
    if (has_reloaded_ && !changed_ && ini.text() == reloaded_)
        return true;
    SetText(ini.text());
    reloaded_ = ini.text();
    // Must follow SetText, which resets the flag.
    has_reloaded_ = true;
    return true;
}

bool ProjectText::Save(const std::string& path) const {
    // Saving leaves changed_ as it was, so a Reload after an edit and a Save splits the text
    // again.
    if (path.empty() || ReadOnly(path))
        return false;
    CIniText ini;
    ini.SetReportReadOnly(false);
    ini.SetText(Text());
    return ini.Save(path.c_str()) != 0;
}

void ProjectText::SetText(std::string_view text) {
    preamble_.clear();
    chunks_.clear();
    index_.clear();
    changed_ = false;
    has_reloaded_ = false;
    size_t p = 0;
    // Chunks start at each line that begins with '['.
    while (p < text.size() && text[p] != '[')
        p = PastBreak(text, LineEnd(text, p));
    preamble_.assign(text.substr(0, p));
    while (p < text.size()) {
        // The first line is stepped over untested: it begins with '[' itself and would otherwise
        // end its own chunk at once.
        size_t q = PastBreak(text, LineEnd(text, p));
        while (q < text.size() && text[q] != '[')
            q = PastBreak(text, LineEnd(text, q));
        chunks_.push_back({std::string(text.substr(p, q - p)), true});
        Index(chunks_.size() - 1);
        p = q;
    }
}

void ProjectText::Index(size_t chunk) {
    // A chunk without a proper header stays in the text but cannot be found by name. Positions are
    // added in rising order, which is what makes the first section win in Find.
    if (const auto name = HeaderName(chunks_[chunk].text))
        index_[std::string(*name)].push_back(chunk);
}

std::string ProjectText::Text() const {
    std::string out = preamble_;
    for (const auto& c : chunks_) {
        if (!c.live)
            continue;
        // The break goes in only between pieces, so a last line without one stays that way until
        // something follows it.
        if (!out.empty() && !EndsInBreak(out))
            out += "\r\n";
        out += c.text;
    }
    // A file that marks its end keeps its closing section last, after the sections added here.
    return ui::KeepFileEndLast(out, ui::kProjectMainSection);
}

const ProjectText::Chunk* ProjectText::Find(std::string_view name) const {
    const auto it = index_.find(std::string(name));
    if (it == index_.end())
        return nullptr;
    for (size_t i : it->second)
        if (chunks_[i].live)
            return &chunks_[i];
    return nullptr;
}

bool ProjectText::HasSection(std::string_view name) const {
    return Find(name) != nullptr;
}

std::optional<std::string> ProjectText::Get(std::string_view section, std::string_view key) const {
    const Chunk* c = Find(section);
    if (!c || key.empty())
        return std::nullopt;
    const std::string_view t = c->text;
    // Starts on the second line, so the header is never compared with the key.
    for (size_t p = PastBreak(t, LineEnd(t, 0)); p < t.size(); p = PastBreak(t, LineEnd(t, p))) {
        const size_t end = LineEnd(t, p);
        // The length test leaves room for '='. "m=" gives an empty value, not nullopt.
        if (end - p > key.size() && t.compare(p, key.size(), key) == 0 && t[p + key.size()] == '=')
            return std::string(t.substr(p + key.size() + 1, end - p - key.size() - 1));
    }
    return std::nullopt;
}

void ProjectText::DeleteSection(std::string_view name) {
    if (Chunk* c = const_cast<Chunk*>(Find(name))) {
        c->live = false;
        changed_ = true;
    }
}

void ProjectText::DeleteSections(std::string_view name) {
    while (HasSection(name))
        DeleteSection(name);
}

std::optional<std::string> ProjectText::SectionText(std::string_view name, const KeyValues& keys) {
    using namespace q3v::platform;
    const std::string section(name);
    if (!profile_section_name_ok(section))
        return std::nullopt;
    std::string text = "[" + section + "]\r\n";
    for (const auto& [k, v] : keys) {
        // One bad pair rejects the whole section before the callers have touched any chunk.
        if (k.empty() || !profile_key_name_ok(k) || !profile_value_ok(v))
            return std::nullopt;
        text += k + "=" + v + "\r\n";
    }
    return text;
}

bool ProjectText::AppendSection(std::string_view name, const KeyValues& keys) {
    auto text = SectionText(name, keys);
    if (!text)
        return false;
    // Adding may move the chunks in memory, so a pointer from Find must not be used after this.
    chunks_.push_back({std::move(*text), true});
    Index(chunks_.size() - 1);
    changed_ = true;
    return true;
}

bool ProjectText::ReplaceSection(std::string_view name, const KeyValues& keys) {
    auto text = SectionText(name, keys);
    if (!text)
        return false;
    Chunk* first = const_cast<Chunk*>(Find(name));
    if (!first)
        return AppendSection(name, keys);
    first->live = false; // so the duplicates are found
    DeleteSections(name);
    first->live = true;
    // The empty lines that stood between the section and the next one stay.
    const std::string& old = first->text;
    // Ends up just past the last line that is not empty. For "[A]", "k=1" and an empty line, each
    // with CR LF, it is 10, and the last two bytes are kept.
    size_t after_content = 0;
    for (size_t p = 0; p < old.size();) {
        const size_t end = LineEnd(old, p);
        const size_t next = PastBreak(old, end);
        if (end > p)
            after_content = next;
        p = next;
    }
    first->text = std::move(*text) + old.substr(after_content);
    changed_ = true;
    return true;
}

} // namespace q3v::plugin

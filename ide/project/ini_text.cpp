/*
 * Holds the text as a list of whole lines, each classed by MakeLine as a section header, a key
 * line or neither. Load passes a file's bytes to Parse, which fills the list; lookups and edits
 * then scan it, finding the header first and the key only between that header and the next. No
 * index is kept beside the list, so inserting or erasing a line leaves nothing else to update.
 * Save joins the lines again through Text and moves the result into place.
 */
#include "ide/project/ini_text.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

namespace {

// write may take fewer bytes than it was offered, so the part taken is dropped and the rest
// offered again. An interrupted call is repeated; a result of zero counts as failure, which keeps
// the loop from spinning.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

IniText::Line IniText::MakeLine(std::string text) {
    Line line;
    line.text = std::move(text);
    const std::string& t = line.text;
    // Only a bracket in the first column opens a header. The name ends at the first ']', and what
    // follows stays in the text alone: "[A] x" is section "A". Without a ']' the line is tested as
    // a key line instead.
    if (!t.empty() && t[0] == '[') {
        size_t close = t.find(']');
        if (close != std::string::npos) {
            line.header = true;
            line.name = t.substr(1, close - 1);
            return line;
        }
    }
    size_t eq = t.find('=');
    // A line that starts with '=' has no key and is kept as plain text. Blanks belong to the name,
    // so "k =1" has the key "k " and is not found as "k".
    if (eq != std::string::npos && eq > 0) {
        line.isKey = true;
        line.name = t.substr(0, eq);
    }
    return line;
}

void IniText::Parse(std::string_view bytes) {
    lines_.clear();
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            lines_.push_back(MakeLine(std::string(bytes.substr(at))));
            break;
        }
        lines_.push_back(MakeLine(std::string(bytes.substr(at, end - at))));
        at = end + 1;
        // CR LF is one line end, while a lone CR or LF is one by itself: "a\r\n\nb" gives "a", an
        // empty line and "b".
        if (bytes[end] == '\r' && at < bytes.size() && bytes[at] == '\n')
            ++at;
    }
}

IniText::LoadResult IniText::Load(const std::string& path) {
    lines_.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return errno == ENOENT ? LoadResult::missing : LoadResult::failed;
    std::string bytes;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        bytes.append(buf, n);
    // fread returns 0 both at the end and on an error, so the stream has to be asked before it is
    // closed.
    bool bad = std::ferror(f) != 0;
    std::fclose(f);
    if (bad)
        return LoadResult::failed;
    Parse(bytes);
    return LoadResult::ok;
}

// The first header of a name wins; keys under a later header of the same name are not found.
size_t IniText::FindHeader(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].header && lines_[i].name == section)
            return i;
    return std::string::npos;
}

size_t IniText::SectionEnd(size_t header) const {
    size_t i = header + 1;
    while (i < lines_.size() && !lines_[i].header)
        ++i;
    return i;
}

size_t IniText::FindKey(std::string_view section, std::string_view key) const {
    size_t h = FindHeader(section);
    if (h == std::string::npos)
        return h;
    for (size_t i = h + 1, end = SectionEnd(h); i < end; ++i)
        if (lines_[i].isKey && lines_[i].name == key)
            return i;
    return std::string::npos;
}

std::optional<std::string> IniText::Get(std::string_view section, std::string_view key) const {
    size_t i = FindKey(section, key);
    if (i == std::string::npos)
        return std::nullopt;
    // The line's name equals `key`, so the '=' stands at key.size(). For "k=1" the value starts at
    // 2.
    return lines_[i].text.substr(key.size() + 1);
}

std::string IniText::GetString(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    auto v = Get(section, key);
    return v ? *v : std::string(fallback);
}

bool IniText::HasSection(std::string_view section) const {
    return FindHeader(section) != std::string::npos;
}

void IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string text = std::string(key) + "=" + std::string(value);
    size_t i = FindKey(section, key);
    if (i != std::string::npos) {
        // The found line already has this key as its name, so only its text changes.
        lines_[i].text = std::move(text);
        return;
    }
    size_t h = FindHeader(section);
    if (h == std::string::npos) {
        lines_.push_back(MakeLine("[" + std::string(section) + "]"));
        lines_.push_back(MakeLine(std::move(text)));
        return;
    }
    // Without any key the new line goes directly below the header. With the header at 0, "k=1" at
    // 1 and a blank line at 2, it goes in at 2, so the blank line still closes the section.
    size_t at = h + 1;
    for (size_t j = h + 1, end = SectionEnd(h); j < end; ++j)
        if (lines_[j].isKey)
            at = j + 1;
    lines_.insert(lines_.begin() + static_cast<long>(at), MakeLine(std::move(text)));
}

void IniText::RemoveKey(std::string_view section, std::string_view key) {
    size_t i = FindKey(section, key);
    if (i != std::string::npos)
        lines_.erase(lines_.begin() + static_cast<long>(i));
}

// Comments and blank lines up to the next header go with the section.
void IniText::RemoveSection(std::string_view section) {
    size_t h = FindHeader(section);
    if (h == std::string::npos)
        return;
    lines_.erase(lines_.begin() + static_cast<long>(h),
                 lines_.begin() + static_cast<long>(SectionEnd(h)));
}

std::string IniText::Text() const {
    std::string out;
    for (const Line& l : lines_) {
        out += l.text;
        out += "\r\n";
    }
    return out;
}

bool IniText::Save(const std::string& path) const {
    // A rename needs rights on the folder, not on the file it replaces, so without this test a
    // read-only file would be replaced.
    if (IsReadOnlyFile(path))
        return false;
    std::string bytes = Text();
    for (int n = 0; n < 1000; ++n) {
        std::string tmp = path + ".tmp" + (n ? std::to_string(n) : std::string());
        // O_EXCL refuses a name that exists, so a file already there is not overwritten; the loop
        // then tries ".tmp1", ".tmp2" and so on up to ".tmp999".
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        bool ok = WriteAll(fd, bytes);
        // close can report a write error that came late, so its result counts too. It stands first
        // in the expression so that the descriptor is closed even after a failed write.
        ok = (::close(fd) == 0) && ok;
        if (ok && std::rename(tmp.c_str(), path.c_str()) == 0)
            return true;
        ::unlink(tmp.c_str());
        return false;
    }
    return false;
}

// The file's own read-only mark (no owner write bit), as the user sets it; access(2) would
// answer for the caller's rights instead, and a privileged caller may write anything.
bool IsReadOnlyFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

} // namespace q3v::ide

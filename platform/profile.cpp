/*
 * Reads and edits text made of [section] headers and key=value lines. Each call loads the file
 * afresh, cuts it into lines given as byte offsets, and parses lines one by one on the way to the
 * wanted section. Writers change only the bytes of the entry concerned, so comments, order and
 * line breaks elsewhere stay as they were. File changes go through rewrite_file_locked, with the
 * edit applied to the text it passes in. Names are compared without regard to ASCII case, and the
 * first match wins.
 */
#include "platform/profile.h"

#include "platform/locked_rewrite.h"
#include "platform/open_file.h"

#include <algorithm>
#include <cstring>

namespace q3v::platform {

namespace {

// The offsets belong to one state of the text; after an edit they no longer fit and the text must
// be split again.
struct Line {
    size_t begin, end, next; // text, its end before the line break, the next line's start
};

// "a=1\r\n\nb" gives {0,3,5}, {5,5,6} and {6,7,7}. A last line without a break has next == end,
// which apply_setting() relies on, and a final break does not add an empty line.
std::vector<Line> split_lines(std::string_view t) {
    std::vector<Line> lines;
    size_t i = 0;
    while (i < t.size()) {
        size_t e = i;
        while (e < t.size() && t[e] != '\r' && t[e] != '\n')
            ++e;
        size_t n = e;
        if (n < t.size() && t[n] == '\r') ++n;
        // Takes a lone \n, or the \n of a \r\n pair. A lone \r ends a line as well.
        if (n < t.size() && t[n] == '\n' && (n == e || t[n - 1] == '\r')) ++n;
        lines.push_back({i, e, n});
        i = n;
    }
    return lines;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Folds only A to Z, independent of the locale; other bytes, such as those of UTF-8 letters, must
// match exactly.
bool same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x + 32);
        if (y >= 'A' && y <= 'Z') y = char(y + 32);
        if (x != y) return false;
    }
    return true;
}

enum class Kind { other, header, key };
// The views point into the parsed text, so they must be copied before that text changes or goes
// away.
struct Parsed {
    Kind kind = Kind::other;
    std::string_view name, value;
};

Parsed parse_line(std::string_view line) {
    const std::string_view t = trim(line);
    if (t.empty() || t[0] == ';') return {};
    // Text after the first ']' is ignored: "[ Video ] x" is a header named "Video". Without a ']'
    // the line is neither header nor key.
    if (t[0] == '[') {
        const size_t close = t.find(']');
        if (close == std::string_view::npos) return {};
        return {Kind::header, trim(t.substr(1, close - 1)), {}};
    }
    // The first '=' divides the line, so "a = b=c" is key "a" with value "b=c".
    const size_t eq = t.find('=');
    if (eq == std::string_view::npos) return {};
    std::string_view value = trim(t.substr(eq + 1));
    // One matching pair of quotes is removed after trimming, which lets a value keep outer blanks.
    // The size test stops a single quote character from counting as its own partner.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return {Kind::key, trim(t.substr(0, eq)), value};
}

std::string file_text(const std::string& file) {
    std::string text;
    // A file that cannot be read counts as empty, so lookups give the default and lists come back
    // empty.
    if (!read_file_into(file, text)) text.clear();
    return text;
}

// The first header line of the section, as an index into lines; npos when missing.
size_t find_section(std::string_view text, const std::vector<Line>& lines,
                    std::string_view section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const Parsed p = parse_line(text.substr(lines[i].begin, lines[i].end - lines[i].begin));
        // Later headers of the same name are not reached, so their keys are invisible to lookups
        // and edits.
        if (p.kind == Kind::header && same(p.name, section)) return i;
    }
    return std::string::npos;
}

// The index of the line after the section's last line (the next header, or the end).
size_t section_end(std::string_view text, const std::vector<Line>& lines, size_t header) {
    for (size_t i = header + 1; i < lines.size(); ++i)
        if (parse_line(text.substr(lines[i].begin, lines[i].end - lines[i].begin)).kind ==
            Kind::header)
            return i;
    return lines.size();
}

bool has_any(std::string_view s, const char* chars) {
    return s.find_first_of(chars) != std::string_view::npos;
}

} // namespace

// A line break would spread the header over two lines, and a ']' would end the name early on
// reading back.
bool profile_section_name_ok(std::string_view s) {
    return !has_any(s, "\r\n]");
}
// A key with '=' would be cut short when read, and one starting with '[' would turn the line into
// a header.
bool profile_key_name_ok(std::string_view k) {
    return !has_any(k, "\r\n=") && (k.empty() || k[0] != '[');
}
bool profile_value_ok(std::string_view v) {
    return !has_any(v, "\r\n");
}

std::string profile_get_string(const std::string& file, std::string_view section,
                               std::string_view key, std::string_view default_value) {
    const std::string text = file_text(file);
    const std::vector<Line> lines = split_lines(text);
    const size_t h = find_section(text, lines, section);
    if (h == std::string::npos) return std::string(default_value);
    const size_t end = section_end(text, lines, h);
    for (size_t i = h + 1; i < end; ++i) {
        const Parsed p = parse_line(std::string_view(text).substr(
            lines[i].begin, lines[i].end - lines[i].begin));
        // A key that is present with nothing after '=' gives an empty string, not the default.
        if (p.kind == Kind::key && same(p.name, key)) return std::string(p.value);
    }
    return std::string(default_value);
}

size_t profile_get_string(const std::string& file, std::string_view section, std::string_view key,
                          std::string_view default_value, char* out, size_t size) {
    // There is no room even for the terminator, so nothing is written.
    if (!out || size == 0) return 0;
    const std::string v = profile_get_string(file, section, key, default_value);
    // One byte is kept for the terminator: with size 4, "abcdef" is stored as "abc" and 3 is
    // returned. A result of size - 1 can therefore mean that the value was cut.
    const size_t n = std::min(v.size(), size - 1);
    std::memcpy(out, v.data(), n);
    out[n] = '\0';
    return n;
}

int profile_get_int(const std::string& file, std::string_view section, std::string_view key,
                    int default_value) {
    // The empty default sends a missing key down the same path as a value without digits, which
    // gives default_value.
    const std::string v = profile_get_string(file, section, key, "");
    size_t i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) negative = v[i++] == '-';
    // At least one digit must follow the optional sign. "12abc" gives 12, while "abc" and "-" give
    // the default.
    if (i >= v.size() || v[i] < '0' || v[i] > '9') return default_value;
    long long n = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i)
        n = std::min<long long>(n * 10 + (v[i] - '0'), 1LL << 32);
    return int(negative ? -n : n);
}

std::vector<std::string> profile_sections(const std::string& file) {
    const std::string text = file_text(file);
    std::vector<std::string> names;
    for (const Line& l : split_lines(text)) {
        const Parsed p = parse_line(std::string_view(text).substr(l.begin, l.end - l.begin));
        if (p.kind != Kind::header) continue;
        // Repeated names are listed once, in the spelling and place of the first: [Video] followed
        // by [VIDEO] gives "Video".
        if (std::none_of(names.begin(), names.end(), [&](const std::string& n) {
                return same(n, p.name);
            }))
            names.emplace_back(p.name);
    }
    return names;
}

std::vector<std::string> profile_keys(const std::string& file, std::string_view section) {
    const std::string text = file_text(file);
    const std::vector<Line> lines = split_lines(text);
    std::vector<std::string> names;
    const size_t h = find_section(text, lines, section);
    if (h == std::string::npos) return names;
    for (size_t i = h + 1, end = section_end(text, lines, h); i < end; ++i) {
        const Parsed p = parse_line(std::string_view(text).substr(
            lines[i].begin, lines[i].end - lines[i].begin));
        // A repeated key is listed once, matching profile_get_string(), which only finds the
        // first.
        if (p.kind == Kind::key && std::none_of(names.begin(), names.end(),
                                                [&](const std::string& n) {
                                                    return same(n, p.name);
                                                }))
            names.emplace_back(p.name);
    }
    return names;
}

std::vector<std::string> profile_section_lines(const std::string& file,
                                               std::string_view section) {
    const std::string text = file_text(file);
    const std::vector<Line> lines = split_lines(text);
    std::vector<std::string> out;
    const size_t h = find_section(text, lines, section);
    if (h == std::string::npos) return out;
    for (size_t i = h + 1, end = section_end(text, lines, h); i < end; ++i) {
        const std::string_view t =
            trim(std::string_view(text).substr(lines[i].begin, lines[i].end - lines[i].begin));
        // Unlike the parsed lists, this keeps comments, lines without '=' and quotes around
        // values; only blank lines are dropped.
        if (!t.empty()) out.emplace_back(t);
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> profile_section_values(const std::string& file,
                                                                        std::string_view section) {
    const std::string text = file_text(file);
    const std::vector<Line> lines = split_lines(text);
    std::vector<std::pair<std::string, std::string>> out;
    const size_t h = find_section(text, lines, section);
    if (h == std::string::npos) return out;
    for (size_t i = h + 1, end = section_end(text, lines, h); i < end; ++i) {
        const Parsed p = parse_line(std::string_view(text).substr(
            lines[i].begin, lines[i].end - lines[i].begin));
        // Repeated keys are all kept, in file order, unlike in profile_keys().
        if (p.kind == Kind::key) out.emplace_back(std::string(p.name), std::string(p.value));
    }
    return out;
}

namespace {

// One key set (or deleted, without a value; the whole section without a key) in the text;
// false when nothing changes.
bool apply_setting(std::string& text, std::string_view section, std::optional<std::string_view> key,
                   std::optional<std::string_view> value) {
    // Offsets are taken before the edit, so each path below makes a single change to the text and
    // returns.
    const std::vector<Line> lines = split_lines(text);
    const size_t h = find_section(text, lines, section);
    if (h == std::string::npos) {
        if (!key || !value) return false; // nothing to delete
        // Keeps the new header off an unfinished last line: "[A]\r\nx=1" with y=2 for section B
        // becomes "[A]\r\nx=1\r\n[B]\r\ny=2\r\n".
        if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += "\r\n";
        text += "[" + std::string(section) + "]\r\n" + std::string(*key) + "=" + std::string(*value) + "\r\n";
        return true;
    }
    const size_t end = section_end(text, lines, h);
    if (!key) {
        // Everything up to the next header goes, including comments and blank lines that stand
        // just before it.
        const size_t to = end < lines.size() ? lines[end].begin : text.size();
        text.erase(lines[h].begin, to - lines[h].begin);
        return true;
    }
    // Starting at the header places the first key of an empty section directly below it. Otherwise
    // a new key follows the last one, ahead of trailing comments or blank lines.
    size_t last_key = h;
    for (size_t i = h + 1; i < end; ++i) {
        const Parsed p =
            parse_line(std::string_view(text).substr(lines[i].begin, lines[i].end - lines[i].begin));
        if (p.kind != Kind::key) continue;
        if (same(p.name, *key)) {
            // Deleting runs to `next` and takes the line break along; replacing stops at `end` and
            // keeps the break the line had. The new line takes the caller's spelling of the key,
            // and true is returned even if the text comes out the same.
            if (!value)
                text.erase(lines[i].begin, lines[i].next - lines[i].begin);
            else
                text.replace(lines[i].begin, lines[i].end - lines[i].begin,
                             std::string(*key) + "=" + std::string(*value));
            return true;
        }
        last_key = i;
    }
    if (!value) return false;
    const Line& after = lines[last_key];
    std::string insert = std::string(*key) + "=" + std::string(*value) + "\r\n";
    // With "[A]" as the whole text, x=1 is inserted as "\r\nx=1\r\n", so the header stays on its
    // own line.
    if (after.next == after.end) insert = "\r\n" + insert; // the last line had no break
    text.insert(after.next, insert);
    return true;
}

// A missing key or value means deletion and needs no check.
bool setting_ok(std::string_view section, std::optional<std::string_view> key, std::optional<std::string_view> value) {
    return profile_section_name_ok(section) && (!key || profile_key_name_ok(*key)) &&
           (!value || profile_value_ok(*value));
}

} // namespace

bool profile_write_string(const std::string& file, std::optional<std::string_view> section,
                          std::optional<std::string_view> key,
                          std::optional<std::string_view> value) {
    if (!section && !key && !value) return true; // the cache flush: there is no cache
    // Refused before the file is touched, also when a key or value comes without a section.
    if (!section || !setting_ok(*section, key, value)) return false;
    return rewrite_file_locked(file, [&](const std::optional<std::string>& old,
                                         bool&) -> std::optional<std::string> {
        // A file that does not exist yet starts as empty text, so setting a value builds its first
        // section.
        std::string text = old.value_or("");
        if (!apply_setting(text, *section, key, value)) return std::nullopt;
        return text;
    });
}

std::optional<std::string> profile_text_with(std::string text, const std::vector<ProfileSetting>& settings,
                                             bool* changed) {
    // All settings are checked before the first is applied, so one bad entry rejects the whole
    // list; `changed` is then left unset.
    for (const auto& s : settings)
        if (!setting_ok(s.section, s.key, s.value)) return std::nullopt;
    bool any = false;
    // Settings apply in order, each to the result of the one before, so a later one can override
    // an earlier. The |= matters: a short-circuiting || would skip the rest after the first
    // change.
    for (const auto& s : settings) any |= apply_setting(text, s.section, s.key, s.value);
    if (changed) *changed = any;
    return text;
}

bool profile_write_strings(const std::string& file, const std::vector<ProfileSetting>& settings) {
    // Checked here although profile_text_with() checks too: inside the callback nullopt stands for
    // no change, so a bad setting could not be told apart.
    for (const auto& s : settings)
        if (!setting_ok(s.section, s.key, s.value)) return false;
    return rewrite_file_locked(file, [&](const std::optional<std::string>& old,
                                         bool&) -> std::optional<std::string> {
        bool changed = false;
        auto text = profile_text_with(old.value_or(""), settings, &changed);
        // Tests the flag, not the text, because the text is returned even when no setting had an
        // effect.
        if (!changed) return std::nullopt;
        return text;
    });
}

} // namespace q3v::platform

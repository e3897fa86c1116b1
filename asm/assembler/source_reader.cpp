#include "asm/assembler/source_reader.h"

#include <cstring>

namespace q3v::asm_ {

void SourceReader::open(std::string name, std::string text) {
    main_returns_ = 0;
    levels_.clear();
    levels_.push_back(Level{});
    cur().name = std::move(name);
    cur().owned = std::make_unique<std::string>(std::move(text));
    cur().text = *cur().owned;
}

void SourceReader::open_view(std::string name, std::string_view text) {
    main_returns_ = 0;
    levels_.clear();
    levels_.push_back(Level{});
    cur().name = std::move(name);
    cur().text = text;
}

bool SourceReader::push(InputKind kind, std::string name, std::string text) {
    if (levels_.size() >= kMaxLevels) return false;
    Level l;
    l.kind = kind;
    l.name = std::move(name);
    l.owned = std::make_unique<std::string>(std::move(text));
    l.text = *l.owned;
    levels_.push_back(std::move(l));
    return true;
}

bool SourceReader::pop() {
    if (levels_.size() <= 1) return false;
    levels_.pop_back();
    if (levels_.size() == 1) ++main_returns_;
    return true;
}

int SourceReader::next_raw() {
    Level& l = cur();
    if (l.pos >= l.text.size()) return kEof;
    auto c = static_cast<uint8_t>(l.text[l.pos]);
    if (c == 0x1A) return kEof;
    ++l.pos;
    if (c == '\n') {
        ++l.line_no;
        l.prev_start = l.line_start;
        l.line_start = l.pos;
    }
    return c;
}

int SourceReader::next_slow() {
    Level& l = cur();
    if (l.pos >= l.text.size()) return kEof;
    auto c = static_cast<uint8_t>(l.text[l.pos]);
    if (c == 0x1A) return kEof;
    if (c == '\n') {
        l.count = 0;
        return next_raw();
    }
    ++l.count;
    if (l.count >= kMaxLine) {
        bool crlf = c == '\r' && l.pos + 1 < l.text.size() && l.text[l.pos + 1] == '\n';
        if (!crlf) {
            // The line is cut here: a line end stands in for this character, and for every
            // later one until the rest of the line is skipped (the count stays at the cut, so
            // a stand-in that was looked at and given back is read again).
            l.too_long = true;
            return '\n';
        }
    }
    ++l.pos;
    return c;
}

void SourceReader::push_back_slow() {
    Level& l = cur();
    if (l.too_long && l.count >= kMaxLine) return; // the stand-in line end was not consumed
    if (l.pos == 0) return;
    --l.pos;
    if (l.text[l.pos] == '\n') {
        --l.line_no;
        if (l.prev_start != std::string::npos && l.line_start == l.pos + 1) {
            // Stepping back over the line end just read: its line starts where it did.
            l.line_start = l.prev_start;
            l.prev_start = std::string::npos;
            return;
        }
        size_t s = l.text.rfind('\n', l.pos == 0 ? 0 : l.pos - 1);
        l.line_start = (s == std::string::npos || l.pos == 0) ? 0 : s + 1;
    } else if (l.count > 0) {
        --l.count;
    }
}

void SourceReader::skip_to_line_end() {
    // The run up to the line end, an end mark or the cut, whichever comes first.
    const std::string_view w = window();
    const void* nl = std::memchr(w.data(), '\n', w.size());
    const size_t n = nl ? static_cast<size_t>(static_cast<const char*>(nl) - w.data()) : w.size();
    const void* mark = std::memchr(w.data(), 0x1A, n);
    skip(mark ? static_cast<size_t>(static_cast<const char*>(mark) - w.data()) : n);
    for (;;) {
        int c = next();
        if (c == kEof || c == '\n') break;
    }
}

bool SourceReader::take_too_long_slow() {
    Level& l = cur();
    l.too_long = false;
    for (;;) {
        int c = next_raw();
        if (c == kEof || c == '\n') break;
    }
    l.count = 0;
    return true;
}

std::string_view SourceReader::line_text() const {
    const Level& l = cur();
    return l.text.substr(l.line_start, l.pos - l.line_start);
}

unsigned SourceReader::line() const {
    const Level& l = cur();
    if (l.kind == InputKind::Macro && l.reference_line) return l.reference_line;
    // At the start of a line the line before it has been consumed.
    if (l.pos == l.line_start && l.line_no > 1) return l.line_no - 1;
    return l.line_no;
}

SourceReader::NextLine SourceReader::next_line(bool outer) const {
    NextLine r;
    for (size_t i = levels_.size(); i-- > 0;) {
        const Level& l = levels_[i];
        bool used_up = l.pos >= l.text.size() || static_cast<uint8_t>(l.text[l.pos]) == 0x1A;
        if (used_up && outer && i > 0) continue;
        if (used_up) return r;
        size_t e = l.text.find('\n', l.pos);
        if (e == std::string::npos) e = l.text.size();
        // An end-of-file mark cuts the line; look for it only within this line.
        const void* z = std::memchr(l.text.data() + l.pos, '\x1A', e - l.pos);
        if (z) e = static_cast<size_t>(static_cast<const char*>(z) - l.text.data());
        r.exists = true;
        r.text = l.text.substr(l.pos, e - l.pos);
        r.line = l.line_no;
        r.kind = l.kind;
        for (size_t k = 0; k <= i; ++k) {
            if (levels_[k].kind == InputKind::Include) ++r.includes;
            if (levels_[k].kind == InputKind::Macro) ++r.macros;
        }
        return r;
    }
    return r;
}

} // namespace q3v::asm_

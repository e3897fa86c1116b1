// Reading a member source that changed outside the editor back into its layer: the newer
// check and question, the layer markers turned into levels, and the restoration of the old
// layer's levels and flags by matching line texts.
#include "ide/document/doc_messages.h"
#include "ide/util/ascii_case.h"
#include "ide/util/messages.h"
#include "ide/document/member_source.h"
#include "ide/document/quillo_doc.h"
#include "ide/util/file_util.h"
#include "platform/open_file.h"

#include <algorithm>
#include <unistd.h>
#include <unordered_map>

namespace q3v::ide {

namespace {

constexpr std::string_view kEnv = "Quillo_Env";
constexpr int kEndYes = 10;
constexpr int kEndNo = 11;

uint32_t ParseDigits(std::string_view s) {
    uint32_t v = 0;
    for (size_t i = 0; i < s.size() && i < 9 && s[i] >= '0' && s[i] <= '9'; ++i)
        v = v * 10 + uint32_t(s[i] - '0');
    return v;
}

// The marker format up to its "%s" (or "%S"); the whole format without either.
std::string FormatHead(const std::string& format) {
    size_t p = format.find("%s");
    if (p == std::string::npos) p = format.find("%S");
    return format.substr(0, std::min(p, format.size()));
}

std::string FileNameOf(const std::string& path) {
    std::string name;
    CFileUtil::SplitPath(path, nullptr, &name);
    return name;
}

} // namespace

bool CQuilloDoc::IsMemberHeaderLine(const std::string& text, const std::string& format) {
    if (format.empty()) return false;
    const std::string up = UpperAscii(text);
    if (up.find('~') == std::string::npos || up.find(".QLW") == std::string::npos) return false;
    const std::string head = FormatHead(format).substr(0, 16);
    return text.size() > head.size() && text.compare(0, head.size(), head) == 0;
}

int CQuilloDoc::GetMemberLineLevel(std::string& text, const std::string& format,
                                   LINENODE* previous) {
    const std::string head = FormatHead(format);
    const std::string marker = "\t\t\t" + head;
    int balance = 0;
    if (!head.empty()) {
        // The marker written at the end of a line is the last one in it.
        const size_t full = text.rfind(marker);
        const size_t p = full != std::string::npos ? full + 3 : text.find(head);
        if (p != std::string::npos) {
            size_t q = p + head.size();
            for (size_t n = 0; q + 2 < text.size() && n < 5116 && text[q] == '~' &&
                               text[q + 1] == '~';
                 q += 3, n += 3) {
                if (text[q + 2] == '{') ++balance;
                else if (text[q + 2] == '}') --balance;
            }
        }
        if (full != std::string::npos) text.resize(full);
    }
    int level = (previous ? previous->level : 1) + balance;
    if (!singleSource && noSourceGeneration == 0) level = std::max(level, 2);
    return std::clamp(level, 1, kMaxLevel);
}

LINENODE* CQuilloDoc::ReloadNewerMemberSource(const std::string& path, const std::string& format,
                                              int64_t recorded) {
    if (!CFileUtil::IsFileExist(path) || !IsOwnMemberSource(path)) return nullptr;
    const int64_t t = GetFileModifyTime(path);
    if (recorded == 0 || t <= recorded) return nullptr;
    CQuilloBuffer& b = *m_buffer;
    if (b.IsReadOnly()) {
        m_messages.ShowMessageBox(kMsgMemberNewerReadOnly, 0, {FileNameOf(path)},
                                  kMbIconInformation);
        return nullptr;
    }
    if (m_settings.GetInt(kEnv, "ReadNewFile", 1) == 1) {
        if (skipAllNewerMembers) return nullptr;
        if (!readAllNewerMembers) {
            bool all = false;
            const int code = m_host.AskNewerMemberSource(FileNameOf(path), all);
            if (code == kEndNo) {
                skipAllNewerMembers = all;
                readAllNewerMembers = false;
                return nullptr;
            }
            readAllNewerMembers = code == kEndYes && all;
            skipAllNewerMembers = false;
        }
    }
    const int fd = platform::open_read_fd(path);
    if (fd < 0) {
        m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
        return nullptr;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // A reader of its own: the document's encoding and line end stay as they are.
    TextLineReader reader;
    int encoding = kEncDetect, lineEnd = kEolUnknown;
    if (!reader.Open(fd, nullptr)) {
        m_messages.ShowMessageBox(kMsgOutOfMemory, 0, {}, kMbIconError);
        return nullptr;
    }
    std::string buf(kWorkBufferLineBytes, '\0');
    int nul = 0;
    auto next = [&](std::string& out) {
        const int r = reader.ReadLine(buf.data(), &nul, encoding, lineEnd);
        out = r == kReadFailed ? std::string() : std::string(buf.c_str());
        return r;
    };
    std::string text;
    int res = next(text);
    if (res != kReadFailed && IsMemberHeaderLine(text, format)) {
        if (res == kReadMore)
            res = next(text);
        else
            text.clear();
    }
    if (res == kReadFailed) {
        reader.Close();
        m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
        return nullptr;
    }
    LINENODE* first = AllocLine();
    if (!first) return nullptr;
    first->level = 1;
    SetLineString(first, 0, text);
    LINENODE* prev = first;
    auto link = [&](const std::string& t, int level) {
        LINENODE* l = AllocLine();
        if (!l) return false;
        l->level = uint8_t(level);
        if (!SetLineString(l, 0, t)) {
            FreeLine(l);
            return false;
        }
        AttachLineByLevel(prev, l);
        prev = l;
        return true;
    };
    // Every line of a member source ends with a line end, the last one included: that end
    // makes no empty line of its own (else each save and reload would add one).
    bool ok = true;
    for (int n = 0; ok && res == kReadMore && n < kMaxWalk; ++n) {
        res = next(text);
        if (res == kReadFailed) break;
        const int level = GetMemberLineLevel(text, format, prev);
        ok = link(text, level);
    }
    reader.Close();
    return first;
}

uint32_t CQuilloDoc::GetLineMatchKey(const std::string& text, LINENODE* line, uint32_t* flags,
                                     bool raw) {
    if (!raw && (*flags & LF_OBJECT)) {
        for (size_t i = 0; i < objectLines.size(); ++i)
            if (objectLines[i] == line) return i < objectNumbers.size() ? objectNumbers[i] : 0;
        return 0;
    }
    if (!raw && *flags == 0 && HasObjectMarker(text)) {
        *flags |= LF_OBJECT;
        return ParseDigits(std::string_view(text).substr(text.find(kObjectMarker) + 7));
    }
    uint32_t key = 0;
    for (size_t i = 0; i < text.size() && i < size_t(kMaxLineBytes); ++i)
        key = key * 2 + uint32_t(int32_t(int8_t(text[i])));
    return key;
}

namespace {

struct MatchRec {
    LINENODE* line = nullptr;
    std::string text;
    uint32_t flags = 0;
    uint32_t key = 0;
    int level = 0;
    bool matched = false;
};

// The tree below `first` is well formed: children one level deeper than their parent,
// siblings at one level, back links consistent, levels 1 to 127.
bool TreeIsSound(LINENODE* first, int limit) {
    int n = 0;
    std::vector<LINENODE*> stack{first};
    while (!stack.empty()) {
        LINENODE* l = stack.back();
        stack.pop_back();
        for (LINENODE* s = l; s; s = s->next) {
            if (++n > limit) return false;
            if (s->level < 1 || s->level > kMaxLevel) return false;
            if (s->next && (s->next->back != s || s->next->level != s->level)) return false;
            if (s->firstChild) {
                if (s->firstChild->back != s || s->firstChild->level != s->level + 1)
                    return false;
                stack.push_back(s->firstChild);
            }
            if (s == first) break; // the run's head stands alone
        }
    }
    return true;
}

} // namespace

void CQuilloDoc::RestoreMemberLayers(LINENODE* oldTitle, LINENODE* newFirst) {
    if (!oldTitle || !newFirst) return;
    const int base = singleSource ? 1 : 2;
    std::vector<MatchRec> olds, news;
    // The old layer: its title and the lines up to the next level-1 line (single source:
    // every line but the last).
    for (LINENODE* l = oldTitle; l && olds.size() < size_t(kMaxWalk); l = GetNextLine(l, true)) {
        if (l != oldTitle && l->level == 1 && !singleSource) break;
        if (singleSource && !GetNextLine(l, true)) break;
        MatchRec r;
        r.line = l;
        GetLineString(l, 0, r.text);
        r.flags = GetLineFlags(l);
        uint32_t f = r.flags;
        r.key = GetLineMatchKey(r.text, l, &f, false);
        r.level = l->level;
        olds.push_back(std::move(r));
    }
    for (LINENODE* l = newFirst; l && news.size() < size_t(kMaxWalk); l = GetNextLine(l, true)) {
        MatchRec r;
        r.line = l;
        GetLineString(l, 0, r.text);
        uint32_t f = 0;
        r.key = GetLineMatchKey(r.text, nullptr, &f, false);
        r.flags = f;
        r.level = l->level; // the level its markers gave
        news.push_back(std::move(r));
    }
    // Embedded items follow their numbers onto the new lines.
    std::vector<bool> bound(news.size(), false);
    for (size_t j = 0; j < news.size(); ++j) {
        MatchRec& n = news[j];
        if (!(n.flags & LF_OBJECT)) continue;
        auto it = std::find_if(olds.begin(), olds.end(), [&](const MatchRec& o) {
            return !o.matched && (o.flags & LF_OBJECT) && o.key == n.key;
        });
        if (it == olds.end()) {
            n.flags &= ~LF_OBJECT;
            uint32_t f = 0;
            n.key = GetLineMatchKey(n.text, nullptr, &f, true);
            continue;
        }
        const auto num = std::find(objectNumbers.begin(), objectNumbers.end(), n.key);
        if (num == objectNumbers.end()) continue;
        const size_t at = size_t(num - objectNumbers.begin());
        objectNumbers.erase(num);
        if (at < objectLines.size()) objectLines.erase(objectLines.begin() + long(at));
        objectLines.push_back(n.line);
        objectNumbers.push_back(n.key);
        n.flags = it->flags;
        n.level = it->level;
        n.matched = it->matched = true;
        bound[j] = true;
    }
    // Matching by text: the first unmatched old line with the same key and text at or after
    // the old position, else before it; keys are compared before texts.
    std::unordered_map<uint32_t, std::vector<size_t>> byKey;
    for (size_t k = 0; k < olds.size(); ++k)
        if (!olds[k].matched) byKey[olds[k].key].push_back(k);
    std::unordered_map<uint32_t, size_t> skipMatched;
    size_t pos = 0;
    for (size_t j = 0; j < news.size(); ++j) {
        MatchRec& n = news[j];
        if (n.matched) continue;
        long found = -1;
        auto it = byKey.find(n.key);
        if (it != byKey.end()) {
            const std::vector<size_t>& v = it->second;
            size_t& from = skipMatched[n.key];
            while (from < v.size() && olds[v[from]].matched) ++from;
            const auto lo = std::lower_bound(v.begin() + long(from), v.end(), pos);
            for (auto k = lo; k != v.end() && found < 0; ++k)
                if (!olds[*k].matched && olds[*k].text == n.text) found = long(*k);
            for (auto k = v.begin() + long(from); k != lo && found < 0; ++k)
                if (!olds[*k].matched && olds[*k].text == n.text) found = long(*k);
        }
        if (found >= 0) {
            MatchRec& o = olds[size_t(found)];
            o.matched = true;
            n.matched = true;
            n.flags = o.flags & ~LF_OBJECT;
            n.level = o.level;
            if (size_t(found) >= pos) pos = size_t(found) + 1;
        } else {
            n.flags = 0;
        }
    }
    // Rebuild: matched lines at their old levels, the others as far from the line before
    // as their markers put them; every level within [base, previous + 1], at most 127; the
    // head at 1.
    std::vector<int> markerLevel(news.size());
    for (size_t j = 0; j < news.size(); ++j) markerLevel[j] = news[j].line->level;
    news[0].level = 1;
    for (size_t j = 1; j < news.size(); ++j) {
        const int prev = news[j - 1].level;
        if (!news[j].matched) news[j].level = prev + markerLevel[j] - markerLevel[j - 1];
        news[j].level = std::clamp(news[j].level, base, std::min(prev + 1, kMaxLevel));
    }
    for (MatchRec& n : news) {
        LINENODE* l = n.line;
        l->back = l->next = l->firstChild = nullptr;
        const uint32_t keep = n.flags & ~(LF_TITLE | LF_OBJECT | kCommentFlags);
        const bool object = (n.flags & LF_OBJECT) && bound[size_t(&n - news.data())];
        // New lines that open a layer show it.
        SetLineFlags(l, keep | (object ? LF_OBJECT : 0) | (n.matched ? 0 : LF_OPEN));
        l->level = uint8_t(n.level);
        if (object) SetLineString(l, 0, "");
    }
    for (size_t j = 1; j < news.size(); ++j) AttachLineByLevel(news[j - 1].line, news[j].line);
    for (MatchRec& n : news)
        if (!n.line->firstChild) ClearTitleFlags(n.line);
    if (!TreeIsSound(newFirst, kMaxWalk)) {
        // Never left half-built: every line but the head becomes one flat layer.
        for (MatchRec& n : news) n.line->back = n.line->next = n.line->firstChild = nullptr;
        newFirst->level = 1;
        for (size_t j = 1; j < news.size(); ++j) {
            news[j].line->level = uint8_t(base == 1 ? 1 : 2);
            ClearTitleFlags(news[j].line);
            AttachLineByLevel(news[j - 1].line, news[j].line);
        }
    }
}

} // namespace q3v::ide

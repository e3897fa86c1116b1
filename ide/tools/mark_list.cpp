// The mark list and its stored form.
#include "ide/tools/mark_list.h"

#include "ide/editor/doc_core.h"
#include "ide/editor/line_functions.h"
#include "platform/codepage.h"
#include "platform/registry.h"

#include <algorithm>

namespace q3v::ide {

namespace {

// Registry values can be written only below this key; the values inside it are numbered from 1
// through ValueName.
const std::string kMarkKey = "Software\\KAV Tools\\Orvex\\MarkJumpList";

std::string ValueName(int number) { return "Mark" + std::to_string(number); }

// The lead bytes of CP932's double-byte characters. The bytes 0xA1 to 0xDF between the two ranges
// are single-byte katakana and must not pull the next byte along.
bool IsLeadByte(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The position of `target` in document order from `from` (counting 1), 0 when not met.
int32_t PositionOf(LINENODE* from, LINENODE* target) {
    // The limit keeps the walk finite even if the links formed a ring; a line beyond it counts as
    // not met. A null `from` skips the loop and gives 0 too.
    int32_t n = 1;
    for (LINENODE* l = from; l && n <= kMaxWalk; l = GetNextLine(l, true), ++n)
        if (l == target) return n;
    return 0;
}

// Whether `target` lies in document order between `first` and the last line inside
// `title`'s layer.
bool InBlock(LINENODE* first, LINENODE* title, LINENODE* target) {
    // Without a title the block is `first` with its own layer. The end is compared after the
    // target in the loop, so the last line still belongs to the block.
    LINENODE* end = GetLastDescendant(title ? title : first, true);
    int n = 0;
    for (LINENODE* l = first; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        if (l == target) return true;
        if (l == end) break;
    }
    return false;
}

// A percent sign has to be escaped as well, or a name holding the literal "%2C" would come back as
// a comma; it is written as "%252C" instead.
void AppendEscaped(std::string& out, std::string_view field) {
    for (char c : field) {
        if (c == ',') out += "%2C";
        else if (c == '%') out += "%25";
        else out += c;
    }
}

// Undoes AppendEscaped in a single pass, so the result of one escape is not looked at again:
// "%252C" gives '%' for "%25", then "2C" is copied, ending as "%2C". Other percent signs are
// copied as they stand.
std::string Unescaped(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        // Two bytes must follow the sign. In "a%2C" i is 1 and 3 < 4 holds; in "a%2" it would be 3
        // < 3, so the sign is copied.
        if (field[i] == '%' && i + 2 < field.size()) {
            const std::string_view code = field.substr(i + 1, 2);
            if (code == "2C" || code == "2c") {
                out += ',';
                i += 2;
                continue;
            }
            if (code == "25") {
                out += '%';
                i += 2;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// Text that does not convert is stored with its bytes unchanged instead of being lost; FromStore
// falls back the same way.
std::string ToStore(const std::string& cp932) {
    return platform::cp932_to_utf8(cp932).value_or(cp932);
}
std::string FromStore(const std::string& utf8) {
    return platform::utf8_to_cp932(utf8).value_or(utf8);
}

} // namespace

// ---- store ----

std::optional<std::string> RegistryMarkStore::Read(int number) {
    return platform::registry_get(platform::RootKey::current_user, kMarkKey, ValueName(number));
}
void RegistryMarkStore::Write(int number, const std::string& value) {
    platform::registry_set(platform::RootKey::current_user, kMarkKey, ValueName(number), value);
}
void RegistryMarkStore::Delete(int number) {
    platform::registry_delete_value(platform::RootKey::current_user, kMarkKey, ValueName(number));
}
int RegistryMarkStore::ValueCount() {
    return int(platform::registry_value_count(platform::RootKey::current_user, kMarkKey));
}

std::string MarkHost::FileNameForLine(CQuilloDocCore& doc, LINENODE*) {
    return doc.GetBuffer()->pathName;
}
int MarkHost::TabSize(CQuilloDocCore& doc) { return doc.GetBuffer()->tabWidth; }

// ---- the list ----

CMarkList::CMarkList(MarkStore& store, MarkHost& host) : m_store(store), m_host(host) {}

// Another list may be installed as the watch, so only this list's own entry is taken out. Left in
// place, it would have the editor call a destroyed object.
CMarkList::~CMarkList() {
    if (CQuilloDocCore::s_lineWatch == this) CQuilloDocCore::s_lineWatch = nullptr;
}

// Records are held by unique_ptr, so the returned pointer stays valid while the vector grows or
// other marks are erased. m_pending relies on this.
MARKJUMPREC* CMarkList::NewMarkJumpDispPointerClear() {
    if (Count() >= kMaxMarks) return nullptr;
    m_marks.push_back(std::make_unique<MARKJUMPREC>());
    return m_marks.back().get();
}

MARKJUMPREC* CMarkList::At(int index) {
    return index >= 0 && index < Count() ? m_marks[size_t(index)].get() : nullptr;
}

int CMarkList::IndexOf(std::string_view name) const {
    for (int i = 0; i < int(m_marks.size()) && i < kMaxMarks; ++i)
        if (m_marks[size_t(i)]->name == name) return i;
    return -1;
}

MARKJUMPREC* CMarkList::Find(std::string_view name) { return At(IndexOf(name)); }

// `index` must be in range. The pointer leaves m_pending before the record is destroyed, because a
// later mark could be allocated at the same address and be deleted in its place.
void CMarkList::Erase(int index) {
    MARKJUMPREC* m = m_marks[size_t(index)].get();
    m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), m), m_pending.end());
    m_marks.erase(m_marks.begin() + index);
}

bool CMarkList::Delete(std::string_view name) {
    const int i = IndexOf(name);
    if (i < 0) return false;
    Erase(i);
    return true;
}

void CMarkList::Clear() {
    m_marks.clear();
    m_pending.clear();
}

void CMarkList::Bind(MARKJUMPREC& mark, CQuilloDocCore& doc, LINENODE* line) {
    mark.document = &doc;
    mark.line = line;
}

// The mark's line pointer is only compared with the document's lines, not followed, so the
// question can be asked about a line that has already left.
bool CMarkList::IsLineInDocument(const MARKJUMPREC& mark) const {
    if (!mark.IsBound() || !mark.document->GetBuffer()) return false;
    return PositionOf(mark.document->GetBuffer()->firstLine, mark.line) != 0;
}

void CMarkList::ReplaceTab_Space(std::string& text, int tabWidth) {
    std::string out;
    out.reserve(std::min<size_t>(text.size(), kMarkTextBytes));
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Tested before each character, so plain text ends at 5119 bytes, while a tab or a
        // double-byte character begun at 5118 may fill the text to 5120.
        if (count >= kMarkTextBytes - 1) break;
        const uint8_t c = uint8_t(text[i]);
        if (c == '\t') {
            for (int k = 0; k < tabWidth && count < kMarkTextBytes; ++k, ++count) out += ' ';
            ++count;
        } else if (IsLeadByte(c) && i + 1 < text.size()) {
            // A double-byte character goes whole or not at all.
            if (count + 2 > kMarkTextBytes) break;
            out += text[i];
            out += text[++i];
            count += 2;
        } else {
            out += char(c);
            ++count;
        }
    }
    if (out.size() > size_t(kMarkTextBytes)) out.resize(kMarkTextBytes);
    text = std::move(out);
}

// Empty for a null line, for a line whose string cannot be fetched and for one of blanks only. The
// indentation goes before the tabs are expanded, so it uses up none of the byte limit.
std::string CMarkList::MarkTextOf(CQuilloDocCore& doc, LINENODE* line) {
    std::string text;
    if (!line || doc.GetLineString(line, 0, text) < 0) return {};
    const size_t start = text.find_first_not_of(" \t");
    text.erase(0, start == std::string::npos ? text.size() : start);
    ReplaceTab_Space(text, m_host.TabSize(doc));
    return text;
}

// CloseFile_MarkJumpListRenewal asks the host itself about a linked line, so the made-up name does
// not keep such a mark alive at the close.
std::string CMarkList::MarkFileOf(CQuilloDocCore& doc, LINENODE* line) {
    std::string file = m_host.FileNameForLine(doc, line);
    if (file.empty()) file = "Untitled" + std::to_string(doc.GetBuffer()->untitledNumber);
    return file;
}

bool CMarkList::Add_MarkJump(CQuilloDocCore* doc, const std::string& name) {
    if (!doc || name.empty() || Count() >= kMaxMarks || IndexOf(name) >= 0) return false;
    LINENODE* line = doc->GetBuffer()->caretLine;
    if (!line) return false;
    MARKJUMPREC* m = NewMarkJumpDispPointerClear();
    if (!m) return false;
    m->name = name.substr(0, kMarkNameBytes);
    Bind(*m, *doc, line);
    m->text = MarkTextOf(*doc, line);
    // The number stays 0 while the line pointer tells the place; it is counted when the document
    // closes.
    m->lineNumber = 0;
    m->file = MarkFileOf(*doc, line);
    return true;
}

// Has to run while the document's lines are still linked, since the numbers are counted by walking
// them. After an Erase the index stays, because the next mark slides into its place.
void CMarkList::CloseFile_MarkJumpListRenewal(CQuilloDocCore& doc) {
    bool separate = false;
    const bool byLine = m_host.TellsFileByLine(doc, &separate);
    for (int i = 0; i < Count() && i < kMaxMarks;) {
        MARKJUMPREC& m = *m_marks[size_t(i)];
        if (m.document != &doc) {
            ++i;
            continue;
        }
        LINENODE* first = doc.GetBuffer() ? doc.GetBuffer()->firstLine : nullptr;
        // A line that is no longer the document's keeps the number it had.
        const bool linked = m.line && PositionOf(first, m.line) != 0;
        const std::string file = linked ? m_host.FileNameForLine(doc, m.line) : m.file;
        if (file.empty() || m_host.IsOutputDocument(doc)) {
            Erase(i);
            continue;
        }
        if (linked) {
            LINENODE* from = first;
            // Counting then starts at the top-level line itself: the third line from there has
            // position 3 and, with the one added below, gets number 4.
            if (byLine && !separate) from = GetTopLevelLine(m.line);
            const int32_t pos = PositionOf(from, m.line);
            if (pos) m.lineNumber = pos + (byLine ? 1 : 0);
        }
        // Unbinding comes last, as the file and number above are worked out from the line.
        m.document = nullptr;
        m.line = nullptr;
        ++i;
    }
}

// Without a comma the buffer is left whole, while a leading comma is cut off; both return an empty
// field. "abc" stays "abc", ",cd" becomes "cd".
std::string CMarkList::Get_CharacterTokenParam(std::string& buffer) {
    if (buffer.empty()) return {};
    const size_t comma = buffer.find(',');
    if (comma == std::string::npos) return {};
    std::string field = buffer.substr(0, comma);
    buffer.erase(0, comma + 1);
    return field;
}

// Nine digits at most keep the result at or below 999999999, which fits an int32_t. Reading ends
// at the first other character: "42abc" gives 42, "x7" gives 0.
int32_t CMarkList::ParseLineNumber(std::string_view field) {
    int32_t n = 0;
    for (size_t i = 0; i < field.size() && i < 9 && field[i] >= '0' && field[i] <= '9'; ++i)
        n = n * 10 + (field[i] - '0');
    return n;
}

// The text goes last and unescaped, since its commas cannot be taken for separators there. The
// file is already UTF-8 and is not converted; a negative number is written as 0.
std::string CMarkList::FormatValue(const MARKJUMPREC& mark) {
    std::string v;
    AppendEscaped(v, ToStore(mark.name));
    v += ',';
    AppendEscaped(v, mark.file);
    v += ',';
    v += std::to_string(uint32_t(std::max<int32_t>(0, mark.lineNumber)));
    v += ',';
    v += ToStore(mark.text);
    return v;
}

// The calls must keep this order, as each cuts its field off the front of `value` and the text is
// what remains. From "n,/a.c" the name is cut; with no comma left, file and number stay empty and
// 0, and "/a.c" becomes the text.
MARKJUMPREC CMarkList::ParseValue(std::string value) {
    MARKJUMPREC m;
    m.name = FromStore(Unescaped(Get_CharacterTokenParam(value)));
    m.file = Unescaped(Get_CharacterTokenParam(value));
    m.lineNumber = ParseLineNumber(Get_CharacterTokenParam(value));
    m.text = FromStore(value);
    return m;
}

// Replaces the current list. Stopping at the first gap fits Record_Clear_MarkJumpList, which
// numbers its values from 1 without holes. The marks come back unbound.
void CMarkList::ReadFile_MarkJumpList() {
    Clear();
    for (int n = 1; n <= kMaxMarks; ++n) {
        const std::optional<std::string> v = m_store.Read(n);
        if (!v || v->empty()) break;
        MARKJUMPREC* m = NewMarkJumpDispPointerClear();
        if (!m) break;
        *m = ParseValue(*v);
    }
}

void CMarkList::Record_Clear_MarkJumpList() {
    // Counted before the writes, which may add values themselves. With 5 values stored and 2
    // marks, numbers 1 and 2 are written and 3 to 7 deleted; that covers every leftover of a list
    // stored without gaps.
    const int before = m_store.ValueCount();
    int n = 0;
    for (; n < Count() && n < kMaxMarks; ++n) m_store.Write(n + 1, FormatValue(*m_marks[size_t(n)]));
    Clear();
    for (int k = 0; k < before; ++k) m_store.Delete(n + 1 + k);
}

// Several marks may sit on one line, so the loop goes on after a match.
void CMarkList::UpdateMarkLine(LINENODE* line, CQuilloDocCore& doc, bool keep) {
    for (int i = 0; i < Count() && i < kMaxMarks;) {
        MARKJUMPREC& m = *m_marks[size_t(i)];
        if (m.document == &doc && m.line == line) {
            if (!keep) {
                Erase(i);
                continue;
            }
            m.text = MarkTextOf(doc, line);
        }
        ++i;
    }
}

// Walks the old and the new block in step, so a mark on the third old line ends on the third new
// one. Both must hold the same lines in the same order, and the old links must still be intact.
void CMarkList::ChangeMarkJumpListInfo(LINENODE* oldFirst, LINENODE* oldTitle,
                                       LINENODE* newFirst, CQuilloDocCore& doc) {
    LINENODE* end = GetLastDescendant(oldTitle ? oldTitle : oldFirst, true);
    for (auto& p : m_marks) {
        MARKJUMPREC& m = *p;
        if (m.document != &doc) continue;
        LINENODE* o = oldFirst;
        LINENODE* n = newFirst;
        for (int k = 0; o && n && k < kMaxWalk; ++k) {
            if (m.line == o) {
                m.line = n;
                break;
            }
            // Tested after the comparison, so the block's last line is moved too, and nothing
            // behind the block is paired.
            if (o == end) break;
            o = GetNextLine(o, true);
            n = GetNextLine(n, true);
        }
    }
}

void CMarkList::ChangeFNameMarkJumpList(CQuilloDocCore& doc) {
    for (auto& p : m_marks)
        if (p->document == &doc && p->line) p->file = MarkFileOf(doc, p->line);
}

// The first of two steps: marks are only noted here, and DeleteMarkChainList then deletes or
// forgets them, so a deletion can still be refused. Repeated calls add up without noting a mark
// twice.
void CMarkList::DeleteMarkChain(LINENODE* first, LINENODE* title, CQuilloDocCore& doc) {
    for (auto& p : m_marks) {
        if (p->document != &doc || !p->line) continue;
        if (InBlock(first, title, p->line) &&
            std::find(m_pending.begin(), m_pending.end(), p.get()) == m_pending.end())
            m_pending.push_back(p.get());
    }
}

// The swap empties m_pending either way, so marks of a refused deletion do not turn up in the next
// one. It also lets the loop erase records directly, without going through Erase.
void CMarkList::DeleteMarkChainList(bool deleteThem) {
    std::vector<MARKJUMPREC*> pending;
    pending.swap(m_pending);
    if (!deleteThem) return;
    int n = 0;
    for (MARKJUMPREC* m : pending) {
        if (n++ >= kMaxMarks) break;
        for (int i = 0; i < Count(); ++i)
            if (m_marks[size_t(i)].get() == m) {
                m_marks.erase(m_marks.begin() + i);
                break;
            }
    }
}

// ---- the line watch ----

void CMarkList::LineChanged(CQuilloDocCore& doc, LINENODE* line) { UpdateMarkLine(line, doc, true); }

void CMarkList::LineJoined(CQuilloDocCore& doc, LINENODE* line) { UpdateMarkLine(line, doc, false); }

// Both steps run at once here, as there is no refusal to wait for. The block reaches to the end of
// `last`'s layer.
void CMarkList::LinesLeaving(CQuilloDocCore& doc, LINENODE* first, LINENODE* last) {
    DeleteMarkChain(first, last, doc);
    DeleteMarkChainList(true);
}

void CMarkList::BlockRebuilt(CQuilloDocCore& doc, LINENODE* oldFirst, LINENODE* oldLast,
                             LINENODE* newFirst) {
    ChangeMarkJumpListInfo(oldFirst, oldLast, newFirst, doc);
}

// A mark left here would dangle, and a new line allocated at the same address would then pass for
// the marked one.
void CMarkList::LineFreed(CQuilloDocCore& doc, LINENODE* line) {
    for (int i = 0; i < Count();) {
        if (m_marks[size_t(i)]->document == &doc && m_marks[size_t(i)]->line == line) Erase(i);
        else ++i;
    }
}

// The old lines must still be linked at this call; otherwise the marks only keep the numbers they
// had.
void CMarkList::LinesReplaced(CQuilloDocCore& doc) { CloseFile_MarkJumpListRenewal(doc); }

void CMarkList::DocumentGone(CQuilloDocCore& doc) {
    // Normally closed before; what is still bound goes, or stays with its number when the
    // document had a file.
    const bool hasFile = doc.GetBuffer() && !doc.GetBuffer()->pathName.empty();
    for (int i = 0; i < Count();) {
        MARKJUMPREC& m = *m_marks[size_t(i)];
        if (m.document != &doc) {
            ++i;
        } else if (!hasFile) {
            Erase(i);
        } else {
            // No lines are walked here, unlike at a close: lineNumber stays as it was last set.
            m.document = nullptr;
            m.line = nullptr;
            ++i;
        }
    }
}

} // namespace q3v::ide

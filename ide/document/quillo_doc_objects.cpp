// The document's embedded pictures: the item list, binding items to object lines and the
// object section of the layered document file.
#include "ide/document/doc_messages.h"
#include "ide/document/qlw_format.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/picture_item.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace q3v::ide {

namespace {

// Keeps the document's pictures in one list, objectItems, which owns them, and ties them to lines
// through the item's m_pLine and m_bAttached and the line's LF_OBJECT flag. A new picture is
// adopted first, which gives it a number, and attached to a line afterwards. When a layered file
// is read, the line reader leaves the object lines and their numbers in objectLines and
// objectNumbers, and BindEmbeddedObjects pairs them with the decoded pictures. Detaching keeps an
// item in the list, so it can return to its line later.
constexpr int kDefaultObjectLineHeight = 16;
constexpr int kMaxObjectWalk = 0x200000;

} // namespace

std::vector<CQuilloCntrItem*> CQuilloDoc::GetObjectItems() const {
    std::vector<CQuilloCntrItem*> out;
    out.reserve(objectItems.size());
    for (const auto& item : objectItems) out.push_back(item.get());
    return out;
}

// A detached item may still point at the line, so the pointer alone is not enough: only an
// attached item counts as the line's picture.
CQuilloCntrItem* CQuilloDoc::GetObjectItem(const LINENODE* line) const {
    if (!line) return nullptr;
    for (const auto& item : objectItems)
        if (item->m_bAttached && item->m_pLine == line) return item.get();
    return nullptr;
}

// Expects the new item to be in the list already, so it looks at the one before it. With items
// numbered 1 and 4 and a new one just added, the result is 5; a lone new item gets 1.
int CQuilloDoc::GetNextObjectNumber() const {
    if (objectItems.size() < 2) return 1;
    return objectItems[objectItems.size() - 2]->m_nNumber + 1;
}

CQuilloCntrItem* CQuilloDoc::AdoptObjectItem(std::unique_ptr<CQuilloCntrItem> item) {
    if (!item) return nullptr;
    item->m_pLine = nullptr;
    item->m_bAttached = false;
    if (auto* picture = dynamic_cast<CPictureItem*>(item.get())) picture->m_pDoc = this;
    objectItems.push_back(std::move(item));
    objectItems.back()->m_nNumber = GetNextObjectNumber();
    return objectItems.back().get();
}

CPictureItem* CQuilloDoc::CreatePictureItem(std::string png) {
    if (!IsSoundPng(png)) return nullptr;
    return static_cast<CPictureItem*>(
        AdoptObjectItem(std::make_unique<CPictureItem>(std::move(png))));
}

void CQuilloDoc::AttachObject(CQuilloCntrItem* item, LINENODE* line, int lineHeight) {
    if (!item || !line) return;
    item->m_pLine = line;
    item->m_bAttached = true;
    AddLineFlags(line, LF_OBJECT);
    const int rows = item->GetRowsInView(lineHeight);
    // objectRows has 16 bits, so the row count is limited to 65535 instead of wrapping round, and
    // a picture always takes at least one row.
    line->objectRows = uint16_t(std::clamp(rows, 1, 0xFFFF));
}

void CQuilloDoc::DetachObject(CQuilloCntrItem* item) {
    if (item) item->m_bAttached = false;
}

// Detaches the pictures of a run but leaves LF_OBJECT on their lines; a flagged line with no
// attached picture loses the flag. Without last, only the first line is handled.
void CQuilloDoc::UpdateObjectLines(LINENODE* first, LINENODE* last) {
    int steps = 0;
    for (LINENODE* l = first; l && steps < kMaxObjectWalk; l = GetNextLine(l, true), ++steps) {
        if (HasLineFlag(l, LF_OBJECT)) {
            if (CQuilloCntrItem* item = GetObjectItem(l))
                item->m_bAttached = false;
            else
                RemoveLineFlags(l, LF_OBJECT);
        }
        if (!last || l == last) break;
    }
}

void CQuilloDoc::RemoveObjectItem(CQuilloCntrItem* item) {
    auto it = std::find_if(objectItems.begin(), objectItems.end(),
                           [&](const auto& p) { return p.get() == item; });
    if (it != objectItems.end()) objectItems.erase(it);
}

void CQuilloDoc::RemoveAllObjectItems() {
    for (const auto& item : objectItems)
        if (item->m_bAttached && item->m_pLine) {
            // The lines outlive their items here, so flag and row count are cleared before the
            // list is emptied. Lines of detached items are not touched.
            RemoveLineFlags(item->m_pLine, LF_OBJECT);
            item->m_pLine->objectRows = 0;
        }
    objectItems.clear();
}

std::string CQuilloDoc::EncodeObjectSectionOfDocument() const {
    std::vector<const CPictureItem*> live;
    for (const auto& item : objectItems) {
        // Detached pictures, such as those of cut lines, are not written to the file.
        if (!item->m_bAttached || !item->m_pLine) continue;
        if (const auto* picture = dynamic_cast<const CPictureItem*>(item.get()))
            live.push_back(picture);
    }
    if (live.empty()) return {};
    return EncodeObjectSection(live);
}

// A damaged section is reported, but whatever pictures were decoded are still bound. The result
// tells only whether the section was sound.
bool CQuilloDoc::BindEmbeddedObjects(std::string_view section, bool renumber, bool readOnlyOnFault) {
    std::vector<std::unique_ptr<CPictureItem>> loaded;
    const bool sound = DecodeObjectSection(section, loaded);
    if (!sound) {
        m_messages.ShowMessageBox(kMsgObjectsUnreadable, 0, {}, kMbIconError);
        if (readOnlyOnFault) m_buffer->SetReadOnly(false);
    }
    const int lineHeight =
        s_pViewLinks ? s_pViewLinks->ObjectLineHeight(*this) : kDefaultObjectLineHeight;
    LINENODE* caretLine = m_buffer->caretLine;
    const size_t count = std::min(objectLines.size(), objectNumbers.size());
    std::vector<bool> taken(count, false);
    CQuilloCntrItem* selected = nullptr;
    // Only the items this read loaded take part: an item of the document that was there
    // before keeps its own line.
    for (auto& item : loaded) {
        // Matching uses the number stored in the file, so it must come before renumbering. Each
        // line is taken once, so a second picture with the same number needs another line with
        // that number or is dropped.
        size_t k = 0;
        while (k < count && (taken[k] || objectNumbers[k] != uint32_t(item->m_nNumber))) ++k;
        if (k == count || !objectLines[k]) continue; // no line of its number: not kept
        taken[k] = true;
        item->m_pDoc = this;
        // Continues from the last item in the list: if the document ends with number 1, two
        // inserted pictures become 2 and 3.
        if (renumber) item->m_nNumber = objectItems.empty() ? 1 : objectItems.back()->m_nNumber + 1;
        CQuilloCntrItem* kept = item.get();
        objectItems.push_back(std::move(item));
        AttachObject(kept, objectLines[k], lineHeight);
        if (objectLines[k] == caretLine) selected = kept;
    }
    for (size_t k = 0; k < objectLines.size(); ++k) {
        LINENODE* line = objectLines[k];
        if (!line || (k < count && taken[k])) continue;
        // The record's text was the item number: the line is left empty and ordinary.
        RemoveLineFlags(line, LF_OBJECT);
        line->objectRows = 0;
    }
    objectLines.clear();
    objectNumbers.clear();
    if (selected && s_pViewLinks) s_pViewLinks->SelectObjectItem(*this, selected);
    return sound;
}

void CQuilloDoc::ReadObjectSection(int fd, uint32_t offset, std::string& section) {
    section.clear();
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || offset == 0 || uint64_t(offset) > uint64_t(st.st_size))
        return;
    section.resize(size_t(uint64_t(st.st_size) - offset));
    const long long got = ReadAt(fd, section.data(), section.size(), offset);
    // A short read keeps the bytes that arrived and a failed one leaves the section empty, so zero
    // filling from the resize is never decoded.
    section.resize(got > 0 ? size_t(got) : 0);
}

void CQuilloDoc::ReadEmbeddedObjects(int fd, const std::string& path, uint32_t offset) {
    (void)path;
    std::string section;
    ReadObjectSection(fd, offset, section);
    BindEmbeddedObjects(section);
}

} // namespace q3v::ide

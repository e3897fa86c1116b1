// The picture item: the one kind of embedded item the editor holds. It keeps its picture as
// PNG bytes, which stay opaque here (the view decodes them for drawing), its rectangle in
// view pixels, its number in the document and its aspect (content or icon).
//
// Stored form of one item (the document's object section and the temporary file a clipboard
// copy names), all integers little-endian:
//   "Q3VP", left, top, right, bottom (i32 each), number (u32), aspect (u32),
//   length (u32), then `length` PNG bytes.
// The object section is the tag "QLW_OBJECT", a u32 count and that many item records.
#pragma once

#include "ide/editor/cntr_item.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

class CQuilloDoc;

inline constexpr char kObjectSectionTag[] = "QLW_OBJECT"; // 10 bytes, no terminator stored
inline constexpr size_t kObjectSectionTagBytes = 10;
inline constexpr char kPictureRecordTag[] = "Q3VP"; // 4 bytes
// Tag, rectangle, number, aspect and length.
inline constexpr size_t kPictureRecordHeaderBytes = 4 + 16 + 4 + 4 + 4;
// The size of a new item whose picture gives none, and of the icon aspect.
inline constexpr int kDefaultItemWidth = 200, kDefaultItemHeight = 100;
inline constexpr int kIconItemSize = 32;

class CPictureItem : public CQuilloCntrItem {
  public:
    // An item built without a document starts at (0, 3, 203, 103).
    CPictureItem();
    // An item holding these PNG bytes, sized after the picture (200 x 100 when its size
    // cannot be read) with its top-left at (0, 0).
    explicit CPictureItem(std::string png);

    ui::Rect m_rect{0, 3, 203, 103};
    int m_nAspect = kAspectContent;
    std::string m_png;
    // Set once the item has been read from a stored form.
    bool m_bLoaded = false;
    // The owning document (null for a free item).
    CQuilloDoc* m_pDoc = nullptr;

    void SetItemRect(int left, int top, int right, int bottom) { m_rect = {left, top, right, bottom}; }
    // The rows the item covers: (bottom - top) / line height + 1; 1 without a line height.
    int GetRowCount(int lineHeight) const;

    int GetRowsInView(int lineHeight) const override { return GetRowCount(lineHeight); }
    // The view's placement (s_placeInView) when installed, else the stored rectangle.
    ui::Rect GetItemRect(const CQuilloView& view) const override;
    bool CopyToClipboard() override;
    // Writes the item in its stored form and adds the file to the temporary object files;
    // false when the file cannot be written.
    bool SaveToFile(const std::string& path) override;
    // Reads a file SaveToFile wrote; false (the item unchanged) when it is missing or is not
    // exactly one item record with a valid PNG.
    bool LoadFromFile(const std::string& path) override;
    std::unique_ptr<CQuilloCntrItem> Clone() const override;
    void DoPrimaryVerb(CQuilloView& view) override;
    // Pictures have no server: always static.
    bool IsStatic() const override { return true; }
    int GetDrawAspect() const override { return m_nAspect; }
    void SetDrawAspect(int aspect) override;
    // The size from the picture (content aspect) or the icon's, the top-left kept.
    void UpdateItemExtent() override;

    // The stored form of the item appended to `out`.
    void AppendRecord(std::string& out) const;
    // Reads one record at `pos` of `data`: rectangle, number, aspect and PNG; `pos` moves
    // past it. False for anything else (a wrong tag, a short record, an aspect other than 1
    // or 4, bytes that are not a sound PNG); the item and `pos` are then unchanged.
    bool ReadRecord(std::string_view data, size_t& pos);

    // Installed by the view layer: the item's rectangle in a view, the clipboard copy (the
    // picture as image/png with the item's own form) and the primary verb (hands a temporary
    // copy of the picture to the desktop).
    static inline std::function<ui::Rect(const CPictureItem&, const CQuilloView&)> s_placeInView;
    static inline std::function<bool(const CPictureItem&)> s_copyToClipboard;
    static inline std::function<void(CPictureItem&, CQuilloView&)> s_primaryVerb;
};

// The checksum of PNG chunks.
uint32_t PngCrc32(std::string_view bytes);
// The width and height of a PNG from its header; false when the bytes are not a PNG.
bool GetPngSize(std::string_view png, int& width, int& height);
// A structurally sound PNG: the signature, an IHDR first, every chunk within the bytes with
// a matching checksum, and IEND last.
bool IsSoundPng(std::string_view png);

// The object section of these items (only attached items are passed by the document).
std::string EncodeObjectSection(const std::vector<const CPictureItem*>& items);
// Decodes an object section that runs to the end of `data`. False for anything else (a
// foreign tag, a count the bytes cannot hold, a bad record, bytes after the last record);
// the items decoded before the fault stay in `out`.
bool DecodeObjectSection(std::string_view data, std::vector<std::unique_ptr<CPictureItem>>& out);

// The temporary files of clipboard copies of items; deleted when the program ends.
void AddTempObjectFile(const std::string& path);
const std::vector<std::string>& TempObjectFiles();
// Deletes every listed file (empty names skipped, a file that cannot go passed over) and
// empties the list.
void DeleteTempObjectFiles();

} // namespace q3v::ide

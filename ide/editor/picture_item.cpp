/*
 * Keeps a picture as PNG bytes with a rectangle, a number and an aspect, and turns it into a
 * little-endian record and back. One record makes a file of its own; several in a row behind a tag
 * and a count make an object section. Reading checks a whole record, down to the PNG's checksums,
 * before it sets a member. Placement, clipboard and the primary verb go through hooks that may be
 * unset. Files written by SaveToFile are listed until DeleteTempObjectFiles removes them.
 */
#include "ide/editor/picture_item.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace q3v::ide {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The largest picture side we take (a stored rectangle keeps within int range as well).
constexpr uint32_t kMaxPictureSide = 0x7FFF;

// The caller must make sure that four bytes exist at `at`. The casts through uint8_t keep bytes
// from 0x80 up from being sign-extended where char is signed.
uint32_t Be32(std::string_view s, size_t at) {
    return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 |
           uint32_t(uint8_t(s[at + 2])) << 8 | uint32_t(uint8_t(s[at + 3]));
}

uint32_t Le32(std::string_view s, size_t at) {
    return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 |
           uint32_t(uint8_t(s[at + 2])) << 16 | uint32_t(uint8_t(s[at + 3])) << 24;
}

void PutLe32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char(uint8_t(v >> (8 * i)));
}

const std::array<uint32_t, 256>& CrcTable() {
    // Built once, on first use. Each entry is the remainder of one byte value after eight shifts,
    // which lets PngCrc32 take a whole byte per lookup.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

} // namespace

uint32_t PngCrc32(std::string_view bytes) {
    const auto& t = CrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes) c = t[(c ^ uint8_t(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

namespace {

std::vector<std::string>& TempList() {
    static std::vector<std::string> list;
    return list;
}

} // namespace

bool GetPngSize(std::string_view png, int& width, int& height) {
    // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of type,
    // then width and height. On false the caller's width and height stay untouched, which the
    // constructor and UpdateItemExtent rely on for their defaults.
    if (png.size() < 24 || std::memcmp(png.data(), kPngSignature, 8) != 0 ||
        png.substr(12, 4) != "IHDR")
        return false;
    const uint32_t w = Be32(png, 16), h = Be32(png, 20);
    if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide) return false;
    width = int(w);
    height = int(h);
    return true;
}

// Steps from chunk to chunk after the signature: IHDR must come first, each checksum must match,
// and IEND must end exactly at the last byte. Bytes that run out before IEND give false. The
// compressed pixels are not unpacked.
bool IsSoundPng(std::string_view png) {
    int w = 0, h = 0;
    if (!GetPngSize(png, w, h)) return false;
    size_t pos = 8;
    bool first = true;
    while (pos + 12 <= png.size()) {
        const uint32_t length = Be32(png, pos);
        // The loop condition guarantees 12 bytes for length, type and checksum, so the subtraction
        // cannot wrap, whereas adding a huge length to pos might.
        if (length > png.size() - pos - 12) return false;
        const std::string_view type = png.substr(pos + 4, 4);
        if (first && type != "IHDR") return false;
        first = false;
        // The checksum covers type and data but not the length field, and is stored right behind
        // the data.
        if (PngCrc32(png.substr(pos + 4, 4 + size_t(length))) != Be32(png, pos + 8 + length))
            return false;
        pos += 12 + size_t(length);
        if (type == "IEND") return pos == png.size();
    }
    return false;
}

CPictureItem::CPictureItem() { m_bAttached = false; }

CPictureItem::CPictureItem(std::string png) : m_png(std::move(png)) {
    m_rect = {0, 0, kDefaultItemWidth, kDefaultItemHeight};
    int w = 0, h = 0;
    if (GetPngSize(m_png, w, h)) m_rect = {0, 0, w, h};
}

int CPictureItem::GetRowCount(int lineHeight) const {
    if (lineHeight <= 0) return 1;
    // Always one row more than the full ones: 40 pixels at a line height of 16 give 2 + 1 = 3
    // rows, and so do exactly 32.
    const int rows = (m_rect.bottom - m_rect.top) / lineHeight + 1;
    return rows < 1 ? 1 : rows;
}

ui::Rect CPictureItem::GetItemRect(const CQuilloView& view) const {
    return s_placeInView ? s_placeInView(*this, view) : m_rect;
}

bool CPictureItem::CopyToClipboard() { return s_copyToClipboard && s_copyToClipboard(*this); }

bool CPictureItem::SaveToFile(const std::string& path) {
    std::string record;
    AppendRecord(record);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(record.data(), std::streamsize(record.size()));
    // Closing flushes what is still buffered, so a failed write may show up only now; the partial
    // file is then removed and not listed.
    out.close();
    if (!out) {
        std::remove(path.c_str());
        return false;
    }
    AddTempObjectFile(path);
    return true;
}

bool CPictureItem::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    size_t pos = 0;
    // Reads into a separate item, so a bad record or stray bytes after it leave this one as it
    // was.
    CPictureItem read;
    if (!read.ReadRecord(data, pos) || pos != data.size()) return false;
    m_rect = read.m_rect;
    m_nAspect = read.m_nAspect;
    m_png = std::move(read.m_png);
    m_nNumber = read.m_nNumber;
    m_bLoaded = true;
    return true;
}

std::unique_ptr<CQuilloCntrItem> CPictureItem::Clone() const {
    auto copy = std::make_unique<CPictureItem>(*this);
    // The copy belongs to no line yet; keeping the pointer would tie two items to one line.
    copy->m_pLine = nullptr;
    copy->m_bAttached = false;
    return copy;
}

void CPictureItem::DoPrimaryVerb(CQuilloView& view) {
    if (s_primaryVerb) s_primaryVerb(*this, view);
}

void CPictureItem::SetDrawAspect(int aspect) {
    // Other values are ignored and the present aspect stays.
    if (aspect == kAspectContent || aspect == kAspectIcon) m_nAspect = aspect;
}

void CPictureItem::UpdateItemExtent() {
    int w = kDefaultItemWidth, h = kDefaultItemHeight;
    if (m_nAspect == kAspectIcon) {
        w = h = kIconItemSize;
    } else {
        // The return value can be ignored: a PNG with no usable size leaves the default width and
        // height.
        GetPngSize(m_png, w, h);
    }
    // The top left corner stays; only the far sides move.
    m_rect.right = m_rect.left + w;
    m_rect.bottom = m_rect.top + h;
}

void CPictureItem::AppendRecord(std::string& out) const {
    // Four bytes of tag and seven fields of four put the PNG at offset 32. ReadRecord uses the
    // same offsets, so a change to the layout has to be made in both.
    out.append(kPictureRecordTag, 4);
    PutLe32(out, uint32_t(m_rect.left));
    PutLe32(out, uint32_t(m_rect.top));
    PutLe32(out, uint32_t(m_rect.right));
    PutLe32(out, uint32_t(m_rect.bottom));
    PutLe32(out, uint32_t(m_nNumber));
    PutLe32(out, uint32_t(m_nAspect));
    PutLe32(out, uint32_t(m_png.size()));
    out += m_png;
}

bool CPictureItem::ReadRecord(std::string_view data, size_t& pos) {
    // Testing pos first keeps the subtraction from wrapping when pos lies past the end.
    if (pos > data.size() || data.size() - pos < kPictureRecordHeaderBytes) return false;
    const std::string_view rec = data.substr(pos);
    if (rec.substr(0, 4) != std::string_view(kPictureRecordTag, 4)) return false;
    // The casts bring back negative coordinates, which were stored as their 32-bit patterns.
    const ui::Rect rect{int32_t(Le32(rec, 4)), int32_t(Le32(rec, 8)), int32_t(Le32(rec, 12)),
                        int32_t(Le32(rec, 16))};
    const uint32_t number = Le32(rec, 20), aspect = Le32(rec, 24), length = Le32(rec, 28);
    if (aspect != uint32_t(kAspectContent) && aspect != uint32_t(kAspectIcon)) return false;
    if (number > 0x7FFFFFFFu) return false;
    // A rectangle runs left to right and top to bottom, within a picture's reach.
    if (rect.right < rect.left || rect.bottom < rect.top ||
        int64_t(rect.right) - rect.left > int64_t(kMaxPictureSide) * 16 ||
        int64_t(rect.bottom) - rect.top > int64_t(kMaxPictureSide) * 16)
        return false;
    // Compared with what is left after the header, so a huge length cannot wrap a sum.
    if (length > rec.size() - kPictureRecordHeaderBytes) return false;
    const std::string_view png = rec.substr(kPictureRecordHeaderBytes, length);
    if (!IsSoundPng(png)) return false;
    // Every check has passed by now; a refused record leaves both the item and pos unchanged.
    m_rect = rect;
    m_nNumber = int(number);
    m_nAspect = int(aspect);
    m_png.assign(png);
    m_bLoaded = true;
    pos += kPictureRecordHeaderBytes + length;
    return true;
}

std::string EncodeObjectSection(const std::vector<const CPictureItem*>& items) {
    std::string out(kObjectSectionTag, kObjectSectionTagBytes);
    PutLe32(out, uint32_t(items.size()));
    for (const CPictureItem* item : items) item->AppendRecord(out);
    return out;
}

// Appends the items in stored order. When a later record is bad the result is false, but `out`
// keeps the items read before it.
bool DecodeObjectSection(std::string_view data, std::vector<std::unique_ptr<CPictureItem>>& out) {
    if (data.size() < kObjectSectionTagBytes + 4 ||
        data.substr(0, kObjectSectionTagBytes) !=
            std::string_view(kObjectSectionTag, kObjectSectionTagBytes))
        return false;
    const uint32_t count = Le32(data, kObjectSectionTagBytes);
    size_t pos = kObjectSectionTagBytes + 4;
    // Every record takes at least its header: a count the bytes cannot hold is damage.
    if (count > (data.size() - pos) / kPictureRecordHeaderBytes) return false;
    for (uint32_t i = 0; i < count; ++i) {
        auto item = std::make_unique<CPictureItem>();
        if (!item->ReadRecord(data, pos)) return false;
        out.push_back(std::move(item));
    }
    // Bytes left over after the last record make the section invalid.
    return pos == data.size();
}

void AddTempObjectFile(const std::string& path) {
    if (!path.empty()) TempList().push_back(path);
}

const std::vector<std::string>& TempObjectFiles() { return TempList(); }

void DeleteTempObjectFiles() {
    for (const std::string& path : TempList())
        if (!path.empty()) std::remove(path.c_str());
    // Emptied even if a file could not be removed, so a second call does not try the same paths
    // again.
    TempList().clear();
}

} // namespace q3v::ide

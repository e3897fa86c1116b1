/*
 * Checks picture items, their PNG validation and their stored form using small pictures built in
 * memory. Two helpers, Record and Section, assemble byte strings with chosen fields replaced, so
 * that the object section cases can damage one part at a time and check both the refusal and the
 * number of items decoded before it. The last test writes real files in a fresh folder and goes
 * through the shared list of temporary files, so its steps depend on their order.
 */
#include "ide/editor/picture_item.h"
#include "ide/editor/testing/test_png.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace q3v::ide {
namespace {

using testing::MakeTestPng;

// The division drops a partial line before one is added: 0 to 95 at height 16 gives 95 / 16 = 5,
// so 6 rows, while 0 to 16 gives 1 + 1 = 2. The last two cases pin the single row for a zero or
// negative line height.
TEST(PictureItem, RowsCountWholeLinesPlusOne) {
    struct Case {
        int top, bottom, lineHeight, rows;
    } cases[] = {
        {0, 95, 16, 6}, {0, 0, 16, 1}, {0, 15, 16, 1}, {0, 16, 16, 2},
        {3, 103, 16, 7}, {0, 95, 0, 1},  {0, 95, -4, 1},
    };
    for (const Case& c : cases) {
        CPictureItem item;
        item.SetItemRect(0, c.top, 10, c.bottom);
        EXPECT_EQ(item.GetRowCount(c.lineHeight), c.rows) << c.top << "-" << c.bottom;
        EXPECT_EQ(item.GetRowsInView(c.lineHeight), c.rows);
    }
}

TEST(PictureItem, NewItemsTakeThePictureSizeOrTheDefault) {
    CPictureItem free;
    EXPECT_EQ(free.m_rect, (ui::Rect{0, 3, 203, 103}));
    EXPECT_TRUE(free.IsStatic());
    CPictureItem sized(MakeTestPng(37, 21));
    EXPECT_EQ(sized.m_rect, (ui::Rect{0, 0, 37, 21}));
    CPictureItem unsized(std::string("not a picture"));
    EXPECT_EQ(unsized.m_rect, (ui::Rect{0, 0, 200, 100}));

    // The bottom-right corner is deliberately far from any expected size, so a stale corner would
    // show. The icon gives 10 + 32 = 42 and 20 + 32 = 52; back on content, the 37 x 21 picture
    // gives 47 and 41.
    sized.SetItemRect(10, 20, 500, 600);
    sized.SetDrawAspect(kAspectIcon);
    sized.UpdateItemExtent();
    EXPECT_EQ(sized.m_rect, (ui::Rect{10, 20, 42, 52}));
    sized.SetDrawAspect(7); // other aspects are left alone
    EXPECT_EQ(sized.GetDrawAspect(), kAspectIcon);
    sized.SetDrawAspect(kAspectContent);
    sized.UpdateItemExtent();
    EXPECT_EQ(sized.m_rect, (ui::Rect{10, 20, 47, 41}));
}

TEST(PictureItem, PngChecksFindDamage) {
    const std::string png = MakeTestPng(3, 2);
    int w = 0, h = 0;
    ASSERT_TRUE(GetPngSize(png, w, h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_TRUE(IsSoundPng(png));
    std::string flipped = png;
    // The signature takes 8 bytes and the IHDR chunk 25, so the second chunk starts at 33 and byte
    // 40 is the last letter of its type. The checksum covers the type, so one flipped bit must be
    // noticed.
    flipped[40] ^= 1;
    std::string zeroWide = png;
    // Bytes 16 to 19 are the IHDR width, after the signature, the chunk length and the chunk type.
    // The stored checksum is not recomputed, so it no longer matches either.
    zeroWide[16] = zeroWide[17] = zeroWide[18] = zeroWide[19] = 0;
    for (const std::string& bad :
         {png.substr(0, png.size() - 1), png + "x", flipped, zeroWide, std::string(),
          png.substr(0, 8), std::string("GIF89a") + png.substr(6)})
        EXPECT_FALSE(IsSoundPng(bad)) << bad.size();
}

TEST(PictureItem, RecordRoundTripAndClone) {
    CPictureItem item(MakeTestPng(5, 4));
    // The negative left edge makes sure coordinates survive as signed values.
    item.SetItemRect(-2, 30, 98, 125);
    item.m_nNumber = 7;
    item.SetDrawAspect(kAspectIcon);
    std::string rec;
    item.AppendRecord(rec);
    ASSERT_EQ(rec.size(), kPictureRecordHeaderBytes + item.m_png.size());
    EXPECT_EQ(rec.substr(0, 4), "Q3VP");

    CPictureItem back;
    size_t pos = 0;
    ASSERT_TRUE(back.ReadRecord(rec, pos));
    EXPECT_EQ(pos, rec.size());
    EXPECT_EQ(back.m_rect, item.m_rect);
    EXPECT_EQ(back.m_nNumber, 7);
    EXPECT_EQ(back.m_nAspect, kAspectIcon);
    EXPECT_EQ(back.m_png, item.m_png);
    EXPECT_TRUE(back.m_bLoaded);

    // Set before cloning, so the check below proves that the copy starts detached and does not
    // merely repeat a default.
    item.m_bAttached = true;
    auto copy = item.Clone();
    EXPECT_FALSE(copy->m_bAttached);
    EXPECT_EQ(copy->m_pLine, nullptr);
    EXPECT_EQ(static_cast<CPictureItem&>(*copy).m_png, item.m_png);
}

// The stored form of one item with some fields replaced.
std::string Record(uint32_t aspect = 1, int right = 40, int bottom = 30, bool badPng = false) {
    CPictureItem item(MakeTestPng(2, 2));
    item.SetItemRect(0, 0, right, bottom);
    item.m_nNumber = 1;
    // Assigned directly because SetDrawAspect ignores values such as 2, which the refusal cases
    // need in the record.
    item.m_nAspect = int(aspect);
    // The last byte of a PNG belongs to the checksum of IEND, so the length and layout stay right
    // and only the checksum fails.
    if (badPng) item.m_png[item.m_png.size() - 1] ^= 0x55;
    std::string rec;
    item.AppendRecord(rec);
    return rec;
}

std::string Section(uint32_t count, const std::string& records) {
    std::string s("QLW_OBJECT", 10);
    // Writes the count lowest byte first; a count of 2 becomes the bytes 2, 0, 0, 0.
    for (int i = 0; i < 4; ++i) s += char(uint8_t(count >> (8 * i)));
    return s + records;
}

TEST(ObjectSection, GoodSectionsDecode) {
    CPictureItem a(MakeTestPng(2, 3)), b(MakeTestPng(4, 1));
    a.m_nNumber = 1;
    b.m_nNumber = 2;
    const std::string s = EncodeObjectSection({&a, &b});
    std::vector<std::unique_ptr<CPictureItem>> out;
    ASSERT_TRUE(DecodeObjectSection(s, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1]->m_nNumber, 2);
    EXPECT_EQ(out[1]->m_png, b.m_png);
    // Emptied so that the check after the second decode cannot be met or spoiled by the first two
    // items. An empty section still carries its tag and a zero count.
    out.clear();
    EXPECT_TRUE(DecodeObjectSection(EncodeObjectSection({}), out));
    EXPECT_TRUE(out.empty());
}

TEST(ObjectSection, AnythingElseIsForeign) {
    const std::string good = Record();
    std::string badTag = good;
    badTag[0] = 'X';
    // `decoded` is the number of items left in `out` after the refusal. The huge count gives 0
    // although a good record follows, so the count must be refused before any record is read. A
    // count of 2 over one good record gives 1, because the fault appears only at the second.
    struct Case {
        const char* what;
        std::string section;
        size_t decoded;
    } cases[] = {
        {"empty", "", 0},
        {"tag only", "QLW_OBJECT", 0},
        {"other tag", "QLW_OBJECX" + Section(0, "").substr(10), 0},
        {"foreign archive", Section(1, std::string("\xFF\xFF\x01\x00", 4) + "CQuilloCntrItem"), 0},
        {"huge count", Section(0xFFFFFFFF, good), 0},
        {"count above records", Section(2, good), 1},
        {"trailing bytes", Section(1, good + "z"), 1},
        {"truncated record", Section(1, good.substr(0, good.size() - 3)), 0},
        {"record tag", Section(1, badTag), 0},
        {"aspect 2", Section(1, Record(2)), 0},
        {"inverted rectangle", Section(1, Record(1, -5, 30)), 0},
        {"bad png", Section(2, good + Record(1, 40, 30, true)), 1},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<CPictureItem>> out;
        EXPECT_FALSE(DecodeObjectSection(c.section, out)) << c.what;
        EXPECT_EQ(out.size(), c.decoded) << c.what;
    }
}

TEST(PictureItem, TemporaryFilesHoldOneRecord) {
    char dir[] = "/tmp/picture_item_XXXXXX";
    ASSERT_TRUE(::mkdtemp(dir));
    const std::string path = std::string(dir) + "/item.q3vp";
    CPictureItem item(MakeTestPng(6, 6));
    item.m_nNumber = 3;
    ASSERT_TRUE(item.SaveToFile(path));
    ASSERT_FALSE(TempObjectFiles().empty());
    // Saving also registers the file, which is what lets DeleteTempObjectFiles remove it further
    // down.
    EXPECT_EQ(TempObjectFiles().back(), path);

    CPictureItem back;
    ASSERT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(back.m_png, item.m_png);
    EXPECT_EQ(back.m_nNumber, 3);

    { std::ofstream(path, std::ios::app) << "x"; }
    // One extra byte after the record makes the whole file unacceptable, and the item must keep
    // its empty picture.
    CPictureItem refused;
    EXPECT_FALSE(refused.LoadFromFile(path));
    EXPECT_TRUE(refused.m_png.empty());

    // Has to come before rmdir, which removes only an empty folder.
    DeleteTempObjectFiles();
    EXPECT_TRUE(TempObjectFiles().empty());
    EXPECT_NE(::access(path.c_str(), F_OK), 0);
    EXPECT_FALSE(back.LoadFromFile(path));
    EXPECT_FALSE(item.SaveToFile(std::string(dir) + "/missing/item.q3vp"));
    ::rmdir(dir);
}

} // namespace
} // namespace q3v::ide

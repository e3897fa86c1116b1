// Embedded pictures in layered document files: which item a read binds to which object line,
// foreign and damaged object sections, and what a save keeps.
#include "ide/document/doc_messages.h"
#include "ide/document/qlw_format.h"
#include "ide/document/qlw_test_support.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/picture_item.h"
#include "ide/editor/testing/test_png.h"

namespace q3v::ide {
namespace {

using namespace testing;

// An item record of a picture `side` pixels square.
std::string Item(uint32_t number, int side = 4, bool damaged = false) {
    CPictureItem item(MakeTestPng(side, side));
    item.m_nNumber = int(number);
    // The rect is 95 high whatever the side of the picture, and that height gives the 6 rows the
    // binding cases expect. The number of rows thus comes from the stored rect, not from the
    // picture's own pixels.
    item.SetItemRect(0, 0, side, 95);
    // One bit flips inside the picture after the item is built, and the length stays the same, so
    // the record around it is still well formed and the reader has to notice the damage in the
    // picture itself.
    if (damaged) item.m_png[20] ^= 0x40;
    std::string rec;
    item.AppendRecord(rec);
    return rec;
}

// The section is the tag, a four-byte count with the low byte first, then the records. The count
// isn't derived from the records, which lets a case announce two items and supply one and a half.
std::string Section(uint32_t count, const std::string& records) {
    std::string s(kObjectSectionTag, kObjectSectionTagBytes);
    for (int i = 0; i < 4; ++i) s += char(uint8_t(count >> (8 * i)));
    return s + records;
}

// The file with its object section appended and the header pointing at it.
std::string WithSection(std::string file, const std::string& section) {
    // The size before appending is the very offset at which the section will start, so the header
    // must be patched first.
    Put32(file, kQlwObjectOffset, uint32_t(file.size()));
    return file + section;
}

// The bound items as "number@line text" in item order.
std::string Bound(CQuilloDoc& doc) {
    std::string out;
    for (CQuilloCntrItem* item : doc.GetObjectItems()) {
        // What follows the "@" is the row count of the bound line, or "-" for an item without a
        // line.
        out += std::to_string(item->m_nNumber) + "@";
        out += item->m_bAttached && item->m_pLine ? std::to_string(item->m_pLine->objectRows)
                                                 : std::string("-");
        out += " ";
    }
    return out;
}

TEST(QlwObjects, BindingByNumber) {
    // The text of an object record is the number of its item: two lines ask for 5 and one for 9,
    // between ordinary lines that show the neighbours are unharmed.
    const std::string body = MakeFile({{0, 1, "x"},
                                       {LF_OBJECT, 1, "5"},
                                       {LF_OBJECT, 1, "5"},
                                       {LF_OBJECT, 1, "9"},
                                       {0, 1, "y"}});
    struct Case {
        const char* name;
        std::string file;
        const char* lines;  // the flags of the three object records' lines, as dumped
        const char* bound;  // items: number@rows
        const char* shown;
        bool readOnly;
    } cases[] = {
        {"each number once, the first of equal numbers gets the item",
         WithSection(body, Section(2, Item(5) + Item(9))),
         "00000010 |\n00000000 |\n00000010 |\n", "5@6 9@6 ", "", false},
        {"an item whose number no line holds is not kept",
         WithSection(body, Section(2, Item(9) + Item(3))),
         "00000000 |\n00000000 |\n00000010 |\n", "9@6 ", "", false},
        {"two items of one number take the two lines",
         WithSection(body, Section(2, Item(5) + Item(5, 2))),
         "00000010 |\n00000010 |\n00000000 |\n", "5@6 5@6 ", "", false},
        {"no section at all", body, "00000000 |\n00000000 |\n00000000 |\n", "", "2094/0", true},
        {"a foreign tag", WithSection(body, "CQuilloDoc\x01\0\0\0" + Item(5)),
         "00000000 |\n00000000 |\n00000000 |\n", "", "2094/0", true},
        {"an archive of another kind after the tag",
         WithSection(body, Section(1, std::string("\xFF\xFF\x01\0\x0F\0CQuilloCntrItem", 21))),
         "00000000 |\n00000000 |\n00000000 |\n", "", "2094/0", true},
        {"a truncated section keeps the items before the damage",
         WithSection(body, Section(2, Item(9) + Item(5).substr(0, 40))),
         "00000000 |\n00000000 |\n00000010 |\n", "9@6 ", "2094/0", true},
        {"a damaged picture", WithSection(body, Section(2, Item(5) + Item(9, 4, true))),
         "00000010 |\n00000000 |\n00000000 |\n", "5@6 ", "2094/0", true},
        {"an offset past the end",
         [&] {
             // The offset is far beyond the file's size, so the read has to bear a header pointing
             // at nothing.
             std::string f = body;
             Put32(f, kQlwObjectOffset, 0x7FFFFFF0);
             return f;
         }(),
         "00000000 |\n00000000 |\n00000000 |\n", "", "2094/0", true},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        WriteFile(dir / "o.qlw", c.file);
        QlwDocFixture f;
        // The read succeeds in all these cases: trouble with the pictures costs pictures, not the
        // text.
        ASSERT_TRUE(f.doc->ReadNativeFile(dir / "o.qlw", nullptr, false, 0)) << c.name;
        const std::string dump = DumpQlwDoc(*f.doc);
        EXPECT_EQ(dump.substr(0, dump.find("caret")),
                  std::string("00000000 |x\n") + c.lines + "00000000 |y\n")
            << c.name;
        EXPECT_EQ(Bound(*f.doc), c.bound) << c.name;
        EXPECT_EQ(f.prompts.Shown(), c.shown) << c.name;
        // A missing, foreign or damaged section shows message 2094 and makes the buffer read-only.
        // Items that are whole but have no matching line, or lines without an item, do neither.
        EXPECT_EQ(f.doc->GetBuffer()->IsReadOnly(), c.readOnly) << c.name;
        // The two lists serve the binding during the read and have to be empty once it is over.
        EXPECT_TRUE(f.doc->objectLines.empty() && f.doc->objectNumbers.empty()) << c.name;
    }
}

// A document of two members with pictures on an open line, inside a closed layer and on a
// line whose item was deleted.
struct PictureDoc : QlwDocFixture {
    // Must stay declared before path, whose initializer uses it; members are initialized in the
    // order of declaration.
    ScratchDir dir;
    std::string path = dir / "pics.qlw";
    PictureDoc() {
        Load("+|/* a.c */\n  |int a;\n  j|\n  -|closed\n    j|\n"
             "+|; b.asm\n  |\tnop\n  j|\n",
             path);
        LINENODE* lines[3];
        int k = 0;
        // Passing true also walks into closed layers; otherwise the second object line, below
        // "closed", would be missed. The text above has exactly three object lines, which the
        // array relies on.
        for (LINENODE* l = doc->GetBuffer()->firstLine; l; l = GetNextLine(l, true))
            if (HasLineFlag(l, LF_OBJECT)) lines[k++] = l;
        const int sides[3] = {20, 30, 40};
        for (int i = 0; i < 3; ++i) {
            // Each picture has a size of its own, so a swapped binding would show up in the
            // comparison of the bytes.
            CPictureItem* item = doc->CreatePictureItem(MakeTestPng(sides[i], sides[i] / 2));
            EXPECT_EQ(item->m_nNumber, i + 1);
            doc->AttachObject(item, lines[i], 16);
        }
        AddLineFlags(Line("; b.asm"), kStyleAsm);
        // The last picture's line was deleted: its item stays, detached.
        doc->UpdateObjectLines(lines[2], nullptr);
    }
};

TEST(QlwObjects, SaveKeepsLivePicturesInClosedLayersAndDropsDetachedOnes) {
    PictureDoc d;
    ASSERT_EQ(d.doc->SaveNativeFile(d.path, nullptr, false), 1) << d.prompts.Shown();
    const std::string bytes = ReadFile(d.path);
    QlwHeader h;
    std::memcpy(h.raw, bytes.data(), kQlwHeaderBytes);
    const uint32_t offset = h.U32(kQlwObjectOffset);
    // The object section lies behind the start of the member table, so the rest of the file from
    // this offset can be compared as one piece.
    ASSERT_GT(offset, h.U32(kQlwTableOffset));
    ExpectGolden("pictures.objects", bytes.substr(offset));
    // The member source of the first member holds the object markers of its pictures.
    EXPECT_NE(ReadFile(d.dir / "a.c").find("/*~~#OLE#:2 */"), std::string::npos)
        << ReadFile(d.dir / "a.c");

    QlwDocFixture back;
    ASSERT_TRUE(back.doc->ReadNativeFile(d.path, nullptr, false, 0)) << back.prompts.Shown();
    EXPECT_EQ(back.prompts.Shown(), "");
    EXPECT_FALSE(back.doc->GetBuffer()->IsReadOnly());
    // Item 3 is gone because it had no line at the save. The other two are 10 and 15 pixels high
    // and take one row each.
    EXPECT_EQ(Bound(*back.doc), "1@1 2@1 ");
    const std::string dump = DumpQlwDoc(*back.doc, d.dir.path());
    // The picture below the closed layer was bound too: its line carries the object flag although
    // it isn't visible.
    EXPECT_NE(dump.find("  00000010 |\n  00000001 |closed\n    00000010 |\n"), std::string::npos)
        << dump;
    // The deleted picture's line was written as an ordinary line.
    EXPECT_NE(dump.find("|\\x09nop\n  00000000 |\n"), std::string::npos) << dump;
    auto items = back.doc->GetObjectItems();
    EXPECT_EQ(static_cast<CPictureItem*>(items[1])->m_png, MakeTestPng(30, 15));

    // A second save of the read document writes the same section.
    ASSERT_EQ(back.doc->SaveNativeFile(d.path, nullptr, false), 1);
    const std::string again = ReadFile(d.path);
    // The offset is taken from the new file's own header, as the section needn't start where it
    // did before.
    std::memcpy(h.raw, again.data(), kQlwHeaderBytes);
    EXPECT_EQ(again.substr(h.U32(kQlwObjectOffset)), bytes.substr(offset));
}

TEST(QlwObjects, ItemNumbersFollowTheItemBefore) {
    QlwDocFixture f;
    f.Load("|a\n|b\n", "/nonexistent/n.qlw");
    CPictureItem* first = f.doc->CreatePictureItem(MakeTestPng(2, 2));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_nNumber, 1);
    f.doc->AttachObject(first, f.Line("a"), 16);
    f.doc->UpdateObjectLines(f.Line("a"), nullptr); // its line deleted: still the last item
    // The number goes on from the last item even though that one is detached, so 1 isn't given out
    // twice.
    CPictureItem* second = f.doc->CreatePictureItem(MakeTestPng(2, 40));
    EXPECT_EQ(second->m_nNumber, 2);
    // Data that is no PNG yields null, and no item is made.
    EXPECT_EQ(f.doc->CreatePictureItem("GIF89a"), nullptr);
    EXPECT_EQ(f.doc->GetObjectItem(f.Line("a")), nullptr);
    f.doc->AttachObject(second, f.Line("b"), 16);
    EXPECT_EQ(f.doc->GetObjectItem(f.Line("b")), second);
    // A height of 40 pixels with lines of 16 is 2.5 rows, rounded up to 3.
    EXPECT_EQ(f.Line("b")->objectRows, 3);
    // Removing the items also has to clean the lines: the flag and the reserved rows go, or the
    // line would still claim a picture that no longer exists.
    f.doc->RemoveAllObjectItems();
    EXPECT_FALSE(f.doc->HasObjects());
    EXPECT_FALSE(HasLineFlag(f.Line("b"), LF_OBJECT));
    EXPECT_EQ(f.Line("b")->objectRows, 0);
}

} // namespace
} // namespace q3v::ide

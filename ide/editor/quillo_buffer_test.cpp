// The page header and footer settings and the file-in-use flag of a text buffer.
#include "ide/editor/quillo_buffer.h"

#include <gtest/gtest.h>

#include <functional>

namespace q3v::ide {
namespace {

// Pins what a default-constructed buffer reports before any setter has run. The test below does
// not depend on these defaults, since it sets each field itself.
TEST(BufferPrintSettings, NewBufferStartsLeftAlignedClearAndEmpty) {
    CQuilloBuffer b;
    EXPECT_EQ(b.GetHeaderAlign(), 0);
    EXPECT_EQ(b.GetFooterAlign(), 0);
    // The flags are joined with bitwise OR, so the result is 0 only if each of them is 0; in a
    // sum, a negative value could cancel a positive one.
    EXPECT_EQ(b.GetHeaderRule() | b.GetFooterRule() | b.GetHeaderFullPath() |
                  b.GetFooterFullPath() | b.GetHeaderSourceFullPath() |
                  b.GetFooterSourceFullPath() | b.IsFileInUse(),
              0);
    EXPECT_EQ(b.GetHeaderText(), "");
    EXPECT_EQ(b.GetFooterText(), "");
}

// Each setter stores into its own field only: setting one leaves the other nine as they were.
TEST(BufferPrintSettings, EachFieldIsItsOwn) {
    using Set = std::function<void(CQuilloBuffer&, int)>;
    using Get = std::function<int(const CQuilloBuffer&)>;
    struct Field {
        const char* name;
        Set set;
        Get get;
    };
    // Each row reduces its field to one int so that the loops can treat them alike. A text is
    // represented by its length: set(b, 3) on "header text" stores "hhh", and get reads back 3.
    const Field fields[] = {
        {"header align", [](CQuilloBuffer& b, int v) { b.SetHeaderAlign(v); },
         [](const CQuilloBuffer& b) { return b.GetHeaderAlign(); }},
        {"footer align", [](CQuilloBuffer& b, int v) { b.SetFooterAlign(v); },
         [](const CQuilloBuffer& b) { return b.GetFooterAlign(); }},
        {"footer rule", [](CQuilloBuffer& b, int v) { b.SetFooterRule(v); },
         [](const CQuilloBuffer& b) { return b.GetFooterRule(); }},
        {"header rule", [](CQuilloBuffer& b, int v) { b.SetHeaderRule(v); },
         [](const CQuilloBuffer& b) { return b.GetHeaderRule(); }},
        {"header full path", [](CQuilloBuffer& b, int v) { b.SetHeaderFullPath(v); },
         [](const CQuilloBuffer& b) { return b.GetHeaderFullPath(); }},
        {"footer full path", [](CQuilloBuffer& b, int v) { b.SetFooterFullPath(v); },
         [](const CQuilloBuffer& b) { return b.GetFooterFullPath(); }},
        {"header source full path", [](CQuilloBuffer& b, int v) { b.SetHeaderSourceFullPath(v); },
         [](const CQuilloBuffer& b) { return b.GetHeaderSourceFullPath(); }},
        {"footer source full path", [](CQuilloBuffer& b, int v) { b.SetFooterSourceFullPath(v); },
         [](const CQuilloBuffer& b) { return b.GetFooterSourceFullPath(); }},
        {"header text", [](CQuilloBuffer& b, int v) { b.SetHeaderText(std::string(size_t(v), 'h')); },
         [](const CQuilloBuffer& b) { return int(b.GetHeaderText().size()); }},
        {"footer text", [](CQuilloBuffer& b, int v) { b.SetFooterText(std::string(size_t(v), 'f')); },
         [](const CQuilloBuffer& b) { return int(b.GetFooterText().size()); }},
        {"file in use", [](CQuilloBuffer& b, int v) { b.SetFileInUse(v); },
         [](const CQuilloBuffer& b) { return b.IsFileInUse(); }},
    };
    for (const Field& target : fields) {
        SCOPED_TRACE(target.name);
        // A fresh buffer for each target, so that nothing stored in the previous round carries
        // over.
        CQuilloBuffer b;
        int n = 1;
        // The numbers are distinct, 1 for the first row and rising in row order, so two fields
        // that shared storage could not both read back their own.
        for (const Field& f : fields) f.set(b, n++);
        target.set(b, 7); // an alignment outside 0..2 is kept as given
        n = 1;
        for (const Field& f : fields) {
            // Rows are told apart by address, which works because both loops take references into
            // the same array. With "footer align" as target, that row must read 7 instead of 2,
            // while "header align" must still read 1.
            EXPECT_EQ(f.get(b), &f == &target ? 7 : n) << f.name;
            ++n;
        }
    }
}

} // namespace
} // namespace q3v::ide

// The reference lists: created only on request, one record per definition entered and per
// macro reference, flags and table entries for the driver's clean-up.
#include "compiler/front/xref.h"

#include "compiler/front/front.h"
#include "compiler/front/front_test_env.h"
#include "compiler/front/parser.h"

#include <gtest/gtest.h>

namespace q3v::front {
namespace {

using namespace core;
using testing::FrontTest;

class XrefTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
    }
    // Reads a list back from disk as little-endian triples of 4-byte values, in file order. A
    // trailing partial record is left out of the result but fails the size check.
    std::vector<std::array<std::uint32_t, 3>> records(const std::string& nn) {
        auto bytes = read_bytes(dir_ + "/tmp/CC000001.$" + nn);
        std::vector<std::array<std::uint32_t, 3>> out;
        for (std::size_t i = 0; i + 12 <= bytes.size(); i += 12)
            out.push_back(
                {load_le(&bytes[i], 4), load_le(&bytes[i + 4], 4), load_le(&bytes[i + 8], 4)});
        EXPECT_EQ(bytes.size() % 12, 0u);
        return out;
    }
};

TEST_F(XrefTest, NothingWithoutTheRequest) {
    // xref_kind has not been set here, so even the open call returns before creating anything.
    putXref(kXrefOpen);
    addsym(make_sym("a", kClsObject, kStNone, 0, 0));
    putXref(kXrefMacro, 1, 2, 3);
    putXref(kXrefClose);
    EXPECT_TRUE(std::filesystem::is_empty(dir_ + "/tmp"));
    EXPECT_EQ(+commdata.tmp_flags, 0);
}

TEST_F(XrefTest, DefinitionsAndMacroReferences) {
    commdata.xref_kind = 1;
    putXref(kXrefOpen);
    // 0x180 is 0x80 for ".$17" plus 0x100 for ".$18".
    EXPECT_EQ(+commdata.tmp_flags, 0x180);
    EXPECT_EQ(tmpfiletbl[17].state, kTmpStreamOpen | kOwnerFront);
    EXPECT_EQ(tmpfiletbl[18].state, kTmpStreamOpen | kOwnerFront);
    // The last argument comes back as the line in the record, and the returned position as its
    // first value.
    std::uint32_t a = addsym(make_sym("a", kClsObject, kStNone, 0, 0, 3));
    addsym(make_sym("f", kClsFunction, kStExtern, 0, 0, 4)); // functions: at the definition
    addsym(make_sym("int", kClsReserved, kStNone, 0, 0, 0)); // reserved words: never
    // Set only around the parameter, which must then be missing from the list below.
    paradclflg = 1;
    addsym(make_sym("p", kClsObject, kStParam, 1, 0, 5)); // parameters: when declared
    paradclflg = 0;
    std::uint32_t t = addsym(make_sym("t", kClsStructTag, kStNone, 0, 0, 6));
    // The position is written as given, so any number serves here.
    putXref(kXrefMacro, 77, file_, 9);
    putXref(kXrefClose);
    EXPECT_EQ(tmpfiletbl[17].state, kTmpStreamClosed);
    // Only a and t are recorded, in the order they were added; f, int and p leave no record.
    EXPECT_EQ(records("18"),
              (std::vector<std::array<std::uint32_t, 3>>{{a, file_, 3}, {t, file_, 6}}));
    EXPECT_EQ(records("17"), (std::vector<std::array<std::uint32_t, 3>>{{77, file_, 9}}));
}

TEST_F(XrefTest, OpenStreamsAreClosedByTheLibrary) {
    commdata.xref_kind = 1;
    putXref(kXrefOpen);
    std::FILE* f = tmpfiletbl[18].stream;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(safclose(f), 0);
    // The first call cleared the stored pointer, so the stream is no longer recognised.
    EXPECT_EQ(safclose(f), EOF); // no longer one of its streams
    // ".$17" is still open at this point, and the clean-up gets safclose as closer for every
    // owner. Both files must be gone afterwards.
    tmpfile_cleanup(commdata, [](std::uint32_t) -> StreamCloser { return safclose; });
    EXPECT_TRUE(std::filesystem::is_empty(dir_ + "/tmp"));
}

} // namespace
} // namespace q3v::front

#include "ui/core/clipboard.h"

#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

const std::string kNihongo = "\x93\xfa\x96\x7b\x8c\xea"; // 日本語 in CP932
const std::string kSide("\x01\x00\x02\xff", 4);

TEST(Clipboard, CopyPutsPlainUtf8AndTheExactBytes) {
    MemoryClipboard clip;
    ASSERT_EQ(clip.SetText("a\r\n" + kNihongo, kSide), ClipboardStatus::kOk);
    EXPECT_EQ(clip.Data().plain, "a\r\n日本語");
    ClipboardText got;
    ASSERT_EQ(clip.GetText(got), ClipboardStatus::kOk);
    EXPECT_TRUE(got.ours);
    EXPECT_EQ(got.cp932, "a\r\n" + kNihongo);
    EXPECT_EQ(got.layered, kSide);
}

TEST(Clipboard, ForeignPlainTextTakesThePlainPath) {
    MemoryClipboard clip;
    ASSERT_EQ(clip.SetText(kNihongo, kSide), ClipboardStatus::kOk);
    // Another program wrote plain text over our copy but left the private block.
    ClipboardData data = clip.Data();
    data.plain = "日本";
    clip.SetForeign(data);
    ClipboardText got;
    ASSERT_EQ(clip.GetText(got), ClipboardStatus::kOk);
    EXPECT_FALSE(got.ours);
    EXPECT_EQ(got.cp932, kNihongo.substr(0, 4));
    EXPECT_TRUE(got.layered.empty());
}

TEST(Clipboard, MalformedPrivateBlocksAreNotOurs) {
    const std::string good = EncodeLayered(kNihongo, kSide);
    const std::string cases[] = {
        "",
        "Q3VL",
        "XXXX" + good.substr(4),
        good.substr(0, good.size() - 1),
        good + "x",
        std::string("Q3VL\xff\xff\xff\xff", 8),
    };
    for (const std::string& block : cases) {
        SCOPED_TRACE(block.size());
        EXPECT_FALSE(DecodeLayered(block));
        MemoryClipboard clip;
        clip.SetForeign({"日本語", block, std::nullopt});
        ClipboardText got;
        ASSERT_EQ(clip.GetText(got), ClipboardStatus::kOk);
        EXPECT_FALSE(got.ours);
        EXPECT_EQ(got.cp932, kNihongo);
    }
    const auto parts = DecodeLayered(good);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->cp932, kNihongo);
    EXPECT_EQ(parts->side, kSide);
}

TEST(Clipboard, FailuresAreReportedAndLeaveTheOutputAlone) {
    struct Case {
        const char* name;
        ClipboardData data;
        bool fail_open;
        ClipboardStatus want;
    };
    const Case cases[] = {
        {"cannot open", {"x", std::nullopt, std::nullopt}, true, ClipboardStatus::kCannotOpen},
        {"empty", {std::nullopt, std::nullopt, std::nullopt}, false, ClipboardStatus::kNoText},
        {"empty text", {"", std::nullopt, std::nullopt}, false, ClipboardStatus::kNoText},
        {"private only", {std::nullopt, EncodeLayered("x", ""), std::nullopt}, false, ClipboardStatus::kNoText},
        {"no CP932 form", {"\xf0\x9f\x98\x80", std::nullopt, std::nullopt}, false, ClipboardStatus::kNotConvertible},
        {"bad UTF-8", {"\xff\xfe", std::nullopt, std::nullopt}, false, ClipboardStatus::kNotConvertible},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryClipboard clip;
        clip.SetForeign(c.data);
        clip.FailOpen(c.fail_open);
        ClipboardText got{"keep", "side", true};
        EXPECT_EQ(clip.GetText(got), c.want);
        EXPECT_EQ(got.cp932, "keep");
    }
}

TEST(Clipboard, CopyFailuresKeepTheOldContents) {
    MemoryClipboard clip;
    ASSERT_EQ(clip.SetText("old", ""), ClipboardStatus::kOk);
    EXPECT_EQ(clip.SetText("\x81", ""), ClipboardStatus::kNotConvertible); // a lone lead byte
    clip.FailOpen(true);
    EXPECT_EQ(clip.SetText("new", ""), ClipboardStatus::kCannotOpen);
    clip.FailOpen(false);
    ClipboardText got;
    ASSERT_EQ(clip.GetText(got), ClipboardStatus::kOk);
    EXPECT_EQ(got.cp932, "old");
}

} // namespace
} // namespace q3v::ui

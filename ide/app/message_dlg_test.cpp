#include "ide/app/message_dlg_kinds.h"
#include "ide/app/message_dlg_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace q3v::ide::app {
namespace {

// ---- kinds --------------------------------------------------------------------------------

TEST(MessageDlgKinds, SmallKinds) {
    constexpr auto I = MessageDlgIcon::information, X = MessageDlgIcon::exclamation;
    struct Case {
        int kind;
        MessageDlgIcon icon;
        std::string_view b1, b2;
        std::string_view check;
        bool esc_disabled;
    } cases[] = {
        {0, X, "ﾃﾞﾊﾞｯｸﾞ(&D)", "ｷｬﾝｾﾙ", kCheckUntilStart, false},
        {1, X, "はい(Y)", "いいえ(N)", kCheckUntilStart, true},
        {2, I, "はい(Y)", "いいえ(N)", kCheckUntilStart, false},
        {3, I, "OK", "", kCheckUntilStart, false},
        {4, X, "はい(Y)", "いいえ(N)", "すべての更新されたﾌｧｲﾙに適用(&A)", true},
        {5, X, "はい(Y)", "いいえ(N)", kCheckUntilStart, false},
        {6, I, "はい(Y)", "いいえ(N)", "次回の新規検索時までこのﾒｯｾｰｼﾞを表示しない", false},
        {7, I, "はい(Y)", "いいえ(N)", "次回のｿｰｽ･ﾌｧｲﾙ名の変更までこのﾒｯｾｰｼﾞを表示しない", false},
        {8, I, "はい(Y)", "いいえ(N)", kCheckUntilStart, false},
        {9, X, "OK", "", kCheckUntilStart, false},
    };
    EXPECT_EQ(kCheckUntilStart, "次回起動時までこのﾒｯｾｰｼﾞを表示しない");
    for (const Case& c : cases) {
        const MessageDlgKind k = FindMessageDlgKind(c.kind);
        const std::string where = "kind " + std::to_string(c.kind);
        EXPECT_TRUE(k.supported) << where;
        EXPECT_EQ(k.icon, c.icon) << where;
        EXPECT_EQ(k.labels[0], c.b1) << where;
        EXPECT_EQ(k.labels[1], c.b2) << where;
        EXPECT_EQ(k.ButtonCount(false), c.b2.empty() ? 1 : 2) << where;
        EXPECT_EQ(k.ButtonCount(true), c.kind == 4 ? 3 : c.b2.empty() ? 1 : 2) << where;
        EXPECT_EQ(k.check_text, c.check) << where;
        EXPECT_EQ(k.list_label, "") << where;
        EXPECT_EQ(k.esc_disabled, c.esc_disabled) << where;
        EXPECT_EQ(k.button2_stores_check, c.kind == 4) << where;
        EXPECT_EQ(k.answers_repeat_command, c.kind == 2) << where;
        EXPECT_FALSE(k.dropped_while_messages_off) << where;
    }
    EXPECT_EQ(FindMessageDlgKind(4).labels[2], "ｷｬﾝｾﾙ");
}

TEST(MessageDlgKinds, MessageIdKinds) {
    const int ok_ids[] = {2005, 2084, 2085, 2089, 2092, 2151, 2162, 2178, 2179, 2193, 2202,
                          2217, 2221, 2223, 2229, 2233, 2234, 2235, 2240, 2241, 2244, 2245,
                          2246, 2247, 2248, 2253, 2258, 2259, 2260, 2265, 2266, 2267, 2268,
                          2269, 2270, 2271, 2272, 2273, 2274, 2275, 2276, 2287};
    for (int id : ok_ids) {
        const MessageDlgKind k = FindMessageDlgKind(id);
        EXPECT_TRUE(k.supported && k.icon == MessageDlgIcon::exclamation) << id;
        EXPECT_EQ(k.labels[0], "OK") << id;
        EXPECT_EQ(k.ButtonCount(true), 1) << id;
        EXPECT_EQ(k.check_text, "") << id;
        EXPECT_FALSE(k.esc_disabled) << id;
    }
    const std::set<int> add_check = {2159, 2222, 2224, 2250, 2261, 2282, 2283, 2284};
    for (int id : {2101, 2159, 2218, 2222, 2224, 2226, 2227, 2232, 2250, 2261, 2282, 2283,
                   2284, 2111}) {
        const MessageDlgKind k = FindMessageDlgKind(id);
        EXPECT_TRUE(k.supported && k.icon == MessageDlgIcon::exclamation) << id;
        EXPECT_EQ(k.labels[0], "はい(Y)") << id;
        EXPECT_EQ(k.labels[1], "いいえ(N)") << id;
        EXPECT_EQ(k.ButtonCount(true), 2) << id;
        EXPECT_EQ(k.check_text, add_check.contains(id) ? kCheckUntilAdd : "") << id;
        EXPECT_EQ(k.esc_disabled, id == 2111) << id;
    }
    EXPECT_EQ(kCheckUntilAdd, "次回のｿｰｽ･ﾌｧｲﾙ追加時までこのﾒｯｾｰｼﾞを表示しない");

    const MessageDlgKind info = FindMessageDlgKind(2113);
    EXPECT_EQ(info.icon, MessageDlgIcon::information);
    EXPECT_EQ(info.ButtonCount(false), 1);

    const MessageDlgKind missing = FindMessageDlgKind(2181);
    EXPECT_EQ(missing.list_label, "見つからなかったﾌｧｲﾙ(&F) :");
    EXPECT_TRUE(missing.dropped_while_messages_off);
    const MessageDlgKind projects = FindMessageDlgKind(2206);
    EXPECT_EQ(projects.list_label, "開けなかったﾌﾟﾛｼﾞｪｸﾄ(&P) :");
    EXPECT_TRUE(projects.dropped_while_messages_off);
    EXPECT_EQ(projects.ButtonCount(true), 1);

    const MessageDlgKind k2228 = FindMessageDlgKind(2228);
    EXPECT_EQ(k2228.ButtonCount(false), 2);
    EXPECT_EQ(k2228.ButtonCount(true), 3);
    EXPECT_EQ(k2228.labels[2], "ｷｬﾝｾﾙ");
    EXPECT_EQ(k2228.check_text, kCheckUntilAdd);
    EXPECT_TRUE(k2228.button2_stores_check && k2228.esc_disabled);

    for (int kind : {-1, 10, 2000, 2019, 2296}) {
        const MessageDlgKind k = FindMessageDlgKind(kind);
        EXPECT_FALSE(k.supported) << kind;
        EXPECT_EQ(k.ButtonCount(true), 0) << kind;
    }
}

// ---- layout -------------------------------------------------------------------------------

// ASCII 6 px, everything else 12 px.
const ui::FixedFontMetrics kMetrics(6, 14, 12);

TEST(MessageDlgLayout, LineWidthsScaleWithTheirLength) {
    struct Case {
        std::string text;
        int widest;
        int lines;
    } cases[] = {
        {"0123456789", 90, 1},                      // 10 bytes: 60 × 1.5
        {std::string(14, 'x'), 126, 1},             // 84 × 1.5
        {std::string(15, 'x'), 117, 1},             // 90 × 1.3
        {std::string(19, 'x'), 148, 1},             // 114 × 1.3 = 148.2
        {std::string(20, 'x'), 120, 1},             // kept
        {std::string(49, 'x'), 294, 1},
        {std::string(50, 'x'), 270, 1},             // 300 × 0.9
        {std::string(60, 'x'), 324, 1},             // 360 × 0.9
        {"x", 0, 1},                                // one byte: not measured
        {"", 0, 0},
        {"ab\r\n" + std::string(20, 'y'), 120, 2},  // 18 (ab) < 120
        {"ab\r\n", 18, 1},                          // the end of the last line
        {"a\r\n\r\nb", 0, 3},
        {"置換しました", 108, 1},                   // 6 kanji, 12 bytes: 72 × 1.5
        {"置換しましたよね", 124, 1},               // 16 bytes: 96 × 1.3 = 124.8
        {"ﾌｧｲﾙ", 72, 1},                            // 4 half-width bytes: 48 × 1.5
    };
    for (const Case& c : cases) {
        const MessageTextSize size = MeasureMessageText(c.text, kMetrics);
        EXPECT_EQ(size.widest, c.widest) << c.text;
        EXPECT_LE(size.widest_measured, kMetrics.TextWidth(c.text)) << c.text;
        EXPECT_EQ(size.lines, c.lines) << c.text;
    }
}

MessageDlgLayoutInput Input(std::string text, int buttons) {
    MessageDlgLayoutInput in;
    in.text = std::move(text);
    in.icon = {10, 10, 42, 42};
    in.ascent = 12;
    in.button_count = buttons;
    in.button_width = {75, 75, 75};
    in.button_height = 23;
    in.list_height = 80;
    return in;
}

TEST(MessageDlgLayout, MessageTopLeftAndHeight) {
    const MessageDlgLayout one = LayOutMessageDlg(Input(std::string(30, 'a'), 1), kMetrics);
    EXPECT_EQ(one.message, (DlgRect{62, 28, 62 + 180 + 20, 28 + 12}));
    const MessageDlgLayout two =
        LayOutMessageDlg(Input(std::string(30, 'a') + "\r\nb", 1), kMetrics);
    EXPECT_EQ(two.message, (DlgRect{62, 18, 62 + 200, 18 + 24}));
}

TEST(MessageDlgLayout, ANarrowedLineKeepsItsOwnWidth) {
    // 60 bytes: 360 px measured, 324 scaled; the message still takes the 360.
    const MessageDlgLayout l = LayOutMessageDlg(Input(std::string(60, 'a'), 1), kMetrics);
    EXPECT_EQ(l.message.width(), 360 + 20);
    // Lines under 50 bytes keep their scaled width: 10 bytes, 60 px → 90.
    const MessageDlgLayout s = LayOutMessageDlg(Input(std::string(10, 'a'), 1), kMetrics);
    EXPECT_EQ(s.message.width(), 90 + 20);
}

TEST(MessageDlgLayout, OneToThreeButtonsCentred) {
    // Text 30 × 6 = 180 + 20 wide from 62: right edge 262, client width 267, H = 133.
    // Bottom: the icon's 42 and the message's 40 → buttons at 52.
    struct Case {
        int n;
        std::array<int, 3> width;
        std::vector<int> lefts;
    } cases[] = {
        {1, {75, 0, 0}, {133 - 37}},
        {2, {75, 75, 0}, {133 - 75 - 5, 133 + 5}},
        {3, {60, 60, 50}, {133 - 90 - 10, 133 - 30, 133 + 25 + 10}},
    };
    for (const Case& c : cases) {
        MessageDlgLayoutInput in = Input(std::string(30, 'a'), c.n);
        in.button_width = c.width;
        const MessageDlgLayout l = LayOutMessageDlg(in, kMetrics);
        EXPECT_EQ(l.client_width, 267) << c.n;
        for (int i = 0; i < c.n; ++i) {
            EXPECT_EQ(l.buttons[size_t(i)].left, c.lefts[size_t(i)]) << c.n << " button " << i;
            EXPECT_EQ(l.buttons[size_t(i)].top, 52) << c.n;
            EXPECT_EQ(l.buttons[size_t(i)].width(), c.width[size_t(i)]) << c.n;
        }
        EXPECT_EQ(l.client_height, 52 + 23 + 15) << c.n;
    }
    // A short text: the buttons decide the width, (75 + 10) × 3 + 10.
    const MessageDlgLayout narrow = LayOutMessageDlg(Input("ok", 3), kMetrics);
    EXPECT_EQ(narrow.client_width, 265 + 5);
}

TEST(MessageDlgLayout, CheckBoxBelowTheMessage) {
    MessageDlgLayoutInput in = Input(std::string(30, 'a'), 2);
    in.show_check = true;
    in.check_text = std::string(std::string("次回起動時までこのﾒｯｾｰｼﾞを表示しない"));
    const MessageDlgLayout l = LayOutMessageDlg(in, kMetrics);
    const int text_width = kMetrics.TextWidth(in.check_text);
    EXPECT_EQ(l.check, (DlgRect{62, 45, 62 + text_width + 40, 57}));
    EXPECT_EQ(l.buttons[0].top, 67);
    EXPECT_EQ(l.client_width, std::max(262, 62 + text_width + 40) + 5);
}

TEST(MessageDlgLayout, NameListWithAndWithoutLabel) {
    MessageDlgLayoutInput in = Input(std::string(30, 'a'), 1);
    in.show_list = true;
    in.file_count = 2;
    in.list_label = "見つからなかったﾌｧｲﾙ(&F) :";
    const MessageDlgLayout labelled = LayOutMessageDlg(in, kMetrics);
    ASSERT_TRUE(labelled.label_shown && labelled.list_shown);
    const int label_width = kMetrics.TextWidth(in.list_label);
    EXPECT_EQ(labelled.label, (DlgRect{30, 52, 30 + label_width, 64}));
    EXPECT_EQ(labelled.list.left, 30);
    EXPECT_EQ(labelled.list.top, 64);
    EXPECT_EQ(labelled.list.height(), 80);
    EXPECT_EQ(labelled.list.right, labelled.client_width - 15);
    EXPECT_EQ(labelled.buttons[0].top, 64 + 80 + 10);

    in.list_label.clear();
    const MessageDlgLayout bare = LayOutMessageDlg(in, kMetrics);
    EXPECT_FALSE(bare.label_shown);
    EXPECT_EQ(bare.list.top, 42 + 5);
    EXPECT_EQ(bare.buttons[0].top, 47 + 80 + 10);

    // Asked for with no names: list and label hidden, and the dialog closes up.
    in.list_label = "見つからなかったﾌｧｲﾙ(&F) :";
    in.file_count = 0;
    const MessageDlgLayout empty = LayOutMessageDlg(in, kMetrics);
    const MessageDlgLayout none = LayOutMessageDlg(Input(std::string(30, 'a'), 1), kMetrics);
    EXPECT_FALSE(empty.list_shown || empty.label_shown);
    EXPECT_EQ(empty.client_height, none.client_height);
    EXPECT_EQ(empty.client_width, none.client_width);
}

} // namespace
} // namespace q3v::ide::app

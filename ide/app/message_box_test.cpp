/*
 * Drives the message box calls with one recorder installed as both presenter and effects, so a
 * single log holds sounds, cursor changes, window calls and boxes in the order they happened. The
 * expected styles and effects are written out here as group tables instead of being read from the
 * policy table, so a wrong policy row shows up as a difference. The fixture sets the process-wide
 * switches before each test and puts them back afterwards. Registered strings are not undone by
 * the fixture, so a test that depends on a text registers it first.
 */
#include "ide/app/message_box.h"

#include "ide/app/message_policy.h"
#include "ide/app/messages.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace q3v::ide::app {
namespace {

using namespace q3v::ui;

// Sounds, cursor, window and boxes in the order they happen.
class Recorder : public PromptPresenter, public MessageEffects {
public:
    // Keeps a copy of the request, so a test can still inspect it after the call under test has
    // returned.
    int Present(const PromptRequest& request) override {
        log.push_back("box " + std::to_string(request.id));
        boxes.push_back(request);
        return answer;
    }
    void PlaySound(unsigned type) override { log.push_back("sound " + std::to_string(type)); }
    void SetArrowCursor() override { log.push_back("arrow"); }
    void RestoreCursor() override { log.push_back("restore"); }
    void BringMainWindowForward() override { log.push_back("front"); }

    // What the user would have pressed. Tests change it to tell the presenter's answer from a
    // fixed return value.
    int answer = kIdOk;
    std::vector<std::string> log;
    std::vector<PromptRequest> boxes;
};

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        MessagesShown = true;
        FrontOnMessage = 1;
        MacroStopRequest = 0;
        Beep = true;
        SetPromptPresenter(&rec);
        SetMessageEffects(&rec);
    }
    void TearDown() override {
        // The recorder dies with the fixture, so both pointers to it are cleared before that.
        SetPromptPresenter(nullptr);
        SetMessageEffects(nullptr);
        MessagesShown = true;
        FrontOnMessage = 1;
        MacroStopRequest = 0;
        Beep = true;
    }
    // Looks for kBeepStop alone: 0x10 is logged in decimal as "sound 16", and the default beep,
    // "sound 0", does not count.
    bool Sounded() const {
        return std::ranges::find(rec.log, "sound 16") != rec.log.end();
    }
    // Leaves MessagesShown, FrontOnMessage, Beep and the recorder's answer alone, so a loop can
    // keep its switches from one case to the next.
    void Reset() {
        rec.log.clear();
        rec.boxes.clear();
        MacroStopRequest = 0;
    }
    Recorder rec;
};

// What a box does besides showing itself. A sound without a stop request has no value here, since
// no group below needs it.
enum Effect { kNone, kStopOnly, kSoundAndStop };
// What happens while messages are off: kAlways shows the box regardless, kZero returns kIdNone
// without a box, and kSix returns kIdYes without a box.
enum Suppress { kAlways, kZero, kSix };

// Ids that share one style and one behaviour. Within a table an id belongs in one group only,
// because a later group would replace the earlier one when the ids are mapped.
struct Group {
    const char* name;
    unsigned style;
    Effect effect;
    Suppress suppress;
    std::vector<int> ids;
};

constexpr unsigned kExcl = kMbIconExclamation, kInfo = kMbIconInformation;

// The plain boxes' groups, as the message tables list them.
const std::vector<Group> kPlainGroups = {
    {"stop", kMbIconStop | kMbOk, kSoundAndStop, kAlways, {2001, 2002, 2008, 2023, 2148}},
    {"error",
     kExcl | kMbOk,
     kStopOnly,
     kAlways,
     {2005, 2011, 2014, 2017, 2027, 2028, 2029, 2048, 2055, 2061, 2062, 2068, 2069, 2072, 2078,
      2083, 2092, 2093, 2094, 2095, 2116, 2117, 2146, 2149, 2155, 2157, 2158, 2172, 2173, 2174,
      2175, 2176, 2177, 2208, 2209, 2273, 2281, 2285, 2289, 2292, 2293, 2294, 2295}},
    {"error ok/cancel", kExcl | kMbOkCancel, kStopOnly, kAlways, {2056, 2080, 2216}},
    {"suppressible error", kExcl | kMbOk, kStopOnly, kZero, {2168, 2170, 2181}},
    {"suppressible warning",
     kExcl | kMbOk,
     kNone,
     kZero,
     {2130, 2131, 2197, 2210, 2211, 2230}},
    // With 2091 (Q2101), the editor's question before deleting lines of a read-only source
    // file: it goes on only on Yes.
    {"yes/no", kExcl | kMbYesNo, kNone, kAlways, {2004, 2010, 2091, 2129, 2191, 2218}},
    {"yes/no answering yes", kExcl | kMbYesNo, kNone, kSix, {2105, 2263}},
    {"yes/no, no default", kExcl | kMbYesNo | kMbDefButton2, kNone, kAlways, {2111}},
    {"yes/no/cancel", kExcl | kMbYesNoCancel, kNone, kAlways, {2077, 2100}},
    {"suppressible yes/no/cancel", kExcl | kMbYesNoCancel, kNone, kZero, {2203}},
    {"information",
     kInfo | kMbOk,
     kNone,
     kAlways,
     {2019, 2020, 2063, 2073, 2086, 2113, 2141, 2215}},
    {"suppressible information", kInfo | kMbOk, kNone, kZero, {2166, 2167, 2169}},
    {"information ok/cancel", kInfo | kMbOkCancel, kNone, kAlways, {2066, 2079}},
    {"information yes/no/cancel", kInfo | kMbYesNoCancel, kNone, kAlways, {2134}},
};

// The formatted boxes' groups (ShowMessageBoxFmt and ShowMessageBoxDetailFmt).
const std::vector<Group> kFormattedGroups = {
    {"yes/no/cancel", kExcl | kMbYesNoCancel, kNone, kAlways, {2007, 2013, 2044, 2125}},
    {"suppressible yes/no/cancel", kExcl | kMbYesNoCancel, kNone, kZero, {2231}},
    {"ok/cancel", kExcl | kMbOkCancel, kNone, kAlways, {2012, 2184}},
    {"yes/no",
     kExcl | kMbYesNo,
     kNone,
     kAlways,
     {2030, 2058, 2059, 2065, 2101, 2115, 2222, 2250}},
    {"information", kInfo | kMbOk, kNone, kAlways, {2021, 2026, 2135, 2150, 2154}},
    {"information yes/no", kInfo | kMbYesNo, kNone, kAlways, {2106, 2128}},
    {"suppressible", kExcl | kMbOk, kNone, kZero, {2195, 2196}},
};

const std::vector<Group> kStringsGroups = {
    {"information", kInfo | kMbOk, kNone, kAlways, {2025}},
    {"yes/no", kExcl | kMbYesNo, kNone, kAlways, {2226, 2227}},
    {"suppressible", kExcl | kMbOk, kNone, kZero, {2264}},
};
const std::vector<Group> kArgsGroups = {{"yes/no", kExcl | kMbYesNo, kNone, kAlways, {2213}}};
const std::vector<Group> kNumStrGroups = {{"information", kInfo | kMbOk, kNone, kAlways, {2024}}};

using Call = int (*)(int id);
// These adapters give the variants one signature. The detail numbers 101 to 107 appear in no
// expectation: the result must not depend on them.
int CallPlain(int id) { return ShowMessageBox(id, 101); }
int CallById(int id) { return ShowMessageBoxById(id, 102); }
int CallFmt(int id) { return ShowMessageBoxFmt(id, "a", 103); }
int CallDetailFmt(int id) { return ShowMessageBoxDetailFmt(id, 104, "a"); }
int CallStrings(int id) { return ShowMessageBoxStrings(id, "a", "b", 105); }
int CallArgs(int id) { return ShowMessageBoxArgs(id, "a", "b", "c", 106); }
int CallNumStr(int id) { return ShowMessageBoxNumStr(id, 7, "a", 107); }

// Ties a call to the table it is checked against. Two entry points that lead to the same path
// share a table, so both must behave alike for each id.
struct Variant {
    const char* name;
    Call call;
    const std::vector<Group>* groups;
};
const Variant kVariants[] = {
    {"ShowMessageBox", CallPlain, &kPlainGroups},
    {"ShowMessageBoxById", CallById, &kPlainGroups},
    {"ShowMessageBoxFmt", CallFmt, &kFormattedGroups},
    {"ShowMessageBoxDetailFmt", CallDetailFmt, &kFormattedGroups},
    {"ShowMessageBoxStrings", CallStrings, &kStringsGroups},
    {"ShowMessageBoxArgs", CallArgs, &kArgsGroups},
    {"ShowMessageBoxNumStr", CallNumStr, &kNumStrGroups},
};

// Every variant over every id 2001-2295 (and a few outside): the listed ids get their
// group's style and effects, shown and suppressed; every other id the exclamation icon
// with OK, no sound, no stop request, and a box even while messages are off.
TEST_F(MessageBoxTest, EveryIdOfEveryVariantAgainstTheTables) {
    for (const Variant& v : kVariants) {
        std::map<int, const Group*> listed;
        for (const Group& g : *v.groups)
            for (int id : g.ids) listed[id] = &g;
        // Ids outside the swept range, with 1999 and 2296 close to its ends. 2000 is in neither
        // list: as a plain message it takes the out-of-memory path, whose sound and stop request
        // the default expectation would not fit.
        std::vector<int> ids = {0, 1999, 2296, 3000, 12001};
        for (int id = 2001; id <= 2295; ++id) ids.push_back(id);
        for (int id : ids) {
            // Null means this variant's table does not list the id, even if another variant's
            // does; the default expectations then apply.
            const auto it = listed.find(id);
            const Group* g = it == listed.end() ? nullptr : it->second;
            const std::string where = std::string(v.name) + " " + std::to_string(id) +
                                      (g ? std::string(" (") + g->name + ")" : "");
            Reset();
            // kIdNo differs from the recorder's preset kIdOk and from both suppressed answers,
            // kIdYes and kIdNone, so it can only have come through the presenter.
            rec.answer = kIdNo;
            EXPECT_EQ(v.call(id), kIdNo) << where;
            // Asserted rather than expected, because the checks that follow index the first box.
            ASSERT_EQ(rec.boxes.size(), 1u) << where;
            EXPECT_EQ(rec.boxes[0].id, id) << where;
            EXPECT_EQ(rec.boxes[0].style, g ? g->style : kExcl | kMbOk) << where;
            const Effect effect = g ? g->effect : kNone;
            EXPECT_EQ(Sounded(), effect == kSoundAndStop) << where;
            EXPECT_EQ(MacroStopRequest != 0, effect != kNone) << where;

            Reset();
            // Second pass with messages off. The switch goes back on right after the call, so
            // neither the continue below nor the next id runs with it off.
            MessagesShown = false;
            const Suppress suppress = g ? g->suppress : kAlways;
            const int answer = v.call(id);
            MessagesShown = true;
            if (suppress == kAlways) {
                EXPECT_EQ(rec.boxes.size(), 1u) << where << " while messages are off";
                continue;
            }
            // The recorder would still answer kIdNo, so a box that slipped through would also be
            // caught by its answer.
            EXPECT_EQ(answer, suppress == kSix ? kIdYes : kIdNone) << where;
            // The streamed text is evaluated only when the check fails, and then the log has a
            // first entry to read.
            EXPECT_TRUE(rec.log.empty()) << where << ": " << rec.log.front();
            EXPECT_EQ(MacroStopRequest, 0) << where;
        }
    }
}

TEST_F(MessageBoxTest, TheTableHasOneSortedRowPerIdWithItsCode) {
    std::set<int> seen;
    // insert reports false for an id it has already seen, so a second row for the same id fails
    // and prints that id.
    for (const MessagePolicy& p : MessagePolicies()) EXPECT_TRUE(seen.insert(p.id).second) << p.id;
    // The 268 ids of the message list, 2175, the read notices 2340 and 2341, 2460 and 2461
    // of the layered saves, and the questions 2300-2302 about doubtful auto-save copies.
    EXPECT_EQ(seen.size(), 276u);
    EXPECT_EQ(FindMessagePolicy(2300)->code, "Q2012");
    EXPECT_EQ(FindMessagePolicy(2302)->code, "Q2014");
    EXPECT_EQ(FindMessagePolicy(2460)->code, "E1045");
    EXPECT_EQ(FindMessagePolicy(2461)->code, "Q2015");
    EXPECT_EQ(FindMessagePolicy(2340)->code, "I3800");
    // Codes are not unique: 2179 and 2186 carry the same one, so a code cannot stand in for an id.
    EXPECT_EQ(FindMessagePolicy(2179)->code, "F0113");
    EXPECT_EQ(FindMessagePolicy(2186)->code, "F0113");
    // A row may exist without a code; that gives an empty code, not a null policy.
    EXPECT_EQ(FindMessagePolicy(2004)->code, "");
    EXPECT_EQ(FindMessagePolicy(2175)->code, "");
    EXPECT_EQ(FindMessagePolicy(2295)->code, "E1513");
    // An id inside the range can lack a row. The sweep over all ids expects such an id to get the
    // default box.
    EXPECT_EQ(FindMessagePolicy(2003), nullptr);
    // A row of another call's table gives that id the default here.
    EXPECT_EQ(PolicyFor(2001, MessageCall::formatted).style, kExcl | kMbOk);
    EXPECT_FALSE(PolicyFor(2001, MessageCall::formatted).stop_sound);
    // Only style and effects fall back to the default; the code still comes from the id's own row.
    EXPECT_EQ(PolicyFor(2001, MessageCall::formatted).code, "F0202");
}

TEST_F(MessageBoxTest, CursorAndFrontOrder) {
    // A plain box sets the arrow before it brings the window forward, and the cursor is restored
    // only after the box has closed.
    ShowMessageBox(2019);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"arrow", "front", "box 2019", "restore"}));
    Reset();
    // The stop sound comes before everything else, so it is heard before the box waits for an
    // answer.
    ShowMessageBox(2001);
    EXPECT_EQ(rec.log,
              (std::vector<std::string>{"sound 16", "arrow", "front", "box 2001", "restore"}));
    Reset();
    // A formatted box brings the window forward first and sets the arrow second, the reverse of a
    // plain one.
    ShowMessageBoxFmt(2007, "x.c");
    EXPECT_EQ(rec.log, (std::vector<std::string>{"front", "arrow", "box 2007", "restore"}));

    // Switching this off must drop only the window call. Each variant shows two boxes, hence two
    // arrows and two restores.
    FrontOnMessage = 0;
    for (const Variant& v : kVariants) {
        Reset();
        v.call(2001);
        v.call(2024);
        EXPECT_EQ(std::ranges::count(rec.log, "front"), 0) << v.name;
        EXPECT_EQ(std::ranges::count(rec.log, "arrow"), 2) << v.name;
        EXPECT_EQ(std::ranges::count(rec.log, "restore"), 2) << v.name;
    }
}

TEST_F(MessageBoxTest, OutOfMemoryTakesItsOwnPath) {
    RegisterStrings();
    const std::string text = "F0001: ﾒﾓﾘが足りません。他のｱﾌﾟﾘｹｰｼｮﾝを終了してください。";
    EXPECT_EQ(ShowMessageBox(kMsgOutOfMemory), kIdOk);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"sound 16", "box 2000"})); // no cursor, no front
    EXPECT_EQ(rec.boxes[0].style, kMbIconStop | kMbOk);
    EXPECT_EQ(rec.boxes[0].text, text);
    EXPECT_EQ(MacroStopRequest, 1);

    // Not formatted: a percent sign of the text stands as written.
    static const StringEntry kPercent[] = {{2000, "F0001: 100%% %s"}};
    // Replaces the text of 2000 for the rest of this test. The registration at the end brings the
    // usual text back, since the fixture would not.
    ui::RegisterStrings(kPercent);
    Reset();
    // With sound and messages both off, the box and the stop request must remain and only the
    // sound disappears. Had the text been formatted, its "%%" would have shrunk to one sign.
    Beep = false;
    MessagesShown = false;
    ShowMessageBox(kMsgOutOfMemory);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"box 2000"}));
    EXPECT_EQ(rec.boxes[0].text, "F0001: 100%% %s");
    EXPECT_EQ(MacroStopRequest, 1);
    RegisterStrings();
}

TEST_F(MessageBoxTest, BeepOffSilencesTheStopGroupButStillStopsTheMacro) {
    Beep = false;
    // The ids of the "stop" group, the plain ones whose policy asks for the sound.
    for (int id : {2001, 2002, 2008, 2023, 2148}) {
        Reset();
        ShowMessageBox(id);
        EXPECT_FALSE(Sounded()) << id;
        EXPECT_EQ(rec.boxes.size(), 1u) << id;
        EXPECT_EQ(MacroStopRequest, 1) << id;
    }
    Reset();
    // Without an argument the type is kBeepDefault, logged as "sound 0" once Beep is on again.
    BeepIfEnabled();
    EXPECT_TRUE(rec.log.empty());
    Beep = true;
    BeepIfEnabled();
    // Types are passed through unchanged: 0x30 is logged in decimal as 48.
    BeepIfEnabled(0x30);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"sound 0", "sound 48"}));
}

// The texts of 2055 and 2072 as the comment-symbol dialog quotes them.
const StringEntry kQuoted[] = {
    {2055, "E1012: \"%%s\" は複数個含めることはできません。"},
    {2072, "E1011: Orvexがﾊﾟｽを挿入するための文字列 \"%%s\" の記述が見つかりません。"},
    {2178, "E1022: %s\r\n\r\nこのﾌｧｲﾙは読み取り専用属性のため､設定を保存できません。"},
    {2005, "F0101: ﾃﾞｨｽｸに書き込みできません。"},
    {2024, "I3202: %d 個の %s を置換しました。"},
    {2213, "Q2400: %s / %s / %s ?"},
    {2226, "Q2010: %s → %s ?"},
};

TEST_F(MessageBoxTest, TextsAreFormattedWithTheCallersTextsAsTheyStand) {
    // The "%%s" entries must come out as a literal "%s": formatting runs once, and its result is
    // not read as a format again.
    ui::RegisterStrings(kQuoted);
    // A std::function per case lets calls with different parameter lists share one loop. With one
    // text for the three conversions of 2213, the other two show as empty, which leaves the
    // doubled spaces in "1 /  /  ?". An id with no string still brings up a box, with empty text.
    struct Case {
        const char* name;
        std::function<int()> call;
        std::string want;
    } cases[] = {
        {"%% of 2055", [] { return ShowMessageBox(2055); },
         "E1012: \"%s\" は複数個含めることはできません。"},
        {"%% of 2072", [] { return ShowMessageBoxById(2072); },
         "E1011: Orvexがﾊﾟｽを挿入するための文字列 \"%s\" の記述が見つかりません。"},
        {"one text", [] { return ShowMessageBoxFmt(2178, "/p/a.prj"); },
         "E1022: /p/a.prj\r\n\r\nこのﾌｧｲﾙは読み取り専用属性のため､設定を保存できません。"},
        {"a caller's text is not a format",
         [] { return ShowMessageBoxDetailFmt(2178, 9, "/p/%s%d%%.prj"); },
         "E1022: /p/%s%d%%.prj\r\n\r\nこのﾌｧｲﾙは読み取り専用属性のため､設定を保存できません。"},
        {"no text for the conversion", [] { return ShowMessageBox(2178); },
         "E1022: \r\n\r\nこのﾌｧｲﾙは読み取り専用属性のため､設定を保存できません。"},
        {"number then text", [] { return ShowMessageBoxNumStr(2024, -12, "a%sb"); },
         "I3202: -12 個の a%sb を置換しました。"},
        {"three texts", [] { return ShowMessageBoxArgs(2213, "1", "2", "3"); },
         "Q2400: 1 / 2 / 3 ?"},
        {"fewer texts than conversions", [] { return ShowMessageBoxFmt(2213, "1"); },
         "Q2400: 1 /  /  ?"},
        {"two texts", [] { return ShowMessageBoxStrings(2226, "a.c", "b.c"); },
         "Q2010: a.c → b.c ?"},
        {"an id without a text", [] { return ShowMessageBoxFmt(2999, "x"); }, ""},
    };
    for (const Case& c : cases) {
        Reset();
        c.call();
        ASSERT_EQ(rec.boxes.size(), 1u) << c.name;
        EXPECT_EQ(rec.boxes[0].text, c.want) << c.name;
    }
}

TEST_F(MessageBoxTest, ShowWithTextsPicksTheVariantOfTheIdsTable) {
    ui::RegisterStrings(kQuoted);
    // An empty text here means that the text is not checked, only the style.
    struct Case {
        int id;
        std::vector<std::string> texts;
        unsigned style;
        std::string text;
    };
    // 2213, 2024 and 2226 stand in the table of one variant each, so their styles prove that
    // variant was chosen: the default would be the exclamation icon with OK. 2178 is in no group
    // above and expects that default.
    std::vector<Case> cases = {
        {2001, {}, kMbIconStop | kMbOk, ""},                          // plain table
        {2213, {"1", "2", "3"}, kExcl | kMbYesNo, "Q2400: 1 / 2 / 3 ?"}, // three-text table
        {2024, {"5", "x"}, kInfo | kMbOk, "I3202: 5 個の x を置換しました。"},
        {2226, {"a", "b"}, kExcl | kMbYesNo, "Q2010: a → b ?"},
        {2007, {"a.c"}, kExcl | kMbYesNoCancel, ""},
        {2178, {"/p"}, kExcl | kMbOk,
         "E1022: /p\r\n\r\nこのﾌｧｲﾙは読み取り専用属性のため､設定を保存できません。"},
    };
    // A plain text given texts shows them below it, one a line (the file and the reason of
    // a failed write).
    cases.push_back({2005, {"/w/a.c", "Read-only file system"}, kExcl | kMbOk,
                     "F0101: ﾃﾞｨｽｸに書き込みできません。\r\n\r\n/w/a.c\r\nRead-only file system"});
    for (const Case& c : cases) {
        Reset();
        ShowMessageBoxWith(c.id, c.texts);
        ASSERT_EQ(rec.boxes.size(), 1u) << c.id;
        EXPECT_EQ(rec.boxes[0].style, c.style) << c.id;
        // 2001 and 2007 are not in the strings registered above, so nothing is claimed about their
        // texts.
        if (!c.text.empty()) {
            EXPECT_EQ(rec.boxes[0].text, c.text) << c.id;
        }
    }
}

TEST_F(MessageBoxTest, NoPresenterShowsNothing) {
    SetPromptPresenter(nullptr);
    // 2019 requests no stop, so the flag checked at the end can only come from the 2000 that
    // follows.
    EXPECT_EQ(ShowMessageBox(2019), kIdNone);
    EXPECT_EQ(ShowMessageBox(2000), kIdNone);
    // The stop request is made before the presenter is looked up, so it holds even though no box
    // could be shown.
    EXPECT_EQ(MacroStopRequest, 1);
}

TEST_F(MessageBoxTest, TheShellsOwnTexts) {
    RegisterStrings();
    EXPECT_EQ(ui::LoadString(kMsgNoDeviceInfo).value(),
              "E1412: ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙ中にﾃﾞﾊﾞｲｽ･ﾌｧｲﾙ情報が見つかりませんでした。\r\n"
              "ﾃﾞﾊﾞｲｽ･ﾌｧｲﾙのﾊﾞｰｼﾞｮﾝは、表示しません。");
    EXPECT_EQ(ui::LoadString(kMsgNoVersionKey).value(),
              "E1717: ﾚｼﾞｽﾄﾘにﾊﾞｰｼﾞｮﾝ情報が登録されていません。\r\n"
              "この機能に対応したKAVｴﾚｸﾄﾛﾆｸｽ ﾂｰﾙ製品が正常にｲﾝｽﾄｰﾙされているか確認してください。");
    ShowMessageBox(msg::kMoveKeyFailed);
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_FALSE(rec.boxes[0].text.empty());
    // The fixture cleared the flag, so this message must belong to those that stop a macro.
    EXPECT_EQ(MacroStopRequest, 1);
    // Each of these ids also needs a string at the id plus 10000, so 2158 is looked up as 12158.
    // Only presence is checked, not wording.
    for (int id : {2000, 2158, 2175, 2255}) EXPECT_TRUE(ui::LoadString(id + 10000)) << id;
}

} // namespace
} // namespace q3v::ide::app

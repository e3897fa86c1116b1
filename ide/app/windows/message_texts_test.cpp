// The message table walked against the environment's string tables: every message the
// environment can raise has its text in Japanese (at its id) and in English (at id + 10000),
// each beginning with the message's code; the ones it can never raise are noted in the
// message module.
#include "ide/app/build_commands.h"
#include "ide/app/message_box.h"
#include "ide/app/context_menu.h"
#include "ide/app/env_host.h"
#include "ide/app/message_policy.h"
#include "ide/app/messages.h"
#include "ide/app/project_commands.h"
#include "ide/app/windows/res/main_frame_res.h"
#include "ide/app/windows/message_tables.h"
#include "ide/app/workspace_host.h"
#include "ide/build/build_messages.h"
#include "ide/build/debugger_link.h"
#include "ide/build/windows/debugger_setting_dlg.h"
#include "ide/document/windows/setup_page_support.h"
#include "ide/macro/command_table.h"
#include "ide/macro/messages.h"
#include "ide/project/add_file_check.h"
#include "ide/project/messages.h"
#include "ide/project/windows/res/project_dialogs_res.h"
#include "ide/project/windows/res/project_window_res.h"
#include "ide/tools/print_engine.h"
#include "ide/tools/search_strings.h"
#include "ide/tools/windows/source_tool_strings.h"
#include "ide/build/device_file_reader.h"
#include "ide/document/source_rename.h"
#include "ide/view/quillo_view_env.h"
#include "ide/editor/testing/fake_cntr_item.h"
#include "ide/editor/edit_codes.h"
#include "ide/view/view_keys_fixture.h"
#include "ide/view/windows/font_dlg.h"
#include "ide/project/new_wspace_finish.h"
#include "ide/util/messages.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"
#include "ui/core/string_ids_twice.h"

#include "messages_header_constants.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace q3v::ide::app {
namespace {

// Each string id has one home: no two tables (and no two rows of one table) register it, so
// the text shown never depends on which module registered last. The ids below are still
// registered by two modules with one and the same text; the list only shrinks (an id that
// has found its one home must leave it), and no id, listed or not, may have two texts.
TEST(MessageTexts, EveryStringIdIsRegisteredByOneTableOnce) {
    static const std::set<int> kNotYetInOneHome = {};
    RegisterEveryMessageTable();
    std::set<int> twice;
    std::string unlisted, settled, differing;
    for (int id : ui::StringIdsRegisteredTwice()) {
        twice.insert(id);
        if (!kNotYetInOneHome.count(id % ui::kEnglishStringOffset)) unlisted += " " + std::to_string(id);
    }
    for (int id : kNotYetInOneHome)
        if (!twice.count(id)) settled += " " + std::to_string(id);
    for (int id : ui::StringIdsRegisteredWithDifferingTexts()) differing += " " + std::to_string(id);
    EXPECT_EQ(unlisted, "") << "registered by more than one table";
    EXPECT_EQ(settled, "") << "listed, but registered once now: take them off the list";
    EXPECT_EQ(differing, "") << "registered with two different texts";
}

// Each message id has one constant, declared once in one header of the environment (the
// messages header of its home library); the other libraries use that one, so a renumbered
// message cannot leave a stale copy behind. Numbers that only share a value with a message
// id are not message ids: the macro language's syntax-detail numbers (kDetail...), control
// ids (kIdc...), limits (kMax...) and sizes (k...Size); neither are constants whose value no
// message has.
bool IsMessageIdConstant(const messages_headers::DeclaredConstant& c) {
    const std::string_view name = c.name;
    if (name.starts_with("kDetail") || name.starts_with("kIdc") || name.starts_with("kMax") ||
        name.ends_with("Size"))
        return false;
    return FindMessagePolicy(c.value) != nullptr;
}

TEST(MessageTexts, EachMessageIdIsDeclaredUnderOneNameInOneHeader) {
    std::map<int, std::string> declared;
    std::map<int, int> times;
    for (const messages_headers::DeclaredConstant& c : messages_headers::kMessagesHeaderConstants) {
        if (!IsMessageIdConstant(c)) continue;
        declared[c.value] += std::string(" ") + c.header + ":" + c.name;
        ++times[c.value];
    }
    // The list is read from the headers: it holds the home constants of a few messages of
    // different libraries (else the scan, not the headers, would be at fault).
    EXPECT_TRUE(declared.count(::kMsgOutOfMemory)) << "util's messages not listed";
    EXPECT_TRUE(declared.count(msg::kE1407)) << "the project's messages not listed";
    EXPECT_TRUE(declared.count(vssmsg::kNetwork)) << "a header outside the messages headers not listed";
    std::string twice;
    for (const auto& [id, where] : declared)
        if (times[id] > 1) twice += "\n" + std::to_string(id) + ":" + where;
    EXPECT_EQ(twice, "") << "message ids declared more than once";
}

// The check above must neither take a syntax-detail number, a control id or a size for a
// message id, nor miss a message id whatever its constant is called.
TEST(MessageTexts, MessageIdConstantsAreToldFromNumbersSharingTheirValue) {
    struct Case {
        messages_headers::DeclaredConstant constant;
        bool message;
    };
    const Case cases[] = {
        {{"h", "kMsgPathNotFound", 2084}, true},
        {{"h", "kMoveKeyFailed", 2175}, true},  // no kMsg prefix, still a message
        {{"h", "kE1407", 2171}, true},
        {{"h", "kDetailIfNoClose", 2084}, false},  // a syntax-detail number of the same value
        {{"h", "kIdcQr1", 2000}, false},
        {{"h", "kCopyChunk", 4096}, false},  // a size no message has
        {{"h", "kRingSize", 2000}, false},   // a size of a message's value
        {{"h", "kMaxFileKeys", 2048}, false},  // a limit of a message's value
        {{"h", "kUndoModified", 2106}, true},  // a message of a namespace of its own
        {{"h", "kWizCaption", 651}, false},  // a string id, not a message
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsMessageIdConstant(c.constant), c.message) << c.constant.name;
}

TEST(MessageTexts, EveryMessageTheEnvironmentRaisesHasItsTextInBothLanguages) {
    RegisterEveryMessageTable();
    // Read in Japanese, so that an English id without a text of its own gives none.
    ui::SetStringLanguage(ui::StringLanguage::japanese);
    std::string missing;
    for (const MessagePolicy& row : MessagePolicies()) {
        if (IsNeverRaisedMessage(row.id)) continue;
        for (const int at : {row.id, row.id + ui::kEnglishStringOffset}) {
            const auto text = ui::LoadString(at);
            if (!text || text->empty()) {
                missing += " " + std::to_string(at);
                continue;
            }
            if (!row.code.empty()) {
                EXPECT_EQ(text->substr(0, row.code.size() + 1), std::string(row.code) + ":")
                    << "the text of " << at << ": " << *text;
            }
        }
    }
    EXPECT_EQ(missing, "") << "messages without a text";
}

// The page F1 on a message box opens: every message a box can show has help/orvex/ID.html,
// titled as its heading names it (the help window's title), with the message's code and both
// texts as the string tables hold them; a message the notes cover says what causes it and
// what to do.
std::string PageText(const std::string& text) {
    std::string first = text.substr(0, text.find_first_of("\r\n"));
    std::string out;
    for (char c : first) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

TEST(MessageTexts, EveryMessageABoxCanShowHasItsHelpPage) {
    RegisterEveryMessageTable();
    std::string missing;
    int checked = 0;
    for (const MessagePolicy& row : MessagePolicies()) {
        if (IsNeverRaisedMessage(row.id)) continue;
        const std::string path = std::string(Q3V_STAGE_HELP) + "/orvex/" + std::to_string(row.id) + ".html";
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            missing += " " + std::to_string(row.id);
            continue;
        }
        const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto between = [&](const std::string& open, const std::string& close) {
            const size_t b = page.find(open);
            if (b == std::string::npos) return std::string();
            const size_t e = page.find(close, b);
            return page.substr(b + open.size(), e == std::string::npos ? 0 : e - b - open.size());
        };
        const std::string title = between("<title>", "</title>");
        EXPECT_FALSE(title.empty()) << path;
        EXPECT_EQ(title, between("<h1>", "</h1>")) << path;
        if (!row.code.empty()) {
            EXPECT_NE(title.find(row.code), std::string::npos) << path;
        }
        for (const ui::StringLanguage language : {ui::StringLanguage::japanese, ui::StringLanguage::english}) {
            ui::SetStringLanguage(language);
            const std::string text = ui::StringText(row.id);
            EXPECT_NE(page.find(PageText(text)), std::string::npos) << path << " lacks: " << text;
        }
        ++checked;
    }
    ui::SetStringLanguage(ui::StringLanguage::japanese);
    EXPECT_EQ(missing, "") << "messages without a help page";
    ASSERT_GT(checked, 0) << "no message rows walked";
    // The notes reach their pages (one code, F0113, stands for two messages: both carry it).
    for (const int id : {2005, 2179, 2186}) {
        std::ifstream in(std::string(Q3V_STAGE_HELP) + "/orvex/" + std::to_string(id) + ".html");
        const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(page.find("原因 / Cause"), std::string::npos) << id;
        EXPECT_NE(page.find("対処 / What to do"), std::string::npos) << id;
    }
}

// The noted messages are rows of the table (each keeps its code written down), never ids
// the table lacks.
TEST(MessageTexts, TheNeverRaisedMessagesAreRowsOfTheTable) {
    int noted = 0;
    for (const MessagePolicy& row : MessagePolicies())
        noted += IsNeverRaisedMessage(row.id);
    EXPECT_EQ(noted, static_cast<int>(NeverRaisedMessages().size()));
    EXPECT_FALSE(IsNeverRaisedMessage(kMsgOutOfMemory));
}

// The messages raised where they arise, through the environment's own message sink: each
// box shows its text (and a question its buttons).
class RaisedMessages : public ide::testing::KeysFixture {
  public:
    RaisedMessages() {
        RegisterEveryMessageTable();
        ui::SetStringLanguage(ui::StringLanguage::japanese);
        f.env.host.forward = &sink;
    }
    ~RaisedMessages() override {
        if (view) view->m_pSelection = nullptr;
    }
    void Run(unsigned id) { view->OnCmdMsg(id, ui::CommandPhase::run, nullptr); }
    // Whole lines first..last selected, the caret on the last.
    void SelectLines(int first, int last) {
        CQuilloBuffer& b = B();
        b.blockStartLine = ide::testing::LineAt(f.doc, first);
        b.blockEndLine = ide::testing::LineAt(f.doc, last);
        b.caretLine = b.blockEndLine;
        b.SetSelectionMode(kSelLinesEndMoves);
    }
    // The one box shown since the last call: its text.
    std::string Shown(int id) {
        EXPECT_EQ(prompts.shown().size(), seen + 1) << "message " << id;
        if (prompts.shown().size() != seen + 1) return {};
        const ui::PromptRequest& r = prompts.shown()[seen++];
        EXPECT_EQ(r.id, id);
        style = r.style;
        return r.text;
    }
    EnvMessageSink sink;
    ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};
    size_t seen = 0;
    unsigned style = 0;
};

TEST_F(RaisedMessages, TheEditorsClipboardObjectJumpAndDeleteMessages) {
    // More characters than a copy takes.
    {
        std::string big;
        for (int i = 0; i < 3400; ++i) big += "|" + std::string(5000, 'x') + "\n";
        Load(big);
        SelectLines(0, 3399);
        prompts.Expect(2071, ui::kIdOk);
        EXPECT_EQ(view->CopySelection(&f.doc, true), 0);
        EXPECT_EQ(Shown(2071), "F0216: ｺﾋﾟｰする文字が多すぎます。\r\n"
                               "範囲指定領域を減らしてから実行して下さい。");
    }
    // An embedded item that fails to go on the clipboard.
    ide::testing::FakeCntrItem item;
    Load("|a\ncj|\n|c\n");
    item.m_pLine = B().caretLine;
    item.m_bAttached = true;
    item.copyFails = true;
    view->m_pSelection = &item;
    prompts.Expect(2045, ui::kIdOk);
    Run(57635);
    EXPECT_EQ(Shown(2045), "F0212: ｸﾘｯﾌﾟﾎﾞｰﾄﾞへのｺﾋﾟｰに失敗しました。\r\n"
                           "ﾒﾓﾘが足りない可能性があります。他のｱﾌﾟﾘｹｰｼｮﾝを終了してください。");
    view->m_pSelection = nullptr;
    // Paste special failing in the platform.
    Load("|ab\n|cd\n");
    f.env.embeddable = true;
    SelectLines(0, 0);
    f.env.pasteSpecialChoice = kPasteSpecialText;
    f.env.pasteSpecialThrows = true;
    prompts.Expect(2047, ui::kIdOk);
    Run(57639);
    EXPECT_EQ(Shown(2047), "F0213: ｸﾘｯﾌﾟﾎﾞｰﾄﾞからの貼り付けに失敗しました。"
                           "ﾒﾓﾘが足りない可能性があります。他のｱﾌﾟﾘｹｰｼｮﾝを終了してください。");
    // A picture file that is no picture.
    Load("|a\n|b\n");
    f.env.pictureChoice = "not a picture";
    prompts.Expect(2149, ui::kIdOk);
    Run(57856);
    EXPECT_EQ(Shown(2149), "F0211: ｵﾌﾞｼﾞｪｸﾄが作成できません。"
                           "ｼｽﾃﾑ ﾚｼﾞｽﾄﾘにｵﾌﾞｼﾞｪｸﾄが登録されているか確認してください。");
    // A function whose definition is not found.
    Load("c|call(alpha);\n", 6);
    view->m_dialogServices.jumpToFunction = [](CQuilloView&, const std::string&) { return false; };
    ui::CmdUI update(32919); // the update pass takes the name at the caret
    view->OnCmdMsg(32919, ui::CommandPhase::update, &update);
    ASSERT_TRUE(update.state().enabled);
    prompts.Expect(2135, ui::kIdOk);
    Run(32919);
    EXPECT_EQ(Shown(2135), "I3206: 関数 alpha の定義行が見つかりません。");
    // Lines holding a read-only source line: asked with Yes and No, and Yes deletes them.
    for (const int answer : {ui::kIdNo, ui::kIdYes}) {
        Load("r|a\n|b\n");
        SelectLines(0, 1);
        prompts.Expect(kMsgAskDeleteReadOnly, answer);
        EXPECT_EQ(view->DeleteSelection(&f.doc, false, true), answer == ui::kIdYes ? 1 : 0);
        EXPECT_EQ(Shown(kMsgAskDeleteReadOnly),
                  "Q2101: 削除行に読み取り専用属性のｿｰｽ･ﾌｧｲﾙが存在します。削除しますか？");
        EXPECT_EQ(style, ui::kMbIconExclamation | ui::kMbYesNo);
    }
}

// The rename dialogs' model refusing to split a document with a top-level text line.
class RenamePromptsToBoxes : public SrcRenamePrompts {
  public:
    void ShowError(int id, const std::vector<std::string>& args) override {
        ShowMessageBoxWith(id, args);
    }
    void Beep() override {}
    int Ask(int, const std::string&, const char*, bool&) override { return ui::kIdNo; }
};

TEST_F(RaisedMessages, TheSourceRenameCannotSplit) {
    Load("|loose text\n+|/* main.c */\n  |int a;\n");
    SrcRenameEntryList entries;
    SrcRenamePairList pairs;
    std::vector<std::string> oldPaths;
    bool deleteOld = false, saveMode = false;
    int32_t lastNoSplit = 0;
    RenamePromptsToBoxes boxes;
    CSrcRenameModel model(f.doc, {entries, pairs, oldPaths, deleteOld, lastNoSplit, saveMode},
                          boxes);
    model.forcedSingle = true;
    model.noSplit = 1;
    prompts.Expect(kMsgSrcCannotSplit, ui::kIdOk);
    EXPECT_FALSE(model.SetNoSplit(false));
    EXPECT_EQ(Shown(kMsgSrcCannotSplit),
              "E1007:下位の階層を持たない第1階層行があるので、ｿｰｽ･ﾌｧｲﾙを分割することができません。");
}

class NoRegistry : public DeviceRegistry {
  public:
    std::string GetValue(std::string_view, std::string_view) override { return {}; }
    std::vector<Value> GetValues(std::string_view) override { return {}; }
};

TEST_F(RaisedMessages, ADamagedDeviceFileAndAFailedSampleCopy) {
    platform::testing::ScratchDir dir;
    NoRegistry registry;
    CDeviceFile reader(registry, &sink);
    // A device file's mark, then less than its header.
    prompts.Expect(kMsgDeviceFileDamagedF0107, ui::kIdOk);
    EXPECT_FALSE(reader.OpenFile(dir.write("bad.q3v", std::string("\x1A") + std::string(39, '\0'))));
    EXPECT_EQ(Shown(kMsgDeviceFileDamagedF0107),
              "F0107: ﾃﾞﾊﾞｲｽ･ﾌｧｲﾙが読み込めません。ﾃﾞﾊﾞｲｽ･ﾌｧｲﾙが壊れている可能性があります。");
    // The new-workspace wizard's sample copied into a folder that is not there.
    dir.write("src.s", "sample");
    prompts.Expect(msg::kF0130, ui::kIdOk);
    EXPECT_FALSE(wizard::CopySampleFile(dir / "src.s", dir / "missing/dst.s"));
    EXPECT_EQ(Shown(msg::kF0130),
              "F0130:ﾌｧｲﾙのｺﾋﾟｰに失敗しました。ｺﾋﾟｰ元のﾌｧｲﾙを開くことができないか、\r\n"
              "またはｺﾋﾟｰ先のﾃﾞｨｽｸ容量が少なすぎるか、他のﾌﾟﾛｾｽが使用している可能性があります。\r\n"
              "ｺﾋﾟｰ元：" + (dir / "src.s") + "\r\nｺﾋﾟｰ先：" + (dir / "missing/dst.s"));
}

} // namespace
} // namespace q3v::ide::app

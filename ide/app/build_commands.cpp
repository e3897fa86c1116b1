/*
 * Connects build command ids to handlers and decides when each command is enabled. One table pairs
 * an id with a handler and an update rule, and OnCmdMsg passes it to the dispatcher for both
 * phases. Update rules take a fresh set of conditions from the host and test them, many through a
 * string of rule letters. Handlers turn the command into calls on the host, which does the real
 * work; the class itself keeps nothing but the reference to that host.
 */
#include "ide/app/build_commands.h"
#include "ide/build/debugger_link.h"
#include "ide/build/make_engine.h"
#include "ui/core/ini_text.h"

#include "ui/core/string_table.h"

#include <cctype>
#include <cstring>

namespace q3v::ide::app {

namespace {

struct Rule {
    unsigned id;
    const char* letters;
};

// The order of letters does not change the result, since all of them must hold: "WCI" and "WIC"
// are the same rule. A command wired to OnUpdateLetters needs a row here, or it stays disabled.
constexpr Rule kRules[] = {
    {kIdBuild, "WITDS"},        {kIdRebuild, "WITDS"},       {kIdBuildDebug, "WITNDS"},
    {kIdRebuildDebug, "WITNDS"}, {kIdBatchBuild, "WIT"},      {kIdBatchRebuild, "WIT"},
    {kIdBatchBuildSettings, "WIT"}, {kIdBuildModeSettings, "WCI"}, {kIdBuildSettings, "WIC"},
    {kIdClean, "WIT"},          {kIdDebug, "WICNDS"},        {kIdDebuggerSettings, "WICN"},
};

// Each message has two entries: the Japanese text under its own id and the English text under that
// id plus 10000, so 2294 is paired with 12294. A new message needs both.
constexpr ui::StringEntry kStrings[] = {
    {kMsgBatchNotSetE1512, "E1512: ﾊﾞｯﾁ･ﾋﾞﾙﾄﾞの設定がされていません。\r\n"
                           "[ﾊﾞｯﾁ･ﾋﾞﾙﾄﾞの設定]ﾒﾆｭｰでﾊﾞｯﾁ･ﾋﾞﾙﾄﾞの設定を行ってください。"},
    {kMsgBatchNotSetE1512 + 10000, "E1512: No batch build is set up.\r\n"
                                   "Set one up with [Batch Build Settings]."},
    {kMsgBatchNothingE1513, "E1513: 実行するﾌﾟﾛｼﾞｪｸﾄが指定されていません。\r\n"
                            "[ﾊﾞｯﾁ･ﾋﾞﾙﾄﾞの設定]ﾒﾆｭｰでﾊﾞｯﾁ･ﾋﾞﾙﾄﾞの設定を行ってください。"},
    {kMsgBatchNothingE1513 + 10000, "E1513: No project is chosen to be built.\r\n"
                                    "Choose them with [Batch Build Settings]."},
    {kMsgAddModeFailedE1508, "E1508: ﾋﾞﾙﾄﾞ･ﾓｰﾄﾞの追加に失敗しました。\r\n"
                             "最新ﾊﾞｰｼﾞｮﾝのｺﾝﾊﾟｲﾗ/ｱｾﾝﾌﾞﾗをお使いか、ご確認ください。"},
    {kMsgAddModeFailedE1508 + 10000, "E1508: The build mode could not be added.\r\n"
                                     "Check that the compiler and assembler are up to date."},
    {kMsgDeleteModeFailedE1509, "E1509: ﾋﾞﾙﾄﾞ･ﾓｰﾄﾞの削除に失敗しました。\r\n"
                                "最新ﾊﾞｰｼﾞｮﾝのｺﾝﾊﾟｲﾗ/ｱｾﾝﾌﾞﾗをお使いか、ご確認ください。"},
    {kMsgDeleteModeFailedE1509 + 10000, "E1509: The build mode could not be deleted.\r\n"
                                        "Check that the compiler and assembler are up to date."},
    {kMsgNoDebuggerRunningE1511, "E1511: このｺﾏﾝﾄﾞは、ﾃﾞｨﾊﾞｯｶﾞが起動していない状態では、使用できません。"
                          "ﾃﾞｨﾊﾞｯｶﾞを起動してください。"},
    {kMsgNoDebuggerRunningE1511 + 10000, "E1511: This command needs a running debugger. Start the debugger."},
};

} // namespace

void RegisterBuildCommandStrings() {
    // The static's initializer runs on the first call only, even with several threads. The comma
    // expression supplies the value true, whatever RegisterStrings returns.
    static const bool once = (ui::RegisterStrings(kStrings), true);
    (void)once;
}

// An id without a row gives null, which BuildRuleHolds treats as a rule that fails.
const char* BuildRuleLetters(unsigned id) {
    for (const Rule& r : kRules)
        if (r.id == id) return r.letters;
    return nullptr;
}

bool BuildRuleHolds(const char* letters, const BuildConditions& c) {
    if (c.locked || !letters) return false;
    for (const char* p = letters; *p; ++p) {
        // Starting from false makes a letter without a case below fail the whole rule.
        bool ok = false;
        switch (*p) {
        case 'W': ok = c.workspace; break;
        // A free engine is not enough: a version-control command holding the runner blocks the
        // same commands as a running make.
        case 'I': ok = c.engineState == 0 && !c.commandRunning; break;
        case 'C': ok = c.project; break;
        case 'T': ok = c.tools; break;
        case 'D': ok = c.device; break;
        case 'S': ok = c.sources; break;
        case 'N': ok = !c.library; break;
        }
        if (!ok) return false;
    }
    return true;
}

// The project window's Build shares OnBuild with the menu's Build but has its own rule, so it is
// the update column that tells the two apart.
const ui::CommandEntry<BuildCommands> BuildCommands::kCommands[] = {
    ui::Command(kIdBuild, &BuildCommands::OnBuild, &BuildCommands::OnUpdateLetters),
    ui::Command(kIdProjectBuild, &BuildCommands::OnBuild, &BuildCommands::OnUpdateProjectBuild),
    ui::Command(kIdRebuild, &BuildCommands::OnRebuild, &BuildCommands::OnUpdateLetters),
    ui::Command(kIdBuildDebug, &BuildCommands::OnBuildDebug, &BuildCommands::OnUpdateLetters),
    ui::Command(kIdRebuildDebug, &BuildCommands::OnRebuildDebug, &BuildCommands::OnUpdateLetters),
    ui::Command(kIdCompile, &BuildCommands::OnCompile, &BuildCommands::OnUpdateCompile),
    ui::Command(kIdStopBuild, &BuildCommands::OnStopBuild, &BuildCommands::OnUpdateStopBuild),
    ui::Command(kIdBatchBuild, &BuildCommands::OnBatchBuild, &BuildCommands::OnUpdateLetters),
    ui::Command(kIdBatchRebuild, &BuildCommands::OnBatchRebuild, &BuildCommands::OnUpdateLetters),
    ui::Command(kIdBatchBuildSettings, &BuildCommands::OnBatchBuildSettings, &BuildCommands::OnUpdateLetters),
    ui::Command(kIdBuildModeSettings, &BuildCommands::OnBuildModeSettings, &BuildCommands::OnUpdateLetters),
    ui::Command(kIdBuildSettings, &BuildCommands::OnBuildSettings, &BuildCommands::OnUpdateLetters),
    ui::Command(kIdClean, &BuildCommands::OnClean, &BuildCommands::OnUpdateLetters),
    ui::Command(kIdEditButton, &BuildCommands::OnEdit, &BuildCommands::OnUpdateEdit),
    ui::Command(kIdDebug, &BuildCommands::OnDebug, &BuildCommands::OnUpdateLetters),
    ui::Command(kIdDownloadModules, &BuildCommands::OnDownloadModules, &BuildCommands::OnUpdateDownload),
    ui::Command(kIdDebuggerSettings, &BuildCommands::OnDebuggerSettings, &BuildCommands::OnUpdateLetters),
};

// The header declares the array without a bound, so the span has to be formed here, after the
// definition, where its length is known.
std::span<const ui::CommandEntry<BuildCommands>> BuildCommands::CommandTable() { return kCommands; }

// cmd_ui carries the answer of the update phase; the run phase can be sent with null.
bool BuildCommands::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    return ui::DispatchCommand<BuildCommands>(this, kCommands, id, phase, cmd_ui);
}

// --- update rules ---

void BuildCommands::OnUpdateLetters(ui::CmdUI& cmd) {
    // The id comes from the command being updated, so this one method serves every letter rule.
    cmd.Enable(BuildRuleHolds(BuildRuleLetters(cmd.id()), host_.Conditions()));
}

// Unlike the menu's Build, this asks for neither the device file nor a source file.
void BuildCommands::OnUpdateProjectBuild(ui::CmdUI& cmd) {
    cmd.Enable(host_.ProjectWindowSelectionInCurrent() && BuildRuleHolds("WIT", host_.Conditions()));
}

// An editor view needs the device file but no open workspace; the project view needs the workspace
// but no device file. Any other view kind leaves the command off.
void BuildCommands::OnUpdateCompile(ui::CmdUI& cmd) {
    const BuildConditions c = host_.Conditions();
    const CompileTarget t = host_.ActiveCompileTarget();
    bool on = false;
    if (t.viewKind == 1)
        on = t.editorFileIsSource && BuildRuleHolds("DIT", c);
    else if (t.viewKind == 5)
        on = t.filesPageActive && t.selectionInCurrent && BuildRuleHolds("WIT", c) &&
             (t.nodeKind == 7 || t.nodeKind == 11 || t.nodeKind == 13);
    cmd.Enable(on && !c.locked);
}

void BuildCommands::OnUpdateStopBuild(ui::CmdUI& cmd) {
    const BuildConditions c = host_.Conditions();
    // States 7 to 9 are a stop already under way, so the upper bound keeps a second stop from
    // being offered.
    cmd.Enable(!c.locked && c.workspace && c.engineState >= 1 && c.engineState <= 6);
}

void BuildCommands::OnUpdateEdit(ui::CmdUI& cmd) { cmd.Enable(!host_.Conditions().locked); }

void BuildCommands::OnUpdateDownload(ui::CmdUI& cmd) {
    cmd.Enable(host_.MultiLoadReady() && BuildRuleHolds("WITD", host_.Conditions()));
}

// --- handlers ---

void BuildCommands::OnBuild() { host_.StartBuild(kBuildBuild); }
void BuildCommands::OnRebuild() { host_.StartBuild(kBuildRebuild); }

void BuildCommands::OnBuildDebug() {
    // Set before the build starts, so the flag is already in place whenever the build looks at it.
    host_.SetDebugAfterBuild(true);
    host_.StartBuild(kBuildBuild);
}

void BuildCommands::OnRebuildDebug() {
    host_.SetDebugAfterBuild(true);
    host_.StartBuild(kBuildRebuild);
}

// Repeats the checks on the file and the node only. The device, engine, lock and Files page
// conditions are tested in OnUpdateCompile alone.
void BuildCommands::OnCompile() {
    const CompileTarget t = host_.ActiveCompileTarget();
    if (t.viewKind == 1) {
        if (t.editorFileIsSource) host_.CompileFile(t.editorFile);
    } else if (t.viewKind == 5) {
        if (t.selectionInCurrent && (t.nodeKind == 7 || t.nodeKind == 11 || t.nodeKind == 13))
            host_.CompileFile(t.nodePath);
    }
}

void BuildCommands::OnStopBuild() { host_.StopBuild(); }

void BuildCommands::Batch(bool rebuild) {
    // An empty list is reported before the queue is filled, so the two messages separate "no batch
    // set up" from "nothing in it chosen".
    if (host_.BatchListCount() <= 0) {
        host_.ShowMessage(kMsgBatchNotSetE1512, {});
        return;
    }
    // A queue size of 1 still counts as nothing to build; 2 is the smallest size that runs.
    if (host_.FillBatchQueue() <= 1) {
        host_.ShowMessage(kMsgBatchNothingE1513, {});
        return;
    }
    host_.RunNextBatchBuild(rebuild);
}

void BuildCommands::OnBatchBuild() { Batch(false); }
void BuildCommands::OnBatchRebuild() { Batch(true); }

void BuildCommands::OnBatchBuildSettings() {
    if (host_.RunBatchBuildDialog()) host_.MarkWorkspaceChanged();
}

// Applies the dialog's result in a fixed order: adds, deletes, then the current mode. Adding first
// means a base mode that is also on the deleted list is still there when the new mode is made from
// it. A failure returns at once, without undoing the earlier steps.
void BuildCommands::OnBuildModeSettings() {
    std::vector<AddedBuildMode> added;
    std::vector<std::string> deleted;
    std::string current;
    if (!host_.RunBuildModeDialog(added, deleted, current)) return;
    for (const AddedBuildMode& m : added)
        if (!host_.AddBuildMode(m.name, m.base)) {
            host_.ShowMessage(kMsgAddModeFailedE1508, {});
            return;
        }
    for (const std::string& name : deleted)
        if (!host_.DeleteBuildMode(name)) {
            host_.ShowMessage(kMsgDeleteModeFailedE1509, {});
            return;
        }
    host_.SetCurrentBuildMode(current);
    // The first argument tells the combos whether the list of modes changed or only the selection
    // did.
    if (host_.HasMainWindow())
        host_.RefillBuildModeCombos(!added.empty() || !deleted.empty(), current);
}

void BuildCommands::OnBuildSettings() {
    const std::string path = host_.CurrentProjectFile();
    if (host_.IsReadOnly(path)) {
        host_.ShowMessage(kMsgReadOnlySettings, {path});
        return;
    }
    host_.RunBuildSettings();
}

void BuildCommands::OnClean() { host_.Clean(); }

// The project selection comes first, and only with a workspace open and the Files page active;
// otherwise the external editor setting chooses between the two ways to start empty.
void BuildCommands::OnEdit() {
    if (!host_.HasMainWindow()) return;
    if (host_.Conditions().workspace && host_.ProjectFilesPageActive())
        host_.OpenProjectSelection();
    else if (host_.UseExternalEditor())
        host_.OpenExternalEditorEmpty();
    else
        host_.NewDocument();
}

void BuildCommands::OnDebug() {
    host_.StartDebuggerCommand();
}
void BuildCommands::OnDownloadModules() { host_.DownloadModulesCommand(); }
void BuildCommands::OnDebuggerSettings() {
    host_.RunDebuggerSettingsCommand();
}

} // namespace q3v::ide::app

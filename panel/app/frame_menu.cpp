#include "panel/app/frame_menu.h"

#include <map>
#include <string_view>

namespace q3v::panel::app {

namespace {

struct Texts {
    std::string_view en, ja;
};
std::string Pick(const Texts& t, bool japanese) { return std::string(japanese ? t.ja : t.en); }

// One row of a popup: a command (id, texts), a separator (id 0) or the recent-file slot.
struct Row {
    unsigned id;
    Texts text;
};
constexpr unsigned kSeparator = 0;

void AddRows(ui::Menu& popup, std::initializer_list<Row> rows, bool japanese) {
    for (const Row& r : rows) {
        if (r.id == kSeparator)
            popup.AddSeparator();
        else
            popup.AddItem(r.id, Pick(r.text, japanese));
    }
}

} // namespace

void BuildMainMenu(ui::MenuModel& model, bool japanese, const std::vector<std::string>& recent) {
    model.BeginBatch();
    ui::Menu& root = model.root();
    root.Clear();
    ui::Menu& file = root.AddPopup(japanese ? "ファイル(&F)" : "&File");
    AddRows(file,
            {{kCmdFileNew, {"&New\tCtrl+N", "新規作成(&N)\tCtrl+N"}},
             {kCmdFileOpen, {"&Open...\tCtrl+O", "開く(&O)...\tCtrl+O"}},
             {kCmdFileSave, {"&Save\tCtrl+S", "上書き保存(&S)\tCtrl+S"}},
             {kCmdFileSaveAs, {"Save &as...", "名前を付けて保存(&A)..."}},
             {kSeparator, {}},
             {kCmdFilePrint, {"&Print...\tCtrl+P", "印刷(&P)...\tCtrl+P"}},
             {kCmdFilePrintPreview, {"Pre&view", "印刷プレビュー(&V)"}},
             {kCmdFilePrintSetup, {"P&rint Setup...", "プリンタの設定(&R)..."}},
             {kSeparator, {}}},
            japanese);
    if (recent.empty())
        file.AddItem(kCmdFileMru1, japanese ? "最近使ったファイル" : "Recent File");
    for (size_t i = 0; i < recent.size(); ++i)
        file.AddItem(kCmdFileMru1 + static_cast<unsigned>(i),
                     "&" + std::to_string(i + 1) + " " + recent[i]);
    file.AddSeparator();
    file.AddItem(kCmdAppExit, japanese ? "終了(&X)" : "Exit(&X)");
    ui::Menu& edit = root.AddPopup(japanese ? "編集(&E)" : "&Edit");
    AddRows(edit,
            {{kCmdEditUndo, {"&Undo\tCtrl+Z", "元に戻す(&U)\tCtrl+Z"}},
             {kSeparator, {}},
             {kCmdCut, {"Cu&t\tCtrl+X", "切り取り(&T)\tCtrl+X"}},
             {kCmdCopy, {"&Copy\tCtrl+C", "コピー(&C)\tCtrl+C"}},
             {kCmdPaste, {"&Paste\tCtrl+V", "貼り付け(&P)\tCtrl+V"}},
             {kCmdDelete, {"&Delete\tDel", "削除(&D)\tDel"}},
             {kSeparator, {}},
             {kCmdRotate, {"&Rotate", "回転(&R)"}}},
            japanese);
    AddRows(edit.AddPopup(japanese ? "全パネルの移動(&M)" : "&Move All Panels"),
            {{kCmdMoveUp, {"To &Upper", "上へ(&U)"}},
             {kCmdMoveDown, {"To Lo&wer", "下へ(&W)"}},
             {kCmdMoveRight, {"To &Right", "右へ(&R)"}},
             {kCmdMoveLeft, {"To &Left", "左へ(&L)"}}},
            japanese);
    AddRows(edit,
            {{kSeparator, {}},
             {kCmdProperty, {"Show Panel's &Property", "パネルのプロパティ(&P)"}}},
            japanese);
    AddRows(root.AddPopup(japanese ? "表示(&V)" : "&View"),
            {{kCmdAssignedPorts, {"&Assigned ports...", "割り当てポート(&A)..."}},
             {kSeparator, {}},
             {kCmdOutputWindow, {"&OutputWindow", "出力ウィンドウ(&O)"}},
             {kCmdViewToolBar, {"&Toolbar", "ツールバー(&T)"}}},
            japanese);
    AddRows(root.AddPopup(japanese ? "実行(&R)" : "&Run"),
            {{kCmdBuild, {"&Build && Write", "ビルドと書き込み(&B)"}},
             {kSeparator, {}},
             {kCmdSimulation, {"&Start simulation", "シミュレーション開始(&S)"}}},
            japanese);
    AddRows(root.AddPopup(japanese ? "設定(&S)" : "&Settings"),
            {{kCmdTargetCpu, {"Target &CPU...", "ターゲットCPU(&C)..."}},
             {kCmdUart6, {"UART&6...", "UART&6..."}},
             {kCmdUart0, {"UART&0...", "UART&0..."}},
             {kCmdNetwork, {"&Network...", "ネットワーク(&N)..."}},
             {kCmdFlashProgrammer, {"FLASH &memory programer...", "フラッシュメモリ書き込み(&M)..."}},
             {kCmdFolders, {"F&olders...", "フォルダ(&O)..."}}},
            japanese);
    ui::Menu& help = root.AddPopup(japanese ? "ヘルプ(&H)" : "&Help");
    if (japanese)
        AddRows(help, {{kCmdHelpPanel, {"", "パネルの説明(&H)"}}, {kSeparator, {}}}, true);
    AddRows(help,
            {{kCmdHelpManual, {"Show User's &Manual...", "ユーザーズマニュアル(&M)..."}},
             {kSeparator, {}},
             {kCmdAppAbout, {"&Version...", "バージョン情報(&V)..."}}},
            japanese);
    model.EndBatch();
}

const std::vector<Accelerator>& MainAccelerators() {
    using ui::kModAlt;
    using ui::kModCtrl;
    using ui::kModShift;
    static const std::vector<Accelerator> table = {
        {{'C', kModCtrl}, kCmdCopy},
        {{'N', kModCtrl}, kCmdFileNew},
        {{'O', kModCtrl}, kCmdFileOpen},
        {{'P', kModCtrl}, kCmdFilePrint},
        {{'S', kModCtrl}, kCmdFileSave},
        {{'V', kModCtrl}, kCmdPaste},
        {{'X', kModCtrl}, kCmdCut},
        {{'Z', kModCtrl}, kCmdEditUndo},
        {{ui::kVkBack, kModAlt}, kCmdEditUndo},
        {{ui::kVkDelete, kModShift}, 57635}, // no handler: the key does nothing
        {{ui::kVkDown, kModAlt}, kCmdRepeatDown},
        {{ui::kVkLeft, kModAlt}, kCmdRepeatLeft},
        {{ui::kVkRight, kModAlt}, kCmdRepeatRight},
        {{ui::kVkUp, kModAlt}, kCmdRepeatUp},
    };
    return table;
}

namespace {

// Prompt "\n" tool tip, by command.
const std::map<unsigned, Texts>& PromptTable() {
    static const std::map<unsigned, Texts> table = {
        {kCmdFileNew, {"Create a new design\nNew", "新しいデザインを作成します\n新規作成"}},
        {kCmdFileOpen, {"Open a location file\nOpen", "ロケーションファイルを開きます\n開く"}},
        {kCmdFileSave, {"Save the design\nSave", "デザインを保存します\n上書き保存"}},
        {kCmdFileSaveAs, {"Save the design under a new name\nSave As", "名前を付けて保存します\n名前を付けて保存"}},
        {kCmdFilePrint, {"Print the design\nPrint", "デザインを印刷します\n印刷"}},
        {kCmdFilePrintPreview, {"Show the printed pages\nPreview", "印刷イメージを表示します\n印刷プレビュー"}},
        {kCmdEditUndo, {"Undo the last change\nUndo", "直前の操作を元に戻します\n元に戻す"}},
        {kCmdBuild, {"Build the design and write it to the board\nBuild", "ビルドしてボードに書き込みます\nビルド"}},
        {kCmdMoveUp, {"Move the all panels to upper.\nMove upper.", "全パネルを上へ移動します\n上へ移動"}},
        {kCmdMoveRight, {"Move the all panels to right.\nMove right.", "全パネルを右へ移動します\n右へ移動"}},
        {kCmdMoveLeft, {"Move the all panels to left.\nMove left.", "全パネルを左へ移動します\n左へ移動"}},
        {kCmdDelete, {"Delete the selected panels.\nDelete panels.", "選択したパネルを削除します\nパネルの削除"}},
        {kCmdProperty, {"Setting the panel's property.\nSetting property.", "パネルのプロパティを設定します\nプロパティ設定"}},
        {kCmdRotate, {"Rotate the panel.\nRotate.", "パネルを回転します\n回転"}},
        {kCmdMoveDown, {"Move the all panels to below.\nMove below.", "全パネルを下へ移動します\n下へ移動"}},
        {kCmdAssignedPorts, {"List of assigned ports.\nAssigned ports.", "割り当てポートの一覧\n割り当てポート"}},
        {kCmdFlashProgrammer, {"Settings of Flash Memory Programmer.\nFlash Memory Programmer.", "フラッシュメモリ書き込みの設定\nフラッシュメモリ書き込み"}},
        {kCmdTargetCpu, {"Settings of Target.\nTarget.", "ターゲットの設定\nターゲット"}},
        {kCmdCopy, {"Copy the selected panels.\nCopy panels.", "選択したパネルをコピーします\nパネルのコピー"}},
        {kCmdPaste, {"Paste panels.\nPaste panels.", "パネルを貼り付けます\nパネルの貼り付け"}},
        {kCmdCut, {"Cut the selected panels.\nCut panels.", "選択したパネルを切り取ります\nパネルの切り取り"}},
        {kCmdJumperRelation, {"The relation of the Jumpa Panel is displayed.\nThe relation of the Jumpa Panel is displayed.", "ジャンパパネルの関係を表示します\nジャンパパネルの関係"}},
        {kCmdUart6, {"UART6 Settings\nUART6", "UART6の設定\nUART6"}},
        {kCmdUart0, {"UART0 Settings\nUART", "UART0の設定\nUART"}},
        {kCmdNetwork, {"Network Settings\nNetwork", "ネットワークの設定\nネットワーク"}},
        {kCmdSimulation, {"Start/Stop simulation\n&Start simulation\nS&top simulation", "シミュレーションの開始/停止\nシミュレーション開始(&S)\nシミュレーション停止(&T)"}},
        {kCmdFolders, {"Folder Settings\nFolders", "フォルダの設定\nフォルダ"}},
        {kCmdOutputWindow, {"Show/Hide OutputWindow\nShow/Hide OutputWindow", "出力ウィンドウの表示/非表示\n出力ウィンドウ"}},
        {kCmdSimStart, {"Start simulation\nStart simulation", "シミュレーションを開始します\nシミュレーション開始"}},
        {kCmdSimStop, {"Stop simulation\nStop simulation", "シミュレーションを停止します\nシミュレーション停止"}},
    };
    return table;
}

// The n-th part (from 0) of a "\n"-separated text.
std::string Part(std::string_view text, int n) {
    for (; n > 0; --n) {
        const size_t nl = text.find('\n');
        if (nl == std::string_view::npos) return {};
        text.remove_prefix(nl + 1);
    }
    return std::string(text.substr(0, text.find('\n')));
}

std::string Entry(unsigned id, bool japanese) {
    const auto& table = PromptTable();
    auto it = table.find(id);
    return it == table.end() ? std::string() : Pick(it->second, japanese);
}

} // namespace

std::string CommandPrompt(unsigned id, bool japanese) { return Part(Entry(id, japanese), 0); }
std::string CommandToolTip(unsigned id, bool japanese) { return Part(Entry(id, japanese), 1); }
std::string SimulationItemText(bool running, bool japanese) {
    return Part(Entry(kCmdSimulation, japanese), running ? 2 : 1);
}

} // namespace q3v::panel::app

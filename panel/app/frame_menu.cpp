/*
 * Keeps one compile-time table of the main frame's commands and derives the main menu, the
 * accelerator list, the toolbar and the prompt texts from it. Lookups by id go through
 * FindFrameCommand, which matches a row's id range; the text helpers then pick English or Japanese
 * and, for prompts, one newline-separated part. The menu is rebuilt on request from the language
 * and recent-file list passed in, while the accelerators and toolbar slots depend on neither and
 * are built once, on first use. A changed row therefore shows up in each of these results without
 * further edits, but the menu and toolbar layouts are id lists of their own.
 */
#include "panel/app/frame_menu.h"

#include <algorithm>
#include <array>

namespace q3v::panel::app {

namespace {

using Target = CommandTarget;

// Takes the upper-case letter, because a letter key's virtual-key code is its upper-case ASCII
// code: Ctrl('N') stores 78. A lower-case letter would name another key and fall outside the
// character range that MainAccelerators sorts first. The use flags are left at the CommandKey
// default.
constexpr CommandKey Ctrl(char c) { return {{static_cast<unsigned>(c), ui::kModCtrl}}; }
// Sets kKeyBound alone, so the key reaches MainAccelerators but MenuItemText passes over it. That
// is why Undo's item does not mention Alt+Backspace although the key is bound.
constexpr CommandKey AltBound(unsigned vk) { return {{vk, ui::kModAlt}, kKeyBound}; }
constexpr CommandKey kNoKey{};

// The catalogue, in the order of the menu.
constexpr std::array kCatalogue{
    FrameCommandRow{kCmdFileNew, kCmdFileNew, {"&New", "新規作成(&N)"}, {Ctrl('N')},
                    {"Create a new design\nNew", "新しいデザインを作成します\n新規作成"}, 0, Target::frame},
    FrameCommandRow{kCmdFileOpen, kCmdFileOpen, {"&Open...", "開く(&O)..."}, {Ctrl('O')},
                    {"Open a location file\nOpen", "ロケーションファイルを開きます\n開く"}, 1, Target::frame},
    FrameCommandRow{kCmdFileSave, kCmdFileSave, {"&Save", "上書き保存(&S)"}, {Ctrl('S')},
                    {"Save the design\nSave", "デザインを保存します\n上書き保存"}, 2, Target::frame},
    FrameCommandRow{kCmdFileSaveAs, kCmdFileSaveAs, {"Save &as...", "名前を付けて保存(&A)..."}, {},
                    {"Save the design under a new name\nSave As", "名前を付けて保存します\n名前を付けて保存"}, -1,
                    Target::frame},
    FrameCommandRow{kCmdFilePrint, kCmdFilePrint, {"&Print...", "印刷(&P)..."}, {Ctrl('P')},
                    {"Print the design\nPrint", "デザインを印刷します\n印刷"}, 3, Target::frame},
    FrameCommandRow{kCmdFilePrintPreview, kCmdFilePrintPreview, {"Pre&view", "印刷プレビュー(&V)"}, {},
                    {"Show the printed pages\nPreview", "印刷イメージを表示します\n印刷プレビュー"}, 4, Target::frame},
    FrameCommandRow{kCmdFilePrintSetup, kCmdFilePrintSetup, {"P&rint Setup...", "プリンタの設定(&R)..."}, {}, {}, -1,
                    Target::frame},
    // The recent-file slot's text while the list is empty; the entries are "&1 path" on.
    FrameCommandRow{kCmdFileMru1, kCmdFileMruLast, {"Recent File", "最近使ったファイル"}, {}, {}, -1, Target::frame},
    FrameCommandRow{kCmdAppExit, kCmdAppExit, {"Exit(&X)", "終了(&X)"}, {}, {}, -1, Target::frame},
    FrameCommandRow{kCmdEditUndo, kCmdEditUndo, {"&Undo", "元に戻す(&U)"}, {Ctrl('Z'), AltBound(ui::kVkBack)},
                    {"Undo the last change\nUndo", "直前の操作を元に戻します\n元に戻す"}, 8, Target::frame_commands},
    FrameCommandRow{kCmdCut, kCmdCut, {"Cu&t", "切り取り(&T)"}, {Ctrl('X')},
                    {"Cut the selected panels.\nCut panels.", "選択したパネルを切り取ります\nパネルの切り取り"}, 5,
                    Target::frame_commands},
    FrameCommandRow{kCmdCopy, kCmdCopy, {"&Copy", "コピー(&C)"}, {Ctrl('C')},
                    {"Copy the selected panels.\nCopy panels.", "選択したパネルをコピーします\nパネルのコピー"}, 6,
                    Target::frame_commands},
    FrameCommandRow{kCmdPaste, kCmdPaste, {"&Paste", "貼り付け(&P)"}, {Ctrl('V')},
                    {"Paste panels.\nPaste panels.", "パネルを貼り付けます\nパネルの貼り付け"}, 7, Target::frame_commands},
    // The view serves the Delete key itself; the menu only names it.
    FrameCommandRow{kCmdDelete, kCmdDelete, {"&Delete", "削除(&D)"}, {{{ui::kVkDelete, 0}, kKeyShown}},
                    {"Delete the selected panels.\nDelete panels.", "選択したパネルを削除します\nパネルの削除"}, -1,
                    Target::frame_commands},
    FrameCommandRow{kCmdShiftDelete, kCmdShiftDelete, {}, {{{ui::kVkDelete, ui::kModShift}, kKeyBound}}, {}, -1,
                    Target::none},
    FrameCommandRow{kCmdRotate, kCmdRotate, {"&Rotate", "回転(&R)"}, {},
                    {"Rotate the panel.\nRotate.", "パネルを回転します\n回転"}, -1, Target::frame_commands},
    FrameCommandRow{kCmdMoveUp, kCmdMoveUp, {"To &Upper", "上へ(&U)"}, {},
                    {"Move the all panels to upper.\nMove upper.", "全パネルを上へ移動します\n上へ移動"}, -1,
                    Target::frame_commands},
    FrameCommandRow{kCmdMoveDown, kCmdMoveDown, {"To Lo&wer", "下へ(&W)"}, {},
                    {"Move the all panels to below.\nMove below.", "全パネルを下へ移動します\n下へ移動"}, -1,
                    Target::frame_commands},
    FrameCommandRow{kCmdMoveRight, kCmdMoveRight, {"To &Right", "右へ(&R)"}, {},
                    {"Move the all panels to right.\nMove right.", "全パネルを右へ移動します\n右へ移動"}, -1,
                    Target::frame_commands},
    FrameCommandRow{kCmdMoveLeft, kCmdMoveLeft, {"To &Left", "左へ(&L)"}, {},
                    {"Move the all panels to left.\nMove left.", "全パネルを左へ移動します\n左へ移動"}, -1,
                    Target::frame_commands},
    FrameCommandRow{kCmdProperty, kCmdProperty, {"Show Panel's &Property", "パネルのプロパティ(&P)"}, {},
                    {"Setting the panel's property.\nSetting property.", "パネルのプロパティを設定します\nプロパティ設定"},
                    -1, Target::frame_commands},
    // Menu 181's and the keys' commands, in no item of menu 128.
    FrameCommandRow{kCmdJumperRelation, kCmdJumperRelation, {}, {},
                    {"The relation of the Jumpa Panel is displayed.\nThe relation of the Jumpa Panel is displayed.",
                     "ジャンパパネルの関係を表示します\nジャンパパネルの関係"},
                    -1, Target::frame_commands},
    FrameCommandRow{kCmdRepeatLeft, kCmdRepeatLeft, {}, {AltBound(ui::kVkLeft)}, {}, -1, Target::frame_commands},
    FrameCommandRow{kCmdRepeatRight, kCmdRepeatRight, {}, {AltBound(ui::kVkRight)}, {}, -1, Target::frame_commands},
    FrameCommandRow{kCmdRepeatUp, kCmdRepeatUp, {}, {AltBound(ui::kVkUp)}, {}, -1, Target::frame_commands},
    FrameCommandRow{kCmdRepeatDown, kCmdRepeatDown, {}, {AltBound(ui::kVkDown)}, {}, -1, Target::frame_commands},
    FrameCommandRow{kCmdAssignedPorts, kCmdAssignedPorts, {"&Assigned ports...", "割り当てポート(&A)..."}, {},
                    {"List of assigned ports.\nAssigned ports.", "割り当てポートの一覧\n割り当てポート"}, -1,
                    Target::frame_commands},
    FrameCommandRow{kCmdOutputWindow, kCmdOutputWindow, {"&OutputWindow", "出力ウィンドウ(&O)"}, {},
                    {"Show/Hide OutputWindow\nShow/Hide OutputWindow", "出力ウィンドウの表示/非表示\n出力ウィンドウ"}, -1,
                    Target::frame},
    FrameCommandRow{kCmdViewToolBar, kCmdViewToolBar, {"&Toolbar", "ツールバー(&T)"}, {}, {}, -1, Target::frame},
    FrameCommandRow{kCmdBuild, kCmdBuild, {"&Build && Write", "ビルドと書き込み(&B)"}, {},
                    {"Build the design and write it to the board\nBuild", "ビルドしてボードに書き込みます\nビルド"}, 11,
                    Target::frame},
    FrameCommandRow{kCmdSimulation, kCmdSimulation, {"&Start simulation", "シミュレーション開始(&S)"}, {},
                    {"Start/Stop simulation\n&Start simulation\nS&top simulation",
                     "シミュレーションの開始/停止\nシミュレーション開始(&S)\nシミュレーション停止(&T)"},
                    -1, Target::frame},
    FrameCommandRow{kCmdSimStart, kCmdSimStart, {}, {},
                    {"Start simulation\nStart simulation", "シミュレーションを開始します\nシミュレーション開始"}, 9,
                    Target::frame},
    FrameCommandRow{kCmdSimStop, kCmdSimStop, {}, {},
                    {"Stop simulation\nStop simulation", "シミュレーションを停止します\nシミュレーション停止"}, 10,
                    Target::frame},
    FrameCommandRow{kCmdTargetCpu, kCmdTargetCpu, {"Target &CPU...", "ターゲットCPU(&C)..."}, {},
                    {"Settings of Target.\nTarget.", "ターゲットの設定\nターゲット"}, -1, Target::frame_commands},
    FrameCommandRow{kCmdUart6, kCmdUart6, {"UART&6...", "UART&6..."}, {}, {"UART6 Settings\nUART6", "UART6の設定\nUART6"},
                    -1, Target::frame_commands},
    FrameCommandRow{kCmdUart0, kCmdUart0, {"UART&0...", "UART&0..."}, {}, {"UART0 Settings\nUART", "UART0の設定\nUART"},
                    -1, Target::frame_commands},
    FrameCommandRow{kCmdNetwork, kCmdNetwork, {"&Network...", "ネットワーク(&N)..."}, {},
                    {"Network Settings\nNetwork", "ネットワークの設定\nネットワーク"}, -1, Target::frame_commands},
    FrameCommandRow{kCmdFlashProgrammer, kCmdFlashProgrammer, {"FLASH &memory programer...", "フラッシュメモリ書き込み(&M)..."},
                    {},
                    {"Settings of Flash Memory Programmer.\nFlash Memory Programmer.",
                     "フラッシュメモリ書き込みの設定\nフラッシュメモリ書き込み"},
                    -1, Target::frame_commands},
    FrameCommandRow{kCmdFolders, kCmdFolders, {"F&olders...", "フォルダ(&O)..."}, {},
                    {"Folder Settings\nFolders", "フォルダの設定\nフォルダ"}, -1, Target::frame_commands},
    // Only the Japanese Help menu has the panel description.
    FrameCommandRow{kCmdHelpPanel, kCmdHelpPanel, {"", "パネルの説明(&H)"}, {}, {}, -1, Target::view},
    FrameCommandRow{kCmdHelpPaletteItem, kCmdHelpPaletteItem, {}, {}, {}, -1, Target::view},
    FrameCommandRow{kCmdHelpManual, kCmdHelpManual, {"Show User's &Manual...", "ユーザーズマニュアル(&M)..."}, {}, {}, -1,
                    Target::frame},
    FrameCommandRow{kCmdAppAbout, kCmdAppAbout, {"&Version...", "バージョン情報(&V)..."}, {}, {}, -1, Target::frame},
};

std::string Pick(const CommandTexts& t, bool japanese) { return std::string(japanese ? t.ja : t.en); }

// Gives callers a row they can read without a null check. An id outside the catalogue yields the
// shared empty row, so its menu text and prompts come out empty. That row is static because a
// reference to it is returned.
const FrameCommandRow& Row(unsigned id) {
    const FrameCommandRow* row = FindFrameCommand(id);
    static const FrameCommandRow none{};
    return row ? *row : none;
}

// The key's text after a menu item's: the modifiers, then the key's name ("Del" for Delete,
// which the key names' table leaves unnamed).
std::string KeyText(const ui::KeyStroke& key) {
    return ui::ModifierPrefix(key.mods) + (key.vk == ui::kVkDelete ? std::string("Del") : ui::KeyName(key.vk));
}

// Adds the items of `ids` to `popup`; 0 is a separator.
void AddItems(ui::Menu& popup, std::initializer_list<unsigned> ids, bool japanese) {
    // Labels come from the catalogue, so an id listed here needs a row with menu text. An id such
    // as kCmdSimStart, whose row has prompts only, would add an item with an empty label.
    for (unsigned id : ids) {
        if (id == 0)
            popup.AddSeparator();
        else
            popup.AddItem(id, MenuItemText(id, japanese));
    }
}

// The n-th part (from 0) of a "\n"-separated text.
std::string Part(std::string_view text, int n) {
    // Each pass drops one leading part together with its newline. For "Start/Stop
    // simulation\n&Start simulation\nS&top simulation" and n = 2, two passes leave "S&top
    // simulation".
    for (; n > 0; --n) {
        const size_t nl = text.find('\n');
        // Asking for more parts than the text has gives an empty string, not the last part. Rows
        // with no prompt at all end here too when part 1 is wanted.
        if (nl == std::string_view::npos) return {};
        text.remove_prefix(nl + 1);
    }
    // In the last part find returns npos, and substr then takes everything that remains.
    return std::string(text.substr(0, text.find('\n')));
}

std::string Prompt(unsigned id, bool japanese, int part) { return Part(japanese ? Row(id).prompt.ja : Row(id).prompt.en, part); }

} // namespace

std::span<const FrameCommandRow> FrameCommandCatalogue() { return kCatalogue; }

// Returns a pointer into the static catalogue, valid for the whole run and not to be freed, or
// null when no row covers the id.
const FrameCommandRow* FindFrameCommand(unsigned id) {
    // Both ends of the range count. Most rows have id equal to last; the recent-file row spans
    // kCmdFileMru1 to kCmdFileMruLast, so each recent-file id finds that one row. The first match
    // wins, so a new row's range must not overlap an earlier one.
    const auto it = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                 [id](const FrameCommandRow& r) { return r.id <= id && id <= r.last; });
    return it == kCatalogue.end() ? nullptr : &*it;
}

// Appends a tab and the key's text for each shown key, the tab being what separates label from
// shortcut in a menu item. Unused key slots hold kVkNone and are skipped. Delete's key is shown
// but not bound, so it appears here and is absent from MainAccelerators.
std::string MenuItemText(unsigned id, bool japanese) {
    const FrameCommandRow& row = Row(id);
    std::string text = Pick(row.menu, japanese);
    for (const CommandKey& key : row.keys)
        if (key.stroke.vk != ui::kVkNone && (key.use & kKeyShown)) text += "\t" + KeyText(key.stroke);
    return text;
}

// Texts are fixed when the items are added, so a change of language or of the recent list takes
// another call. Recent ids count up from kCmdFileMru1 with no cap here: the caller must pass no
// more entries than fit up to kCmdFileMruLast, or the ids run into other commands.
void BuildMainMenu(ui::MenuModel& model, bool japanese, const std::vector<std::string>& recent) {
    model.BeginBatch();
    ui::Menu& root = model.root();
    // Empties the menu first, so that a repeated call replaces the old popups and does not add a
    // second set.
    root.Clear();
    ui::Menu& file = root.AddPopup(japanese ? "ファイル(&F)" : "&File");
    AddItems(file, {kCmdFileNew, kCmdFileOpen, kCmdFileSave, kCmdFileSaveAs, 0, kCmdFilePrint, kCmdFilePrintPreview,
                    kCmdFilePrintSetup, 0},
             japanese);
    // With no recent files the slot's catalogue text stands in, which keeps the section between
    // the two separators from being empty.
    if (recent.empty()) AddItems(file, {kCmdFileMru1}, japanese);
    // The first entry, i = 0, gets id kCmdFileMru1 and the text "&1 " plus its path; the second
    // gets the next id and "&2 ". The digit after the ampersand is the mnemonic, so from the tenth
    // entry on it is 1 again.
    for (size_t i = 0; i < recent.size(); ++i)
        file.AddItem(kCmdFileMru1 + static_cast<unsigned>(i), "&" + std::to_string(i + 1) + " " + recent[i]);
    AddItems(file, {0, kCmdAppExit}, japanese);
    ui::Menu& edit = root.AddPopup(japanese ? "編集(&E)" : "&Edit");
    AddItems(edit, {kCmdEditUndo, 0, kCmdCut, kCmdCopy, kCmdPaste, kCmdDelete, 0, kCmdRotate}, japanese);
    AddItems(edit.AddPopup(japanese ? "全パネルの移動(&M)" : "&Move All Panels"),
             {kCmdMoveUp, kCmdMoveDown, kCmdMoveRight, kCmdMoveLeft}, japanese);
    AddItems(edit, {0, kCmdProperty}, japanese);
    AddItems(root.AddPopup(japanese ? "表示(&V)" : "&View"), {kCmdAssignedPorts, 0, kCmdOutputWindow, kCmdViewToolBar},
             japanese);
    AddItems(root.AddPopup(japanese ? "実行(&R)" : "&Run"), {kCmdBuild, 0, kCmdSimulation}, japanese);
    AddItems(root.AddPopup(japanese ? "設定(&S)" : "&Settings"),
             {kCmdTargetCpu, kCmdUart6, kCmdUart0, kCmdNetwork, kCmdFlashProgrammer, kCmdFolders}, japanese);
    ui::Menu& help = root.AddPopup(japanese ? "ヘルプ(&H)" : "&Help");
    // The row's English text is empty, so adding it in English would leave a blank item followed
    // by a stray separator.
    if (japanese) AddItems(help, {kCmdHelpPanel, 0}, japanese);
    AddItems(help, {kCmdHelpManual, 0, kCmdAppAbout}, japanese);
    // Closes the batch opened at the top. An early return added in between would leave it open.
    model.EndBatch();
}

// Collects the bound keys of the catalogue once and returns the same sorted list from then on. A
// command with two bound keys, such as Undo, has two entries.
const std::vector<Accelerator>& MainAccelerators() {
    static const std::vector<Accelerator> table = [] {
        std::vector<Accelerator> keys;
        // Shown-only keys are left out, and an entry carries the row's first id, even for a row
        // that covers a range.
        for (const FrameCommandRow& row : kCatalogue)
            for (const CommandKey& key : row.keys)
                if (key.stroke.vk != ui::kVkNone && (key.use & kKeyBound)) keys.push_back({key.stroke, row.id});
        // Digits and letters, whose virtual-key codes equal their ASCII codes.
        const auto character = [](unsigned vk) { return (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'); };
        // Character keys come first, by code, so C precedes N; the other keys follow by name, with
        // the code deciding between equal names. Modifiers are not compared: two strokes on the
        // same key count as equal, and the stable sort keeps them in catalogue order.
        std::stable_sort(keys.begin(), keys.end(), [&](const Accelerator& a, const Accelerator& b) {
            const bool ca = character(a.key.vk), cb = character(b.key.vk);
            if (ca != cb) return ca;
            if (ca) return a.key.vk < b.key.vk;
            const std::string na = ui::KeyName(a.key.vk), nb = ui::KeyName(b.key.vk);
            return na != nb ? na < nb : a.key.vk < b.key.vk;
        });
        return keys;
    }();
    return table;
}

const std::vector<ToolBarSlot>& MainToolBar() {
    static const std::vector<ToolBarSlot> slots = [] {
        std::vector<ToolBarSlot> bar;
        // Zero marks a separator and gets picture -1 without a lookup. The picture numbers come
        // from the rows and not from the position in the bar: Undo has 8 and follows Paste with 7,
        // though both stand after two separators.
        for (unsigned id : std::initializer_list<unsigned>{kCmdFileNew, kCmdFileOpen, kCmdFileSave, 0u, kCmdFilePrint, kCmdFilePrintPreview, 0u, kCmdCut,
                            kCmdCopy, kCmdPaste, kCmdEditUndo, 0u, kCmdSimStart, kCmdSimStop, 0u, kCmdBuild})
            bar.push_back({id, id ? Row(id).picture : -1});
        return bar;
    }();
    return slots;
}

// Part 0 is the longer description; for kCmdFileNew in English it is "Create a new design".
std::string CommandPrompt(unsigned id, bool japanese) { return Prompt(id, japanese, 0); }
// Part 1 is the short name, "New" for kCmdFileNew. It is empty for commands without a prompt, such
// as kCmdAppExit.
std::string CommandToolTip(unsigned id, bool japanese) { return Prompt(id, japanese, 1); }
// Relies on kCmdSimulation's prompt having three parts in both languages: part 1 is the start
// label and part 2 the stop label, each with its own mnemonic. Dropping the third part would leave
// the item blank while the simulation runs.
std::string SimulationItemText(bool running, bool japanese) { return Prompt(kCmdSimulation, japanese, running ? 2 : 1); }

} // namespace q3v::panel::app

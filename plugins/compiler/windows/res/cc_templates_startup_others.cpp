/*
 * Builds the Others and Startup Routine pages. Others is a three-column grid made with Rows and
 * RowsPage; Startup Routine is a flat list for Page in which In ties controls to the group box
 * they follow. Both are built once per language by Cached and handed out by reference.
 */
#include "plugins/compiler/windows/res/cc_templates_startup_others.h"

#include "plugins/compiler/windows/cc_page_state_startup_others.h"
#include "plugins/compiler/windows/res/cc_template_parts.h"

#include <vector>

namespace q3v::ccq3v0p {
namespace {

using ui::ControlKind;
using namespace templates;

ui::ControlTemplate Button(int id, const T& t, bool e) {
    return {id, ControlKind::Button, t(e)};
}
// Unlike Label, which uses the id -1, this gives the text an id by which code can find it.
ui::ControlTemplate Named(int id, const T& t, bool e) {
    return {id, ControlKind::Static, t(e)};
}
// A control in the grid of the group box before it.
ui::ControlTemplate In(ui::ControlTemplate c) {
    // The mark names no box, so position decides: the control must come after its own box and
    // before the next one. StackGroups skips controls marked this way.
    c.cell.inside = true;
    return c;
}

// Paths take two rows each, a label over the full width and then the field with its button.
ui::DialogTemplate MakeOthers(bool e) {
    Rows r;
    r({Check(kIdcVerbose, {"実行状態を表示する[-v](&V)", "&Verbose Compile Messages[-v]"}, e)});
    r({Label({"ワーニング･レベル[-w](&W) ：", "&Warning Level[-w] : "}, e),
       {kIdcWarningLevel, ControlKind::Edit},
       {kIdcWarningSpin, ControlKind::Spin}});
    r({Check(kIdcCommandFileBox, {"コマンドファイルの作成(&U)", "&Use Command File"}, e)});
    r({Label({"テンポラリ･ファイル･パス[-t](&M) ：", "Te&mporary File Creation Directory[-t] : "},
             e)});
    // Wide gives the combo columns 0 and 1, which puts the button in column 2, in line with the
    // others.
    r({Wide(PathCombo(kIdcTempFolder)), Browse(kIdcTempBrowse, e)});
    r({Label({"パラメータ・ファイル(&P) ：", "&Parameterfile : "}, e)});
    r({Wide(PathCombo(kIdcParameterFile)), Browse(kIdcParameterBrowse, e)});
    r({Named(kIdcFuncInfoLabel, {"関数情報ファイル(&I) ：", "Function &Information file : "}, e)});
    r({Wide(PathCombo(kIdcFuncInfo)), Browse(kIdcFuncInfoBrowse, e)});
    r({Label({"その他のオプション(&T) ：", "O&ther Options : "}, e)});
    // Needs no Wide: a control alone on its line spans all three columns anyway.
    r({PathCombo(kIdcOtherOptions)});
    r({Button(kIdcReset, {"リセット(&E)", "R&eset"}, e),
       Button(kIdcReadOptionFile, {"ｵﾌﾟｼｮﾝ情報読込(&R)...", "Option file &read..."}, e),
       Button(kIdcSaveOptionFile, {"ｵﾌﾟｼｮﾝ情報保存(&S)...", "Option file &save..."}, e)});
    return RowsPage(kTmplOthers, e, {"その他", "Others"}, r);
}

// The name fields and their labels are left without In, so they stand outside the boxes. Inserting
// a box between another box and its controls would move those controls into the new box.
ui::DialogTemplate MakeStartupRoutine(bool e) {
    return Page(
        kTmplStartupRoutine, e, {"ｽﾀｰﾄｱｯﾌﾟ･ﾙｰﾁﾝ", "Startup Routine"},
        {
            Box(kIdcStartupGroup),
            In(Check(kIdcUseStartup,
                     {"標準のスタートアップ･ルーチンを使用する(&U)", "&Using Startup Routine"}, e)),
            In(Check(
                kIdcFixedArea,
                {"標準ライブラリ固定領域を使用する(&S)", "U&sing Fixed Area of Standard Library"},
                e)),
            Group(kIdcObjectSelect, {"オブジェクト選択(&E)", "S&elect Object"}, e),
            In(Radio(kIdcObjectNormal, {"通常", "Normal"}, e, true)),
            In(Radio(kIdcObjectBoot, {"ブート領域用", "Boot"}, e)),
            In(Radio(kIdcObjectFlash, {"フラッシュ領域用", "Flash"}, e)),
            Named(kIdcStartupLabel, {"スタートアップ･ルーチン ：", "Startup Routine : "}, e),
            LabelEdit(kIdcStartupName),
            Box(kIdcLibraryGroup),
            In(Check(kIdcUseLibrary, {"標準のライブラリを使用する(&I)", "Us&ing Library"}, e)),
            In(Check(
                kIdcFloatPrintf,
                {"浮動小数点対応の sprintf,sscanf,printf,scanf,vprintf,vsprintf を使用する(&F)",
                 "Using &Floating Point in sprintf,sscanf,printf,scanf,vprintf,vsprintf"},
                e)),
            In(Check(kIdcNoMulDiv,
                     {"乗除算命令を使用しない(&N)", "&Not Using Multiplication and Division Code"},
                     e)),
            In(Check(kIdcMulDivUnit, {"乗除算器を使用する(&M)", "Using &Multiplier/Divider"}, e)),
            Named(kIdcLibraryLabel, {"ライブラリ ：", "Library : "}, e),
            LabelEdit(kIdcLibraryNames),
        });
}

} // namespace

// The language only selects between two finished templates; nothing is rebuilt when it changes.
const ui::DialogTemplate& OthersTemplate(bool e) {
    return Cached<MakeOthers>(e);
}
const ui::DialogTemplate& StartupRoutineTemplate(bool e) {
    return Cached<MakeStartupRoutine>(e);
}

} // namespace q3v::ccq3v0p

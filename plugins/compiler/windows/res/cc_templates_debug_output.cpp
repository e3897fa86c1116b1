/*
 * Builds the Debug, Output and Extend pages and gives the row texts of the Output page's group
 * combo. Debug and Extend are flat lists of controls handed to Page. Output is composed line by
 * line in Rows, turned into a page by RowsPage and then folded by StackGroups, because its three
 * groups take turns in the same space. Callers get the finished templates through Cached, one per
 * language.
 */
#include "plugins/compiler/windows/res/cc_templates_debug_output.h"

#include "plugins/compiler/windows/cc_page_state_debug_output.h"
#include "plugins/compiler/windows/res/cc_template_parts.h"

#include <initializer_list>
#include <vector>

namespace q3v::ccq3v0p {
namespace {

using ui::ControlKind;
using namespace templates;

// -g1 opens the radio set and -g2 belongs to it. The Japanese text of -g2 holds a line break, so
// that radio needs the height of two lines.
ui::DialogTemplate MakeDebug(bool e) {
    return Page(kTmplDebug, e, {"ﾃﾞｨﾊﾞｸﾞ", "Debug"},
                {
                    Check(kIdcOutDebug, {"ディバグ情報の出力(&O)", "&Output Debugging Information"}, e),
                    Radio(kIdcG1,
                          {"オブジェクト･モジュール･ファイルのみ[-g1]",
                           "Output Debugging Information to .rel Only[-g1]"},
                          e, true),
                    Radio(kIdcG2,
                          {"オブジェクト･モジュール･ファイルおよび\nアセンブラ･ソース･モジュール･ファイル[-g2]",
                           "Output Debugging Information to both .asm and .rel[-g2]"},
                          e),
                });
}

// Each call of r adds one row of a three-column grid. A line with one control spans all three
// columns; a line with several gives them successive columns, so the order of calls and of the
// controls in a line is the layout.
ui::DialogTemplate MakeOutput(bool e) {
    Rows r;
    r({Label({"グループ(&G) ：", "&Group :"}, e), {kIdcOutputGroup, ControlKind::ComboList}});
    // Group 0: the object module and the assembler source.
    r({Group(kIdcObjectBox,
             {"オブジェクト･モジュール･ファイルの出力(&O) ", "&Object Module File"}, e)});
    // Columns 0, 1 and 2: the caption, the path and its browse button. The caption is a read-only
    // field outside the tab order, so its text can change while the page is shown.
    r({LabelEdit(kIdcObjectPathLabel), PathCombo(kIdcObjectPath), Browse(kIdcObjectPathBrowse, e)});
    r({Box(kIdcAsmSourceBox)});
    r({Check(kIdcAsmSource,
             {"アセンブラ･ソース･モジュール･ファイルの出力(&C)",
              "&Create Assembler Source Module File"},
             e)});
    r({Box(kIdcAsmPathBox)});
    r({LabelEdit(kIdcAsmPathLabel), PathCombo(kIdcAsmPath), Browse(kIdcAsmPathBrowse, e)});
    r({Radio(kIdcAsmA, {"Cソース無し[-a]", "without C Source[-a]"}, e, true)});
    r({Radio(kIdcAsmSa, {"Cソース付き(インクルード･ファイル非展開)[-sa]",
                         "with C Source(without Include)[-sa]"},
             e)});
    r({Radio(kIdcAsmSaLi,
             {"Cソース付き(インクルード･ファイル展開)[-sa -li]", "with C Source(with Include)[-sa -li]"},
             e)});
    // The inner braces make the control and the outer ones the line, here a line of one.
    r({{kIdcAsmOptions, ControlKind::Button,
        T{"アセンブラオプション(&H)", "Assembler Options(&H)"}(e)}});
    // Group 1: the error list and the cross-reference list.
    r({Box(kIdcErrBox)});
    r({Check(kIdcErrList, {"エラー･リスト･ファイルの出力(&R)", "C&reate Error List File"}, e)});
    r({Box(kIdcErrPathBox)});
    r({LabelEdit(kIdcErrPathLabel), PathCombo(kIdcErrPath), Browse(kIdcErrPathBrowse, e)});
    r({Radio(kIdcErrE, {"Cソース無し[-e]", "without C Source[-e]"}, e, true)});
    r({Radio(kIdcErrSe, {"Cソース付き[-se]", "with C Source[-se]"}, e)});
    r({Box(kIdcXrefBox)});
    r({Check(kIdcXref,
             {"クロス･レファレンス･リスト･ファイルの出力[-x](&S)",
              "Create Cro&ss Reference List File[-x]"},
             e)});
    r({LabelEdit(kIdcXrefPathLabel), PathCombo(kIdcXrefPath), Browse(kIdcXrefPathBrowse, e)});
    // Group 2: the preprocess list and the list format.
    r({Box(kIdcPreBox)});
    r({Check(kIdcPreprocess,
             {"プリプロセス･リスト･ファイルの出力(&E)", "Cr&eate Preprocess List File"}, e)});
    r({LabelEdit(kIdcPrePathLabel), PathCombo(kIdcPrePath), Browse(kIdcPrePathBrowse, e)});
    r({Box(kIdcPreKindBox)});
    r({Check(kIdcPreNoComment, {"コメントを出力しない[-kc](&M)", "Delete Co&mment[-kc]"}, e)});
    r({Check(kIdcPreDefine, {"#defineを展開する[-kd](&X)", "E&xecute #define[-kd]"}, e)});
    r({Check(kIdcPreIfdef,
             {"#if,#ifdef,#ifndefを展開する[-kf](&U)", "Exec&ute #if, #ifdef, #ifndef[-kf]"}, e)});
    r({Check(kIdcPreInclude, {"#includeを展開する[-ki](&T)", "Execu&te #include[-ki]"}, e)});
    r({Check(kIdcPreLine, {"#lineを展開する[-kl](&L)", "Execute #&line[-kl]"}, e)});
    r({Check(kIdcPreNumber, {"ライン･ナンバを出力する[-kn](&D)", "A&dd Line No. and Paging[-kn]"}, e)});
    r({Check(kIdcFormFeed,
             {"改ページ･コードの出力[-lf](&F)", "Add &Form Feed at End of List File[-lf]"}, e)});
    // Paired by index with kOutputNumbers, so both need the same order and the same length.
    const T numbers[] = {{"１行文字数[-lw](&P) ：", "Columns &per Line[-lw] : "},
                         {"１ページ行数[-ll](&I) ：", "L&ines per Page[-ll] : "},
                         {"タブ文字長[-lt](&N) ：", "Expa&nd TAB Character[-lt] : "}};
    for (size_t i = 0; i < std::size(kOutputNumbers); ++i) {
        const OutputNumber& n = kOutputNumbers[i];
        // The label's id is the field's id less 1, so that id must stay free for it: a field with
        // id 50 would have label 49.
        r({{n.field - 1, ControlKind::Static, numbers[i](e)}, {n.field, ControlKind::Edit},
           {n.spin, ControlKind::Spin}});
    }
    // Empties r into the page and stretches the command line's label and field over the three
    // columns.
    ui::DialogTemplate page = RowsPage(kTmplOutput, e, {"出力", "Output"}, r);
    // With the groups as marked above, they start at row 1, below the combo. Group 0 keeps rows 1
    // to 10, and the nine rows of group 1 move from 11 to 19 up to 1 to 9. The count restarts at
    // the shared row whenever the group changes, so the lines of one group must stay together; a
    // stray line further down would land on its group's first row.
    StackGroups(page, &InOutputGroup, 3);
    return page;
}

// The six checks are independent switches, while -zs, -ze and -zn form one radio set opened by the
// first.
ui::DialogTemplate MakeExtend(bool e) {
    return Page(
        kTmplExtend, e, {"機能拡張", "Extend"},
        {
            Group(kIdcSourceRuleBox, {"言語仕様制御", "Change Source Regulation"}, e),
            Check(kIdcAnsi, {"ANSI準拠[-za](&I)", "D&isable Extensions (ANSI Standard Only)[-za]"}, e),
            Check(kIdcIntAsChar,
                  {"int及びshortの記述は、charと見なす[-zi](&T)", "&Treat int and short as char[-zi]"}, e),
            Check(kIdcLongAsInt, {"longの記述は、intと見なす[-zl](&L)", "Treat &long as int[-zl]"}, e),
            Check(kIdcCppComment,
                  {"C++コメントの使用を許可する[-zp](&E)",
                   "&Enable C++ Comment, Ignore from // Till End of Line[-zp]"},
                  e),
            Check(kIdcNestComment, {"コメントのネストを許可する[-zc](&C)", "&Comment Can Nest[-zc]"}, e),
            Check(kIdcNoIntExpand,
                  {"関数の引数/返値をint拡張しない[-zb](&N)",
                   "&Not Expand Argument and Return Value[-zb]"},
                  e),
            Group(kIdcKanjiBox, {"コメント中の漢字コード(&K)", "&Kanji Code of Source"}, e),
            Radio(kIdcKanjiSjis, {"SJIS[-zs]", "SJIS[-zs]"}, e, true),
            Radio(kIdcKanjiEuc, {"EUC[-ze]", "EUC[-ze]"}, e),
            Radio(kIdcKanjiNone, {"漢字コードなし[-zn]", "None[-zn]"}, e),
        });
}

} // namespace

// The first request for either language builds both, and the references stay valid until the
// program ends.
const ui::DialogTemplate& DebugTemplate(bool e) { return Cached<MakeDebug>(e); }
const ui::DialogTemplate& OutputTemplate(bool e) { return Cached<MakeOutput>(e); }
const ui::DialogTemplate& ExtendTemplate(bool e) { return Cached<MakeExtend>(e); }

const char* OutputGroupRow(int row, bool english) {
    static const T kRows[] = {
        {"ｵﾌﾞｼﾞｪｸﾄ･ﾓｼﾞｭｰﾙ･ﾌｧｲﾙ、ｱｾﾝﾌﾞﾗ･ｿｰｽ･ﾓｼﾞｭｰﾙ･ﾌｧｲﾙ",
         "Object Module File, Assembler Source Module File"},
        {"ｴﾗｰ･ﾘｽﾄ･ﾌｧｲﾙ、ｸﾛｽ･ﾚﾌｧﾚﾝｽ･ﾘｽﾄ･ﾌｧｲﾙ", "Error List File, Cross-reference List File"},
        {"ﾌﾟﾘﾌﾟﾛｾｽ･ﾘｽﾄ･ﾌｧｲﾙ、ﾘｽﾄ形式", "Preprocess List File, List Format"},
    };
    // A row outside 0 to 2, such as the -1 of a combo without a selection, gives the first row's
    // text.
    const T& t = kRows[row >= 0 && row < 3 ? row : 0];
    return english ? t.en : t.ja;
}

} // namespace q3v::ccq3v0p

/*
 * Builds the Preprocessor, Memory Model, Data Assign and Optimize pages and supplies the row texts
 * of their combo boxes. Each page has a builder that takes the language and hands its controls to
 * Page, which appends the command line and shifts the id for English. The public functions reach
 * the builders through Cached, so a builder runs once per language and later calls share the
 * result. Combo boxes are declared without rows here; the row texts come one at a time from the
 * two functions at the end.
 */
#include "plugins/compiler/windows/res/cc_templates.h"

#include "plugins/compiler/windows/cc_page_state.h"
#include "plugins/compiler/windows/res/cc_template_parts.h"

#include <string>

namespace q3v::ccq3v0p {
namespace {

using ui::ControlKind;
using namespace templates;

// The controls are gathered in a vector first because the languages differ in number: 9 in
// Japanese, 10 in English, before Page adds its two. The accelerators after & are kept distinct
// within the page, which is why the three English edit buttons use E, d and t.
ui::DialogTemplate MakePreprocessor(bool e) {
    std::vector<ui::ControlTemplate> c = {
        Label({"定義マクロ[-d](&M) ：", "Define &Macro[-d] :"}, e),
        {kIdcDefine, ControlKind::ComboEdit},
        {kIdcDefineEdit, ControlKind::Button, T{"編集(&E)...", "&Edit..."}(e)},
        Label({"未定義マクロ[-u](&U) ：", "&Undefine Macro[-u] :"}, e),
        {kIdcUndefine, ControlKind::ComboEdit},
        {kIdcUndefineEdit, ControlKind::Button, T{"編集(&D)...", "E&dit..."}(e)},
        Label({"インクルード･ファイル･パス[-i](&I) ：", "&Include Search Path[-i] :"}, e),
        {kIdcInclude, ControlKind::ComboEdit},
        {kIdcIncludeEdit, ControlKind::Button, T{"編集(&T)...", "Edi&t..."}(e)},
    };
    // The English layout has a browse button that nothing serves.
    if (e)
        c.push_back({kIdcIncludeBrowse, ControlKind::Button, "&Browse..."});
    // The extra button has to be in the list by now, since Page puts the command line behind
    // whatever it is given. The vector is moved from and not used again.
    return Page(kTmplPreprocessor, e, {"ﾌﾟﾘﾌﾟﾛｾｯｻ", "Preprocessor"}, std::move(c));
}

// The first -zm radio carries kGroup, which starts a new radio set, and -zm2 joins it by following
// without the flag. The empty braces before kGroup stand for the unset rectangle; without them the
// flag would land in the wrong field.
ui::DialogTemplate MakeMemoryModel(bool e) {
    return Page(
        kTmplMemoryModel, e, {"ﾒﾓﾘ･ﾓﾃﾞﾙ", "Memory Model"},
        {
            {kIdcStaticModel, ControlKind::Check,
             T{"スタティック･モデル[-sm](&M) ：", "Static &Model[-sm] : "}(e)},
            {kIdcStaticModelValue, ControlKind::Edit},
            {kIdcStaticModelSpin, ControlKind::Spin},
            {kIdcExtendStatic, ControlKind::Check,
             T{"スタティック・モデルを拡張する(&E)", "&Extend a Static Model"}(e)},
            {kIdcExtendGroup, ControlKind::GroupBox, ""},
            {kIdcZm1, ControlKind::Radio,
             T{"共有領域のみ、引数/auto変数として使用する[-zm1]",
               "Use only the Shared Memory for Arguments and Auto Variables[-zm1]"}(e),
             {}, ui::kGroup},
            {kIdcZm2, ControlKind::Radio,
             T{"saddr領域を、引数/auto変数として使用する[-zm2]",
               "Use the SADDR Area for Arguments and Auto Variables[-zm2]"}(e)},
            {kIdcObjectGroup, ControlKind::GroupBox, T{"オブジェクト制御", "Control Object"}(e)},
            {kIdcPascal, ControlKind::Check,
             T{"自動的にパスカル関数修飾子を付与する[-zr](&R)",
               "&Regard All Function as __pascal Except Varargs[-zr]"}(e)},
            {kIdcFlash, ControlKind::Check,
             T{"フラッシュ用オブジェクトを出力する[-zf](&U)",
               "O&utput the Object for Flash Memory[-zf]"}(e)},
            {kIdcPrologue, ControlKind::Check,
             T{"プロローグ/エピローグ・ライブラリを使用する[-zd](&P)",
               "Using &Prologue/Epilogue Library[-zd]"}(e)},
        });
}

// The first two labels are made by Label and have the id -1, so they cannot be told apart by id.
// The third has an id of its own, which lets code address it separately; its text limits that
// choice to the static model.
ui::DialogTemplate MakeDataAssign(bool e) {
    return Page(kTmplDataAssign, e, {"ﾃﾞｰﾀ制御", "Data Assign"},
                {
                    Label({"外部変数をsaddr領域に割り当てる(&E)",
                           "Assign &External Variable to SADDR Area"},
                          e),
                    {kIdcSaddrGlobal, ControlKind::ComboList},
                    Label({"static変数をsaddr領域に割り当てる(&S)",
                           "A&ssign Static Variable to SADDR Area"},
                          e),
                    {kIdcSaddrStatic, ControlKind::ComboList},
                    {kIdcSaddrLocalLabel, ControlKind::Static,
                     T{"オート変数をsaddr領域に割り当てる(スタティック・モデルのみ)(&L)",
                       "Assign &Local Variable to SADDR Area(Static Model Only)"}(e)},
                    {kIdcSaddrLocal, ControlKind::ComboList},
                    {kIdcBitFieldMsb, ControlKind::Check,
                     T{"ビット･フィールド構造体のメンバをＭＳＢから割り付ける[-rb](&G)",
                       "Assi&gn Bit Field from MSB[-rb]"}(e)},
                    {kIdcPackStruct, ControlKind::Check,
                     T{"構造体メンバをパッキングする[-rc](&P)", "&Packing structure members[-rc]"}(e)},
                });
}

// The last argument true marks the first radio of each set: -qx1, -qc1, -qr1, -ql1 and -qw1. A
// radio inserted before one of these must take over the mark, or it would be counted with the set
// above.
ui::DialogTemplate MakeOptimize(bool e) {
    ui::DialogTemplate page = Page(
        kTmplOptimize, e, {"最適化", "Optimize"},
        {
            Label({"グループ(&G) ：", "&Group :"}, e),
            {kIdcOptimizeGroup, ControlKind::ComboList},
            Box(kIdcRecommendedBox),
            Check(kIdcRecommended,
                  {"推奨統合オプション(&I)", "&Integrated Recommendable Optimizing Option"}, e),
            Radio(kIdcQx1, {"スピードﾞ優先[-qx1]", "Exec Time[-qx1]"}, e, true),
            Radio(kIdcQx2, {"ディフォールト[-qx2]", "Default[-qx2]"}, e),
            Radio(kIdcQx3, {"サイズ優先[-qx3]", "Code Size[-qx3]"}, e),
            Box(kIdcCharBox),
            Check(kIdcCharUnexpand,
                  {"charに関する演算を符号拡張せずに行う(&N)", "Assig&n char without Sign Expand"},
                  e),
            Radio(kIdcQc1, {"変数のみ[-qc1]", "Variable[-qc1]"}, e, true),
            Radio(kIdcQc2, {"変数と定数[-qc2]", "Variable+Constant[-qc2]"}, e),
            Check(kIdcUnsignedChar,
                  {"charをunsigned charと見なす[-qu](&C)",
                   "&Change Plain char to unsigned char[-qu]"},
                  e),
            Box(kIdcSaddrBox),
            Check(kIdcUseSaddr,
                  {"レジスタ変数をレジスタに加えsaddr領域にも割り当てる(&U)",
                   "&Use SADDR Area for norec+Register Variable"},
                  e),
            Radio(kIdcQr1, {"norec引数とauto変数[-qr1]", "norec Parameter/Auto Variable[-qr1]"}, e,
                  true),
            Radio(kIdcQr2,
                  {"norec引数とauto変数とレジスタ変数[-qr2]", "-qr1+Register Variable[-qr2]"}, e),
            Check(kIdcAutoAllocation,
                  {"auto変数をレジスタ、saddr領域へ自動的に割り当てる[-qv](&S)",
                   "U&se Register for Auto Variable[-qv]"},
                  e),
            Check(kIdcJumpOptimize, {"分岐命令の最適化を行う[-qj](&J)", "&Jump Optimization[-qj]"},
                  e),
            Box(kIdcLibraryBox),
            Check(kIdcLibraryCall,
                  {"ライブラリ呼び出し(サイズ優先最適化)(&O)",
                   "&Optimize Object Size by Calling Libraries"},
                  e),
            Radio(kIdcQl1, {"ライブラリ置き換えを行わない[-ql1]", "Don't Calling Libraries[-ql1]"},
                  e, true),
            Radio(kIdcQl2, {"関数の前処理のみ[-ql2]", "Preprocessing for Function Only[-ql2]"}, e),
            Radio(kIdcQl3,
                  {"-ql2の場合と、long型のロード/ストア、de/hl間接参照コード[-ql3]",
                   "-ql2+Loading/Storing of long type and de/hl Cross Reference Code[-ql3]"},
                  e),
            Radio(kIdcQl4, {"-ql3の場合と、1命令単位[-ql4]", "-ql3+1 Instruction Unit[-ql4]"}, e),
            Check(kIdcUsingHlb,
                  {"[HL+B]を使用したオブジェクトを出力する(スタティック･モデルのみ)[-qe](&P)",
                   "Out&put The Object Using [HL+B] Operand(Static Model Only)[-qe]"},
                  e),
            Check(kIdcUsingHlBit,
                  {"[HL].bitを使用したオブジェクトを出力する [-qh](&T)",
                   "Outpu&t The Object Using [HL].bit Operand[-qh]"},
                  e),
            Box(kIdcAggressiveBox),
            Check(kIdcAggressive, {"積極的な最適化を行う(&V)", "Aggressi&ve Optimization"}, e),
            Radio(kIdcQw1,
                  {"演算式の実行順序入れ替えを行う[-qw1]",
                   "Depend on Order of Expression Evaluation[-qw1]"},
                  e, true),
            Radio(kIdcQw2,
                  {"saddr配置配列を256Byteと仮定する[-qw2]",
                   "Assumed a SADDR Array is in 256 bytes[-qw2]"},
                  e),
        });
    // Runs after Page so that the command line is moved up too. Groups share a starting row and
    // whatever follows them goes below the tallest: if one group fills rows 2 to 6 and another 2
    // to 9, the next control outside the groups gets row 10. The 4 is the number of group indexes
    // tried for each control, 0 to 3, as many as OptimizeGroupRow has rows.
    StackGroups(page, &InOptimizeGroup, 4);
    return page;
}

} // namespace

// The builder is a template argument, not a call argument, so each builder gets its own instance
// of Cached with its own pair of static templates.
const ui::DialogTemplate& PreprocessorTemplate(bool e) { return Cached<MakePreprocessor>(e); }
const ui::DialogTemplate& MemoryModelTemplate(bool e) { return Cached<MakeMemoryModel>(e); }
const ui::DialogTemplate& DataAssignTemplate(bool e) { return Cached<MakeDataAssign>(e); }
const ui::DialogTemplate& OptimizeTemplate(bool e) { return Cached<MakeOptimize>(e); }

// The texts hold % where the option letter belongs. Row 1 with 'd' gives "only char size[-rd1]" in
// English, and row 7 ends in "[-rd]". A row outside 0 to 7 yields row 0, "None".
std::string SaddrRow(int row, char letter, bool english) {
    static const T kRows[] = {
        {"なし", "None"},
        {"charサイズ[-r%1]", "only char size[-r%1]"},
        {"char,short,intサイズ[-r%2]", "char,short,int size[-r%2]"},
        {"char,short,int,longサイズ[-r%4]", "char,short,int,long size[-r%4]"},
        {"構造体、共用体、配列[-r%m]", "struct,union,array[-r%m]"},
        {"charサイズ、構造体、共用体、配列[-r%1m]", "char size and struct,union,array[-r%1m]"},
        {"char,short,intサイズ、構造体、共用体、配列[-r%2m]",
         "char,short,int size and struct,union,array[-r%2m]"},
        {"char,short,int,longサイズ、構造体、共用体、配列[-r%]",
         "char,short,int,long size and struct,union,array[-r%]"},
    };
    std::string out = kRows[row < 0 || row > 7 ? 0 : row](english);
    // Row 0 has no % and is returned unchanged. One character replaces one, so the length stays
    // the same, and in UTF-8 the search cannot hit the inside of a Japanese character.
    if (const size_t at = out.find('%'); at != std::string::npos)
        out[at] = letter;
    return out;
}

// The row indexes the table directly, so it must be 0 to 3.
const char* OptimizeGroupRow(int row, bool english) {
    static const T kRows[] = {
        {"推奨統合オプション", "Integrated Recommendable Optimizing Option"},
        {"char型処理、自動割当", "Char Expression Behavior, Automatic Allocation"},
        {"ライブラリ呼び出し(サイズ優先最適化)", "Optimize Object Size by Calling Library"},
        {"その他", "Others"},
    };
    // Picks the member itself instead of calling the text's operator(), which returns a
    // std::string here: a pointer into that temporary would dangle after the return.
    return english ? kRows[row].en : kRows[row].ja;
}

} // namespace q3v::ccq3v0p

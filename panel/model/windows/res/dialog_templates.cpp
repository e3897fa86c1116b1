/*
 * Keeps the layout of the property dialogs as rows of controls with English and Japanese texts,
 * and turns one of them into a window template on request. The definitions are built once, at the
 * first lookup; each request then finds its dialog by id, picks the texts of one language and
 * gives every control a grid cell from its row and the spans before it. Control ids have a meaning
 * only within their dialog: 1015 is a list for the counter, a check box for the buzzer and an edit
 * for the PWM output. They must match the ids in the dialog's model, which finds its widgets by
 * them.
 */
#include "panel/model/windows/res/dialog_templates.h"

namespace q3v::panel {

namespace {

using K = ui::ControlKind;
constexpr int S = -1; // a static without id
// In the rows below G stands on the first radio of each group; a radio put in front of it has to
// take the flag over.
constexpr unsigned G = ui::kGroup, N = ui::kNumber, RO = ui::kReadOnly;

// Rows shared by several dialogs.
const TemplateRow kButtons = {{1, K::DefButton, "OK", "OK"}, {2, K::Button, "CANCEL"}};
TemplateRow NameRow() { return {{S, K::Static, "Name(&N):", "表示名称(&N)："}, {1014, K::Edit, ""}}; }
TemplateRow PortRow(int id, const char* en = "Assigned Port(&P):") {
    return {{S, K::Static, en, "割り当てポート(&P)："}, {id, K::ComboList, ""}};
}
// A row of numeric edits, one per id from ids[from] on, at most count of them and cut off at the
// end of the list. kFifteenValues with 10 and 5 gives 1024 to 1028.
TemplateRow ValueEdits(const std::vector<int>& ids, int from, int count) {
    TemplateRow row;
    for (int i = from; i < from + count && i < static_cast<int>(ids.size()); ++i)
        row.push_back({ids[static_cast<size_t>(i)], K::Edit, "", nullptr, N});
    return row;
}
// The order is the order on screen, and the fifteen below begin with the same ten. 1013 to 1015
// are left out because dialogs with value rows use them for the port, name, type or frequency.
const std::vector<int> kTenValues = {1042, 1012, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023};
const std::vector<int> kFifteenValues = {1042, 1012, 1016, 1017, 1018, 1019, 1020, 1021,
                                         1022, 1023, 1024, 1025, 1026, 1027, 1028};

// Each control reads id, kind, English text, Japanese text, style, span and inside, with an unused
// tail left to its defaults. Shared rows are copied into each definition, so changing a row later
// does not reach a dialog already pushed.
std::vector<PanelDialogDef> MakeDefs() {
    const TemplateRow level = {{S, K::Static, "Active Level(&L):", "アクティブ(&L)："}, {1006, K::ComboList, ""}};
    // The ids fall from left to right, 1071 for the first radio and 1068 for the fourth, so the
    // position counted from 0 is 1071 minus the id.
    const TemplateRow columns = {{S, K::Static, "Column:", "表示桁 ："}, {1071, K::Radio, "", nullptr, G},
                                 {1070, K::Radio, ""}, {1069, K::Radio, ""}, {1068, K::Radio, ""}};
    std::vector<PanelDialogDef> d;
    d.push_back({186, "Switch Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {NameRow(), PortRow(1013), level,
                  {{1139, K::Check, "Pull-up resistor(&U)", "プルアップ抵抗(&U)", 0, 2}},
                  {{1101, K::Check, "Chattering reduction", "チャタリングを除去する", 0, 2}},
                  {{1120, K::Static, "Reduction time:", "除去時間："}, {1007, K::ComboList, ""}, {1163, K::Static, "ms"}},
                  kButtons}});
    d.push_back({315, "Output Setting", "ﾀﾞｲｱﾛｸﾞ", {NameRow(), PortRow(1013), level, kButtons}});
    // A group box takes a row of its own; the controls in the rows after it show with the inside
    // flag, the last value, that they belong in it.
    d.push_back({254, "Pulse Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {NameRow(), PortRow(1013), level, {{S, K::GroupBox, "Output", "出力", 0, 2}},
                  {{1053, K::Radio, "5 Steps (100%, 75%, 50%, 25%, 0%)", "5段階(100%, 75%, 50%, 25%, 0%)", G, 2, true}},
                  {{1054, K::Radio, "3 Steps (100%, 50%, 0%)", "3段階(100%, 50%, 0%)", 0, 2, true}}, kButtons}});
    d.push_back({191, "7Segment-LED Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {NameRow(), PortRow(1013, "Assigned port(&P):"),
                  {{S, K::Static, "Type(&T):", "表示タイプ(&T)："}, {1015, K::ComboList, ""}},
                  {{S, K::Static, "If you change the \"Panel Type\", \nall of \"7segLED\" panel be initialized.",
                    "表示タイプを変更した場合、編集エリア内の７セグメントLEDパネルのプロパティがクリアされます。", 0, 2}},
                  kButtons}});
    d.push_back({193, "7Segment-LED setting", "ﾀﾞｲｱﾛｸﾞ",
                 {columns, {{S, K::Static, "Number(&N):", "表示文字(&N)："}, {1023, K::ComboList, ""}}, kButtons}});
    TemplateRow seg_column = columns;
    seg_column[0].english = "Column :";
    TemplateRow boxes1, boxes2, pictures;
    const char* letters[] = {"a", "b", "c", "d", "e", "f", "g", "p"};
    // a to d become 1057 to 1060 in the first row, and e, f, g and p become 1061 to 1064 in the
    // second.
    for (int i = 0; i < 8; ++i) (i < 4 ? boxes1 : boxes2).push_back({1057 + i, K::Check, letters[i], nullptr, 0, 1, true});
    for (int id : {1066, 1081, 1078, 1076, 1077, 1080, 1079, 1082}) pictures.push_back({id, K::Static, ""});
    d.push_back({194, "7Segment-LED Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {seg_column, {{S, K::GroupBox, "Segments", "表示セグメント", 0, 4}}, boxes1, boxes2, pictures, kButtons}});
    // 1020 and 1037 are empty here because their texts, a label and a range, differ from one use
    // of the dialog to the next and come with the request.
    d.push_back({192, "Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {{{1020, K::Static, ""}, {1011, K::Edit, "", nullptr, N}}, {{1037, K::Static, "", nullptr, 0, 2}}, kButtons}});
    const TemplateRow modes = {{1007, K::Radio, "Compare mode(&C)", "コンペアタイプ(&C)", G},
                               {1008, K::Radio, "Bit mode(&B)", "ビットタイプ(&B)"}};
    // The caption spans 1 column and the range 4, together the 5 columns of the value edits below.
    const TemplateRow value_label = {{S, K::Static, "Value:", "設定値："},
                                     {S, K::Static, "( Available  0...255 )", "（ 指定範囲 0～255 )", 0, 4}};
    const TemplateRow bits = {{S, K::Static, "Number of Bits(&S):", "出力ビット数："}, {1009, K::ComboList, ""}};
    d.push_back({187, "Analog Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {NameRow(), PortRow(1005), modes, value_label, ValueEdits(kTenValues, 0, 5), ValueEdits(kTenValues, 5, 5),
                  {{1051, K::Check, "In Range", "設定値の範囲にある場合だけ出力する", 0, 4}}, bits, kButtons}});
    d.push_back({253, "UART Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {NameRow(), PortRow(1005), modes, value_label, ValueEdits(kTenValues, 0, 5), ValueEdits(kTenValues, 5, 5),
                  bits, kButtons}});
    d.push_back({198, "Counter Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {{{S, K::Static, "Type(&T):", "動作種別(&T)："}, {1015, K::ComboList, "", nullptr, 0, 2}},
                  {{S, K::Static, "Count Value(&V):", "カウント設定値(&V)："},
                   {S, K::Static, "( Available 0...32767 )", "（ 指定範囲 0～32767 )", 0, 4}},
                  ValueEdits(kFifteenValues, 0, 5), ValueEdits(kFifteenValues, 5, 5), ValueEdits(kFifteenValues, 10, 5),
                  kButtons}});
    d.push_back({327, "Binary Counter", "ﾀﾞｲｱﾛｸﾞ",
                 {{{S, K::Static, "Type(&T):", "動作種別(&T)："}, {1014, K::ComboList, ""}}, kButtons}});
    d.push_back({292, "Compare Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {{{S, K::Static, "compare bits:", "比較ビット数："}, {1009, K::ComboList, ""}}, kButtons}});
    d.push_back({197, "Flipflop Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {{{S, K::Static, "Type(&T):", "動作種別(&T)："}, {1015, K::ComboList, "", nullptr, 0, 2}},
                  {{1155, K::Static, "Initial value(&I):", "初期値(&I)："}, {1153, K::Radio, "0", nullptr, G},
                   {1154, K::Radio, "1"}},
                  kButtons}});
    // 1032 is read-only: the time is changed through button 1033, which brings up dialog 199.
    d.push_back({200, "Timer Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {{{S, K::Static, "Type(&T) :", "動作種別(&T) ："}, {1015, K::ComboList, "", nullptr, 0, 2}},
                  {{S, K::Static, "Time Setting(&S) :", "設定時間(&S) ："}, {1032, K::Edit, "", nullptr, RO},
                   {1033, K::Button, "Set...", "設定..."}},
                  kButtons}});
    // The static under the time spans 9 columns, one for each control of the row above it.
    d.push_back({199, "Time Setting", "時間の設定",
                 {{{1161, K::Static, "Time(&T):", "時間設定(&T)："}, {1028, K::Edit, "", nullptr, N},
                   {S, K::Static, "h", "時間"}, {1029, K::Edit, "", nullptr, N}, {S, K::Static, "m", "分"},
                   {1030, K::Edit, "", nullptr, N}, {S, K::Static, ".", "．"}, {1031, K::Edit, "", nullptr, N},
                   {S, K::Static, "s", "秒"}},
                  {{1156, K::Static, "", nullptr, 0, 9}}, kButtons}});
    // Check boxes and not radios, as a buzzer can have several frequencies at once, such as 2000
    // and 500.
    d.push_back({188, "Buzzer Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {NameRow(), PortRow(1013),
                  {{S, K::Static, "Frequency(&F):", "出力周波数(&F)："}, {1015, K::Check, "2000Hz"}, {1018, K::Check, "1000Hz"},
                   {1019, K::Check, " 500Hz"}},
                  kButtons}});
    d.push_back({189, "PWM Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {NameRow(), PortRow(1013),
                  {{S, K::Static, "Frequency(&F):", "周波数(&F)："}, {1015, K::Edit, "", nullptr, N}, {S, K::Static, "Hz"},
                   {1088, K::Static, "( Available 10...81920 )", nullptr, 0, 2}},
                  {{S, K::Static, "Duty(&R):", "デューティー比(&R)："},
                   {S, K::Static, "( Available 0...100% )", "（ 指定範囲 0～100% )", 0, 4}},
                  ValueEdits(kFifteenValues, 0, 5), ValueEdits(kFifteenValues, 5, 5), ValueEdits(kFifteenValues, 10, 5),
                  kButtons}});
    d.push_back({250, "Stepping Mortor Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {{{S, K::Static, "Speed(&S):", "回転速度(&S)："}, {1052, K::ComboList, ""}},
                  {{S, K::Static, "Drive mode(&M):", "励磁方式(&M)："}, {1014, K::ComboList, ""}}, kButtons}});
    // ComboEdit lets a speed be typed that is not in the list, where dialog 250 offers a plain
    // ComboList.
    d.push_back({274, "Stepping Motor Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {PortRow(1013),
                  {{S, K::Static, "Speed(&S):", "回転速度(&S)："}, {1052, K::ComboEdit, ""},
                   {S, K::Static, "ms/step  (20...30000ms/step)", "ms/step  (20～30000ms/step)"}},
                  {{S, K::Static, "Drive Mode(&M):", "励磁方式(&M)："}, {1014, K::ComboList, ""}}, kButtons}});
    d.push_back({266, "LCD Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {{{S, K::Static, "Display Mode(&L) :", "表示行(&L) ："}, {1068, K::Radio, "above(&1)", "1行目(&1)", G},
                   {1069, K::Radio, "below(&2)", "2行目(&2)"}, {1067, K::Radio, "clear(&0)", "クリア(&0)"}},
                  {{S, K::Static, "String(&N):", "表示する文字列(&N)："}, {1073, K::Edit, "", nullptr, 0, 3}}, kButtons}});
    // G on 1091 and again on 1094 makes two groups, the line and the kind of content, so that one
    // radio of each can be set at the same time.
    d.push_back({288, "LCD2 Setting", "ﾀﾞｲｱﾛｸﾞ",
                 {{{S, K::GroupBox, "Text", "表示内容", 0, 3}},
                  {{1091, K::Radio, "Line 1(&1)", "１行目に表示(&1)", G, 1, true},
                   {1092, K::Radio, "Line 2(&2)", "２行目に表示(&2)", 0, 1, true}},
                  {{S, K::Static, "Column(&C):", "カラム(&C)："}, {1093, K::ComboList, ""}},
                  {{S, K::GroupBox, "Display Position", "表示位置", 0, 3}},
                  {{1094, K::Radio, "String(&T)", "文字列を表示する(&T)", G, 1, true},
                   {1095, K::Radio, "Value(&V)", "入力値を表示する(&V)", 0, 1, true},
                   {1096, K::Radio, "Clear(&I)", "表示をクリアする(&I)", 0, 1, true}},
                  {{S, K::Static, "string(&S):", "テキスト(&S)："}, {1073, K::Edit, "", nullptr, 0, 2}},
                  {{S, K::Static, "Convert from(&D):", "タイプ(&D)："}, {1099, K::ComboList, ""}},
                  {{S, K::Static, "Length of string(&L):", "桁数(&L)："}, {1100, K::ComboList, ""}}, kButtons}});
    d.push_back({190, "UART Setting", "ﾀﾞｲｱﾛｸﾞ", {NameRow(), PortRow(1046), kButtons}});
    d.push_back({268, "WEB-in Stting", "ﾀﾞｲｱﾛｸﾞ",
                 {NameRow(), {{S, K::Static, "Number of Bits(&S):", "入力ビット数："}, {1009, K::ComboList, ""}}, kButtons}});
    return d;
}

} // namespace

// The list is built at the first call and kept to the end of the program, so references to it stay
// valid.
const std::vector<PanelDialogDef>& PanelDialogDefs() {
    static const std::vector<PanelDialogDef> defs = MakeDefs();
    return defs;
}

ui::DialogTemplate PanelDialogTemplate(int id, bool english) {
    for (const PanelDialogDef& d : PanelDialogDefs()) {
        if (d.id != id) continue;
        ui::DialogTemplate t;
        t.id = id;
        t.caption = english ? d.caption_english : d.caption_japanese;
        for (size_t r = 0; r < d.rows.size(); ++r) {
            // The next free column, moved on by each span: in the value caption row of 187 the
            // caption stands in 0, the range in 1, and a third control would start at 5.
            int column = 0;
            for (const TemplateControl& c : d.rows[r]) {
                ui::ControlTemplate ct;
                ct.id = c.id;
                ct.kind = c.kind;
                // A missing Japanese text falls back to the English one, so "CANCEL" or "2000Hz"
                // is written once for both languages.
                ct.text = english || !c.japanese ? c.english : c.japanese;
                ct.style = c.style;
                ct.cell = {static_cast<int>(r), column, c.span, c.inside};
                t.controls.push_back(ct);
                column += c.span;
            }
        }
        return t;
    }
    // An unknown id gives a default template without controls and raises no error, so a caller has
    // to compare the id.
    return {};
}

} // namespace q3v::panel

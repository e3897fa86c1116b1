// Template 1040 (Japanese) and 11040 (English): the question of CApplyToSourceDlg.
#include "plugins/compiler/dialogs/apply_to_source_dlg.h"

namespace q3v::ccq3v0p {

namespace {

using ui::ControlKind;

// The wording of one language. The question is split into before and after because the source name
// stands between them in its own field.
struct Texts {
    const char* caption;
    const char* before;
    const char* after;
    const char* yes;
    const char* yes_all;
    const char* no;
    const char* no_all;
};

// Both languages share this layout, so a change of size or position must fit the longer texts of
// either. The last button is 60 wide rather than 58 so that it ends at 193 + 60 = 253, flush with
// the fields at 7 + 246.
ui::DialogTemplate Make(int id, const Texts& t) {
    return ui::DialogTemplate{
        .id = id, .caption = t.caption, .cx = 260, .cy = 74,
        .controls = {
            {-1, ControlKind::Static, t.before, {7, 7, 246, 8}},
            {kIdcApplySource, ControlKind::Edit, "", {7, 18, 246, 12}, ui::kReadOnly},
            {-1, ControlKind::Static, t.after, {7, 34, 246, 8}},
            {1, ControlKind::DefButton, t.yes, {7, 52, 58, 14}, ui::kGroup},
            {kIdYesToAll, ControlKind::Button, t.yes_all, {69, 52, 58, 14}},
            {2, ControlKind::Button, t.no, {131, 52, 58, 14}},
            {kIdNoToAll, ControlKind::Button, t.no_all, {193, 52, 60, 14}},
        }};
}

const Texts kJapanese = {"コンパライオプションの設定", "変更内容を個別オプションを設定している",
                         "にも反映しますか? ", "はい(&Y)", "全てはい", "いいえ(&N)", "全ていいえ"};
const Texts kEnglish = {"Compiler Options", "Apply the changes to the options of its own of",
                        "too? ", "&YES", "YES To &All", "&NO", "N&o to All"};

} // namespace

// Offset 0 picks Japanese and any other value English. Each template is built once, on the first
// call, and the returned reference stays valid for the rest of the program.
const ui::DialogTemplate& ApplyToSourceTemplate(int language_offset) {
    static const ui::DialogTemplate japanese = Make(kApplyToSourceTemplate, kJapanese);
    static const ui::DialogTemplate english =
        Make(kApplyToSourceTemplate + 10000, kEnglish);
    return language_offset == 0 ? japanese : english;
}

} // namespace q3v::ccq3v0p

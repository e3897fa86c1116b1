// Templates 102/10102 (the manager window), 149/10149 (change directory), 130 (About) and
// 147/10147 (copy progress).
#include "install/devfilereg/res/installer_templates.h"

#include "install/devfilereg/installer_strings.h"

namespace q3v::install {

namespace {

using ui::ControlKind;

// The label texts of the manager window in one language. Both tables below fill it by position and
// each field is a const char*, so swapping two entries still compiles and puts the wrong text on a
// control. A field added here needs an entry at the same place in both tables; one left out at the
// end becomes a null pointer.
struct ManagerTexts {
    const char* install;
    // Label of the combo box where the source is chosen; "source" below is the heading over the
    // list of what that source holds.
    const char* source_select;
    const char* browse;
    const char* source;
    const char* move;
    // Goes on kIdcRegister, beside the source list, while "unreg" goes on the button beside the
    // registry list.
    const char* reg;
    const char* unreg;
    const char* delete_file;
    const char* change_dir;
    const char* registry;
    const char* help;
    const char* about;
    const char* exit;
};

// Builds the window for either language from one layout, so a longer text in one language has to
// fit the same rectangle. Rectangles are x, y, width, height. The bottom row is tight: Help spans
// 196 to 238 and About starts at 242, so Help can grow by 4 at most before they touch. The two
// hidden list boxes lie over the top left corners of the visible lists and take no room of their
// own. Labels carry -1, so code can't tell them apart by id.
ui::DialogTemplate manager(int id, const ManagerTexts& t) {
    return ui::DialogTemplate{
        .id = id, .caption = "Device File Installer", .cx = 340, .cy = 252,
        .controls = {
            {-1, ControlKind::Static, t.source_select, {7, 9, 62, 8}},
            {kIdcSourceSelect, ControlKind::ComboEdit, "", {72, 7, 196, 100}},
            {kIdcBrowse, ControlKind::Button, t.browse, {274, 6, 60, 14}},
            {-1, ControlKind::Static, t.source, {7, 26, 60, 8}},
            {kIdcSourceList, ControlKind::ReportList, "", {7, 36, 261, 88}},
            {kIdcSourceHidden, ControlKind::ListBox, "", {7, 36, 10, 10},
             ui::kHidden | ui::kSort | ui::kMultiSel},
            {kIdcMove, ControlKind::Button, t.move, {274, 36, 60, 14}},
            {kIdcRegister, ControlKind::Button, t.reg, {274, 54, 60, 14}},
            {-1, ControlKind::Static, t.registry, {7, 130, 60, 8}},
            {kIdcRegistryList, ControlKind::ReportList, "", {7, 140, 261, 84}},
            {kIdcRegistryHidden, ControlKind::ListBox, "", {7, 140, 10, 10},
             ui::kHidden | ui::kSort | ui::kMultiSel},
            {kIdcUnregister, ControlKind::Button, t.unreg, {274, 140, 60, 14}},
            {kIdcDeleteFile, ControlKind::Check, t.delete_file, {274, 158, 62, 10}},
            {kIdcInstall, ControlKind::Button, t.install, {7, 231, 60, 14}},
            {kIdcChangeDir, ControlKind::Button, t.change_dir, {72, 231, 118, 14}},
            {kIdcHelp, ControlKind::Button, t.help, {196, 231, 42, 14}},
            {kIdcAbout, ControlKind::Button, t.about, {242, 231, 46, 14}},
            {1, ControlKind::Button, t.exit, {292, 231, 42, 14}},
        }};
}

const ManagerTexts kManagerJapanese = {
    "インストール(&I)...", "インストール元(&S):", "参照(&B)...", "インストール元(&O):",
    "移行(&M)", "登録(&E)", "登録解除(&U)", "ファイル削除(&F)",
    "登録ディレクトリの変更(&C)...", "レジストリ(&R):", "ヘルプ(&H)", "バージョン(&A)...",
    "終了(&X)"};
const ManagerTexts kManagerEnglish = {
    "&Install...", "&Source Select:", "&Browse...", "S&ource:", "&Move", "R&egister",
    "&UnRegister", "Delete &File", "&Change registered directory...", "&Registry:", "&Help",
    "&About...", "E&xit"};

// Filled by position like ManagerTexts, so the field order must match both tables below.
struct ChangeDirTexts {
    const char* caption;
    const char* series;
    const char* directory;
    const char* browse;
    const char* cancel;
};

// The browse button here reuses kIdcChangeDir, which in the manager window is the button for
// changing the directory. A handler for that id must therefore know which dialog it serves.
ui::DialogTemplate change_dir(int id, const ChangeDirTexts& t) {
    return ui::DialogTemplate{
        .id = id, .caption = t.caption, .cx = 260, .cy = 76,
        .controls = {
            {-1, ControlKind::Static, t.series, {7, 9, 50, 8}},
            {kIdcSeries, ControlKind::ComboList, "", {60, 7, 120, 80}},
            {-1, ControlKind::Static, t.directory, {7, 29, 50, 8}},
            {kIdcDirectory, ControlKind::Edit, "", {60, 27, 134, 12}},
            {kIdcChangeDir, ControlKind::Button, t.browse, {198, 26, 55, 14}},
            {1, ControlKind::DefButton, "OK", {76, 54, 50, 14}},
            {2, ControlKind::Button, t.cancel, {134, 54, 50, 14}},
        }};
}

const ChangeDirTexts kChangeDirJapanese = {"登録ディレクトリの変更", "シリーズ(&S):",
                                           "ディレクトリ(&D):", "参照(&B)...", "キャンセル"};
const ChangeDirTexts kChangeDirEnglish = {"Change registered directory", "&Series:",
                                          "&Directory:", "&Browse...", "Cancel"};

// The label and kIdcProgressText are both two-line texts starting at y 24 with height 18, so
// "Source" lines up with the first path and "Dest." with the second. Text put there during a copy
// has to keep the line break between the two. The three strings have the same type, so their order
// in the call matters.
ui::DialogTemplate progress(int id, const char* label, const char* cancel, const char* caption) {
    return ui::DialogTemplate{
        .id = id, .caption = caption, .cx = 250, .cy = 70,
        .controls = {
            {kIdcProgress, ControlKind::Progress, "", {7, 7, 236, 10}},
            {-1, ControlKind::Static, label, {7, 24, 40, 18}},
            {kIdcProgressText, ControlKind::Static, "src\ndest", {48, 24, 195, 18}},
            {kIdcProgressCancel, ControlKind::Button, cancel, {97, 49, 55, 14}},
        }};
}

} // namespace

// Both languages are built on the first call and kept until the program ends, so the returned
// reference stays valid. Any value other than kEnglish gives the Japanese template.
const ui::DialogTemplate& ManagerTemplate(int language) {
    static const ui::DialogTemplate ja = manager(kManagerTemplate, kManagerJapanese);
    // The offset goes into the id too, so the English template is 10102 beside the Japanese 102.
    static const ui::DialogTemplate en = manager(kManagerTemplate + kEnglish, kManagerEnglish);
    return language == kEnglish ? en : ja;
}

const ui::DialogTemplate& ChangeDirTemplate(int language) {
    static const ui::DialogTemplate ja = change_dir(kChangeDirTemplate, kChangeDirJapanese);
    static const ui::DialogTemplate en = change_dir(kChangeDirTemplate + kEnglish, kChangeDirEnglish);
    return language == kEnglish ? en : ja;
}

// One template serves both languages, so it takes no language and its id has no twin. The version
// label and the legal notice start empty.
const ui::DialogTemplate& AboutTemplate() {
    static const ui::DialogTemplate t{
        .id = kAboutTemplate, .caption = "Version Information", .cx = 220, .cy = 70,
        .controls = {
            {-1, ControlKind::Icon, "128", {7, 7, 20, 20}},
            {-1, ControlKind::Static, "Device File Installer", {36, 8, 176, 8}},
            {kIdcVersionLabel, ControlKind::Static, "", {36, 20, 176, 8}},
            {kIdcLegalNotice, ControlKind::Static, "", {36, 32, 176, 16}},
            {1, ControlKind::DefButton, "OK", {85, 50, 50, 14}},
        }};
    return t;
}

// The id passed to progress and the texts beside it must be of the same language, since nothing
// checks that they match.
const ui::DialogTemplate& ProgressTemplate(int language) {
    static const ui::DialogTemplate ja =
        progress(kProgressTemplate, "コピー元 :\nコピー先 :", "キャンセル", "コピー中");
    static const ui::DialogTemplate en =
        progress(kProgressTemplate + kEnglish, "Source :\nDest. :", "Cancel", "Copying");
    return language == kEnglish ? en : ja;
}

} // namespace q3v::install

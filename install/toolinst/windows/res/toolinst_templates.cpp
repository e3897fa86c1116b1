// Templates 102/10102 and 137/10137 (the installer), 134/10134 (device search), 100 (About).
#include "install/toolinst/windows/res/toolinst_templates.h"

#include "install/toolinst/toolinst_strings.h"

namespace q3v::toolinst {

namespace {

using ui::ControlKind;

// The texts of the main dialog in one language. The two tables below fill the fields by position,
// so a new field needs its text at the same place in both; a missing one at the end would silently
// become a null pointer.
struct MainTexts {
    const char* caption;
    const char* device_check;
    const char* packages;
    const char* search;
    const char* tools;
    const char* products;
    const char* explain;
    const char* destination;
    const char* browse;
    const char* install;
    const char* exit;
    const char* drive;
    const char* available;
    const char* required;
};

// The letter after & is the access key. Both languages use the same nine, D V S T O E B I X, each
// once; a new label needs a letter that is still free.
const MainTexts kMainJapanese = {
    "インストーラ", "デバイスファイルのインストール(&D)", "デバイスファイル(&V):", "検索(&S)...",
    "ツールのインストール(&T):", "ツール(&O):", "説明:", "インストール先(&E):", "参照(&B)...",
    "インストール(&I)...", "終了(&X)", "ドライブ:", "空き容量:", "必要容量:"};
const MainTexts kMainEnglish = {
    "Tool Installer", "&DeviceFile Install", "De&viceFile:", "&Search...", "&Tool Install:",
    "T&ools:", "Explain:", "D&estination:", "&Browse...", "&Install...", "E&xit", "Drive:",
    "Available Space:", "Required Space:"};

// The tools-only variant has no device-file group; its tools check is a plain label, and
// everything below it moves up.
ui::DialogTemplate main_dialog(int id, const MainTexts& t, bool device_group) {
    // The height and each position below the group lose the same amount. Without the group the
    // products label goes from 54 to 21, just below the tools label at 8, and the dialog's height
    // from 274 to 241.
    const int dy = device_group ? 0 : 33;
    ui::DialogTemplate d{.id = id, .caption = t.caption, .cx = 318, .cy = 274 - dy};
    // Controls are stored in the order of the calls. The id -1 is shared by the labels that are
    // not addressed by id; the drive and the two space fields have ids and start empty.
    auto add = [&](int cid, ControlKind kind, const char* text, ui::DialogRect r, unsigned style = 0) {
        d.controls.push_back({cid, kind, text, r, style});
    };
    // These four ids exist only in the variant with the group, so code that looks them up must
    // expect to find nothing in templates 137 and 10137.
    if (device_group) {
        add(kIdcDeviceCheck, ControlKind::Check, t.device_check, {7, 7, 160, 10});
        add(-1, ControlKind::Static, t.packages, {17, 22, 58, 8});
        add(kIdcPackages, ControlKind::ComboList, "", {78, 20, 170, 100});
        add(kIdcSearch, ControlKind::Button, t.search, {254, 19, 57, 14});
        add(kIdcToolsCheck, ControlKind::Check, t.tools, {7, 40, 160, 10});
    } else {
        add(-1, ControlKind::Static, t.tools, {7, 8, 160, 8});
    }
    add(-1, ControlKind::Static, t.products, {17, 54 - dy, 60, 8});
    add(kIdcProducts, ControlKind::ReportList, "", {17, 64 - dy, 294, 96});
    add(-1, ControlKind::Static, t.explain, {17, 164 - dy, 60, 8});
    // Read-only: the explanation is shown, not typed.
    add(kIdcExplain, ControlKind::MultiEdit, "", {17, 174 - dy, 294, 40}, ui::kReadOnly);
    add(-1, ControlKind::Static, t.destination, {7, 221 - dy, 62, 8});
    add(kIdcDestination, ControlKind::Edit, "", {72, 219 - dy, 176, 12});
    add(kIdcBrowse, ControlKind::Button, t.browse, {254, 218 - dy, 57, 14});
    add(-1, ControlKind::Static, t.drive, {7, 237 - dy, 62, 8});
    add(kIdcDrive, ControlKind::Static, "", {72, 237 - dy, 120, 8});
    add(-1, ControlKind::Static, t.available, {7, 248 - dy, 62, 8});
    add(kIdcAvailable, ControlKind::Static, "", {72, 248 - dy, 100, 8});
    add(-1, ControlKind::Static, t.required, {7, 259 - dy, 62, 8});
    add(kIdcRequired, ControlKind::Static, "", {72, 259 - dy, 100, 8});
    // Install is the default button, not the one with id 1. The row ends at 254 + 14 = 268 of 274,
    // or at 235 of 241 in the short variant, so the margin below it is the same.
    add(kIdcInstall, ControlKind::DefButton, t.install, {194, 254 - dy, 57, 14});
    // Exit carries id 1, which the search and About templates give to OK.
    add(1, ControlKind::Button, t.exit, {254, 254 - dy, 57, 14});
    return d;
}

// Filled by position too, so both tables below must keep this order.
struct SearchTexts {
    const char* caption;
    const char* device;
    const char* note;
    const char* cancel;
};

const SearchTexts kSearchJapanese = {
    "デバイス検索", "デバイス名(&D):",
    "お探しのデバイス名が無い場合は, マイコン製品情報Webサイトに接続して，「ダウンロード」メニューから取得してください。",
    "キャンセル"};
const SearchTexts kSearchEnglish = {
    "Device Search", "&Device:",
    "If you can not find the desired target device, please link to KAV Electronics Micro "
    "computer web site and search for it in the Download-menu.",
    "Cancel"};

// Lays out the device search for one language. Button 1 is the OK that CDeviceSearchDlg disables
// until a name is chosen. The note gets a height of 40 because the dialog wraps it over several
// lines; it ends at 44 + 40 = 84 of 92.
ui::DialogTemplate search(int id, const SearchTexts& t) {
    return ui::DialogTemplate{
        .id = id, .caption = t.caption, .cx = 230, .cy = 92,
        .controls = {
            {-1, ControlKind::Static, t.device, {7, 9, 56, 8}},
            {kIdcDeviceNames, ControlKind::ComboList, "", {66, 7, 100, 120}, ui::kSort},
            {1, ControlKind::DefButton, "OK", {173, 6, 50, 14}},
            {2, ControlKind::Button, t.cancel, {173, 23, 50, 14}},
            {-1, ControlKind::Static, t.note, {7, 44, 216, 40}},
        }};
}

} // namespace

// Takes the number that DialogTemplate works out. All four templates are built at the first call
// and kept until the program ends, so the returned reference stays valid and can be shared by
// several dialogs.
const ui::DialogTemplate& MainTemplate(int template_id) {
    static const ui::DialogTemplate ja = main_dialog(kMainTemplate, kMainJapanese, true);
    static const ui::DialogTemplate en = main_dialog(kMainTemplate + kEnglish, kMainEnglish, true);
    static const ui::DialogTemplate ja_tools = main_dialog(kToolsOnlyTemplate, kMainJapanese, false);
    static const ui::DialogTemplate en_tools =
        main_dialog(kToolsOnlyTemplate + kEnglish, kMainEnglish, false);
    // 10137 is 137 + 10000 and gives the English tools-only dialog. 102 has no case of its own: it
    // reaches the default, as does an unknown number, and gives the Japanese dialog with the
    // device group.
    switch (template_id) {
    case kMainTemplate + kEnglish: return en;
    case kToolsOnlyTemplate: return ja_tools;
    case kToolsOnlyTemplate + kEnglish: return en_tools;
    default: return ja;
    }
}

const ui::DialogTemplate& SearchTemplate(int language) {
    static const ui::DialogTemplate ja = search(kSearchTemplate, kSearchJapanese);
    static const ui::DialogTemplate en = search(kSearchTemplate + kEnglish, kSearchEnglish);
    // Only 10000 exactly selects English; any other value gives Japanese.
    return language == kEnglish ? en : ja;
}

const ui::DialogTemplate& AboutTemplate() {
    // No language offset is added to this id, so the function needs no argument.
    static const ui::DialogTemplate t{
        .id = kAboutTemplate, .caption = "Version", .cx = 170, .cy = 56,
        .controls = {
            {-1, ControlKind::Icon, "128", {7, 7, 20, 20}},
            {-1, ControlKind::Static, "INSTALLER", {36, 10, 126, 8}},
            {-1, ControlKind::Static, "INSTALL V1.09 [17 Jun 2005]", {36, 22, 126, 8}},
            {1, ControlKind::DefButton, "OK", {60, 36, 50, 14}},
        }};
    return t;
}

} // namespace q3v::toolinst

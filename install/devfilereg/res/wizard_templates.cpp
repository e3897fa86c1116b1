// The wizard's page templates 107, 132, 133, 134 and 137 and their English twins, all
// 270 x 156 dialog units.
#include "install/devfilereg/installer_strings.h"
#include "install/devfilereg/res/installer_templates.h"

namespace q3v::install {

namespace {

using ui::ControlKind;

// The wizard's texts in page order: source, kind, destination, start, finish. Both tables fill it
// by position, so an entry out of place compiles and shows up on the wrong page. The last page has
// a caption but no text field, because its one label starts empty.
struct PageTexts {
    const char* src_caption;
    const char* src_text;
    const char* browse;
    const char* kind_caption;
    const char* kind_text;
    const char* dest_caption;
    const char* dest_text;
    const char* start_caption;
    const char* start_text;
    const char* finish_caption;
};

const PageTexts kJapaneseTexts = {
    "インストール ウィザード : インストール情報ファイル",
    "デバイスファイル製品ディスクからインストールします。\n\nデバイスファイル製品ディスクのあるドライブまたはディレクトリを開き、\nインストール情報ファイル\n ( _ _CSETUP.INI または KAVSETUP.INI ) を選択してください。",
    "参照(&R)...",
    "インストール ウィザード : ファイルの種類",
    "インストールするファイルの種類を選択してください :",
    "インストール ウィザード : インストール先ディレクトリ",
    "共通デバイスファイルのインストール先ディレクトリを入力してください :",
    "インストール ウィザード : インストール開始",
    "[次へ]を選択すると、以下の条件でインストールを開始します。",
    "インストール ウィザード : インストール終了",
};
const PageTexts kEnglishTexts = {
    "Install Wizard : Install Information File",
    "Installing from Device File Product Disk.\n\nOpen a drive or directory which the Device File Product Disk exists, \nand select the Install-Information-File\n ( _ _CSETUP.INI or KAVSETUP.INI ).",
    "B&rowse...",
    "Install Wizard : Kind of File",
    "Select the kind of installation file :",
    "Install Wizard : Install Directory",
    "Input the destination directory of the Common Device File :",
    "Install Wizard : Installation Start",
    "When you select [Next], installation will start as below conditions.",
    "Install Wizard : Installation Finished",
};

// Gives each page the same size, so the pages can take each other's place in one sheet. The
// controls come by value and are moved on.
ui::DialogTemplate page(int id, const char* caption, std::vector<ui::ControlTemplate> controls) {
    return ui::DialogTemplate{.id = id, .caption = caption, .cx = 270, .cy = 156,
                              .controls = std::move(controls)};
}

// Builds the five pages of one language, with lang added to each id. The source page must stay
// first, as WizardPageTemplate falls back on the front entry.
std::vector<ui::DialogTemplate> make(int lang, const PageTexts& t) {
    std::vector<ui::ControlTemplate> kinds = {
        {-1, ControlKind::Static, t.kind_text, {10, 10, 250, 10}}};
    // The check boxes get the ids 2001 to 2008 and start without captions. They are 15 apart: the
    // last, i = 7, sits at y 131 and ends at 143, inside the page height of 156. A ninth would end
    // at 158 and be cut off.
    for (int i = 0; i < kKindButtons; ++i)
        kinds.push_back({kIdcFirstKind + i, ControlKind::Check, "", {20, 26 + 15 * i, 240, 12}});
    return {
        page(kPageSrcTemplate + lang, t.src_caption,
             {{-1, ControlKind::Static, t.src_text, {10, 10, 250, 60}},
              {kIdcSetupPath, ControlKind::Edit, "", {10, 80, 250, 12}},
              {kIdcSetupBrowse, ControlKind::Button, t.browse, {200, 98, 60, 14}},
              {kIdcFdBrowse, ControlKind::Button, "FD", {120, 98, 75, 14}}}),
        page(kPageKindTemplate + lang, t.kind_caption, std::move(kinds)),
        page(kPageDestTemplate + lang, t.dest_caption,
             {{-1, ControlKind::Static, t.dest_text, {10, 10, 250, 20}},
              {kIdcDestFolder, ControlKind::Edit, "", {10, 36, 250, 12}},
              {kIdcDeleteFile, ControlKind::Static, "", {10, 56, 250, 40}}}),
        page(kPageStartTemplate + lang, t.start_caption,
             {{-1, ControlKind::Static, t.start_text, {10, 10, 250, 20}},
              {kIdcSummary, ControlKind::MultiEdit, "", {10, 34, 250, 112}, ui::kReadOnly}}),
        page(kPageFinishTemplate + lang, t.finish_caption,
             {{kIdcVersionLabel, ControlKind::Static, "", {10, 10, 250, 136}}}),
    };
}

} // namespace

// Finds a page by its Japanese number: 133 with kEnglish looks for 10133 in the English set. The
// sets are constant once built, so the reference stays valid.
const ui::DialogTemplate& WizardPageTemplate(int page_template, int language) {
    static const std::vector<ui::DialogTemplate> ja = make(kJapanese, kJapaneseTexts);
    static const std::vector<ui::DialogTemplate> en = make(kEnglish, kEnglishTexts);
    const auto& set = language == kEnglish ? en : ja;
    // The language is part of the number compared, so a value that is neither offset matches
    // nothing, even though the Japanese set was picked for it.
    for (const auto& t : set)
        if (t.id == page_template + language)
            return t;
    // An unknown page number gives the source page, so the caller gets a usable template but no
    // sign of the miss.
    return set.front();
}

} // namespace q3v::install

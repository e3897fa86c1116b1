/*
 * Builds the frame that the wizard's step pages have in common. A page passes its own controls to
 * the template function, which puts the step list, the note and the guide edit in front of them
 * and takes the list's texts from the label function. The edit limits are applied later, since
 * they need a created page.
 */
#include "ide/project/windows/new_wspace_steps.h"

#include "ui/qt/dialog.h"

#include <QLineEdit>

#include <array>

namespace q3v::ide {

namespace {

using ui::ControlKind;

// The steps' names in the list; "(#)" marks the steps of the other family only.
constexpr std::array<const char*, 8> kStepNames = {
    "ﾜｰｸｽﾍﾟｰｽ情報の設定",   "ﾘｱﾙﾀｲﾑOSの選択(#)", "ｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙの指定(#)",
    "ﾚｼﾞｽﾀ・ﾓｰﾄﾞの選択(#)", "ﾘﾝｸ･ﾃﾞｨﾚｸﾃｨﾌﾞ(#)",  "ｿｰｽ･ﾌｧｲﾙの設定",
    "ﾃﾞｨﾊﾞｯｶﾞの選択",       "設定の確認",
};

} // namespace

std::string StepLabelText(int step, bool current, bool projectMode) {
    // A step outside 1 to 8 gives an empty text, which also keeps the index `step - 1` within the
    // table.
    if (step < 1 || step > 8) return {};
    const char* name =
        step == 1 && projectMode ? "ﾌﾟﾛｼﾞｪｸﾄ情報の設定" : kStepNames[size_t(step - 1)];
    // Both prefixes are four characters long. Step 6 as the current one starts with ">>  6. ",
    // otherwise with "    6. ".
    return std::string(current ? ">>  " : "    ") + std::to_string(step) + ". " + name;
}

ui::DialogTemplate NewWSpaceStepTemplate(int id, int step,
                                         std::vector<ui::ControlTemplate> controls,
                                         bool projectMode) {
    ui::DialogTemplate t;
    t.id = id;
    t.cx = kStepPageWidth;
    t.cy = kStepPageHeight;
    t.style = ui::kDialogChild;
    t.controls.push_back({-1, ControlKind::GroupBox, "ｽﾃｯﾌﾟ", {7, 7, kStepContentLeft - 14, 150}});
    // Label n gets id 1428 + n - 1 and top 8 + 16 * n: step 1 is 1428 at 24, step 8 is 1435 at
    // 136, still inside the group box that ends at 157.
    for (int n = 1; n <= 8; ++n)
        t.controls.push_back({kIdcStepFirst + n - 1,
                              ControlKind::Static,
                              StepLabelText(n, n == step, projectMode),
                              {11, 8 + 16 * n, kStepContentLeft - 20, 8}});
    t.controls.push_back({-1,
                          ControlKind::Static,
                          "(#) 2～5 はM4J2 Series のみ",
                          {11, 162, kStepContentLeft - 18, 8}});
    // Ends at 2 + 46 = 48, just above the content area that starts at 50. The text is left empty
    // here.
    t.controls.push_back({kIdcStepGuide,
                          ControlKind::MultiEdit,
                          "",
                          {kStepContentLeft, 2, kStepContentWidth, 46},
                          ui::kReadOnly | ui::kNoTabStop});
    for (ui::ControlTemplate& c : controls)
        t.controls.push_back(std::move(c));
    return t;
}

void LimitStepEdits(ui::Dialog& page, std::initializer_list<int> ids, int length) {
    // An id that is not a line edit of the page is skipped. Qt also cuts a text that is already
    // longer than the limit.
    for (int id : ids)
        if (auto* edit = page.ItemAs<QLineEdit>(id)) edit->setMaxLength(length);
}

} // namespace q3v::ide

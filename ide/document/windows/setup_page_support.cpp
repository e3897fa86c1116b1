/*
 * Gives the settings pages their numeric edits: reading a whole number, keeping a spin and an edit
 * in step, and checking a range on saving. ParseWhole decides for all of them what counts as a
 * number. Text that is no number leaves the spin alone while the user types and is reported only
 * when the page is saved.
 */
#include "ide/document/windows/setup_page_support.h"

#include "ide/util/messages.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <charconv>

namespace q3v::ide {

namespace {

const ui::StringEntry kStrings[] = {
    {525, "VSS ﾌｧｲﾙ(SS.EXE)|SS.EXE||"},
    {526, "Visual Source Safeを開く"},
    {527, "exe"},
    {528, "SS.EXE"},
    {532, "Database ﾌｧｲﾙ(Srcsafe.ini)|SRCSAFE.INI||"},
    {533, "Srcsafe.ini を開く"},
    {534, "ini"},
    {535, "SRCSAFE.INI"},
};

// Blanks around the number are allowed, anything else is not: " 12 " gives 12, while "", "+5",
// "12x" and a number too large for int fail. Use `value` only after true, since "12x" has already
// set it to 12.
bool ParseWhole(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first < last && *first == ' ')
        ++first;
    while (last > first && last[-1] == ' ')
        --last;
    if (first == last) return false;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc{} && end == last;
}

} // namespace

void RegisterSetupPageStrings() {
    // The static's initialiser runs once, so repeated calls register nothing twice.
    static const bool once = (ui::RegisterStrings(kStrings), util::RegisterStrings(), true);
    (void)once;
}

void AttachSpinToEdit(ui::Dialog& page, int spin, int edit, int low, int high) {
    auto* arrows = page.ItemAs<QSpinBox>(spin);
    if (!arrows) return;
    if (auto* text = arrows->findChild<QLineEdit*>()) text->setVisible(false);
    {
        const QSignalBlocker block(arrows);
        arrows->setRange(low, high);
        int shown = low;
        if (ParseWhole(page.ItemText(edit), shown)) arrows->setValue(shown);
    }
    QObject::connect(arrows, &QSpinBox::valueChanged, &page,
                     [&page, edit](int v) { page.SetItemText(edit, std::to_string(v)); });
    page.OnNotify(edit, ui::kEnChange, [&page, arrows, edit] {
        int typed = 0;
        if (!ParseWhole(page.ItemText(edit), typed)) return;
        // Without the block, typing 500 where the limit is 120 would make the spin clamp to 120
        // and write that over the user's text.
        const QSignalBlocker block(arrows);
        arrows->setValue(typed);
    });
}

void DdxNumberInRange(ui::DataExchange& dx, int id, int& value, int low, int high) {
    if (!dx.save()) {
        dx.dialog().SetItemText(id, std::to_string(value));
        return;
    }
    int typed = 0;
    if (ParseWhole(dx.dialog().ItemText(id), typed) && typed >= low && typed <= high) {
        value = typed;
        return;
    }
    // The message text must be registered before the prompt asks for it. `value` stays unchanged
    // on this path.
    RegisterSetupPageStrings();
    ui::Prompt(::kMsgNumberRange, {std::to_string(low), std::to_string(high)},
               ui::kMbOk | ui::kMbIconExclamation);
    dx.Fail(id);
}

} // namespace q3v::ide

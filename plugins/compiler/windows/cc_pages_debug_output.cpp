/*
 * Builds three pages of the compiler sheet: each constructor ties controls to option items, and
 * each ComputeState turns the edited options and the command line into a PageState that UpdatePage
 * shows. The Output page also keeps the selected group, which its state depends on and which no
 * option stores. It shows numbers and paths with more care than the other two, since a refresh
 * must neither count as user input nor overwrite path text being edited. Its assembler options
 * dialog writes back only after OK.
 */
#include "plugins/compiler/windows/cc_pages_debug_output.h"

#include "plugins/compiler/options/cc_storage.h"
#include "plugins/compiler/res/command_strings.h"
#include "plugins/compiler/windows/cc_page_state_debug_output.h"
#include "plugins/compiler/windows/cc_small_dialogs.h"
#include "plugins/compiler/windows/res/cc_templates_debug_output.h"
#include "plugins/framework/option_plugin.h"
#include "plugins/framework/tool_services.h"

#include <QComboBox>
#include <QLineEdit>

namespace q3v::ccq3v0p {
namespace {

// Binds the check boxes of kDebugOutputChecks between two ids.
void BindChecks(CCPageBase& page, int first, int last,
                void (CCPageBase::*bind)(int item, int box)) {
    // Both ends of the id range are included, so a page names its first and last check box and
    // rows outside that range are left alone.
    for (const CheckBinding& b : kDebugOutputChecks)
        if (b.control >= first && b.control <= last)
            (page.*bind)(b.item, b.control);
}

} // namespace

// ---- Debug ---------------------------------------------------------------------------------

CCPageDebug::CCPageDebug(CProparty_Hq& sheet) : CCPageBase(sheet, 4, DebugTemplate(sheet.english())) {
    OnOptionCheck(kOutdebugchk, kIdcOutDebug);
    OnOptionRadio(kOutdebug, kIdcG1);
    OnOptionRadio(kOutdebug, kIdcG2);
}

PageState CCPageDebug::ComputeState() const { return DebugState(edit(), CommandLine()); }

void CCPageDebug::UpdatePage(int) { ShowState(ComputeState()); }

// ---- Output --------------------------------------------------------------------------------

CCPageOutput::CCPageOutput(CProparty_Hq& sheet)
    : CCPageBase(sheet, 5, OutputTemplate(sheet.english())) {
    set_reload_on_show(true);
    // Selection changes that arrive while a state is being shown are ignored; otherwise showing
    // the page would start another update from inside itself.
    OnNotify(kIdcOutputGroup, ui::kCbnSelChange, [this] {
        if (showing())
            return;
        if (auto* box = ItemAs<QComboBox>(kIdcOutputGroup))
            group_ = OutputGroupOf(box->currentIndex());
        UpdatePage(0);
    });
    for (const OutputPath& p : kOutputPaths) {
        BindSlotCombo(p.slot, p.combo);
        BindSlotBrowse(p.slot, p.browse, p.title_id);
    }
    BindChecks(*this, kIdcAsmSource, kIdcFormFeed, &CCPageOutput::OnOptionCheck);
    for (int id : {kIdcAsmA, kIdcAsmSa, kIdcAsmSaLi})
        OnOptionRadio(kOutasmsrc, id);
    for (int id : {kIdcErrE, kIdcErrSe})
        OnOptionRadio(kOuterrlist, id);
    for (const OutputNumber& n : kOutputNumbers) {
        OnNumberEdit(n.item, n.field);
        // The step function picks the next value, so an arrow can jump a gap: lines go from 20
        // down to 0, not to 19.
        BindNumberSpin(n.field, n.spin, n.item, n.max, n.max_length, &OutputSpinStep);
    }
    OnNotify(kIdcAsmOptions, ui::kBnClicked, [this] { EditAsmOptions(); });
}

bool CCPageOutput::OnInitDialog() {
    // Rows are added only to an empty box, so a repeated initialization does not double them.
    if (auto* box = ItemAs<QComboBox>(kIdcOutputGroup); box && box->count() == 0)
        for (int row = 0; row < 3; ++row)
            box->addItem(QString::fromUtf8(OutputGroupRow(row, cc_sheet().english())));
    for (const OutputPath& p : kOutputPaths)
        if (auto* box = ItemAs<QComboBox>(p.combo); box && box->lineEdit())
            box->lineEdit()->setMaxLength(259);
    return CCPageBase::OnInitDialog();
}

PageState CCPageOutput::ComputeState() const {
    const int label = cc_sheet().own_c_set() ? kStrOutputFile : kStrOutputPath;
    return OutputState(state(), group_, cc_sheet().plugin().text().LoadResString(label),
                       CommandLine());
}

void CCPageOutput::UpdatePage(int reload) {
    // Setting the numbers from here is not a user change; a number of lines beyond the
    // field's range is stored as the field shows it.
    state().user_input = false;
    // Must run before ComputeState, so that the fields and the command line already use the
    // limited number: 40000 lines become 32767.
    LimitOutputLines(edit());
    PageState s = ComputeState();
    // Without reload the path boxes keep their entries and text; they only follow the state.
    PageState kept;
    // extract takes the path boxes out of s, so ShowState never sees them. The state must hold an
    // entry for each path combo, because mapped() needs a non-empty node.
    if (!reload)
        for (const OutputPath& p : kOutputPaths)
            kept[p.combo] = s.extract(p.combo).mapped();
    ShowState(s);
    // On a reload kept is empty and this loop does nothing, as ShowState has handled the path
    // boxes too.
    for (const auto& [id, c] : kept) {
        EnableItem(id, c.enabled);
        ShowItem(id, c.shown);
    }
    state().user_input = true;
}

void CCPageOutput::EditAsmOptions() {
    CompilerPlugin& plugin = cc_sheet().plugin();
    const QvToolContext& ctx = cc_sheet().context();
    plugin::StringList history;
    edit().CopyItems(kOutasmopt, history);
    const std::string common = ReadAssemblerOptionText(
        plugin::ProjectFileOf(ctx), plugin::SeriesWordOf(plugin::Field(ctx.series)).value_or(""),
        plugin.modes().current());
    CCAsmOptionDlg dlg(state().history_slots[5].text, edit().GetValue(kOutasmoptall) == 1,
                       history, common, plugin.text().offset(), this);
    // Leaving here on anything but OK keeps the slot, the switch and the modified flag as they
    // were.
    if (dlg.DoModal() != ui::kIdOk)
        return;
    SetSlotText(state(), 5, dlg.text());
    edit().SetValue(kOutasmoptall, dlg.use_common() ? 1 : 0);
    SetPageModified();
    // Runs after both writes so that the command line is computed from the new text and switch.
    UpdatePage(0);
}

// ---- Extend --------------------------------------------------------------------------------

CCPageExtend::CCPageExtend(CProparty_Hq& sheet)
    : CCPageBase(sheet, 6, ExtendTemplate(sheet.english())) {
    BindChecks(*this, kIdcAnsi, kIdcNoIntExpand, &CCPageExtend::OnOptionCheck);
    for (int id : {kIdcKanjiSjis, kIdcKanjiEuc, kIdcKanjiNone})
        OnOptionRadio(kKanjicode, id);
}

PageState CCPageExtend::ComputeState() const { return ExtendState(edit(), CommandLine()); }

void CCPageExtend::UpdatePage(int) { ShowState(ComputeState()); }

} // namespace q3v::ccq3v0p

/*
 * Holds the compiler option sheet, the base its pages share and the first four pages. The sheet
 * works on a SheetEdit copied from the plug-in's working set; its pages reach that one copy
 * through state() and edit(), so a change on one page is seen by the others. A control's handler
 * marks the edit as modified, stores the value and calls UpdatePage, which computes a PageState
 * and passes it to ShowState. ShowState sets a flag while it writes the controls, so that handlers
 * checking it do not take its writes for user input. FinalStep hands the copy to
 * ApplySheetOptions, and RunCompilerSheet opens the sheet modally.
 */
#include "plugins/compiler/windows/cc_sheet.h"

#include "plugins/compiler/dialogs/apply_to_source_dlg.h"
#include "plugins/compiler/options/cc_storage.h"
#include "plugins/compiler/windows/cc_pages_debug_output.h"
#include "plugins/compiler/windows/cc_pages_startup_others.h"
#include "plugins/compiler/windows/cc_small_dialogs.h"
#include "plugins/compiler/windows/res/cc_sheet_strings.h"
#include "plugins/compiler/windows/res/cc_templates.h"
#include "plugins/framework/folder_services.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/tool_services.h"
#include "ui/core/services.h"
#include "ui/qt/file_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace q3v::ccq3v0p {
namespace {

constexpr const char* kModule = "ccq3v0p";

// The apply's dialogs in windows.
class WindowQuestions : public SheetQuestions {
public:
    explicit WindowQuestions(CProparty_Hq& sheet) : sheet_(sheet) {}
    int AskScope(const std::string& source) override {
        // OK and Cancel both keep the edit in the source's own set.
        COptionScopeDlg dlg(source, sheet_.plugin().text().offset(), &sheet_);
        // Any result but kIdScopeAll counts as the source's own scope, closing the window
        // included.
        return dlg.DoModal() == kIdScopeAll ? kScopeAll : kScopeOwn;
    }
    int AskApplyToSource(const std::string& source) override {
        CApplyToSourceDlg dlg(source, sheet_.plugin().text().offset(), &sheet_);
        plugin::MarkModuleWindow(&dlg, kModule);
        return dlg.DoModal();
    }
    bool EnsureFolder(const std::string& path, int kind) override {
        // Only a result of 1 counts as an existing folder; any other answer is reported as false
        // to the apply.
        return plugin::EnsureFolder(sheet_.plugin().text(), path, kind == kTemporaryFolder,
                                    sheet_.project_dir(), sheet_.context().scope != 0) == 1;
    }
    void Warn(const std::string& text) override {
        sheet_.plugin().text().PromptText(kMsgTitle, text, ui::kMbOk | ui::kMbIconExclamation);
    }

private:
    CProparty_Hq& sheet_;
};

} // namespace

// ---- CCPageBase ----------------------------------------------------------------------------

CCPageBase::CCPageBase(CProparty_Hq& sheet, int index, const ui::DialogTemplate& tmpl)
    : plugin::OptionPage(sheet, index, tmpl), sheet_(sheet) {
    set_preview_id(kIdcCommandLine);
}

// Returns a mutable reference from a const method: the state belongs to the sheet, and a page only
// looks at it. ComputeState can thus stay const while handlers use the same accessor to write.
SheetEdit& CCPageBase::state() const { return sheet_.edit_state(); }
CCOptionSet& CCPageBase::edit() const { return sheet_.edit_state().edit; }

std::string CCPageBase::CommandLine() const {
    return sheet_.PreviewText();
}

void CCPageBase::ShowHelp() { ui::ShowHelpTopic(sheet_.plugin().HelpTopic(index())); }

void CCPageBase::SetPageModified() {
    state().modified = true;
    Changed();
}

void CCPageBase::ShowState(const PageState& page) {
    // Writing a combo, spin box or field sends the same change signals as the user does. Handlers
    // that test this flag return at once; without it the values being shown would be stored back
    // and mark the edit as modified. Check boxes and radio buttons listen to clicks, which
    // setChecked does not send.
    showing_ = true;
    for (const auto& [id, c] : page) {
        QWidget* w = Item(id);
        if (!w)
            continue;
        EnableItem(id, c.enabled);
        ShowItem(id, c.shown);
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable()) {
            button->setChecked(c.checked);
        } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            // A negative number means that the state has none for the arrows, and they stay where
            // they are.
            if (c.selected >= 0)
                spin->setValue(c.selected);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->isEditable()) {
                // The edit text has to be set last. Adding the first entry to an empty combo makes
                // that entry current and puts it into the field, so an empty text would otherwise
                // show up as the newest history entry.
                combo->clear();
                for (const std::string& item : c.items)
                    combo->addItem(QString::fromStdString(item));
                combo->setEditText(QString::fromStdString(c.text));
            } else {
                combo->setCurrentIndex(c.selected);
            }
        } else if (id != kIdcCommandLine && !c.text.empty() && ItemText(id) != c.text) {
            // Reached only for a text that is not empty and differs from the one shown, so an
            // unchanged field is not rewritten. An empty text leaves the old one in place; a page
            // that needs to show it has to write the field itself.
            SetItemText(id, c.text);
        }
    }
    // Cleared before the preview is refreshed. The command line was left out of the texts above
    // because UpdatePreview is what brings it up to date.
    showing_ = false;
    UpdatePreview();
}

void CCPageBase::OnOptionCheck(int item, int box) {
    OnNotify(box, ui::kBnClicked, [this, item, box] {
        SetPageModified();
        edit().SetValue(item, IsButtonChecked(box) ? 1 : 0);
        UpdatePage(0);
    });
}

// Several radio buttons can be bound to the same item: ControlToCode turns the clicked control
// into the code that is stored, so the last click wins.
void CCPageBase::OnOptionRadio(int item, int control) {
    OnNotify(control, ui::kBnClicked, [this, item, control] {
        SetPageModified();
        edit().SetValue(item, ControlToCode(item, control));
        UpdatePage(0);
    });
}

void CCPageBase::OnOptionChoice(int item, int combo) {
    OnNotify(combo, ui::kCbnSelChange, [this, item, combo] {
        if (showing_)
            return;
        auto* box = ItemAs<QComboBox>(combo);
        SetPageModified();
        edit().SetValue(item, ControlToCode(item, box ? box->currentIndex() : 0));
        UpdatePage(0);
    });
}

// The number is stored on any change made outside ShowState, but it marks the edit as modified
// only while user_input is set. Pages clear that flag around their own updates.
void CCPageBase::OnNumberEdit(int item, int field) {
    OnNotify(field, ui::kEnChange, [this, item, field] {
        if (showing_)
            return;
        if (state().user_input)
            SetPageModified();
        // Letters store 0 like an empty field; the range is checked at apply.
        edit().SetValue(item, std::atoi(ItemText(field).c_str()));
        UpdatePage(0);
    });
}

void CCPageBase::BindSlotCombo(int slot, int combo) {
    const auto follow = [this, slot, combo] {
        if (showing_)
            return;
        // The same handler serves both change callbacks of the combo. It updates with 0, since a
        // reload would clear and refill the very combo the user is typing in.
        SetPageModified();
        state().history_slots[slot].text = ItemText(combo);
        UpdatePage(0);
    };
    BindHistoryCombo(combo, SlotRules()[slot].list_item, follow, follow);
}

void CCPageBase::BindSlotBrowse(int slot, int button, int title_id) {
    OnNotify(button, ui::kBnClicked, [this, slot, title_id] {
        std::string folder =
            plugin::BrowseForFolder(SheetText(title_id, sheet_.english()), sheet_.project_dir());
        if (folder.empty()) return;
        // The slot stores folders with a closing slash: "/work/tmp" becomes "/work/tmp/", and a
        // path that has one already is left as it is. An empty result is a cancel and has returned
        // before anything was marked as modified.
        if (folder.back() != '/') folder += '/';
        SetPageModified();
        SetSlotText(state(), slot, folder);
        UpdatePage(1);
    });
}

// Ties a pair of arrows to a number field. The field stays the place where the value is entered;
// the arrows only write a new text into it, and the field's change handler does the storing.
// Without the arrows control only the field's length limit is set.
void CCPageBase::BindNumberSpin(int field, int spin, int item, int max, int max_length,
                                SpinStep step) {
    if (auto* text = ItemAs<QLineEdit>(field)) text->setMaxLength(max_length);
    auto* arrows = ItemAs<QSpinBox>(spin);
    if (!arrows) return;
    // The range is set before the handler is connected, so a value moved by the new limits is not
    // taken for a press of an arrow.
    arrows->setRange(0, max);
    // Only the arrows: the number is the field's beside them.
    if (auto* own = arrows->findChild<QLineEdit*>()) own->setVisible(false);
    connect(arrows, &QSpinBox::valueChanged, this, [this, field, spin, item, max, step](int v) {
        if (showing_) return;
        const int value = edit().GetValue(item);
        // Without a step function the arrows' number is taken as it is. With one, the function
        // gets the stored value and the direction: for a stored 3 with a maximum of 2, arrows that
        // go from 2 to 1 give 1 - 2 = -1. The clamp is needed because a typed value may lie
        // outside the range, where the arrows cannot stand.
        const int next = step ? step(spin, value, v - std::clamp(value, 0, max)) : v;
        const std::string text = std::to_string(next);
        if (ItemText(field) == text)
            UpdatePage(0); // nothing changes: the arrows go back to the field's number
        else
            SetItemText(field, text);
    });
}

void CCPageBase::BindSlotFileBrowse(int slot, int button, int title_id, int filter_id) {
    OnNotify(button, ui::kBnClicked, [this, slot, title_id, filter_id] {
        const bool english = sheet_.english();
        for (;;) {
            ui::FileDialog dlg(true, "", "", ui::kOfnHideReadOnly, SheetText(filter_id, english),
                               this);
            dlg.setWindowTitle(QString::fromStdString(SheetText(title_id, english)));
            if (dlg.DoModal() != ui::kIdOk || dlg.Paths().empty()) return;
            const std::string path = dlg.Paths().front();
            // Only slots whose rule asks for it insist on an existing file; for them another path
            // opens a new dialog. A cancel leaves the loop before anything is marked or stored.
            if (SlotRules()[slot].file_check && plugin::GetPathKind(path) != 1) continue;
            SetPageModified();
            SetSlotText(state(), slot, path);
            UpdatePage(1);
            return;
        }
    });
}

// ---- pages ---------------------------------------------------------------------------------

CCPagePreprocessor::CCPagePreprocessor(CProparty_Hq& sheet)
    : CCPageBase(sheet, 0, PreprocessorTemplate(sheet.english())) {
    set_reload_on_show(true);
    BindSlotCombo(0, kIdcDefine);
    BindSlotCombo(1, kIdcUndefine);
    BindSlotCombo(2, kIdcInclude);
    // The list editors: on OK the joined entries become the combo's text, as if typed.
    const struct {
        // The handlers below copy their row by value, because this table is local to the
        // constructor and gone by the time a button is clicked.
        int button, combo, slot;
    } lists[] = {{kIdcDefineEdit, kIdcDefine, kListDefine},
                 {kIdcUndefineEdit, kIdcUndefine, kListUndefine},
                 {kIdcIncludeEdit, kIdcInclude, kListInclude}};
    for (const auto& l : lists)
        OnNotify(l.button, ui::kBnClicked, [this, l] {
            const plugin::PluginText& text = cc_sheet().plugin().text();
            const ListEditSettings& settings = ListSettings(l.slot);
            const std::string list = ItemText(l.combo);
            std::unique_ptr<CListEditDlg> dlg;
            if (l.slot == kListInclude)
                dlg = std::make_unique<CIncludeListEditDlg>(settings, text, cc_sheet().project_dir(),
                                                            list, this);
            else
                dlg = std::make_unique<CMacroListEditDlg>(settings, text, cc_sheet().project_dir(),
                                                          list, this);
            if (dlg->DoModal() == ui::kIdOk) {
                SetItemText(l.combo, dlg->list());
                SetPageModified();
                // The slot is stored here directly, so the preview that follows is computed from
                // the new list.
                state().history_slots[l.slot].text = dlg->list();
                UpdatePreview();
            }
            // Runs after OK and after cancel alike, so the keyboard focus returns to the combo the
            // list belongs to.
            if (QWidget* combo = Item(l.combo))
                combo->setFocus();
        });
}

PageState CCPagePreprocessor::ComputeState() const {
    const auto view = [this](int slot) {
        const HistorySlot& s = state().history_slots[slot];
        return HistoryView{s.text, s.history};
    };
    return PreprocessorState(view(0), view(1), view(2), CommandLine());
}

void CCPagePreprocessor::UpdatePage(int reload) {
    PageState s = ComputeState();
    // Without a reload the combos are left out of the state, so ShowState does not clear them
    // under the user's cursor; the command line still follows.
    if (!reload)
        for (int id : {kIdcDefine, kIdcUndefine, kIdcInclude})
            s.erase(id);
    ShowState(s);
}

CCPageMemoryModel::CCPageMemoryModel(CProparty_Hq& sheet)
    : CCPageBase(sheet, 1, MemoryModelTemplate(sheet.english())) {
    set_reload_on_show(true);
    for (int id : {kIdcStaticModel, kIdcExtendStatic, kIdcPascal, kIdcFlash, kIdcPrologue})
        OnOptionCheck(CheckItem(id), id);
    OnOptionRadio(kExtstatic, kIdcZm1);
    OnOptionRadio(kExtstatic, kIdcZm2);
    OnNumberEdit(kStaticmodel, kIdcStaticModelValue);
    // The arrows cover 0 to 16, and the field takes two characters, enough for the highest value.
    BindNumberSpin(kIdcStaticModelValue, kIdcStaticModelSpin, kStaticmodel, 16, 2);
}

PageState CCPageMemoryModel::ComputeState() const {
    return MemoryModelState(edit(), CommandLine());
}

void CCPageMemoryModel::UpdatePage(int) {
    // Setting the field from here is not a user change.
    state().user_input = false;
    ShowState(ComputeState());
    state().user_input = true;
}

CCPageDataAssign::CCPageDataAssign(CProparty_Hq& sheet)
    : CCPageBase(sheet, 2, DataAssignTemplate(sheet.english())) {
    OnOptionChoice(kSaddrglobal, kIdcSaddrGlobal);
    OnOptionChoice(kSaddrstatic, kIdcSaddrStatic);
    OnOptionChoice(kSaddrlocal, kIdcSaddrLocal);
    OnOptionCheck(kBitfieldmsb, kIdcBitFieldMsb);
    OnOptionCheck(kPacstructchk, kIdcPackStruct);
}

bool CCPageDataAssign::OnInitDialog() {
    const bool e = cc_sheet().english();
    const std::pair<int, char> combos[] = {
        {kIdcSaddrGlobal, 'd'}, {kIdcSaddrStatic, 's'}, {kIdcSaddrLocal, 'k'}};
    // The rows are added only to an empty combo, so a second initialisation does not double them.
    // They have to exist before ShowState selects one, since an index outside the list would leave
    // the combo without a selection.
    for (const auto& [id, letter] : combos)
        if (auto* box = ItemAs<QComboBox>(id); box && box->count() == 0)
            for (int row = 0; row < 8; ++row)
                box->addItem(QString::fromStdString(SaddrRow(row, letter, e)));
    return CCPageBase::OnInitDialog();
}

PageState CCPageDataAssign::ComputeState() const {
    return DataAssignState(edit(), CommandLine());
}

void CCPageDataAssign::UpdatePage(int) { ShowState(ComputeState()); }

CCPageOptimize::CCPageOptimize(CProparty_Hq& sheet)
    : CCPageBase(sheet, 3, OptimizeTemplate(sheet.english())) {
    // The chosen group is only a matter of view: it is kept in the page, not in the options, and
    // so does not mark the edit as modified. The showing() test keeps ShowState's own selection
    // from starting another update.
    OnNotify(kIdcOptimizeGroup, ui::kCbnSelChange, [this] {
        if (showing())
            return;
        if (auto* box = ItemAs<QComboBox>(kIdcOptimizeGroup))
            group_ = box->currentIndex();
        UpdatePage(0);
    });
    // Walks the whole range of ids and binds those known as a check box or a radio button; the
    // gaps are skipped. A new control inside the range needs an entry in one of the two lookups to
    // get its handler.
    for (int id = 561; id <= 641; ++id) {
        if (!CheckItem(id) && !RadioItem(id))
            continue;
        OnNotify(id, ui::kBnClicked, [this, id] {
            SetPageModified();
            OptimizeClicked(edit(), id, IsButtonChecked(id) != 0);
            UpdatePage(0);
        });
    }
}

bool CCPageOptimize::OnInitDialog() {
    if (auto* box = ItemAs<QComboBox>(kIdcOptimizeGroup); box && box->count() == 0)
        for (int row = 0; row < 4; ++row)
            box->addItem(QString::fromUtf8(OptimizeGroupRow(row, cc_sheet().english())));
    return CCPageBase::OnInitDialog();
}

PageState CCPageOptimize::ComputeState() const {
    return OptimizeState(edit(), group_, CommandLine());
}

void CCPageOptimize::UpdatePage(int) { ShowState(ComputeState()); }

// ---- CProparty_Hq --------------------------------------------------------------------------

namespace {

std::unique_ptr<SheetEdit> EditCopyOf(CompilerPlugin& plugin) {
    // Reset takes the debug output's default from the build mode: only "Release Build"
    // (mode 1) is without.
    auto edit = std::make_unique<SheetEdit>(
        CCOptionSet(*plugin.working(), plugin.modes().current() != 1 ? 1 : 0));
    // The command file setting comes from the module and is put over the copied one. The slots are
    // filled last, after the set has received its corrections.
    edit->edit.SetValue(kCommandFile, plugin.module().switch_value);
    KeepKnownChoiceCodes(edit->edit);
    FillHistorySlots(*edit);
    return edit;
}


} // namespace

// The edit copy is made first and passed on, because the base class needs a reference to its
// option set before the member that owns it is initialised.
CProparty_Hq::CProparty_Hq(CompilerPlugin& plugin, const QvToolContext& ctx, QWidget* parent)
    : CProparty_Hq(EditCopyOf(plugin), plugin, ctx, parent) {}

// Moving the unique_ptr into edit_ does not move the object it points to, so the reference given
// to the base class above stays valid for the life of the sheet.
CProparty_Hq::CProparty_Hq(std::unique_ptr<SheetEdit> edit, CompilerPlugin& plugin,
                           const QvToolContext& ctx, QWidget* parent)
    : plugin::OptionSheet(
          kSheetId, plugin.caption(), kModule, edit->edit, plugin.text(),
          plugin::Field(ctx.projectDir),
          [&plugin](const plugin::COptionSet& set) {
              std::string text;
              CCOptionSet(set, 1).MakeCommandLine(
                  text, " ", plugin.sets().Find(plugin.CurrentSetName(*plugin.context(), {})));
              // Spaces left at the end by the separator are cut, so "-a -b " is shown as "-a -b";
              // a text of spaces alone becomes empty.
              while (!text.empty() && text.back() == ' ')
                  text.pop_back();
              return text;
          },
          parent),
      edit_(std::move(edit)), plugin_(plugin), ctx_(ctx), preprocessor_(*this), memory_model_(*this), data_assign_(*this),
      optimize_(*this) {
    // Pages are added in the order of the index each one passes to its base, 0 to 8; the two have
    // to agree, as callers select a page by that number. The sheet owns the pages, and
    // AddOptionPage gets plain pointers to them.
    AddOptionPage(&preprocessor_);
    AddOptionPage(&memory_model_);
    AddOptionPage(&data_assign_);
    AddOptionPage(&optimize_);
    AddOptionPage((debug_ = std::make_unique<CCPageDebug>(*this)).get());
    AddOptionPage((output_ = std::make_unique<CCPageOutput>(*this)).get());
    AddOptionPage((extend_ = std::make_unique<CCPageExtend>(*this)).get());
    AddOptionPage((others_ = std::make_unique<CCPageOthers>(*this)).get());
    AddOptionPage((startup_routine_ = std::make_unique<CCPageStartupRoutine>(*this)).get());
}

// Defaulted here and not in the header: destroying the unique_ptr members needs the complete page
// classes, whose own headers include the sheet's.
CProparty_Hq::~CProparty_Hq() = default;

bool CProparty_Hq::own_c_set() const {
    return EditsOwnCSet(ctx_);
}

PageFacts CProparty_Hq::page_facts() const {
    const CCFacts& facts = GetCCFacts();
    // The order of the values has to match the fields of PageFacts, as no names guard it.
    return {own_c_set(), facts.has_sdr0, facts.banked, facts.library_folder};
}

std::string CProparty_Hq::OptionFileSection() const {
    // A series that yields no word is passed on as an empty one instead of stopping the call.
    return ccq3v0p::OptionFileSection(
        plugin_.module(), plugin::SeriesWordOf(plugin::Field(ctx_.series)).value_or(""));
}

bool CProparty_Hq::FinalStep(plugin::OptionPage&) {
    WindowQuestions windows(*this);
    // Questions set from outside take precedence, so the apply can run without opening windows;
    // otherwise the window version, which lives just for this call, asks the user.
    SheetQuestions& questions = questions_ ? *questions_ : windows;
    if (!ApplySheetOptions({plugin_, ctx_, english()}, edit_state(), questions)) return false;
    // Nothing is unapplied now: the page in view shows it (the Others page's save button).
    if (auto* page = dynamic_cast<CCPageBase*>(GetActivePage()); page && page->created())
        page->UpdatePage(0);
    return true;
}

int32_t RunCompilerSheet(CompilerPlugin& plugin, QvToolContext* ctx) {
    // Without a running application or a working set to write to, no window is opened and the
    // caller gets -1, distinct from the 0 of a sheet closed without OK.
    if (!QApplication::instance() || !plugin.mutable_working())
        return -1;
    CProparty_Hq sheet(plugin, *ctx, QApplication::activeWindow());
    return sheet.DoModal() == ui::kIdOk ? 1 : 0;
}

} // namespace q3v::ccq3v0p

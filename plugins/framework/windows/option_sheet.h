// The option sheet of a plug-in and its pages: what every plug-in's sheet shares.
// - Each page has a first-initialisation flag (the dialog's own initialisation runs once,
//   later re-initialisations only refill the controls) and a re-initialisation request
//   that it serves when it is next shown or applied.
// - The sheet remembers the highest page index shown; on OK and Apply the created pages
//   apply in page order and the page of that index runs the sheet's final step.
// - The pages' history combo boxes, the live preview of the option text, the browse
//   buttons on the folder chooser and the file dialog.
// - The plug-in-wide switch that a page's check box edits takes effect only when the sheet
//   is confirmed (OK or Apply); Cancel leaves it as it was.
// The sheet and its dialogs carry the plug-in's name (Qt property "q3vModule"), so scenario
// steps address them as "<plug-in>/<template id>".
#pragma once

#include "plugins/framework/option_set.h"
#include "plugins/framework/option_set_list.h"
#include "plugins/framework/plugin_text.h"
#include "plugins/gateway/gateway.h"
#include "ui/qt/dialog.h"
#include "ui/qt/property_sheet.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace q3v::plugin {

class OptionSheet;

// Marks a dialog or sheet as the plug-in's.
void MarkModuleWindow(QWidget* window, const char* module);

// A question about one source: its name in the read-only field `field`; the buttons in
// `ends` close the dialog with their own ids, those in `hidden` are hidden.
class SourceNameDlg : public ui::Dialog {
    Q_OBJECT

public:
    SourceNameDlg(const ui::DialogTemplate& tmpl, const char* module, std::string source,
                  int field, std::vector<int> ends = {}, std::vector<int> hidden = {},
                  QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;

private:
    std::string source_;
    int field_;
    std::vector<int> hidden_;
};

// The answers to "carry the change into this source's own set too?".
enum class SourceAnswer { yes, yes_to_all, no, no_to_all };

struct SourcePropagation {
    // Asked per source (its path) until an answer "to all".
    std::function<SourceAnswer(const std::string& source)> ask;
    // Told the result of each change applied (ApplyChangeSet's answer, also 0).
    std::function<void(const std::string& source, int result)> report;
};

// Carries the edited working copy's change against its stored set into the own sets of the
// project's sources under the working copy's name, in the collection's order. Nothing is
// asked when there is no stored set or no change. The sets change in memory only.
void CarryIntoSourceSets(COptionSetList& sets, const std::vector<std::string>& sources,
                         const COptionSet& work, const SourcePropagation& how);

class OptionPage : public ui::PropertyPage {
    Q_OBJECT

public:
    OptionPage(OptionSheet& sheet, int index, const ui::DialogTemplate& tmpl);

    OptionSheet& option_sheet() const { return sheet_; }
    int index() const { return index_; }
    // Builds the working copy's option text and shows it in the preview box.
    virtual void UpdatePreview();

    // Scripts act as the user: a text set or a check changed notifies the page.
    bool SetItemText(int id, const std::string& text) override;
    bool SetCheck(int id, int state) override;

protected:
    // The dialog's own initialisation on the first call only, then InitControls.
    bool OnInitDialog() override;
    // Fills the controls from the working copy.
    virtual void InitControls() = 0;
    // Serves a pending re-initialisation, raises the highest index shown, ShowPage, preview.
    bool OnSetActive() override;
    virtual void ShowPage() {}
    // Serves a pending re-initialisation, ApplyPage, then the final step when this page is
    // the highest shown.
    bool OnApply() override;
    virtual bool ApplyPage() = 0;

    void set_preview_id(int id) { preview_id_ = id; }
    COptionSet& working() const;
    const PluginText& text() const;

    // History combo boxes: the item's entries, typing limited to `max_length` characters (or
    // the longest stored entry).
    void FillHistoryCombo(int id, int item, int max_length);
    // Typed text and a chosen entry become entry 0 of the item; `typed` runs after a typed
    // text, `chosen` after a chosen entry (both: mark modified and refresh the preview).
    void BindHistoryCombo(int id, int item, std::function<void()> typed = {},
                          std::function<void()> chosen = {});
    // The confirmed text to the top of the box and into the item's history.
    void CommitHistoryCombo(int id, int item);
    // The parameter-file form of the same.
    void CommitFileHistoryCombo(int id, int item, const std::string& text);
    std::vector<std::string> ComboEntries(int id) const;
    void SetComboEntries(int id, const std::vector<std::string>& entries);

    // A check box writing its state into a flag item; `after` runs next.
    void BindCheck(int id, int item, std::function<void()> after = {});
    // A button that chooses a folder for a combo box: title string `title_id`, starting in
    // the project folder; the folder becomes the combo's text and entry 0 of the item.
    void BindBrowseFolder(int button, int combo, int item, int title_id);

    // An open-file dialog (filter string `filter_id`, `title`, the dialog flags) shown again
    // until the chosen path exists; empty when cancelled. `chosen` runs after each OK.
    std::string ChooseExistingFile(int filter_id, const std::string& title, unsigned flags,
                                   const std::function<void()>& chosen = {});
    // The parameter-file combo box: typing marks the page modified and disables
    // `save_button` for the rest of the sheet's life (a file still being typed is no option
    // data to save); a chosen entry only refreshes the preview.
    void BindParameterFileCombo(int combo, int item, int save_button);
    // The parameter file on OK or Apply: the text trimmed of blanks and tabs must hold no "#"
    // or "," (message `bad_name_id`) and be empty or name an existing file, a relative name
    // in the project folder (message `missing_id`); then it goes to the top of the history.
    // False after the message.
    bool ApplyParameterFile(int combo, int item, int bad_name_id, int missing_id);
    // The folders of the combo box's path (relative to the project folder) exist, or are made
    // after asking once (message `question_id`, `failure_id` when one cannot be made); an
    // empty path needs none. `whole`: the whole path is a folder; otherwise a last part
    // without a final "/" names a file. `single_scope`: the sheet is for one source, where
    // such a last part is not made. False when refused or failed.
    bool EnsureOutputFolder(int combo, bool whole, int question_id, int failure_id,
                            bool single_scope = true);
    // A spin control showing only its arrows beside the number field `edit`: a step writes
    // the number into the field as if typed.
    void BindSpinArrows(int spin, int edit);
    // The check box of the plug-in-wide switch: a click changes the sheet's pending switch
    // (in force on OK or Apply) and marks the page modified.
    void BindSwitchCheck(int id);
    // The parameter-file browse button: the chosen file becomes the combo's text as if typed,
    // and the focus goes back to the button.
    void BrowseParameterFile(int combo, int button, int filter_id);
    // The option data buttons: the file dialogs, then the framework's reader and writer under
    // `section`. The file's switch becomes the sheet's pending switch, and the pending switch
    // is what a saved file holds. A read refreshes every page; the page is marked modified
    // once a file has been chosen. Save: false when the file cannot be written, after
    // message `cannot_write_id` (the path for %s) when one is given.
    void ReadOptionDataFile(int filter_id, int title_id, const std::string& section);
    bool SaveOptionDataFile(int filter_id, int title_id, const std::string& section,
                            const COptionSet& data, int cannot_write_id = 0,
                            const std::string& extension = "", const std::string& proposed = "");
    // Every page refills from the working copy when next shown; this one at once.
    void ShowAgain();
    // The sheet's help topic, when it has one.
    void ShowHelp() override;

    // Message `id` with the texts, exclamation icon.
    int Message(int id, std::vector<std::string> args = {}) const;
    // A composed text under id `id`.
    int MessageText(int id, const std::string& text) const;
    // The text "<prefix>\n\n<string id>".
    int MessageAfter(const std::string& prefix, int id) const;

    void Changed();

private:
    OptionSheet& sheet_;
    int index_;
    int preview_id_ = 0;
};

class OptionSheet : public ui::PropertySheet {
    Q_OBJECT

public:
    using Preview = std::function<std::string(const COptionSet&)>;

    OptionSheet(int id, const std::string& caption, const char* module, COptionSet& working,
                const PluginText& text, std::string project_dir, Preview preview,
                QWidget* parent = nullptr);

    COptionSet& working() const { return working_; }
    const PluginText& text() const { return text_; }
    const std::string& project_dir() const { return project_dir_; }
    std::string PreviewText() const { return preview_(working_); }

    // First-initialisation flags and re-initialisation requests, per page index.
    bool TakeFirstInit(int page);
    void RequestReinit() { std::fill(reinit_.begin(), reinit_.end(), true); }
    bool TakeReinit(int page);
    int highest_shown() const { return highest_; }
    void RaiseHighest(int page) { highest_ = std::max(highest_, page); }

    // The plug-in-wide switch as the sheet's pages see it; `commit` is where it goes on
    // OK and Apply.
    void SetSwitch(int value, int* commit) { switch_ = value, switch_target_ = commit; }
    int switch_value() const { return switch_; }
    void set_switch_value(int value) { switch_ = value; }

    // The page the help key shows ("file::/page.html"); empty: the dialog's own help.
    void set_help_topic(std::string topic) { help_topic_ = std::move(topic); }
    const std::string& help_topic() const { return help_topic_; }

    // Runs once per OK or Apply in the page with the highest index shown.
    virtual bool FinalStep(OptionPage& page) = 0;
    // The final step's common end: the switch takes effect.
    void CommitSwitch() const;
    // The final step of a sheet without source sets: the switch takes effect and the working
    // copy replaces its set in the list and in the project file.
    void StoreWorking(COptionSetList& sets, const std::string& project_file) const;

protected:
    void AddOptionPage(OptionPage* page);

private:
    COptionSet& working_;
    const PluginText& text_;
    std::string project_dir_;
    Preview preview_;
    std::vector<bool> first_;
    std::vector<bool> reinit_;
    int highest_ = 0;
    int switch_ = 1;
    int* switch_target_ = nullptr;
    std::string help_topic_;
};

// The window a plug-in's sheet is owned by (the active one); false without a window system.
bool SheetOwner(QWidget*& owner);

// Code 4's modal sheet on the plug-in's prepared working copy: 1 OK, 0 Cancel, -1 without a
// window system or a working copy.
template <class Sheet, class Plugin> int32_t RunOptionSheet(Plugin& plugin, QvToolContext* ctx) {
    QWidget* owner = nullptr;
    if (!SheetOwner(owner) || !plugin.mutable_working())
        return -1;
    Sheet sheet(plugin, *ctx, owner);
    return sheet.DoModal() == ui::kIdOk ? 1 : 0;
}

} // namespace q3v::plugin

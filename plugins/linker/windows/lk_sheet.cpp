/*
 * Builds the linker's option sheet: four pages of controls that edit one shared working option
 * set, plus a list editor for libraries and search folders. Each page's InitControls fills the
 * controls from that set, the change handlers write edits back and call Changed, and ApplyPage
 * checks the final text and returns false to refuse it. The handlers store text largely unchecked
 * while the user types, so ApplyPage is where ranges, paths and duplicates are enforced.
 * CProp_sheet owns the pages and answers their questions about the device and the compiler's
 * choices. Its FinalStep stores the working set in the plug-in's sets for the project file.
 */
#include "plugins/linker/windows/lk_sheet.h"

#include "plugins/framework/goal_tools.h"
#include "plugins/framework/list_checks.h"
#include "plugins/framework/option_data.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/tool_services.h"
#include "plugins/linker/res/strings.h"
#include "plugins/linker/windows/res/lk_templates.h"
#include "ui/core/prompt.h"
#include "ui/qt/file_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <cstdlib>

namespace q3v::lkq3v0p {

using plugin::Field;

namespace {

constexpr const char* kModule = "lkq3v0p";
constexpr int kMaxSearchPaths = 64;
// Longest single entry in characters, for libraries and search folders alike: 259 is accepted, 260
// is refused.
constexpr int kEntryLength = 259;

// CProp_sheet hands this function to the base sheet. The plain set is wrapped in a CLinkOptionSet
// because that type is the one that turns options into text.
std::string OptionWords(const plugin::COptionSet& set) {
    std::string text;
    CLinkOptionSet(set).MakeOptionText(text, " ");
    return text;
}

std::string TextOf(const plugin::COptionSet& set, int item) {
    std::string v;
    set.GetText(item, v);
    return v;
}

// True when the text consists only of characters from the given set. Empty text gives false, so
// callers for whom an empty field is legal must test for that first.
bool AllOf(const std::string& text, const char* digits) {
    return !text.empty() && text.find_first_not_of(digits) == std::string::npos;
}

// A decimal field's value; nullopt when it is not a plain number.
std::optional<long> Decimal(const std::string& text) {
    // Signs, blanks and prefixes are refused, so "-5" and "0x200" give nullopt and a result is
    // never negative. Nine digits at most keep the value at 999999999 or below, which fits even a
    // 32-bit long.
    if (!AllOf(text, "0123456789") || text.size() > 9)
        return std::nullopt;
    return std::strtol(text.c_str(), nullptr, 10);
}

// Both cases are listed because the flash address is checked as typed, before Upper is applied to
// it.
constexpr const char* kHex = "0123456789abcdefABCDEF";

std::string Upper(std::string s) {
    // Only the ASCII letters a to z change, whatever the locale; other bytes stay as they are.
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

plugin::ListMessages SearchPathMessages() {
    plugin::ListMessages m;
    m.missing = kMsgPathMissing;
    m.duplicate = kMsgPathTwice;
    m.too_long = kMsgPathTooLong;
    m.too_many = kMsgTooManyPaths;
    return m;
}

// Used both by the list editor and by CPage3::ApplyPage, so a folder list typed straight into the
// combo box meets the same limits as one built in the editor.
plugin::ListLimits SearchPathLimits() {
    plugin::ListLimits l;
    l.folders = kMaxSearchPaths;
    l.folder_length = kEntryLength;
    return l;
}

// The library list of the list editor: the count, each entry's length, then no file twice.
std::optional<plugin::ListRefusal> CheckLibraryList(const std::string& list, int limit,
                                                    const std::string& base) {
    // The order of the checks decides which message appears when several apply. A list that is too
    // long is refused without naming an entry; the other two refusals carry the offending entry.
    const plugin::StringList entries = plugin::SplitString(list, ',');
    if (static_cast<int>(entries.size()) > limit)
        return plugin::ListRefusal{kMsgTooManyLibraryFiles, std::nullopt};
    for (const std::string& e : entries)
        if (e.size() > kEntryLength)
            return plugin::ListRefusal{kMsgLibraryTooLong, e};
    // Entries are compared as files relative to base, not as strings, so two spellings of one path
    // can clash. For "a.lib,b.lib,a.lib" the refusal names a.lib.
    for (size_t i = 0; i < entries.size(); ++i)
        for (size_t j = 0; j < entries.size(); ++j)
            if (i != j && plugin::SameFile(entries[i], entries[j], base))
                return plugin::ListRefusal{kMsgLibraryTwice, entries[i]};
    return std::nullopt;
}

} // namespace

// ---- CListEditDlg --------------------------------------------------------------------------

namespace {

plugin::ListEditorRules ListRules(CProp_sheet& sheet, bool search_paths, int limit) {
    plugin::ListEditorRules rules;
    rules.folders = search_paths;
    rules.limit = limit;
    rules.folder_title_id = kStrSearchPathTitle;
    rules.limits = SearchPathLimits();
    rules.messages = SearchPathMessages();
    rules.ids = {kIdcListEntries, kIdcListAdd, kIdcListDelete, kIdcListUp, kIdcListDown,
                 kIdcListSubfolders};
    // Folder lists need nothing more: the limits and messages above cover them. Only the library
    // list gets its own way to add an entry and its own check.
    if (search_paths)
        return rules;
    const plugin::PluginText& text = sheet.plugin().text();
    // The lambda keeps a reference to the plug-in's text, so that object must outlive the rules.
    // An empty result means that the user chose no file.
    rules.add_entry = [&text](QWidget* owner) -> std::string {
        ui::FileDialog dlg(true, "", "", ui::kOfnHideReadOnly, text.LoadResString(kStrLibraryFilter),
                           owner);
        dlg.setWindowTitle(QString::fromStdString(text.LoadResString(kStrLibraryTitle)));
        if (dlg.DoModal() != ui::kIdOk || dlg.Paths().empty())
            return {};
        return dlg.Paths().front();
    };
    const std::string base = sheet.project_dir();
    // Limit and base are captured by value because both are locals here and are gone by the time
    // the editor runs the check.
    rules.check = [limit, base](const std::string& list) { return CheckLibraryList(list, limit, base); };
    return rules;
}

} // namespace

CListEditDlg::CListEditDlg(CProp_sheet& sheet, bool search_paths, int limit, std::string list,
                           QWidget* parent)
    : plugin::COptionListDlg(ListEditTemplate(sheet.english()), ListEditTemplate(sheet.english()),
                             ListRules(sheet, search_paths, limit), sheet.plugin().text(),
                             sheet.project_dir(), std::move(list), parent) {}

// ---- CLinkPage -----------------------------------------------------------------------------

CLinkPage::CLinkPage(CProp_sheet& sheet, int index, const ui::DialogTemplate& tmpl)
    : plugin::OptionPage(sheet, index, tmpl), sheet_(sheet) {}

// Pages call this before they commit the combo box, so a path whose folder is refused does not get
// committed. Pass whole as true when the text is itself a folder, as for the temporary path, and
// false when it ends in a file name.
bool CLinkPage::EnsureOutput(int combo, bool whole) {
    // Not whole: the last part names a file, which is not made.
    return EnsureOutputFolder(combo, whole, kMsgCreateFolder, kMsgFolderFailed, !whole);
}

// Both arguments are string ids, for the field's name and its permitted range; their texts are
// filled into the one shared range message.
void CLinkPage::RangeMessage(int name_id, int range_id) const {
    Message(kMsgRange, {text().LoadResString(name_id), text().LoadResString(range_id)});
}

// Shows the refusal, led by the entry at fault when there is one. The result is false in either
// case, so that ApplyPage can report and stop with a single return statement.
bool CLinkPage::Refuse(const plugin::ListRefusal& refusal) const {
    if (refusal.prefix)
        MessageAfter(*refusal.prefix, refusal.message_id);
    else
        Message(refusal.message_id);
    return false;
}

// Sets a control's text without it counting as an edit: the change handlers return at once while
// filling() is true. Without the flag, filling a page would push values back into the set and mark
// it changed.
void CLinkPage::Write(int id, const std::string& value) {
    filling_ = true;
    ui::Dialog::SetItemText(id, value);
    filling_ = false;
}

// ---- CPage1 --------------------------------------------------------------------------------

CPage1::CPage1(CProp_sheet& sheet)
    : CLinkPage(sheet, 0, Output1Template(sheet.series_index(), sheet.english())) {
    set_preview_id(kIdcPreview1);
    BindHistoryCombo(kIdcLoad, kOList);
    BindHistoryCombo(kIdcErrorPath, kEList);
    BindBrowseFolder(kIdcLoadBrowse, kIdcLoad, kOList, kStrLoadModulePath);
    BindBrowseFolder(kIdcErrorBrowse, kIdcErrorPath, kEList, kStrErrorListPath);
    BindCheck(kIdcDebugInfo, kG);
    BindCheck(kIdcErrorList, kE, [this] { EnableGroups(); });
    // The on-chip debug and security controls are bound for series index 0 only; InitControls,
    // EnableGroups and ApplyPage make the same test and must stay in step with it.
    if (sheet.series_index() != 0)
        return;
    BindCheck(kIdcOnChip, kGO, [this] { EnableGroups(); });
    BindCheck(kIdcOnChipSize, kGOSize, [this] { EnableGroups(); });
    BindCheck(kIdcSecurity, kGI, [this] { EnableGroups(); });
    OnNotify(kIdcOnChipValue, ui::kEnChange, [this] {
        if (filling())
            return;
        // Stored as typed on every keystroke; the range is checked in ApplyPage, since a
        // half-typed number such as "5" on the way to "512" must not be refused.
        working().PushItem(kGOSizeValue, ItemText(kIdcOnChipValue));
        Changed();
    });
    OnNotify(kIdcSecurityValue, ui::kEnChange, [this] {
        if (filling())
            return;
        // The set gets the upper-case form at once, while the box keeps what was typed until
        // ApplyPage rewrites it.
        working().PushItem(kGIValue, Upper(ItemText(kIdcSecurityValue)));
        Changed();
    });
}

// Works from the check boxes, not from the option set, so the boxes must be set before it is
// called; InitControls therefore calls it after setting them.
void CPage1::EnableGroups() {
    const bool error = IsButtonChecked(kIdcErrorList) != 0;
    for (const int id : {kIdcErrorLabel, kIdcErrorPath, kIdcErrorBrowse})
        EnableItem(id, error);
    const CProp_sheet& sheet = lk_sheet();
    if (sheet.series_index() != 0)
        return;
    const bool debug = sheet.on_chip_debug();
    // Each level needs the one above it. With on-chip debug available, kIdcOnChip ticked and
    // kIdcOnChipSize clear, the size check box is enabled but the value and its unit stay grey.
    const bool go = debug && IsButtonChecked(kIdcOnChip) != 0;
    const bool size = go && IsButtonChecked(kIdcOnChipSize) != 0;
    EnableItem(kIdcOnChip, debug);
    EnableItem(kIdcOnChipSize, go);
    EnableItem(kIdcOnChipValue, size);
    EnableItem(kIdcOnChipUnit, size);
    const bool security = sheet.security_id();
    const bool gi = security && IsButtonChecked(kIdcSecurity) != 0;
    EnableItem(kIdcSecurity, security);
    for (const int id : {kIdcSecurityLabel, kIdcSecurityValue, kIdcSecurityUnit})
        EnableItem(id, gi);
}

void CPage1::InitControls() {
    FillHistoryCombo(kIdcLoad, kOList, 259);
    FillHistoryCombo(kIdcErrorPath, kEList, 259);
    EnableItem(kIdcLoadBrowse, true);
    CheckButton(kIdcDebugInfo, working().GetValue(kG) ? 1 : 0);
    CheckButton(kIdcErrorList, working().GetValue(kE) ? 1 : 0);
    const CProp_sheet& sheet = lk_sheet();
    if (sheet.series_index() == 0) {
        // When the device lacks the feature, neither the controls nor the stored options are
        // touched, here or in ApplyPage.
        if (sheet.on_chip_debug()) {
            CheckButton(kIdcOnChip, working().GetValue(kGO) ? 1 : 0);
            CheckButton(kIdcOnChipSize, working().GetValue(kGOSize) ? 1 : 0);
            Write(kIdcOnChipValue, TextOf(working(), kGOSizeValue));
        }
        if (sheet.security_id()) {
            CheckButton(kIdcSecurity, working().GetValue(kGI) ? 1 : 0);
            Write(kIdcSecurityValue, TextOf(working(), kGIValue));
        }
    }
    EnableGroups();
    // CPage4::InitControls forces the same option. Setting it here too means that it does not
    // depend on that page having been filled.
    if (sheet.StartupFromCompiler())
        working().SetValue(kS, 1);
}

// Values are stored as the checks proceed, so a false return can leave the earlier fields already
// written to the working set.
bool CPage1::ApplyPage() {
    if (!EnsureOutput(kIdcLoad, false))
        return false;
    CommitHistoryCombo(kIdcLoad, kOList);
    working().SetValue(kG, IsButtonChecked(kIdcDebugInfo) ? 1 : 0);
    if (!EnsureOutput(kIdcErrorPath, false))
        return false;
    CommitHistoryCombo(kIdcErrorPath, kEList);
    working().SetValue(kE, IsButtonChecked(kIdcErrorList) ? 1 : 0);
    const CProp_sheet& sheet = lk_sheet();
    if (sheet.series_index() != 0)
        return true;
    if (sheet.on_chip_debug()) {
        const bool go = IsButtonChecked(kIdcOnChip) != 0;
        const bool size = IsButtonChecked(kIdcOnChipSize) != 0;
        working().SetValue(kGO, go ? 1 : 0);
        working().SetValue(kGOSize, size ? 1 : 0);
        std::string value = ItemText(kIdcOnChipValue);
        // The size is checked only when both boxes are ticked; otherwise the text is stored as it
        // stands. An empty box becomes 256, "1024" passes, and "255" and "1025" are refused.
        if (go && size) {
            if (value.empty()) {
                value = "256";
                Write(kIdcOnChipValue, value);
            } else if (const auto v = Decimal(value); !v || *v < 256 || *v > 1024) {
                // The linker reads the size as a decimal number and nothing else.
                Message(kMsgDebugSize);
                return false;
            }
        }
        working().PushItem(kGOSizeValue, value);
    }
    if (sheet.security_id()) {
        const bool gi = IsButtonChecked(kIdcSecurity) != 0;
        working().SetValue(kGI, gi ? 1 : 0);
        // Upper-casing first lets the leading-letter test look at A to F alone. The ID is checked
        // even when its box is clear, but only a ticked box makes an empty one an error.
        std::string id = Upper(ItemText(kIdcSecurityValue));
        if (!id.empty()) {
            // An ID that starts with a letter is written with a leading 0, which a full
            // 20 digits leave no room for.
            const bool letter = id.front() >= 'A' && id.front() <= 'F';
            if (id.size() >= 21 || (id.size() == 20 && letter)) {
                Message(kMsgIdTooLong);
                return false;
            }
            if (!AllOf(id, kHex)) {
                Message(kMsgIdNotHex);
                return false;
            }
            // Pads on the left to 20 digits: "1234" gets sixteen zeros in front. The length test
            // above keeps the subtraction from going below zero. A 19-digit ID starting with a
            // letter gains its leading 0 here, so no stored ID begins with a letter.
            id.insert(0, 20 - id.size(), '0');
        } else if (gi) {
            Message(kMsgIdMissing);
            return false;
        }
        Write(kIdcSecurityValue, id);
        working().PushItem(kGIValue, id);
    }
    return true;
}

// ---- CPage2 --------------------------------------------------------------------------------

CPage2::CPage2(CProp_sheet& sheet) : CLinkPage(sheet, 1, Output2Template(sheet.english())) {
    set_preview_id(kIdcPreview2);
    BindHistoryCombo(kIdcLinkPath, kPList);
    BindBrowseFolder(kIdcLinkBrowse, kIdcLinkPath, kPList, kStrLinkListPath);
    BindCheck(kIdcLinkList, kP, [this] { EnableListGroup(); });
    BindCheck(kIdcMapList, kKM);
    BindCheck(kIdcDirectiveImage, kKD);
    BindCheck(kIdcPublicList, kKP);
    BindCheck(kIdcLocalList, kKL);
    BindCheck(kIdcFormFeed, kLF);
    OnNotify(kIdcLines, ui::kEnChange, [this] {
        if (filling())
            return;
        const std::string t = ItemText(kIdcLines);
        // An empty box counts as the default while typing, the same rule as in ApplyPage, so the
        // stored value matches what applying would give.
        working().SetValue(kLL, t.empty() ? kDefaultLines : std::atoi(t.c_str()));
        Changed();
    });
    BindSpinArrows(kIdcLinesSpin, kIdcLines);
}

// The list path and every option about the list's content depend on the one check box, so
// InitControls sets that box before calling this.
void CPage2::EnableListGroup() {
    const bool on = IsButtonChecked(kIdcLinkList) != 0;
    for (const int id : {kIdcLinkLabel, kIdcLinkPath, kIdcLinkBrowse, kIdcMapList,
                         kIdcDirectiveImage, kIdcPublicList, kIdcLocalList, kIdcFormFeed,
                         kIdcLines, kIdcLinesLabel, kIdcLinesSpin})
        EnableItem(id, on);
}

void CPage2::InitControls() {
    FillHistoryCombo(kIdcLinkPath, kPList, 259);
    CheckButton(kIdcMapList, working().GetValue(kKM) ? 1 : 0);
    CheckButton(kIdcDirectiveImage, working().GetValue(kKD) ? 1 : 0);
    CheckButton(kIdcPublicList, working().GetValue(kKP) ? 1 : 0);
    CheckButton(kIdcLocalList, working().GetValue(kKL) ? 1 : 0);
    CheckButton(kIdcFormFeed, working().GetValue(kLF) ? 1 : 0);
    CheckButton(kIdcLinkList, working().GetValue(kP) ? 1 : 0);
    // Five characters are enough for the upper limit of 32767 and keep the number that the change
    // handler converts small.
    if (auto* e = ItemAs<QLineEdit>(kIdcLines))
        e->setMaxLength(5);
    Write(kIdcLines, std::to_string(working().GetValue(kLL)));
    if (auto* spin = ItemAs<QSpinBox>(kIdcLinesSpin)) {
        // The blocker stops the spin box from signalling while its range and value are set, which
        // would otherwise look like an arrow press.
        const QSignalBlocker block(spin);
        spin->setRange(20, 32767);
        // A line count of 0 is legal in the edit box but lies below the spin range, so the arrows
        // then start from 20 while the text still shows 0.
        spin->setValue(std::max(20, working().GetValue(kLL)));
    }
    EnableListGroup();
}

bool CPage2::ApplyPage() {
    if (!EnsureOutput(kIdcLinkPath, false))
        return false;
    CommitHistoryCombo(kIdcLinkPath, kPList);
    working().SetValue(kP, IsButtonChecked(kIdcLinkList) ? 1 : 0);
    working().SetValue(kKM, IsButtonChecked(kIdcMapList) ? 1 : 0);
    working().SetValue(kKD, IsButtonChecked(kIdcDirectiveImage) ? 1 : 0);
    working().SetValue(kKP, IsButtonChecked(kIdcPublicList) ? 1 : 0);
    working().SetValue(kKL, IsButtonChecked(kIdcLocalList) ? 1 : 0);
    working().SetValue(kLF, IsButtonChecked(kIdcFormFeed) ? 1 : 0);
    const std::string t = ItemText(kIdcLines);
    long lines = kDefaultLines;
    if (!t.empty()) {
        const auto v = Decimal(t);
        // Zero is accepted as a special value outside the normal range: 0, 20 and 32767 pass,
        // while 19 and 32768 are refused.
        if (!v || (*v != 0 && (*v < 20 || *v > 32767))) {
            RangeMessage(kStrLines, kStrLinesRange);
            return false;
        }
        lines = *v;
    }
    working().SetValue(kLL, static_cast<int>(lines));
    return true;
}

// ---- CPage3 --------------------------------------------------------------------------------

CPage3::CPage3(CProp_sheet& sheet) : CLinkPage(sheet, 2, LibraryTemplate(sheet.english())) {
    set_preview_id(kIdcPreview3);
    BindHistoryCombo(kIdcLibrary, kBList);
    BindHistoryCombo(kIdcSearch, kIList);
    OnNotify(kIdcLibraryEdit, ui::kBnClicked, [this] { EditList(kIdcLibrary, kBList, false); });
    OnNotify(kIdcSearchEdit, ui::kBnClicked, [this] { EditList(kIdcSearch, kIList, true); });
}

void CPage3::InitControls() {
    // Counts the libraries that the compiler's choice brings in, up to the first empty or
    // "@NoEntry" entry. They use up part of the limit, so EditList and ApplyPage both subtract
    // this count and rely on InitControls having run.
    standard_ = 0;
    const CProp_sheet& sheet = lk_sheet();
    if (sheet.plugin().c_source()) {
        std::string startup;
        plugin::StringList libraries;
        sheet.plugin().ReadCompilerChoice(sheet.context(), startup, libraries);
        for (const std::string& lib : libraries) {
            if (lib.empty() || lib == "@NoEntry")
                break;
            ++standard_;
        }
    }
    // Each standard library takes 260 from the room for the user's own list: with two of them,
    // 2600 - 520 leaves 2080.
    FillHistoryCombo(kIdcLibrary, kBList, 2600 - 260 * standard_);
    EnableItem(kIdcLibraryEdit, true);
    FillHistoryCombo(kIdcSearch, kIList, 2600);
    EnableItem(kIdcSearchEdit, true);
}

// Starts from the text now in the combo box, which may not be committed yet. Cancelling changes
// nothing; OK replaces the box text and entry 0 of the item's list together, so that both agree.
void CPage3::EditList(int combo, int item, bool search_paths) {
    const int limit = search_paths ? kMaxSearchPaths : kMaxLibraries - standard_;
    CListEditDlg dlg(lk_sheet(), search_paths, limit, ItemText(combo), this);
    if (dlg.DoModal() != ui::kIdOk)
        return;
    ui::Dialog::SetItemText(combo, dlg.list());
    working().SetItem(item, 0, dlg.list());
    Changed();
}

bool CPage3::ApplyPage() {
    CProp_sheet& sheet = lk_sheet();
    const std::string& dir = sheet.project_dir();
    const std::string paths = ItemText(kIdcSearch);
    if (!paths.empty())
        if (auto r = plugin::CheckFolderList(paths, dir, true, SearchPathLimits(),
                                             SearchPathMessages()))
            return Refuse(*r);
    // The search list must be committed before LibraryFolders is called below, because that call
    // receives a copy of the working set and the libraries are looked up in the folders it
    // returns.
    CommitHistoryCombo(kIdcSearch, kIList);

    const plugin::StringList folders =
        sheet.plugin().LibraryFolders(sheet.context(), CLinkOptionSet(working()), true);
    plugin::StringList names, resolved;
    for (const std::string& piece : plugin::SplitString(ItemText(kIdcLibrary), ',')) {
        if (piece.empty())
            continue;
        std::string name = piece;
        // A name without an extension is taken as a library, so "foo" is looked up, stored and
        // shown as "foo.lib".
        if (plugin::GetFileExt(name).empty())
            name += ".lib";
        // An absolute name is tested directly on disk; a relative one must turn up in one of the
        // library folders.
        const bool absolute = plugin::IsAbsolutePath(name);
        const bool found = absolute ? plugin::GetPathKind(name) != 0
                                    : !plugin::FindFileInFolders(folders, name, 0, dir).empty();
        if (!found)
            return Refuse({kMsgPathMissing, name});
        const std::string path = sheet.plugin().Resolve(name, folders, dir);
        // Duplicates are found by resolved path, after the extension is added: "foo,foo.lib" is
        // refused because both pieces lead to the same file.
        for (const std::string& other : resolved)
            if (plugin::SameFile(path, other, dir))
                return Refuse({kMsgLibraryTwice, name});
        names.push_back(name);
        resolved.push_back(path);
    }
    // Empty pieces were skipped above and do not count towards the limit.
    if (static_cast<int>(names.size()) > kMaxLibraries - standard_)
        return Refuse({kMsgTooManyLibraryFiles, std::nullopt});
    for (const std::string& name : names)
        if (name.size() > kEntryLength)
            return Refuse({kMsgLibraryTooLong, name});
    // The completed list goes into the box first because the commit is given only the control and
    // item ids and so works from the box's text.
    ui::Dialog::SetItemText(kIdcLibrary, plugin::JoinStringList(names, ","));
    CommitHistoryCombo(kIdcLibrary, kBList);
    return true;
}

// ---- CPage4 --------------------------------------------------------------------------------

CPage4::CPage4(CProp_sheet& sheet)
    : CLinkPage(sheet, 3, OthersTemplate(sheet.series_index(), sheet.english())) {
    set_preview_id(kIdcPreview4);
    BindHistoryCombo(kIdcDirective, kDList);
    BindHistoryCombo(kIdcTemp, kTList);
    BindHistoryCombo(kIdcArea, kSAreaList);
    BindHistoryCombo(kIdcEtc, kEtceteraList);
    BindHistoryCombo(
        kIdcParameterFile, kParameterfileList,
        [this] {
            // Once the parameter file is edited, saving option data is switched off. The flag
            // remembers this, so that InitControls disables the button again when the page is
            // refilled.
            save_disabled_ = true;
            EnableItem(kIdcSaveData, false);
            Changed();
        },
        [this] { UpdatePreview(); });
    BindBrowseFolder(kIdcTempBrowse, kIdcTemp, kTList, kStrTemporaryTitle);
    BindCheck(kIdcStack, kS, [this] {
        const bool on = IsButtonChecked(kIdcStack) != 0;
        EnableItem(kIdcArea, on);
        auto* box = ItemAs<QComboBox>(kIdcArea);
        // Ticking the box brings back the first remembered area name, if there is one that is not
        // empty; otherwise the text is left alone.
        if (on && box && box->count() > 0 && !box->itemText(0).isEmpty())
            SetItemText(kIdcArea, box->itemText(0).toStdString());
    });
    OnNotify(kIdcWarning, ui::kEnChange, [this] {
        if (filling())
            return;
        const std::string t = ItemText(kIdcWarning);
        working().SetValue(kW, t.empty() ? 1 : std::atoi(t.c_str()));
        Changed();
    });
    BindSpinArrows(kIdcWarningSpin, kIdcWarning);
    OnNotify(kIdcFlash, ui::kEnChange, [this] { FlashChanged(); });
    BindSwitchCheck(kIdcCommandFile);
    OnNotify(kIdcDirectiveBrowse, ui::kBnClicked, [this] { BrowseDirective(); });
    OnNotify(kIdcParameterBrowse, ui::kBnClicked, [this] {
        BrowseParameterFile(kIdcParameterFile, kIdcParameterBrowse, kStrParameterFilter);
    });
    OnNotify(kIdcReset, ui::kBnClicked, [this] { OnReset(); });
    OnNotify(kIdcReadData, ui::kBnClicked, [this] { ReadOptionData(); });
    OnNotify(kIdcSaveData, ui::kBnClicked, [this] { SaveOptionData(); });
}

// One character that is not a hex digit clears the whole box: typing "12G" leaves it empty.
// SetItemText is used instead of Write so that the handler does run again and stores the empty
// value; the bad text itself never reaches the set.
void CPage4::FlashChanged() {
    if (filling())
        return;
    const std::string t = ItemText(kIdcFlash);
    if (!t.empty() && !AllOf(t, kHex)) {
        SetItemText(kIdcFlash, ""); // runs this handler again with the empty text
        return;
    }
    working().PushItem(kZB, Upper(t));
    Changed();
}

void CPage4::InitControls() {
    FillHistoryCombo(kIdcDirective, kDList, 259);
    FillHistoryCombo(kIdcTemp, kTList, 259);
    CProp_sheet& sheet = lk_sheet();
    // When the compiler's choice names a startup, the stack option is forced on and its check box
    // is locked below, so the user cannot clear it.
    startup_ = sheet.StartupFromCompiler();
    if (startup_)
        working().SetValue(kS, 1);
    FillHistoryCombo(kIdcArea, kSAreaList, 31);
    const bool stack = working().GetValue(kS) != 0;
    CheckButton(kIdcStack, stack ? 1 : 0);
    EnableItem(kIdcArea, stack);
    EnableItem(kIdcStack, !startup_);
    if (auto* e = ItemAs<QLineEdit>(kIdcWarning))
        e->setMaxLength(1);
    Write(kIdcWarning, std::to_string(working().GetValue(kW)));
    if (auto* spin = ItemAs<QSpinBox>(kIdcWarningSpin)) {
        const QSignalBlocker block(spin);
        spin->setRange(0, 2);
        // The spin box shows the nearest legal level if the stored one is outside 0 to 2; the edit
        // box above still shows the stored number.
        spin->setValue(std::clamp(working().GetValue(kW), 0, 2));
    }
    // Series index 20 skips the flash field here and in ApplyPage. The length limit applies to
    // series index 0 only: five digits on a banked device, four on others.
    if (sheet.series_index() != 20) {
        if (auto* e = ItemAs<QLineEdit>(kIdcFlash); e && sheet.series_index() == 0)
            e->setMaxLength(sheet.banked() ? 5 : 4);
        Write(kIdcFlash, TextOf(working(), kZB));
    }
    FillHistoryCombo(kIdcParameterFile, kParameterfileList, 260);
    CheckButton(kIdcCommandFile, sheet.switch_value());
    FillHistoryCombo(kIdcEtc, kEtceteraList, 259);
    if (save_disabled_)
        EnableItem(kIdcSaveData, false);
}

void CPage4::OnReset() {
    SetModified(true);
    // The reset runs on a CLinkOptionSet copy, with defaults that take the current build mode's
    // debug flag into account. The result must be back in the working set before ShowAgain
    // refreshes the page.
    CLinkOptionSet reset(working());
    reset.ResetToDefaults(lk_sheet().debug_flag());
    working() = reset;
    ShowAgain();
}

void CPage4::BrowseDirective() {
    ui::FileDialog dlg(true, "", "", ui::kOfnHideReadOnly, text().LoadResString(kStrDirectiveFilter),
                       this);
    dlg.setWindowTitle(QString::fromStdString(text().LoadResString(kStrDirectiveTitle)));
    if (dlg.DoModal() != ui::kIdOk || dlg.Paths().empty())
        return;
    SetItemText(kIdcDirective, dlg.Paths().front());
}

void CPage4::ReadOptionData() {
    // Reading and saving use the same section name, so a file written by SaveOptionData can be
    // read back here.
    ReadOptionDataFile(kStrOptionDataFilter, kStrReadOptionData, lk_sheet().OptionDataSection());
}

void CPage4::SaveOptionData() {
    // The load module's recorded path belongs to the project, not to the options.
    plugin::COptionSet data(working());
    // Only the copy is blanked; the working set keeps its path.
    data.PushItem(kOfile, "");
    SaveOptionDataFile(kStrSaveFilter, kStrSaveOptionData, lk_sheet().OptionDataSection(), data);
}

bool CPage4::ApplyPage() {
    CProp_sheet& sheet = lk_sheet();
    const std::string& dir = sheet.project_dir();
    std::string d = ItemText(kIdcDirective);
    if (!d.empty()) {
        // The name as typed wins if it is an existing file. Otherwise, a name without an extension
        // gets ".dr", so "link" becomes "link.dr" and is tested again below.
        if (plugin::GetPathKind(plugin::MakeAbsolutePath(dir, d)) != 1 &&
            plugin::GetFileExt(d).empty())
            d += ".dr";
        // A directive file must be a file: a folder of that name does not do.
        if (plugin::GetPathKind(plugin::MakeAbsolutePath(dir, d)) != 1)
            return Refuse({kMsgPathMissing, d});
        ui::Dialog::SetItemText(kIdcDirective, d);
    }
    CommitHistoryCombo(kIdcDirective, kDList);
    if (!EnsureOutput(kIdcTemp, true))
        return false;
    CommitHistoryCombo(kIdcTemp, kTList);
    working().SetValue(kS, IsButtonChecked(kIdcStack) ? 1 : 0);
    CommitHistoryCombo(kIdcArea, kSAreaList);
    const std::string w = ItemText(kIdcWarning);
    long level = 1;
    if (!w.empty()) {
        const auto v = Decimal(w);
        // No lower bound is needed, since Decimal does not accept a sign. An empty box means level
        // 1.
        if (!v || *v > 2) {
            RangeMessage(kStrWarningLevel, kStrWarningRange);
            return false;
        }
        level = *v;
    }
    working().SetValue(kW, static_cast<int>(level));
    if (sheet.series_index() != 20) {
        // The linker takes at most 0FFFFh, whatever the device.
        const std::string zb = ItemText(kIdcFlash);
        // Eight digits at most keep the conversion within 32 bits. "0000FFFF" passes and "10000"
        // is refused, even where the box allows five digits. Nothing is stored here because
        // FlashChanged has already pushed the value.
        if (!zb.empty() &&
            (!AllOf(zb, kHex) || zb.size() > 8 || std::strtoul(zb.c_str(), nullptr, 16) > 0xFFFF)) {
            RangeMessage(kStrFlashStart, kStrFlashRange);
            return false;
        }
    }
    sheet.set_switch_value(IsButtonChecked(kIdcCommandFile) ? 1 : 0);
    if (!ApplyParameterFile(kIdcParameterFile, kParameterfileList, kMsgBadFileName,
                            kMsgPathMissing))
        return false;
    CommitHistoryCombo(kIdcEtc, kEtceteraList);
    return true;
}

// ---- CProp_sheet ---------------------------------------------------------------------------

CProp_sheet::CProp_sheet(LinkerPlugin& plugin, const QvToolContext& ctx, QWidget* parent)
    : plugin::OptionSheet(kSheetId, plugin.caption(), kModule, *plugin.mutable_working(),
                          plugin.text(), Field(ctx.projectDir), OptionWords, parent),
      plugin_(plugin), ctx_(ctx), page1_(*this), page2_(*this), page3_(*this), page4_(*this) {
    // The sheet receives the switch's present value and the address it lives at, so the plug-in's
    // module must outlive the sheet.
    SetSwitch(plugin.module().switch_value, &plugin.module().switch_value);
    set_help_topic(plugin.HelpTopic());
    // The order of these calls must match the indexes 0 to 3 that the page constructors pass. The
    // pages are members, so the pointers stay valid as long as the sheet exists.
    AddOptionPage(&page1_);
    AddOptionPage(&page2_);
    AddOptionPage(&page3_);
    AddOptionPage(&page4_);
}

CProp_sheet::~CProp_sheet() = default;

bool CProp_sheet::on_chip_debug() const {
    return (plugin_.module().facts & kFactOnChipDebug) != 0;
}

bool CProp_sheet::security_id() const {
    return (plugin_.module().facts & kFactSecurityId) != 0;
}

bool CProp_sheet::banked() const {
    return plugin::HasLinkerOptionKind(plugin_.device(), 1);
}

int CProp_sheet::debug_flag() const {
    return plugin_.modes().CurrentDebugFlag();
}

std::string CProp_sheet::OptionDataSection() const {
    // The option sets' base name: the section without a build mode.
    return plugin_.base();
}

// Asks the compiler's settings anew on each call. Without C source there is no such choice, and an
// empty name or "@NoEntry" means that no startup is supplied.
bool CProp_sheet::StartupFromCompiler() const {
    if (!plugin_.c_source())
        return false;
    std::string startup;
    plugin::StringList libraries;
    plugin_.ReadCompilerChoice(ctx_, startup, libraries);
    return !startup.empty() && startup != "@NoEntry";
}

// Until this runs, the edits exist only in the working set; here they go to the plug-in's sets,
// together with the project file taken from the context.
bool CProp_sheet::FinalStep(plugin::OptionPage&) {
    StoreWorking(plugin_.mutable_sets(), plugin::ProjectFileOf(ctx_));
    return true;
}

int32_t RunLinkerSheet(LinkerPlugin& plugin, QvToolContext* ctx) {
    return plugin::RunOptionSheet<CProp_sheet>(plugin, ctx);
}

} // namespace q3v::lkq3v0p

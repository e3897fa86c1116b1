/*
 * Runs the object converter's option dialog as three pages over one shared working copy of the
 * option set. InitControls() fills a page from that copy, the bound handlers write edits back to
 * it and refresh the preview, and ApplyPage() checks a page and commits its histories. A refusal
 * returns false before FinalStep(), which alone stores the copy in the plug-in's sets and the
 * project file. The sheet also answers the questions about the device (banks, HEX formats, highest
 * fill address) that decide what the first page offers.
 */
#include "plugins/objconv/windows/oc_sheet.h"

#include "plugins/framework/goal_tools.h"
#include "plugins/framework/tool_services.h"
#include "plugins/objconv/oc_option_set.h"
#include "plugins/objconv/res/strings.h"
#include "plugins/objconv/windows/res/oc_templates.h"

#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace q3v::ocq3v0p {

using plugin::Field;

namespace {

constexpr const char* kModule = "ocq3v0p";

// The sheet base takes this as a callback to turn a set into the option line of the previews; the
// blank is the separator between options.
std::string OptionWords(const plugin::COptionSet& set) {
    return OptionText(set, " ");
}

// An empty text passes, so callers that need a number have to test for emptiness themselves.
bool IsHexDigits(const std::string& s) {
    for (const char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

// A hexadecimal text as a number; nullopt for an empty text, other characters or more than
// fits.
std::optional<uint64_t> HexValue(const std::string& s) {
    // Twelve digits are 48 bits, so stoull() cannot overflow and a later start + size - 1 cannot
    // wrap in 64 bits. "3C000" gives 245760.
    if (s.empty() || s.size() > 12 || !IsHexDigits(s)) return std::nullopt;
    return std::stoull(s, nullptr, 16);
}

// Upper case, without leading zeros or a suffix: 0x2FFF becomes "2FFF", and the range messages add
// the "h" themselves.
std::string HexText(uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(v));
    return buf;
}

// What goes grey with the HEX file box. The fill box itself is in the list, while the fields below
// it also depend on its state and so have a list of their own.
const int kHexPart[] = {kIdcHexLabel, kIdcHexPath, kIdcHexBrowse, kIdcSort,
                        kIdcSplit,    kIdcFill,    kIdcFillGroup};
const int kFillFields[] = {kIdcFillValueLabel, kIdcFillValue, kIdcFillValueUnit,
                           kIdcStartLabel,     kIdcStart,     kIdcStartUnit,
                           kIdcSizeLabel,      kIdcSize,      kIdcSizeUnit};

} // namespace

// ---- CObjectPage ---------------------------------------------------------------------------

CObjectPage::CObjectPage(CProp_sheet& sheet, int index, const ui::DialogTemplate& tmpl)
    : plugin::OptionPage(sheet, index, tmpl), sheet_(sheet) {}

// ---- CPage1 --------------------------------------------------------------------------------

CPage1::CPage1(CProp_sheet& sheet)
    : CObjectPage(sheet, 0, Output1Template(sheet.series_index(), sheet.english())) {
    set_preview_id(kIdcPreview1);
    BindCheck(kIdcHexFile, kHexFile, [this] { EnableControls(); });
    BindCheck(kIdcFill, kFill, [this] { EnableControls(); });
    BindCheck(kIdcSort, kSort);
    BindCheck(kIdcSplit, kSplit);
    BindHistoryCombo(kIdcHexPath, kOList);
    BindBrowseFolder(kIdcHexBrowse, kIdcHexPath, kOList, kStrHexPathTitle);
    // The three complement fields share one handler, which needs the control to read and the
    // option item to write.
    OnNotify(kIdcFillValue, ui::kEnChange, [this] { FillFieldChanged(kIdcFillValue, kFillValue); });
    OnNotify(kIdcStart, ui::kEnChange, [this] { FillFieldChanged(kIdcStart, kFillStart); });
    OnNotify(kIdcSize, ui::kEnChange, [this] { FillFieldChanged(kIdcSize, kFillSize); });
    // The loop relies on the five format buttons having consecutive ids, in the order of the
    // stored format numbers 0 to 4.
    for (int k = 0; k <= 4; ++k)
        OnNotify(kIdcFormat0 + k, ui::kBnClicked, [this, k] {
            // Only the button that ends up checked sets the format; a click notice from an
            // unchecked one must not overwrite it.
            if (!IsButtonChecked(kIdcFormat0 + k)) return;
            format_ = k;
            working().SetValue(kFormat, k);
            Changed();
        });
}

void CPage1::FillFieldChanged(int id, int item) {
    std::string t = ItemText(id);
    if (!t.empty() && !IsHexDigits(t)) {
        // Clearing the field would raise another change notice and enter this method again, so the
        // signals are held back while the text is replaced.
        const QSignalBlocker block(Item(id));
        ui::Dialog::SetItemText(id, "");
        t.clear();
    }
    // The text goes in as typed, even when it is out of range; range checks wait for CheckFill(),
    // so a half-typed number is not refused.
    working().PushItem(item, t);
    // An emptied fill value refreshes the preview only. CheckFill() later puts FF in its place.
    if (item == kFillValue && t.empty())
        UpdatePreview();
    else
        Changed();
}

void CPage1::EnableControls() {
    const bool hex = IsButtonChecked(kIdcHexFile) != 0;
    for (const int id : kHexPart)
        EnableItem(id, hex);
    const bool formats = oc_sheet().formats_apply();
    EnableItem(kIdcFormatGroup, hex && formats);
    // Format 0 is withheld on a device with banks even where the other four are offered.
    for (int k = 0; k <= 4; ++k)
        EnableItem(kIdcFormat0 + k, hex && formats && !(k == 0 && oc_sheet().banked()));
    // Both boxes count: with the HEX file off, the fields are disabled although the fill box may
    // still be checked.
    const bool fill = hex && IsButtonChecked(kIdcFill) != 0;
    for (const int id : kFillFields)
        EnableItem(id, fill);
}

void CPage1::InitControls() {
    FillHistoryCombo(kIdcHexPath, kOList, 259);
    CheckButton(kIdcHexFile, working().GetValue(kHexFile) ? 1 : 0);
    CheckButton(kIdcFill, working().GetValue(kFill) ? 1 : 0);
    // The start takes at most as many digits as the device's addresses have, the size one more.
    const int digits = oc_sheet().series_index() == 10                         ? 6
                       : oc_sheet().series_index() == 0 && oc_sheet().banked() ? 5
                                                                               : 4;
    // The size needs one digit more because a range from 0 up to the limit has limit + 1 bytes:
    // FFFF takes four digits, its size 10000 five.
    const std::pair<int, int> fields[] = {
        {kIdcFillValue, 2}, {kIdcStart, digits}, {kIdcSize, digits + 1}};
    for (const auto& [id, length] : fields)
        if (auto* e = ItemAs<QLineEdit>(id)) {
            // Shortening the limit can cut text left from an earlier fill. Without the block that
            // cut could reach FillFieldChanged() and replace the working value before the next
            // loop reads it.
            const QSignalBlocker block(e);
            e->setMaxLength(length);
        }
    const std::pair<int, int> texts[] = {
        {kIdcFillValue, kFillValue}, {kIdcStart, kFillStart}, {kIdcSize, kFillSize}};
    for (const auto& [id, item] : texts) {
        std::string t;
        working().GetText(item, t);
        if (auto* e = ItemAs<QLineEdit>(id)) {
            // A stored value longer than the field allows is shown whole (and refused on OK),
            // never cut.
            const QSignalBlocker block(e);
            // With UN=100 the two-digit fill field is widened to three, shows "100", and
            // CheckFill() then refuses it as greater than FF.
            e->setMaxLength(std::max(e->maxLength(), static_cast<int>(t.size())));
            e->setText(QString::fromStdString(t));
        }
    }
    if (oc_sheet().formats_apply()) {
        format_ = working().GetValue(kFormat);
        // A stored number outside 0 to 4 selects no button, but stays in format_ and is written
        // back by ApplyPage().
        if (format_ >= 0 && format_ <= 4)
            CheckRadioButton(kIdcFormat0, kIdcFormat4, kIdcFormat0 + format_);
    }
    CheckButton(kIdcSort, working().GetValue(kSort) ? 1 : 0);
    // Series 20 has no split box on its page. ApplyPage() makes the same exception, so the stored
    // value survives unchanged.
    if (oc_sheet().series_index() != 20) CheckButton(kIdcSplit, working().GetValue(kSplit) ? 1 : 0);
    EnableControls();
}

// Checks the fill value, then the start, then the size, and stops at the first refusal with the
// focus on that field. The order matters, as the size's upper bound is worked out from the
// accepted start.
bool CPage1::CheckFill() {
    const uint64_t limit = oc_sheet().fill_limit();
    std::string value = ItemText(kIdcFillValue);
    // An empty fill value is no error: FF is put into both the field and the working copy, so that
    // what is shown and what is stored agree.
    if (value.empty()) {
        value = "FF";
        const QSignalBlocker block(Item(kIdcFillValue));
        ui::Dialog::SetItemText(kIdcFillValue, value);
        working().PushItem(kFillValue, value);
    }
    const auto refuse = [this](int field, int name, const std::string& range) {
        Message(kMsgOutOfRange, {text().LoadResString(name), range});
        FocusEditSelectAll(field);
        return false;
    };
    const auto fill = HexValue(value);
    if (!fill || *fill > 0xFF)
        return refuse(kIdcFillValue, kStrFillName, text().LoadResString(kStrFillRange));
    const std::string start_text = ItemText(kIdcStart);
    const std::string size_text = ItemText(kIdcSize);
    // A size alone is enough, the start then counting as 0. With both fields empty no range is
    // given and nothing more is checked.
    if (!size_text.empty()) {
        uint64_t start = 0;
        if (!start_text.empty()) {
            const auto s = HexValue(start_text);
            if (!s || *s > limit)
                return refuse(kIdcStart, kStrStartName,
                              text().LoadResString(kStrStartRange) + HexText(limit) + "h");
            start = *s;
        }
        const auto size = HexValue(size_text);
        // The limit is the last usable address, hence the - 1. With limit 2FFF and start 1000,
        // size 2000 ends at 2FFF and passes; 2001 ends at 3000 and is refused, with 2000 named as
        // the maximum. As the start is at most the limit, that maximum is at least 1.
        if (!size || *size == 0 || start + *size - 1 > limit)
            return refuse(kIdcSize, kStrSizeName,
                          text().LoadResString(kStrSizeRange) + HexText(limit - start + 1) + "h");
    } else if (!start_text.empty()) {
        Message(kMsgStartWithoutSize);
        FocusEditSelectAll(kIdcStart);
        return false;
    }
    return true;
}

bool CPage1::ApplyPage() {
    // A refusal here or further down may leave part of the page in the working copy. That does not
    // reach the project file, which FinalStep() writes.
    if (!EnsureOutputFolder(kIdcHexPath, false, kMsgFolderQuestion, kMsgFolderFailed)) return false;
    CommitHistoryCombo(kIdcHexPath, kOList);
    const bool hex = IsButtonChecked(kIdcHexFile) != 0;
    working().SetValue(kHexFile, hex ? 1 : 0);
    // The complement values are checked while they take effect; switched off, they are kept
    // as they stand.
    if (hex && IsButtonChecked(kIdcFill) && !CheckFill()) return false;
    // Where formats do not apply, InitControls() never loaded format_, so writing it would replace
    // the stored format with the page's default.
    if (oc_sheet().formats_apply()) working().SetValue(kFormat, format_);
    working().SetValue(kSort, IsButtonChecked(kIdcSort) ? 1 : 0);
    if (oc_sheet().series_index() != 20)
        working().SetValue(kSplit, IsButtonChecked(kIdcSplit) ? 1 : 0);
    return true;
}

// ---- CPage2 --------------------------------------------------------------------------------

CPage2::CPage2(CProp_sheet& sheet) : CObjectPage(sheet, 1, Output2Template(sheet.english())) {
    set_preview_id(kIdcPreview2);
    BindCheck(kIdcSymbols, kSymbols, [this] { EnableControls(); });
    BindCheck(kIdcErrors, kErrorList, [this] { EnableControls(); });
    BindHistoryCombo(kIdcSymbolsPath, kSList);
    BindHistoryCombo(kIdcErrorsPath, kEList);
    BindBrowseFolder(kIdcSymbolsBrowse, kIdcSymbolsPath, kSList, kStrSymbolPathTitle);
    BindBrowseFolder(kIdcErrorsBrowse, kIdcErrorsPath, kEList, kStrErrorPathTitle);
}

// The two groups are independent: each box governs its own label, path and browse button.
void CPage2::EnableControls() {
    const bool symbols = IsButtonChecked(kIdcSymbols) != 0;
    for (const int id : {kIdcSymbolsLabel, kIdcSymbolsPath, kIdcSymbolsBrowse})
        EnableItem(id, symbols);
    const bool errors = IsButtonChecked(kIdcErrors) != 0;
    for (const int id : {kIdcErrorsLabel, kIdcErrorsPath, kIdcErrorsBrowse})
        EnableItem(id, errors);
}

void CPage2::InitControls() {
    FillHistoryCombo(kIdcSymbolsPath, kSList, 259);
    FillHistoryCombo(kIdcErrorsPath, kEList, 259);
    CheckButton(kIdcSymbols, working().GetValue(kSymbols) ? 1 : 0);
    CheckButton(kIdcErrors, working().GetValue(kErrorList) ? 1 : 0);
    EnableControls();
}

bool CPage2::ApplyPage() {
    // The symbol table's path is settled completely before the error list's, so two missing
    // folders are asked about one after the other.
    if (!EnsureOutputFolder(kIdcSymbolsPath, false, kMsgFolderQuestion, kMsgFolderFailed))
        return false;
    CommitHistoryCombo(kIdcSymbolsPath, kSList);
    working().SetValue(kSymbols, IsButtonChecked(kIdcSymbols) ? 1 : 0);
    if (!EnsureOutputFolder(kIdcErrorsPath, false, kMsgFolderQuestion, kMsgFolderFailed))
        return false;
    CommitHistoryCombo(kIdcErrorsPath, kEList);
    working().SetValue(kErrorList, IsButtonChecked(kIdcErrors) ? 1 : 0);
    return true;
}

// ---- CPage3 --------------------------------------------------------------------------------

CPage3::CPage3(CProp_sheet& sheet) : CObjectPage(sheet, 2, OthersTemplate(sheet.english())) {
    set_preview_id(kIdcPreview3);
    BindSwitchCheck(kIdcCommandFile);
    // The save button's id goes along because typing a parameter file name disables saving option
    // data.
    BindParameterFileCombo(kIdcParameterFile, kParameterfileList, kIdcSaveData);
    BindHistoryCombo(kIdcEtc, kEtceteraList);
    OnNotify(kIdcParameterBrowse, ui::kBnClicked, [this] {
        BrowseParameterFile(kIdcParameterFile, kIdcParameterBrowse, kStrParameterFilter);
    });
    OnNotify(kIdcReset, ui::kBnClicked, [this] { OnReset(); });
    OnNotify(kIdcReadData, ui::kBnClicked, [this] {
        ReadOptionDataFile(kStrOptionDataFilter, kStrReadOptionData,
                           oc_sheet().plugin().data_section());
    });
    // Saves the working copy, so edits not yet confirmed are part of the file.
    OnNotify(kIdcSaveData, ui::kBnClicked, [this] {
        SaveOptionDataFile(kStrSaveFilter, kStrSaveOptionData, oc_sheet().plugin().data_section(),
                           working(), kMsgCannotWrite);
    });
}

void CPage3::InitControls() {
    FillHistoryCombo(kIdcParameterFile, kParameterfileList, 260);
    FillHistoryCombo(kIdcEtc, kEtceteraList, 259);
    // Read from the sheet and not from the plug-in's module, since the sheet may hold a state that
    // is not yet confirmed.
    CheckButton(kIdcCommandFile, oc_sheet().switch_value());
}

// Resets the working copy and refills the pages from it. The project file keeps its values until
// the sheet is confirmed, and the parameter-file switch is left alone because it is not part of
// the set.
void CPage3::OnReset() {
    SetModified(true);
    working().Reset(0);
    ShowAgain();
}

bool CPage3::ApplyPage() {
    if (!ApplyParameterFile(kIdcParameterFile, kParameterfileList, kMsgBadFileName,
                            kMsgPathMissing))
        return false;
    CommitHistoryCombo(kIdcEtc, kEtceteraList);
    return true;
}

// ---- CProp_sheet ---------------------------------------------------------------------------

CProp_sheet::CProp_sheet(ObjectConverterPlugin& plugin, const QvToolContext& ctx, QWidget* parent)
    : plugin::OptionSheet(kSheetId, plugin.caption(), kModule, *plugin.mutable_working(),
                          plugin.text(), Field(ctx.projectDir), OptionWords, parent),
      plugin_(plugin), ctx_(ctx), page1_(*this), page2_(*this), page3_(*this) {
    // Passes the current value and the address to write on confirmation, so that Cancel leaves the
    // plug-in's switch as it was.
    SetSwitch(plugin.module().switch_value, &plugin.module().switch_value);
    set_help_topic(plugin.HelpTopicPath(plugin.text().Fixed(kStrHelpTopic)));
    // The pages were built in the initializer list, where their constructors already call
    // series_index() and english(). Both read plugin_, which must therefore stay declared before
    // the pages. The order added here matches the indexes 0 to 2 the pages pass to their base.
    AddOptionPage(&page1_);
    AddOptionPage(&page2_);
    AddOptionPage(&page3_);
}

CProp_sheet::~CProp_sheet() = default;

bool CProp_sheet::banked() const {
    return plugin::HasLinkerOptionKind(plugin_.device(), 1);
}

bool CProp_sheet::formats_apply() const {
    return (plugin_.module().facts & kFactHexFormat) != 0;
}

// The limit is an inclusive address: 2FFF for a device without banks whose ROM ends there.
uint32_t CProp_sheet::fill_limit() const {
    // Without a device file read the converter's own limit of a device without banks.
    return FillLimit(plugin_.device(), plugin_.device().rom_end().value_or(0xFFFF));
}

// Stores the set in memory and in the project file; it has no refusal of its own.
bool CProp_sheet::FinalStep(plugin::OptionPage&) {
    StoreWorking(plugin_.mutable_sets(), plugin::ProjectFileOf(ctx_));
    return true;
}

// The cast is unchecked, so this runner may be registered only with an ObjectConverterPlugin.
int32_t RunObjectConverterSheet(plugin::ConverterPlugin& plugin, QvToolContext* ctx) {
    return plugin::RunOptionSheet<CProp_sheet>(static_cast<ObjectConverterPlugin&>(plugin), ctx);
}

} // namespace q3v::ocq3v0p

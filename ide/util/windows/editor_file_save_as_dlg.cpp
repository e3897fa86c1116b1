/*
 * Runs the Save As dialog's extra panel. A layered document offers the source-file controls and a
 * text file offers the line-end and encoding radios, so OnInitDialog and OnTypeChange switch
 * between the two groups by the chosen type. Type changes also rewrite the file name, with
 * last_name_ carrying the earlier name from one change to the next. The line-end and encoding
 * members are set by the caller before opening and written back from the radios in OnFileNameOK.
 */
#include "ide/util/windows/editor_file_save_as_dlg.h"

#include "ide/util/windows/editor_file_dialog_items.h"
#include "ide/util/windows/editor_file_logic.h"
#include "ide/util/windows/editor_file_templates.h"
#include "ide/util/windows/source_save_options_dlg.h"

#include "ui/qt/dialog.h"

#include <array>
#include <utility>

using namespace q3v::ide::util;
namespace ui = q3v::ui;

namespace {

constexpr int kLayeredType = 3;

// Radio ids and their codes.
constexpr std::array<std::pair<int, int>, 3> kLineEndRadios = {
    {{kIdcCrLf, kLineEndCrLf}, {kIdcLf, kLineEndLf}, {kIdcCr, kLineEndCr}}};
// The first pair of each table is also the fallback of the two lookups below, so its place
// matters.
constexpr std::array<std::pair<int, int>, 5> kEncodingRadios = {{{kIdcShiftJis, kSaveShiftJis},
                                                                 {kIdcEuc, kSaveEuc},
                                                                 {kIdcJis, kSaveJis},
                                                                 {kIdcUnicode, kSaveUnicode},
                                                                 {kIdcUtf8, kSaveUtf8}}};

// An unknown code gets the first radio, so the dialog opens with a choice made: an unlisted
// encoding shows as Shift-JIS, an unlisted line end as CR LF.
template <std::size_t N>
int RadioFor(const std::array<std::pair<int, int>, N>& radios, int code) {
    for (auto [id, c] : radios)
        if (c == code) return id;
    return radios[0].first;
}

// The reverse lookup: the first checked radio in table order decides, and with none checked the
// first code counts.
template <std::size_t N>
int CodeChecked(const ui::FileDialog& dlg, const std::array<std::pair<int, int>, N>& radios) {
    for (auto [id, c] : radios)
        if (FileItemCheck(dlg, id)) return c;
    return radios[0].second;
}

} // namespace

CFileSaveAsDlg::CFileSaveAsDlg(bool open, const std::string& default_ext,
                               const std::string& file_name, unsigned flags,
                               const std::string& filter, QWidget* parent,
                               unsigned help_context, const Settings& settings)
    : CQlwFileOpenDlg(open, default_ext, NameInFolder(file_name, StartFolder(settings)), flags,
                      filter, parent, help_context),
      chg_tab_to_space(settings.chg_tab_to_space), no_replace_layer(settings.no_replace_layer),
      layer_indent(settings.layer_indent), start_folder(StartFolder(settings)) {
    SetPanel(kFileSaveAsPanel);
    setWindowTitle(QString::fromUtf8(kFileSaveAsPanel.caption.c_str()));
    OnNotify(kIdcCreateSource, ui::kBnClicked, [this] { OnCreateSource(); });
    // The callback is tested at the click, so it may be set after construction; while it is empty
    // the button does nothing.
    OnNotify(kIdcRenameSource, ui::kBnClicked, [this] {
        if (rename_source) rename_source();
    });
    OnNotify(kIdcSaveOptions, ui::kBnClicked, [this] { OnSaveOptions(); });
    // Each code is copied into its lambda, so it stays valid after the loop has ended.
    for (auto [id, code] : kLineEndRadios)
        OnNotify(id, ui::kBnClicked, [this, c = code] { PreselectEncoding(c); });
}

void CFileSaveAsDlg::EnableSourceItems(bool on) {
    for (int id : {kIdcCreateSource, kIdcRenameSource, kIdcSaveOptions})
        EnableFileItem(*this, id, on);
}

void CFileSaveAsDlg::EnableCodeItems(bool on) {
    for (int id : {kIdcLineEndGroup, kIdcEncodingGroup}) EnableFileItem(*this, id, on);
    for (auto [id, c] : kLineEndRadios) EnableFileItem(*this, id, on);
    for (auto [id, c] : kEncodingRadios) EnableFileItem(*this, id, on);
}

void CFileSaveAsDlg::OnInitDialog() {
    CQlwFileOpenDlg::OnInitDialog();
    // Gives the first type change an earlier name to judge by.
    last_name_ = GetItemText(ui::kIdFileName);
    CheckFileItem(*this, kIdcCreateSource, no_source_file ? 0 : 1);
    EnableFileItem(*this, kIdcRenameSource, !no_source_file);
    EnableFileItem(*this, kIdcSaveOptions, !no_source_file);
    CheckFileItem(*this, RadioFor(kEncodingRadios, encoding), 1);
    CheckFileItem(*this, RadioFor(kLineEndRadios, line_end), 1);
    if (filter_index() == kLayeredType) {
        EnableCodeItems(false);
    } else {
        EnableSourceItems(false);
        plain_text = 1;
    }
    // Has to come last: it overrides the tick and the enabling done above, whatever the type is.
    if (view_source_word) {
        CheckFileItem(*this, kIdcCreateSource, 0);
        no_source_file = 1;
        EnableSourceItems(false);
    }
}

void CFileSaveAsDlg::OnCreateSource() {
    const bool on = FileItemCheck(*this, kIdcCreateSource) != 0;
    EnableFileItem(*this, kIdcRenameSource, on);
    EnableFileItem(*this, kIdcSaveOptions, on);
    no_source_file = on ? 0 : 1;
}

// The options dialog works on its own copies, so the three members change together on OK and not
// at all on cancel.
void CFileSaveAsDlg::OnSaveOptions() {
    CSourceSaveOptionsDlg dlg(this);
    dlg.convert = chg_tab_to_space;
    dlg.levels = no_replace_layer;
    dlg.replacement = layer_indent;
    if (dlg.DoModal() != ui::kIdOk) return;
    chg_tab_to_space = dlg.convert;
    no_replace_layer = dlg.levels;
    layer_indent = dlg.replacement;
}

// Clears every encoding radio before checking one, so two never stay on. Each line-end click
// replaces the encoding, so one picked by hand lasts only if it is picked afterwards.
void CFileSaveAsDlg::PreselectEncoding(int line_end_code) {
    for (auto [id, c] : kEncodingRadios) CheckFileItem(*this, id, 0);
    CheckFileItem(*this, RadioFor(kEncodingRadios, EncodingForLineEnd(line_end_code)), 1);
}

void CFileSaveAsDlg::OnTypeChange() {
    const bool layered = filter_index() == kLayeredType;
    EnableSourceItems(layered);
    if (layered && view_source_word) EnableSourceItems(false);
    EnableCodeItems(!layered);
    // The file dialog may already have given the name the new type's extension: a name
    // that was a layered one is judged by what it was.
    std::string name = GetItemText(ui::kIdFileName);
    // Say last_name_ is "main.qlw", the field already reads "main.txt" and text_ext is ".c". The
    // name is first turned back into "main.qlw" and then becomes "main.c"; without this step
    // "main.txt" would pass as an ordinary text name and stay.
    std::string base = !layered && IsQlwName(last_name_) ? ChangeExt(name, ".qlw") : name;
    std::string renamed = NameForFileType(base, layered, text_ext);
    // Compared with the field's text and not with `base`, so the field is written only when its
    // content really changes.
    if (renamed != name) SetItemText(ui::kIdFileName, renamed);
    last_name_ = renamed;
    CQlwFileOpenDlg::OnTypeChange();
}

bool CFileSaveAsDlg::OnFileNameOK() {
    // Clicks on these radios are not recorded in the members, so this is where the choice is
    // picked up, even while the radios are greyed.
    line_end = CodeChecked(*this, kLineEndRadios);
    encoding = CodeChecked(*this, kEncodingRadios);
    return CQlwFileOpenDlg::OnFileNameOK();
}

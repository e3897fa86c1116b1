/*
 * Ties the view settings to their controls and edits seven colours, each with a button and a
 * sample. Colours come from the host when the page opens, change in the page's own copy as the
 * user picks them, and go to the registry and the host in OnOK(). Custom colours take a shorter
 * path and are written as soon as the colour dialog is accepted. The registry and the host are
 * both optional.
 */
#include "ide/document/windows/setup_view_page.h"

#include "ide/document/windows/setup_page_support.h"
#include "ide/util/registry_keys.h"
#include "ide/util/windows/qlw_color_dialog.h"
#include "ui/qt/resources.h"

#include <QLabel>

#include <array>
#include <string>

namespace q3v::ide {

namespace {

// The section that holds both the seven colours and their custom colours.
constexpr const char* kEnv = "Quillo_Env";

// The colours have red in the low byte, so 0xFF0000 is blue and 0x0000FF is red. RowDefault()
// passes over the fallback of the BkColor row.
const SetupColourRow kRows[7] = {
    {1303, 1013, "BkColor", &SetupColours::BkColor, 0xFFFFFF, "BkCustomColor", true},
    {1302, 1012, "CharColor", &SetupColours::CharColor, 0x000000, "CharCustomColor", true},
    {1304, 1014, "UnderlineColor", &SetupColours::UnderlineColor, 0xFF0000, "UnderlineCustomColor",
     true},
    {1305, 1015, "CrlfColor", &SetupColours::CrlfColor, 0xFF0000, "CrlfCustomColor", true},
    {1306, 1016, "ReadOnlyColor", &SetupColours::ReadOnlyColor, 0xBEBEBE, "ReadOnlyCustomColor",
     true},
    {1307, 1017, "ErrColor", &SetupColours::ErrColor, 0x0000FF, "ErrCustomColor", false},
    {1308, 1021, "WarningColor", &SetupColours::WarningColor, 0xFF0000, "WarningCustomColor",
     false},
};

// Takes red from the low byte and blue from the third: 0xFF0000 gives 0, 0, 255. The top byte is
// ignored.
ui::Color FromColorRef(uint32_t c) {
    return ui::Color::Rgb(uint8_t(c & 0xFF), uint8_t((c >> 8) & 0xFF), uint8_t((c >> 16) & 0xFF));
}

uint32_t ToColorRef(const ui::Color& c) {
    return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16;
}

// Numbers run from 0 to 15 for each row, as in "BkCustomColor3".
std::string CustomName(const SetupColourRow& row, int i) {
    return row.customName + std::to_string(i);
}

using Page = CQuilloSetupView;

// What changes the windows at once (redraws, scroll bars, titles, tool bars, the tab width
// of the documents) has no key.
const ui::Field<Page> kFields[] = {
    ui::CheckField(kIdcViewUnderline, &Page::UnderLine),
    ui::CheckField(kIdcViewLineEnds, &Page::CrEof),
    ui::CheckField(kIdcViewBlanks, &Page::DispTabSpac),
    ui::CheckField(kIdcViewHScroll, &Page::HScroll),
    ui::CheckField(kIdcViewVScroll, &Page::VScroll),
    ui::RadioField(kIdcViewTab2, &Page::Tab),
    ui::RadioField(kIdcViewNameOnly, &Page::DispFull),
    ui::CheckField(kIdcViewCaretTop, &Page::CaretTop, "CaretTop"),
    ui::CheckField(kIdcViewOwnTabs, &Page::TabSpcQLW, "TabSpcQLW"),
    ui::CheckField(kIdcViewFlatToolbar, &Page::FlatToolbar),
};

} // namespace

std::span<const ui::Field<CQuilloSetupView>> CQuilloSetupView::Fields() {
    return kFields;
}

const SetupColourRow (&SetupColourRows())[7] {
    return kRows;
}

CQuilloSetupView::CQuilloSetupView() : ui::PropertyPage(kSetupViewPageTemplate) {
    // The index is captured by value, so each handler keeps its own row after the loop has moved
    // on.
    for (int i = 0; i < 7; ++i)
        OnNotify(kRows[i].button, ui::kBnClicked, [this, i] { OnColorButton(i); });
}

void CQuilloSetupView::SetColourStore(CRegistry* registry, SetupColourHost* host,
                                      uint32_t windowColour) {
    // Both pointers are kept without ownership and must stay valid while the page uses them;
    // either may be null.
    registry_ = registry;
    host_ = host;
    windowColour_ = windowColour;
}

void CQuilloSetupView::CorrectLoadedValues() {
    DispFull = InRangeOr(DispFull, 0, 1, 0);
}

// Turns a width into the index of its radio button. A width other than 2, 4 or 8 counts as 4: a
// width of 3 gives index 1, which TabWidth() turns back into 4.
int CQuilloSetupView::TabChoice(int width) {
    return width == 2 ? 0 : width == 8 ? 2 : 1;
}

int CQuilloSetupView::TabWidth(int choice) {
    return choice == 0 ? 2 : choice == 2 ? 8 : 4;
}

uint32_t CQuilloSetupView::RowDefault(const SetupColourRow& row) const {
    // The background has no fixed default; it falls back to the window colour handed to
    // SetColourStore().
    return row.colour == &SetupColours::BkColor ? windowColour_ : row.fallback;
}

bool CQuilloSetupView::OnInitDialog() {
    CorrectLoadedValues();
    // Replaces whatever colours held; without a host the present values stay.
    if (host_) colours = host_->ApplicationColours();
    ui::PropertyPage::OnInitDialog();
    // Needs the sample labels, so it follows the base call that sets up the dialog.
    PaintSamples();
    return true;
}

void CQuilloSetupView::DoDataExchange(ui::DataExchange& dx) {
    ExchangePageFields(dx, *this);
}

// Each sample shows its row's colour as its background.
void CQuilloSetupView::PaintSamples() {
    for (const SetupColourRow& row : kRows) {
        auto* sample = ItemAs<QLabel>(row.sample);
        if (!sample) continue;
        QPalette palette = sample->palette();
        palette.setColor(QPalette::Window, ui::ToQColor(FromColorRef(colours.*row.colour)));
        sample->setPalette(palette);
        // Without this the label would not paint its background and the palette colour would not
        // show.
        sample->setAutoFillBackground(true);
        sample->update();
    }
}

void CQuilloSetupView::OnColorButton(int index) {
    if (index < 0 || index >= 7) return;
    const SetupColourRow& row = kRows[index];
    std::array<ui::Color, 16> custom{};
    for (int i = 0; i < 16; ++i)
        custom[size_t(i)] =
            FromColorRef(registry_ ? registry_->GetDword(kEnv, CustomName(row, i).c_str(), 0) : 0);
    // The dialog class holds one set of custom colours for all its users, so this row's sixteen
    // are loaded before each opening. Missing values, or no registry, give black.
    ui::ColorDialog::SetCustomColors(custom);
    // The colour last written, not the page's unsaved choice.
    const uint32_t stored =
        registry_ ? registry_->GetDword(kEnv, row.key, RowDefault(row)) : colours.*row.colour;
    CQlwColorDialog dlg(FromColorRef(stored), ui::kCcRgbInit | ui::kCcFullOpen, this);
    // Cancelling leaves the page's colour and the stored custom colours as they were.
    if (dlg.DoModal() != ui::kIdOk) return;
    custom = ui::ColorDialog::CustomColors();
    // Written at once, so the custom colours remain even if the settings sheet is cancelled later.
    // The chosen colour itself waits for OnOK().
    if (registry_)
        for (int i = 0; i < 16; ++i)
            registry_->WriteDword(kEnv, CustomName(row, i).c_str(), ToColorRef(custom[size_t(i)]));
    colours.*row.colour = ToColorRef(dlg.GetColor());
    PaintSamples();
}

void CQuilloSetupView::OnOK() {
    // All seven colours are written, changed or not. Without a registry the host still receives
    // them, but this page stores nothing.
    if (registry_)
        for (const SetupColourRow& row : kRows)
            registry_->WriteDword(kEnv, row.key, colours.*row.colour);
    if (host_) host_->SetApplicationColours(colours);
    ui::PropertyPage::OnOK();
}

} // namespace q3v::ide

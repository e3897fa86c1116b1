/*
 * Shows the layer settings and redraws a six-line preview as the marks or the indent change. The
 * field table moves the members to and from the controls, while the preview is built separately by
 * PreviewLines and written by ShowPreview. Typing a mark rewrites only the lines that carry it;
 * opening the page or choosing an indent rewrites all six. The indent is held as a choice from 0
 * to 3, which is also the position of its radio button.
 */
#include "ide/document/windows/setup_layer_page.h"

#include "ide/document/windows/setup_page_support.h"

#include <QLineEdit>

namespace q3v::ide {

namespace {

constexpr const char* kSampleText = " XXXXXXXXXXXX";
// Same order as kTitleLine and the result of PreviewLines; the ids skip a number, so they cannot
// be computed from the first.
constexpr int kPreviews[6] = {kIdcLayerPreview1, kIdcLayerPreview2, kIdcLayerPreview3,
                              kIdcLayerPreview4, kIdcLayerPreview5, kIdcLayerPreview6};
// Which preview lines show the title mark (the others show the plain mark).
constexpr bool kTitleLine[6] = {true, false, true, false, false, false};
// The position is the indent choice, so the order matters; the ids themselves do not follow it.
constexpr int kIndentButtons[4] = {kIdcLayerIndent0, kIdcLayerIndent2, kIdcLayerIndent4,
                                   kIdcLayerIndent8};

// Blanks for one level in the preview, not the width in the document: choices 0 to 3 give 0, 3, 6
// and 11. Any other value is drawn like choice 1.
std::string IndentText(int choice) {
    switch (choice) {
    case 0:
        return "";
    case 2:
        return std::string(6, ' ');
    case 3:
        return std::string(11, ' ');
    default:
        return std::string(3, ' ');
    }
}

// A typed mark as a static shows it: an empty one as a blank, "&" not taken as an
// accelerator.
std::string MarkAsShown(const std::string& mark) {
    if (mark.empty()) return " ";
    std::string out;
    for (const char c : mark) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

using Page = CQuilloSetupLayer;

// The marks (a blank for an empty one) and the indent (the documents' own widths) have
// no key.
const ui::Field<Page> kFields[] = {
    ui::TextField(kIdcLayerMarkWith, &Page::TopChainAri),
    ui::TextField(kIdcLayerMarkWithout, &Page::TopChainNai),
    ui::RadioField(kIdcLayerIndent0, &Page::Indent),
    ui::CheckField(kIdcLayerCloseLow, &Page::CloseLow, "CloseLow"),
    ui::CheckField(kIdcLayerOwnIndent, &Page::IndentSpcQLW, "IndentSpcQLW"),
};

} // namespace

std::span<const ui::Field<CQuilloSetupLayer>> CQuilloSetupLayer::Fields() {
    return kFields;
}

CQuilloSetupLayer::CQuilloSetupLayer() : ui::PropertyPage(kSetupLayerPageTemplate) {
    OnNotify(kIdcLayerMarkWith, ui::kEnChange, [this] { OnMarkWithLayerChange(); });
    OnNotify(kIdcLayerMarkWithout, ui::kEnChange, [this] { OnMarkWithoutLayerChange(); });
    // The four buttons share one handler, which looks up the checked one itself.
    for (const int id : kIndentButtons)
        OnNotify(id, ui::kBnClicked, [this] { OnIndentChange(); });
}

// Any width but 0, 4 and 8 becomes choice 1, so the way back can change it: 6 gives choice 1, and
// IndentWidth then gives 2.
int CQuilloSetupLayer::IndentChoice(int width) {
    return width == 0 ? 0 : width == 4 ? 2 : width == 8 ? 3 : 1;
}

int CQuilloSetupLayer::IndentWidth(int choice) {
    return choice == 0 ? 0 : choice == 2 ? 4 : choice == 3 ? 8 : 2;
}

std::array<std::string, 6> CQuilloSetupLayer::PreviewLines(const std::string& withLayer,
                                                           const std::string& withoutLayer,
                                                           int choice) {
    const std::string indent = IndentText(choice);
    return {withLayer + kSampleText,
            indent + withoutLayer + kSampleText,
            indent + withLayer + kSampleText,
            indent + indent + withoutLayer + kSampleText,
            indent + indent + withoutLayer + kSampleText,
            indent + indent + withoutLayer + kSampleText};
}

bool CQuilloSetupLayer::OnInitDialog() {
    for (const int id : {kIdcLayerMarkWith, kIdcLayerMarkWithout})
        if (auto* edit = ItemAs<QLineEdit>(id)) edit->setMaxLength(1);
    ui::PropertyPage::OnInitDialog();
    ShowPreview(PreviewLines(TopChainAri, TopChainNai, Indent), true, true);
    return true;
}

void CQuilloSetupLayer::DoDataExchange(ui::DataExchange& dx) {
    ExchangePageFields(dx, *this);
}

// With no button checked the result is choice 1, the same fallback as in IndentChoice.
int CQuilloSetupLayer::ShownIndentChoice() const {
    for (int i = 0; i < 4; ++i)
        if (IsButtonChecked(kIndentButtons[i])) return i;
    return 1;
}

void CQuilloSetupLayer::ShowPreview(const std::array<std::string, 6>& lines, bool with,
                                    bool without) {
    for (int i = 0; i < 6; ++i)
        if (kTitleLine[i] ? with : without) SetItemText(kPreviews[i], lines[size_t(i)]);
}

void CQuilloSetupLayer::OnMarkWithLayerChange() {
    // The other mark can be passed empty because its lines are not written.
    ShowPreview(PreviewLines(MarkAsShown(ItemText(kIdcLayerMarkWith)), "", ShownIndentChoice()),
                true, false);
}

void CQuilloSetupLayer::OnMarkWithoutLayerChange() {
    ShowPreview(PreviewLines("", MarkAsShown(ItemText(kIdcLayerMarkWithout)), ShownIndentChoice()),
                false, true);
}

void CQuilloSetupLayer::OnIndentChange() {
    // Takes the marks as they stand in the edits, without MarkAsShown, so an empty mark takes up
    // no column here.
    ShowPreview(PreviewLines(ItemText(kIdcLayerMarkWith), ItemText(kIdcLayerMarkWithout),
                             ShownIndentChoice()),
                true, true);
}

} // namespace q3v::ide

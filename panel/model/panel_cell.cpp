/*
 * Turns location text into parts and wraps each part in a cell. CreatePartFromLine takes the type
 * tag from the text, finds the first table row that matches and calls that family's maker. The
 * cell methods then forward to the part, and those that change its look rebuild the images, which
 * are stored copies and do not follow the part by themselves. A cell whose text yields no part
 * acts as a continuation cell.
 */
#include "panel/model/panel_cell.h"

#include "panel/model/clock_delay_parts.h"
#include "panel/model/compare_part.h"
#include "panel/model/counter_parts.h"
#include "panel/model/flipflop_part.h"
#include "panel/model/gate_part.h"
#include "panel/model/input_parts.h"
#include "panel/model/jumper_part.h"
#include "panel/model/lcd_part.h"
#include "panel/model/line_part.h"
#include "panel/model/logic_ic_part.h"
#include "panel/model/output_parts.h"
#include "panel/model/pulse_part.h"
#include "panel/model/seven_seg_digit_part.h"
#include "panel/model/step_motor_part.h"
#include "panel/model/timer_part.h"
#include "panel/model/uart_part.h"
#include "panel/model/web_part.h"

#include <sstream>
#include <string_view>

namespace q3v::panel {

namespace {

using Maker = std::unique_ptr<CPanelPart> (*)(const std::string&);

// Gives every family a plain function of the same signature, so that the tables can hold makers as
// simple pointers.
template <class T> std::unique_ptr<CPanelPart> make(const std::string& text) {
    return std::make_unique<T>(text);
}

// One family's tags together with the way to build its part.
struct FactoryRow {
    TagRow row;
    Maker maker;              // null: the family is not part of the model yet
    const char* construct_as; // text given to the constructor in place of the line
};

// In table order; the first matching row wins.
const FactoryRow kFactory[] = {
    {{1, "DGI DGIN KEY SW", 0, "CSwitchPart", false}, nullptr, nullptr},
    {{2, "ANI", 0, "CAnalogInputPart", false}, nullptr, nullptr},
    {{3, "UARI UARI0 UARTI6 UARTI0", 0, "CUartInputPart", false}, nullptr, nullptr},
    {{4, "DGO", 0, "COutputPart", false}, nullptr, nullptr},
    {{5, "BUZZ", 0, "CBuzzerPart", false}, nullptr, nullptr},
    {{6, "LAMP", 0, "COutputPart", false}, nullptr, nullptr},
    {{7, "PWM PWMO", 0, "CPwmOutputPart", false}, nullptr, nullptr},
    {{8, "UARO UARO0 UARTO6 UARTO0", 0, "CUartOutputPart", false}, nullptr, nullptr},
    {{9, "7SEG 7SEG4", 0, "CSevenSegDisplayPart", false}, nullptr, nullptr},
    {{10, "LINE", 0, "CLinePart", false}, &make<CLinePart>, nullptr},
    {{11, "JPI", 0, "CJumperPart", false}, &make<CJumperPart>, nullptr},
    {{12, "UART UART0", 0, "CUartBitPart", false}, nullptr, nullptr},
    {{13, "7S_ 7S4_ 7S_B 7S_D 7S_S 7S4_B 7S4_D 7S4_S", 0, "CSevenSegDigitPart", false}, nullptr, nullptr},
    {{14, "JPO", 0, "CJumperPart", false}, &make<CJumperPart>, nullptr},
    {{15, "NOT AND OR XOR ON OFF", 0, "CGatePart", false}, &make<CGatePart>, nullptr},
    {{16, "CNT", 0, "CCounterPart", false}, nullptr, nullptr},
    {{17, "DLY", 0, "CDelayPart", false}, nullptr, nullptr},
    {{18, "TIM TIM1", 0, "CTimerPart", false}, nullptr, nullptr},
    {{19, "RSFF T_FF TFF2 D_FF DFF2 JKFF", 4, "CFlipFlopPart", false}, nullptr, nullptr},
    {{20, "FF", 0, "CFlipFlopPart", false}, nullptr, nullptr},
    {{21, "SMOT", 0, "CStepMotorPart", false}, nullptr, nullptr},
    {{22, "SMOTO SMOTOR", 0, "CStepMotorOutputPart", false}, nullptr, nullptr},
    {{23, "PULS", 0, "CPulseOutputPart", false}, nullptr, nullptr},
    {{24, "LCD", 0, "CLcdPart", false}, nullptr, nullptr},
    {{25, "LCD2", 0, "CLcd2Part", false}, nullptr, nullptr},
    {{26, "WEBIN", 0, "CWebInputPart", false}, nullptr, nullptr},
    {{27, "WEBOUT", 0, "CWebOutputPart", false}, nullptr, nullptr},
    {{28, "LOGIC74", 0, "CLogicIcPart", false}, nullptr, nullptr},
    {{29, "IC74HC", 6, "CLogicIcPart", true}, nullptr, "LOGIC74"},
    {{30, "NC", 0, "CGatePart", true}, &make<CGatePart>, nullptr},
    {{31, "COMP", 0, "CComparePart", true}, nullptr, nullptr},
    {{32, "BCNT", 0, "CBinaryCounterPart", true}, nullptr, nullptr},
    {{33, "CLK", 0, "CClockPart", true}, nullptr, nullptr},
};

// The families by class name, for the rows of the table above without a maker of their own.
struct FamilyMaker {
    // Must be spelled exactly like the family in the tag table, because maker_of joins the two
    // tables by this name. A row that finds no partner creates no part.
    std::string_view family;
    Maker maker;
};

const FamilyMaker kFamilies[] = {
    // inputs, outputs, timing, counting, flip-flops
    {"CSwitchPart", &make<CSwitchPart>},
    {"CAnalogInputPart", &make<CAnalogInputPart>},
    {"COutputPart", &make<COutputPart>},
    {"CBuzzerPart", &make<CBuzzerPart>},
    {"CSevenSegDisplayPart", &make<CSevenSegDisplayPart>},
    {"CCounterPart", &make<CCounterPart>},
    {"CDelayPart", &make<CDelayPart>},
    {"CFlipFlopPart", &make<CFlipFlopPart>},
    {"CComparePart", &make<CComparePart>},
    {"CBinaryCounterPart", &make<CBinaryCounterPart>},
    {"CClockPart", &make<CClockPart>},
    // digits, displays, ICs, motors, pulses, timer, UART/WEB
    {"CUartInputPart", &make<CUartInputPart>},
    {"CPwmOutputPart", &make<CPwmOutputPart>},
    {"CUartOutputPart", &make<CUartOutputPart>},
    {"CUartBitPart", &make<CUartBitPart>},
    {"CSevenSegDigitPart", &make<CSevenSegDigitPart>},
    {"CTimerPart", &make<CTimerPart>},
    {"CStepMotorPart", &make<CStepMotorPart>},
    {"CStepMotorOutputPart", &make<CStepMotorOutputPart>},
    {"CPulseOutputPart", &make<CPulseOutputPart>},
    {"CLcdPart", &make<CLcdPart>},
    {"CLcd2Part", &make<CLcd2Part>},
    {"CWebInputPart", &make<CWebInputPart>},
    {"CWebOutputPart", &make<CWebOutputPart>},
    {"CLogicIcPart", &make<CLogicIcPart>},
};

// A maker in the row itself wins over the lookup by family name.
Maker maker_of(const FactoryRow& r) {
    if (r.maker) return r.maker;
    for (const FamilyMaker& f : kFamilies)
        if (f.family == r.row.family) return f.maker;
    return nullptr;
}

// With prefix 0 the whole tag must equal one of the listed words, so "UART0" fits the UART row and
// "UART1" does not. With a prefix only the first characters count: at 6, "IC74HC08" fits "IC74HC".
// A tag shorter than the prefix never matches.
bool row_matches(const TagRow& row, const std::string& tag) {
    std::istringstream in(row.tags);
    std::string t;
    while (in >> t) {
        if (row.prefix > 0) {
            size_t n = static_cast<size_t>(row.prefix);
            if (tag.size() >= n && t.size() >= n && tag.compare(0, n, t, 0, n) == 0) return true;
        } else if (tag == t) {
            return true;
        }
    }
    return false;
}

// The type tag: the first token of the first 254 characters, ending at a blank or TAB.
std::string type_tag(const std::string& text) {
    // For "  AND a b" this yields "AND"; text of blanks alone yields an empty tag and therefore no
    // part.
    std::string buf = text.substr(0, 254);
    size_t b = buf.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = buf.find_first_of(" \t", b);
    return buf.substr(b, e == std::string::npos ? std::string::npos : e - b);
}

const char* g_extra_tag = nullptr;
PartMaker g_extra_maker = nullptr;

} // namespace

void SetExtraPartMaker(const char* tag, PartMaker maker) {
    // Only the pointer is kept, so the caller's string must outlive its use here. A maker must
    // come with a tag that is not null, since the tag is compared with a std::string.
    g_extra_tag = tag;
    g_extra_maker = maker;
}

const std::vector<TagRow>& PanelTagTable() {
    // Built once, on the first call. The copied rows point at string literals, so they stay valid.
    static const std::vector<TagRow> rows = [] {
        std::vector<TagRow> out;
        for (const FactoryRow& r : kFactory) out.push_back(r.row);
        return out;
    }();
    return rows;
}

std::unique_ptr<CPanelPart> CreatePartFromLine(const std::string& text) {
    std::string tag = type_tag(text);
    if (tag.empty()) return nullptr;
    for (const FactoryRow& r : kFactory) {
        if (!row_matches(r.row, tag)) continue;
        Maker maker = maker_of(r);
        // A matching row ends the search even if it has no maker; later rows and the extra maker
        // are not tried.
        if (!maker) return nullptr;
        std::unique_ptr<CPanelPart> part = maker(r.construct_as ? r.construct_as : text);
        // The constructor may have been given construct_as instead of the line. For "IC74HC08" it
        // sees only "LOGIC74", and the real text gets in through this second parse.
        if (r.row.reparse) part->SetPropertyText(text);
        return part;
    }
    if (g_extra_maker && tag == g_extra_tag) return g_extra_maker(text);
    return nullptr;
}

// Empty text is the normal way to make a continuation cell, as PutCell does for the lower rows of
// a panel.
CPanelCell::CPanelCell(const std::string& location_text) : part_(CreatePartFromLine(location_text)) {
    RefreshImages();
}

// The part's concrete class is not known here, so a new part is made from the old one's text and
// then given the state that the text does not carry. If that text makes no part, the copy is a
// continuation cell. The use limit is not taken over and starts at -1.
CPanelCell::CPanelCell(const CPanelCell& other) : palette_id_(other.palette_id_) {
    if (other.part_) {
        part_ = CreatePartFromLine(other.GetLocationText());
        if (part_) part_->CopyFrom(*other.part_);
    }
    RefreshImages();
}

CPanelCell::~CPanelCell() = default;

std::string CPanelCell::GetComment() const {
    // A single token is the type tag itself, so there is no comment to look for.
    if (!part_ || part_->tokens.size() <= 1) return {};
    return CommentOf(part_->tokens);
}

std::string CPanelCell::GetHelpFile() const {
    if (!part_) return {};
    if (!part_->help_file.empty()) return part_->help_file;
    // Falls back to the type tag: a part whose first token is "AND" gets "AND.html".
    return (part_->tokens.empty() ? std::string() : part_->tokens[0]) + ".html";
}

// The board asks before it removes a panel only if the panel has properties and this returns 0. An
// excessive span or a bad setting counts even for a part without properties.
int CPanelCell::IsIncomplete() const {
    if (!part_) return 0;
    if (part_->SpanTooLarge() || part_->bad_setting) return 1;
    if (!part_->has_properties) return 0;
    int n = static_cast<int>(part_->tokens.size());
    // A trailing comment is not a setting. With three tokens required, "X 5 ;note" leaves two and
    // is incomplete.
    if (n > 0 && !part_->tokens.back().empty() && part_->tokens.back()[0] == ';') --n;
    return n < part_->required_tokens ? 1 : 0;
}

int CPanelCell::EditProperties() {
    if (!part_) return 0;
    int result = part_->EditProperties();
    // Runs whatever the result, so the images match the part even if the dialog was cancelled.
    RefreshImages();
    return result;
}

int CPanelCell::Rotate() {
    if (!part_ || !part_->Rotate()) return 0;
    RefreshImages();
    return 1;
}

void CPanelCell::SetKind(int kind) {
    if (!part_) return;
    part_->SetKind(kind);
    // A new kind may change the part's bitmap, which the stored images would not show otherwise.
    RefreshImages();
}

void CPanelCell::SetSimulationMode(int flag) {
    // Other values are ignored. Flag 1 makes the rebuilt images include the live connectors.
    if (!part_ || (flag != 0 && flag != 1)) return;
    part_->simulation_display = flag;
    RefreshImages();
}

int CPanelCell::has(int ConnectorLayout::*side, int row) const {
    if (!part_) return 0;
    // The count is read from the layout on each call, through the member pointer that picks the
    // side. "R2" gives rows 0 and 1 a right connector and no other row.
    int count = ParseLayout(part_->layout).*side;
    return count > 0 && row >= 0 && row < count ? 1 : 0;
}

int CPanelCell::GetConnector(char side, int row) const {
    // The upper and lower sides have one signal each, so the row given for them does not matter.
    return part_ ? part_->Signal(side, side == 'U' || side == 'D' ? 0 : row) : 0;
}

void CPanelCell::SetConnector(char side, int row, int value) {
    // The value is cut to eight bits, so 256 is stored as 0. The images stay as they are until
    // RefreshImages is called.
    if (part_) part_->SetSignal(side, side == 'U' || side == 'D' ? 0 : row, static_cast<uint8_t>(value));
}

int CPanelCell::RefreshImages() {
    // Leaves early without clearing, so a part without a bitmap keeps whatever images the cell
    // had.
    if (!part_ || part_->bitmap_id == kNoBitmap) return 0;
    images_.clear();
    part_->BuildImages(images_);
    return 1;
}

Rect CPanelCell::GetRect(int x, int y) const {
    if (!part_) return {};
    // The widths match those that BuildImages sets. A process panel of three rows at (10, 20)
    // covers 10 to 42 across and 20 to 116 down.
    int w = part_->area == kAreaInput || part_->area == kAreaOutput ? 64 : 32;
    return {x, y, x + w, y + 32 * GetRowSpan()};
}

} // namespace q3v::panel

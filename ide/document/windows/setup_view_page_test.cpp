// The view page offscreen: its controls and defaults, the tab choice of a document's width,
// the colours taken from the application, colour buttons that start at the stored colour
// and write their custom colours at once, and the page's OK that writes the colours.
#include "ide/document/windows/setup_page_test_support.h"

#include "ide/util/registry_keys.h"
#include "ui/qt/color_dialog.h"
#include "ui/qt/resources.h"
#include "ui/testing/when_modal.h"

#include <QLabel>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace q3v::ide {
namespace {

using testing::Click;
using testing::Shown;

constexpr const char* kKey = "Software\\KAV Tools\\SetupViewTest\\";
constexpr const char* kEnv = "Quillo_Env";
// Differs from the 0xFFFFFF that SetupColours gives the background, so a test can tell the window
// colour passed in from the class default.
constexpr uint32_t kWindow = 0xF0F0F0;

// Plays the application: it hands out `app` and appends each set it is given to `given`, so a test
// can tell no call from one or two. Setting colours leaves `app` as it was, which lets a test
// build its expected set from it afterwards.
struct Host : SetupColourHost {
    SetupColours app;
    std::vector<SetupColours> given;
    SetupColours ApplicationColours() override { return app; }
    void SetApplicationColours(const SetupColours& c) override { given.push_back(c); }
};

// Red goes into the lowest byte: QColor(0x30, 0x20, 0x10) becomes 0x102030. Alpha is dropped.
uint32_t ColorRefOf(const QColor& c) {
    return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
}
// The inverse: 0x00AB12 gives red 0x12, green 0xAB, blue 0. The shifts bind before the masks, so
// `c >> 8 & 0xFF` is the second byte.
QColor QColorOf(uint32_t c) {
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

// The key's values in store order, one "name=value" line each (numbers in hex).
std::string Dump() {
    std::ostringstream out;
    const auto values =
        platform::registry_values(platform::RootKey::current_user, std::string(kKey) + kEnv);
    // A read that yields nothing counts as an empty list, so the dump is then an empty string.
    for (const platform::RegistryValue& v :
         values.value_or(std::vector<platform::RegistryValue>{})) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%08X", platform::dword_value(v.data));
        out << v.name << "=" << (v.type == platform::ValueType::dword ? hex : v.data) << "\n";
    }
    return out.str();
}

// With Q3V_UPDATE_GOLDEN set the file is rewritten and nothing is compared. Otherwise a golden
// file that cannot be opened reads as empty text, so the check fails for a non-empty dump. Binary
// mode on both sides keeps line ends as they were written.
void ExpectGolden(const std::string& name, const std::string& got) {
    const std::string path = std::string(Q3V_DOCUMENT_WINDOWS_TESTDATA) + "/" + name;
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << got;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream want;
    want << in.rdbuf();
    EXPECT_EQ(got, want.str()) << "golden " << path;
}

struct ViewPage : testing::SheetOnPage {
    CRegistry registry{platform::RootKey::current_user, kKey};
    Host host;
    void SetUp() override {
        ASSERT_TRUE(std::getenv("Q3V_REGISTRY")) << "runs under the test launcher";
        platform::registry_delete_key(platform::RootKey::current_user, kKey);
        // QColorDialog keeps its custom colours in static state that outlives a test; without
        // this, colours set by one test would show up in the next.
        ui::ColorDialog::SetCustomColors({});
    }
    void TearDown() override {
        platform::registry_delete_key(platform::RootKey::current_user, kKey);
    }
    CQuilloSetupView& page() { return sheet->view; }
    // The store must be set before the page is shown, because the page takes the application's
    // colours as it opens. A test that changes members first calls Make itself, and that sheet is
    // then kept.
    void Open() {
        if (!sheet) Make();
        page().SetColourStore(&registry, &host, kWindow);
        Show(kSetupPageView);
    }
    uint32_t SampleColour(int sample) {
        return ColorRefOf(page().ItemAs<QLabel>(sample)->palette().color(QPalette::Window));
    }
    // Presses a colour button; the dialog shows `seen` and ends with `button` after the
    // user picked `chosen` and changed custom colour 0 to `custom`.
    void PickColour(int colourButton, uint32_t chosen, uint32_t custom, int button, uint32_t* seen,
                    uint32_t* customSeen = nullptr) {
        // Set up before the click, since the modal dialog runs inside it. The lambda copies the
        // pointers, not what they point to, so the colours it sees land in the caller's variables.
        ui::testing::RunWhenModal<ui::ColorDialog>([=](ui::ColorDialog& d) {
            *seen = ColorRefOf(d.currentColor());
            if (customSeen) *customSeen = ColorRefOf(QColorDialog::customColor(1));
            // Done before either ending, so a cancelled dialog has a changed custom colour too and
            // the test can check that it is not stored.
            QColorDialog::setCustomColor(0, QColorOf(custom));
            d.setCurrentColor(QColorOf(chosen));
            if (button == ui::kIdOk)
                d.accept();
            else
                d.reject();
        });
        Click(page(), colourButton);
    }
};

TEST_F(ViewPage, ControlsShowTheSettingsAndValuesOutsideTheirRanges) {
    // The three numbers of a row are the member's default, a value to load and the value expected
    // for it: DispFull 2 and -3 both become 0. A radio group is named by its first button.
    const testing::ValueRow<CQuilloSetupView> rows[] = {
        {kIdcViewUnderline, "UnderLine", &CQuilloSetupView::UnderLine, 0, 1, 1},
        {kIdcViewLineEnds, "CrEof", &CQuilloSetupView::CrEof, 1, 0, 0},
        {kIdcViewBlanks, "DispTabSpac", &CQuilloSetupView::DispTabSpac, 0, 1, 1},
        {kIdcViewHScroll, "HScroll", &CQuilloSetupView::HScroll, 1, 0, 0},
        {kIdcViewVScroll, "VScroll", &CQuilloSetupView::VScroll, 1, 0, 0},
        {kIdcViewTab2, "Tab", &CQuilloSetupView::Tab, 1, 2, 2},
        {kIdcViewNameOnly, "DispFull", &CQuilloSetupView::DispFull, 1, 0, 0},
        {kIdcViewNameOnly, "DispFull", &CQuilloSetupView::DispFull, 1, 2, 0},
        {kIdcViewNameOnly, "DispFull", &CQuilloSetupView::DispFull, 1, -3, 0},
        {kIdcViewCaretTop, "CaretTop", &CQuilloSetupView::CaretTop, 0, 1, 1},
        {kIdcViewOwnTabs, "TabSpcQLW", &CQuilloSetupView::TabSpcQLW, 0, 1, 1},
        {kIdcViewFlatToolbar, "FlatToolbar", &CQuilloSetupView::FlatToolbar, 1, 0, 0},
    };
    testing::CheckValueRows(*this, &CQuilloSetupSheet::view, kSetupPageView, rows);
}

TEST_F(ViewPage, TabChoiceOfAWidthAndBack) {
    // Only 2, 4 and 8 survive the round trip; 3, 16 and 0 fall to choice 1 and come back as 4.
    const struct {
        int width, choice, back;
    } cases[] = {{2, 0, 2}, {4, 1, 4}, {8, 2, 8}, {3, 1, 4}, {16, 1, 4}, {0, 1, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(CQuilloSetupView::TabChoice(c.width), c.choice) << c.width;
        EXPECT_EQ(CQuilloSetupView::TabWidth(c.choice), c.back) << c.width;
    }
    // A document with tab width 3 shows "&4".
    Make();
    // Set between Make and Show, so that the page opens with it. The group then shows index 1, its
    // second button.
    page().Tab = CQuilloSetupView::TabChoice(3);
    Show(kSetupPageView);
    EXPECT_EQ(Shown(page(), kIdcViewTab2), 1);
    EXPECT_EQ(page().ItemText(kIdcViewTab4), "&4");
}

TEST_F(ViewPage, ColoursComeFromTheApplicationAndPaintTheSamples) {
    host.app.BkColor = 0x102030;
    host.app.ReadOnlyColor = 0x405060;
    Make();
    page().colours.BkColor = 0x999999; // the settings command's copy does not count
    Open();
    EXPECT_EQ(page().colours, host.app);
    for (const SetupColourRow& row : SetupColourRows()) {
        EXPECT_EQ(SampleColour(row.sample), host.app.*row.colour) << row.key;
        // isHidden tells about the widget itself, not whether its parents are on screen, so it
        // suits a page tested offscreen.
        EXPECT_EQ(page().Item(row.button)->isHidden(), !row.visible) << row.key;
        EXPECT_EQ(page().Item(row.sample)->isHidden(), !row.visible) << row.key;
    }
    EXPECT_EQ(page().ItemText(1016), "色設定(&S)");
}

TEST_F(ViewPage, TheButtonShowsTheStoredColourEachTimeAndCancelKeepsOnlyTheCustomColours) {
    // Just these two values exist beforehand, which the value count further down relies on.
    registry.WriteDword(kEnv, "CharColor", 0x0000AA);
    registry.WriteDword(kEnv, "CharCustomColor1", 0x00AB12);
    Open();
    uint32_t seen = 0, customSeen = 0;
    PickColour(1012, 0x00FF00, 0x123456, ui::kIdOk, &seen, &customSeen);
    EXPECT_EQ(seen, 0x0000AAu);
    EXPECT_EQ(customSeen, 0x00AB12u);
    EXPECT_EQ(page().colours.CharColor, 0x00FF00u);
    EXPECT_EQ(SampleColour(1302), 0x00FF00u);
    // Written at once: all sixteen custom colours.
    EXPECT_EQ(registry.GetDword(kEnv, "CharCustomColor0", 1), 0x123456u);
    EXPECT_EQ(registry.GetDword(kEnv, "CharCustomColor1", 1), 0x00AB12u);
    // The fallback of 1 tells a stored 0 from a missing value, which would read as 1.
    EXPECT_EQ(registry.GetDword(kEnv, "CharCustomColor15", 1), 0u);
    // The colour is not: the second press starts at the stored one again.
    PickColour(1012, 0x0000FF, 0x654321, ui::kIdOk, &seen);
    EXPECT_EQ(seen, 0x0000AAu);
    EXPECT_EQ(registry.GetDword(kEnv, "CharColor", 1), 0x0000AAu);

    // A cancelled colour dialog writes nothing and changes nothing.
    PickColour(1014, 0x111111, 0x222222, ui::kIdCancel, &seen);
    EXPECT_EQ(seen, 0xFF0000u); // the underline's default
    // CharColor plus CharCustomColor0 to 15. Slot 1 existed already and was overwritten, not
    // added; had the cancelled press written the underline row's custom colours, there would be
    // sixteen more.
    EXPECT_EQ(registry.GetValueCount(kEnv), 1u + 16u);
    EXPECT_EQ(page().colours.UnderlineColor, host.app.UnderlineColor);

    // Cancelling the sheet drops both picked text colours, but the custom colours stay as the
    // second press left them, because they were written at the press and not at OK.
    sheet->PressButton(ui::kIdCancel);
    EXPECT_EQ(registry.GetDword(kEnv, "CharColor", 1), 0x0000AAu);
    EXPECT_EQ(registry.GetDword(kEnv, "CharCustomColor0", 1), 0x654321u);
    EXPECT_TRUE(host.given.empty());
}

TEST_F(ViewPage, OkWritesTheSevenColoursAndGivesThemToTheApplication) {
    // A background stored as text is of the wrong type: it reads as missing.
    platform::registry_set(platform::RootKey::current_user, std::string(kKey) + kEnv, "BkColor",
                           "white");
    // Differs from the class default 0x0000FF, so a colour that no button touches must be seen to
    // travel from the application to the registry and back.
    host.app.ErrColor = 0x0000C0;
    Open();
    uint32_t seen = 0;
    PickColour(1013, 0x00FFFF, 0xABCDEF, ui::kIdOk, &seen);
    // The text value counts as missing, so the button starts at the window colour given to
    // SetColourStore, 0xF0F0F0, and not at 0xFFFFFF.
    EXPECT_EQ(seen, kWindow);
    PickColour(1015, 0x808080, 0xFEDCBA, ui::kIdOk, &seen);
    EXPECT_EQ(seen, 0xFF0000u);
    PressOk();
    SetupColours want = host.app;
    want.BkColor = 0x00FFFF;
    want.CrlfColor = 0x808080;
    // ASSERT and not EXPECT: indexing an empty `given` on the next line would be undefined.
    ASSERT_EQ(host.given.size(), 1u);
    EXPECT_EQ(host.given[0], want);
    // None of the expected colours is 1, so the fallback also exposes a row that was not written.
    for (const SetupColourRow& row : SetupColourRows())
        EXPECT_EQ(registry.GetDword(kEnv, row.key, 1), want.*row.colour) << row.key;
    // Beyond the seven colours, the dump covers the custom colours stored by the two presses.
    ExpectGolden("view_page_colours.reg.txt", Dump());
}

// The colours are loaded when the page opens. If OK wrote them for a page that never opened, the
// class defaults would replace the user's colours.
TEST_F(ViewPage, APageNeverShownWritesNoColours) {
    Make();
    page().SetColourStore(&registry, &host, kWindow);
    Show(kSetupPageFile);
    PressOk();
    EXPECT_TRUE(host.given.empty());
    EXPECT_EQ(registry.GetValueCount(kEnv), 0u);
}

} // namespace
} // namespace q3v::ide

// The palette bars on fixture catalogues: item ids, places, images, availability, the
// 7-segment picture, device flags and the mouse rules.
#include "panel/app/palette_model.h"
#include "panel/app/zentro_fixture_for_tests.h"

#include "panel/app/board_info.h"
#include "panel/app/palette_catalogue.h"
#include "panel/model/app_services.h"
#include "panel/model/panel_board.h"

#include <gtest/gtest.h>

namespace q3v::panel::app {
namespace {

using testing::StartedDesigner;
using testing::ZentroAccount;
namespace fs = std::filesystem;

constexpr const char* kInOut = R"(<?xml version="1.0" encoding="UTF-8"?>
<CATALOGUE>
  <PALETTE name="In">
    <PANEL type="DGIN" name="One group" value="">
      <PORT id="P0.0, P0.1" name="P0"/>
      <HELP file="one.html"/>
    </PANEL>
    <PANEL type="SPACE" name="" value=""/>
    <PANEL type="DGIN" name="Two groups" value="">
      <PORT id="P0.0, P0.1" name="P0"/>
      <PORT id="P1.0" name="P1"/>
    </PANEL>
    <PANEL type="ANI" name="Analog" value="">
      <PORT id="P12.0" name="ANI0"/>
    </PANEL>
    <PANEL type="UARTI6" name="Shared in" value="">
      <PORT id="P1.7" name="RXD6"/>
      <PORTSHARE name="UART6"/>
    </PANEL>
  </PALETTE>
  <PALETTE name="Out">
    <PANEL type="LAMP" name="Lamp" value="">
      <USELIMIT value="2"/>
    </PANEL>
    <PANEL type="PWM" name="PWM" value="">
      <PORT id="P3.4" name="TO0"/>
    </PANEL>
    <PANEL type="UARTO6" name="Shared out" value="">
      <PORT id="P1.6" name="TXD6"/>
      <PORTSHARE name="UART6"/>
    </PANEL>
    <PANEL type="7SEG" name="Display" value="">
      <PORT id="P4.0" name="P4"/>
    </PANEL>
  </PALETTE>
</CATALOGUE>
)";

constexpr const char* kParts = R"(<?xml version="1.0" encoding="UTF-8"?>
<CATALOGUE>
  <PALETTE name="Logic">
    <PANEL type="AND&#9;R" name="AND right" value=""><IMG title="AND"/></PANEL>
    <PANEL type="OR&#9;R" name="OR right" value=""><IMG title="OR"/></PANEL>
    <PANEL type="AND&#9;D" name="AND down" value=""><IMG title="AND"/></PANEL>
    <PANEL type="SPACE" name="" value=""/>
    <PANEL type="NOT&#9;R" name="NOT right" value=""><VISIBLE value="off"/></PANEL>
    <PANEL type="OR&#9;D" name="OR down" value=""/>
    <PANEL type="NOT&#9;D" name="NOT down" value=""/>
    <PANEL type="SPACE" name="" value=""/>
    <PANEL type="XOR&#9;R" name="XOR right" value=""/>
  </PALETTE>
  <PALETTE name="Display">
    <PANEL type="7S_" name="Digit" value=""><IMG title="7SEG"/></PANEL>
    <PANEL type="7S4_" name="Four digits" value=""><IMG title="7SEG4"/></PANEL>
  </PALETTE>
</CATALOGUE>
)";

// The same catalogues in both languages.
void FixtureCatalogues(const ZentroAccount& a) {
    for (const char* suffix : {"", "_j"}) {
        a.write(std::string("prog/TARGET/Target1/inout") + suffix + ".xml", kInOut);
        a.write(std::string("prog/TARGET/Target1/parts") + suffix + ".xml", kParts);
    }
}

struct Designer : StartedDesigner {
    Designer(const std::vector<std::string>& args = {"-eng"}) : StartedDesigner(args, FixtureCatalogues) {}
    CInOutPaletteBar& right() { return frame->GetRightPaletteBar(); }
    CPartsPaletteBar& left() { return frame->GetLeftPaletteBar(); }
    CPanelBoard& board() { return *doc->GetPanelBoard(); }
    const PaletteItem& item(CPaletteBar& bar, int id) {
        const PaletteItem* i = bar.FindItem(id);
        EXPECT_NE(nullptr, i) << id;
        static const PaletteItem none;
        return i ? *i : none;
    }
    // Clicks the middle of an item (press and release).
    void Click(CPaletteBar& bar, int id) {
        const Rect r = item(bar, id).rect;
        bar.OnLButtonDown((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        bar.OnLButtonUp((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    void Place(CPaletteBar& bar, int id, int x, int y) {
        bar.SelectItem(id);
        auto cell = bar.CreateSelectedCell();
        ASSERT_TRUE(cell);
        ASSERT_EQ(1, board().PlacePanel(x, y, cell.get()));
        cell.release();
        bar.ClearSelection();
    }
};

std::string Listing(const CPaletteBar& bar) {
    std::string out;
    for (const PalettePage& page : bar.Pages()) {
        out += "[" + page.title + "]\n";
        for (const PaletteItem& i : page.items)
            out += std::to_string(i.id) + " " + i.cell->GetPaletteName() + " #" + std::to_string(i.control_id) + " (" +
                   std::to_string(i.rect.left) + "," + std::to_string(i.rect.top) + ")-(" +
                   std::to_string(i.rect.right) + "," + std::to_string(i.rect.bottom) + ")\n";
    }
    return out;
}

TEST(PaletteBars, ItemIdsAndPlaces) {
    Designer d;
    ASSERT_TRUE(d.started);
    EXPECT_EQ("[In]\n"
              "1 One group #10076 (8,10)-(76,46)\n"
              "2 Two groups #10076 (8,56)-(76,92)\n"
              "3 Analog #10077 (8,92)-(76,128)\n"
              "4 Shared in #10078 (8,128)-(76,164)\n"
              "[Out]\n"
              "50 Lamp #10084 (8,10)-(76,46)\n"
              "51 PWM #10086 (8,46)-(76,82)\n"
              "52 Shared out #10087 (8,82)-(76,118)\n"
              "53 Display #10088 (8,118)-(76,154)\n",
              Listing(d.right()));
    // A spacer ends the row: the item after it goes to the left column 47 pixels below the
    // row before, whichever column that row ended in.
    EXPECT_EQ("[Logic]\n"
              "100 AND right #10012 (28,10)-(65,47)\n"
              "101 OR right #10014 (65,10)-(102,47)\n"
              "102 AND down #10013 (28,47)-(65,84)\n"
              "103 OR down #10015 (28,94)-(65,131)\n"
              "104 NOT down #10011 (65,94)-(102,131)\n"
              "105 XOR right #10016 (28,141)-(65,178)\n"
              "[Display]\n"
              "106 Digit #10038 (28,10)-(65,47)\n"
              "107 Four digits #10038 (65,10)-(102,47)\n",
              Listing(d.left()));
    // The catalogue cells carry the ids, so placed panels do too; limits are registered.
    EXPECT_EQ(50u, d.item(d.right(), 50).cell->GetPaletteId());
    EXPECT_EQ(2, d.board().UseLimits().at(50));
    EXPECT_EQ(-1, d.board().UseLimits().at(1));
}

TEST(PaletteBars, RemoveAllRestartsTheIdsAndRegistersTheLimitsAnew) {
    Designer d;
    for (int round = 0; round < 3; ++round) {
        for (CPaletteBar* bar : {static_cast<CPaletteBar*>(&d.right()), static_cast<CPaletteBar*>(&d.left())}) {
            bar->RemoveAll();
            EXPECT_TRUE(bar->Pages().empty());
        }
        EXPECT_EQ(0u, d.board().UseLimits().count(50)) << "the limits left with the items";
        d.right().Fill();
        d.left().Fill();
        EXPECT_NE(nullptr, d.right().FindItem(4)) << round;
        EXPECT_NE(nullptr, d.right().FindItem(50)) << round;
        EXPECT_NE(nullptr, d.left().FindItem(100)) << round;
        EXPECT_EQ(nullptr, d.right().FindItem(5)) << round;
        EXPECT_EQ(2, d.board().UseLimits().at(50));
    }
}

TEST(PaletteBars, DeviceFlagsLeaveAnalogAndPwmPanelsOut) {
    struct Case {
        const char* device;
        bool analog, pwm;
    } cases[] = {{"Q3V0E60", true, true}, {"ZDG4612", false, true}, {"ZDG4631", false, false}};
    for (const Case& c : cases) {
        Designer d;
        d.right().RemoveAll();
        d.right().m_bAnalog = AnalogInputFlag(c.device) != 0;
        d.right().m_bPwm = PwmOutputFlag(c.device) != 0;
        d.right().Fill();
        bool analog = false, pwm = false;
        for (const PalettePage& page : d.right().Pages())
            for (const PaletteItem& i : page.items) {
                analog |= i.control_id == 10077;
                pwm |= i.control_id == 10086;
            }
        EXPECT_EQ(c.analog, analog) << c.device;
        EXPECT_EQ(c.pwm, pwm) << c.device;
    }
}

TEST(PaletteBars, FourImagesOfEachItem) {
    Designer d;
    const PaletteImages& in = d.item(d.right(), 1).images;
    EXPECT_EQ(201, in.frame_bitmap);
    EXPECT_EQ(68, in.width);
    EXPECT_EQ(10070, in.normal.bitmap_id);
    EXPECT_EQ(218, in.grey.bitmap_id);
    ASSERT_FALSE(in.normal.texts.empty());
    EXPECT_EQ("One group", in.normal.texts[0].text);
    EXPECT_EQ(0x808080u, in.grey.texts[0].colour);
    const PaletteImages& out = d.item(d.right(), 50).images;
    EXPECT_EQ(10079, out.normal.bitmap_id);
    EXPECT_EQ(219, out.grey.bitmap_id);
    const PaletteImages& gate = d.item(d.left(), 100).images;
    EXPECT_EQ(203, gate.frame_bitmap);
    EXPECT_EQ(36, gate.width);
    EXPECT_EQ(32, gate.grey_source_x);
    EXPECT_EQ(10012, gate.normal.bitmap_id);
    ASSERT_FALSE(gate.normal.texts.empty());
    EXPECT_EQ("AND", gate.normal.texts[0].text);
    EXPECT_TRUE(gate.grey.texts.empty());
}

TEST(PaletteBars, PortGroupsDecideAvailability) {
    Designer d;
    CPortTable& ports = GetPanelAppServices()->TargetPorts();
    struct Case {
        const char* used;
        bool one_group, two_groups;
    } cases[] = {
        {"", true, true},
        {"P0.1", false, true}, // the only group has a port in use; the second group is free
        {"P1.0", false, false},
    };
    for (const Case& c : cases) {
        if (*c.used) ports.CountUse(c.used, true);
        d.right().RefreshStates();
        EXPECT_EQ(c.one_group, d.item(d.right(), 1).enabled) << c.used;
        EXPECT_EQ(c.two_groups, d.item(d.right(), 2).enabled) << c.used;
        EXPECT_EQ(c.one_group ? 0 : 2, d.item(d.right(), 1).image) << c.used;
    }
    // A greyed item cannot be hit, so a click selects nothing.
    d.Click(d.right(), 1);
    EXPECT_FALSE(d.right().HasSelection());
}

TEST(PaletteBars, PortShareKeepsAnItemAvailable) {
    Designer d;
    CPortTable& ports = GetPanelAppServices()->TargetPorts();
    ports.CountUse("P1.7", true);
    d.right().RefreshStates();
    EXPECT_FALSE(d.item(d.right(), 4).enabled) << "its port is in use and no panel shares it";
    d.Place(d.right(), 52, kOutputColumn, 3); // a panel of the same share
    d.right().RefreshStates();
    EXPECT_TRUE(d.item(d.right(), 4).enabled);
}

TEST(PaletteBars, UseLimitGreysAndDeletingUngreys) {
    Designer d;
    d.Place(d.right(), 50, kOutputColumn, 1);
    d.right().RefreshStates();
    EXPECT_TRUE(d.item(d.right(), 50).enabled);
    d.Place(d.right(), 50, kOutputColumn, 2);
    d.right().RefreshStates();
    EXPECT_FALSE(d.item(d.right(), 50).enabled);
    EXPECT_EQ(2, d.item(d.right(), 50).image);
    d.board().RemovePanelAt(kOutputColumn, 1);
    d.right().RefreshStates();
    EXPECT_TRUE(d.item(d.right(), 50).enabled);
    EXPECT_EQ(0, d.item(d.right(), 50).image);
}

TEST(PaletteBars, SevenSegmentControlPictureFollowsTheDisplayType) {
    Designer d;
    struct Case {
        const char* display; // null: none on the board
        int digit, four;
    } cases[] = {{nullptr, 10038, 265}, {"7SEG ;7SEG_D", 10042, 10042}, {"7SEG ;7SEG4_B", 262, 262},
                 {nullptr, 10038, 265}};
    for (const Case& c : cases) {
        d.board().RemoveAll();
        if (c.display) {
            ASSERT_EQ(1, d.board().PlacePanel(kOutputColumn, 5, new CPanelCell(c.display)));
        }
        d.left().RefreshStates();
        EXPECT_EQ(c.digit, d.item(d.left(), 106).images.picture) << (c.display ? c.display : "none");
        EXPECT_EQ(c.four, d.item(d.left(), 107).images.picture) << (c.display ? c.display : "none");
        EXPECT_EQ(0u, d.item(d.left(), 107).cell->GetLocationText().find("7S4_")) << "the tag stays";
        if (c.display) {
            // A digit placed from the palette takes the display's type from the board.
            d.Place(d.left(), 106, 3, 3);
            EXPECT_EQ(c.digit, d.board().GetCell(3, 3)->GetBitmapId()) << c.display;
        }
    }
}

TEST(PaletteBars, ClickReclickAndTheOtherBar) {
    Designer d;
    d.Click(d.right(), 1);
    EXPECT_EQ(1, d.right().GetSelectedId());
    EXPECT_EQ(1, d.item(d.right(), 1).image);
    d.Click(d.right(), 1); // a second click on the selected item drops it
    EXPECT_FALSE(d.right().HasSelection());
    EXPECT_EQ(0, d.item(d.right(), 1).image);
    d.Click(d.right(), 2);
    d.Click(d.left(), 100); // a click in the other bar moves the selection there
    EXPECT_FALSE(d.right().HasSelection());
    EXPECT_EQ(0, d.item(d.right(), 2).image);
    EXPECT_EQ(100, d.left().GetSelectedId());
    auto cell = d.frame->CreateSelectedPaletteCell();
    ASSERT_TRUE(cell);
    EXPECT_EQ(100u, cell->GetPaletteId());
    // Another page clears the selection and shows that page's items only.
    d.left().SelectPage(1);
    EXPECT_FALSE(d.left().HasSelection());
    EXPECT_FALSE(d.item(d.left(), 100).visible);
    EXPECT_TRUE(d.item(d.left(), 106).visible);
    EXPECT_EQ(-1, d.left().HitTestItem(30, 12 + 37)) << "nothing below the page's items";
}

TEST(PaletteBars, MouseIsIgnoredWhileBusy) {
    Designer d;
    d.frame->SetCompiling(true);
    d.Click(d.right(), 1);
    EXPECT_FALSE(d.right().HasSelection());
}

TEST(PaletteBars, PalettePopupOnlyInJapaneseAndOnlyForAnExistingPage) {
    struct Case {
        const char* lang;
        bool page_exists;
        bool popup;
    } cases[] = {{"-eng", true, false}, {"-jpn", true, true}, {"-jpn", false, false}};
    for (const Case& c : cases) {
        Designer d({c.lang});
        if (c.page_exists) {
            fs::create_directories(d.account / "prog/help");
            d.account.write("prog/help/one.html", "<html></html>");
        }
        const Rect r = d.item(d.right(), 1).rect;
        const auto page = d.right().OnRButtonDown(r.left + 2, r.top + 2);
        EXPECT_EQ(c.popup, page.has_value()) << c.lang << c.page_exists;
        if (page) {
            EXPECT_EQ("one.html", *page);
        }
        EXPECT_EQ(c.lang == std::string("-jpn") ? 1 : -1, d.right().GetSelectedId()) << c.lang;
    }
}

TEST(PaletteBarsAlone, ABarWithoutCatalogueOrBoardStaysEmpty) {
    CInOutPaletteBar bar;
    bar.Fill();
    bar.RefreshStates();
    bar.OnLButtonDown(20, 20);
    bar.OnLButtonUp(20, 20);
    bar.SelectPage(0);
    EXPECT_TRUE(bar.Pages().empty());
    EXPECT_EQ(-1, bar.HitTestItem(20, 20));
    EXPECT_FALSE(bar.HasSelection());
    EXPECT_EQ(nullptr, bar.CreateSelectedCell());
    EXPECT_FALSE(bar.OnRButtonDown(20, 20).has_value());
}

} // namespace
} // namespace q3v::panel::app

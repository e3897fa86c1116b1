// Stepping motor, pulse, PWM, UART and WEB panels: editing through the dialog runner, the
// UART settings taken from the board, the motor's fan-out.
#include "panel/model/dialog_script_for_tests.h"
#include "panel/model/fixture_services.h"
#include "panel/model/panel_cell.h"
#include "panel/model/pulse_part.h"
#include "panel/model/step_motor_part.h"
#include "panel/model/uart_part.h"
#include "panel/model/web_part.h"

#include <gtest/gtest.h>

namespace q3v::panel {
namespace {

using Tokens = std::vector<std::string>;

struct LinkParts : ::testing::Test {
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(services.Load("port P2.0\nport P2.1\nport P2.2\nport P2.3\nport P7.0\nport P14.0\n"
                                  "uart 0 SPEED 96 96 192\nuart 0 DATABIT 8 7 8\nuart 0 PARITY 0 0 1\n"
                                  "uart 0 STARTBIT 1 1\nuart 0 STOPBIT 1 1 2\n"
                                  "uart 6 SPEED 192 96 192\nuart 6 DATABIT 7 7 8\nuart 6 PARITY 1 0 1\n"
                                  "uart 6 STARTBIT 1 1\nuart 6 STOPBIT 2 1 2\n",
                                  error))
            << error;
        SetPanelAppServices(&services);
    }
    void TearDown() override { SetPanelAppServices(nullptr); }
    FixtureServices services;
    ScriptedDialogs dialogs;
};

TEST_F(LinkParts, UartPanelsCarryTheBoardSettings) {
    struct Case {
        const char* text;
        const char* written;
        int rows;
        bool incomplete;
    } cases[] = {
        {"UARI\tC,65,66\t\t;keys", "UARTI6\t192,7,1,1,C,65,66\t\t;keys", 2, false},
        {"UARI0\tB,8", "UARTI0\t96,8,0,1,B,8", 8, false},
        {"UARTI0\t1,2,3,4,B,4", "UARTI0\t96,8,0,1,B,4", 4, false},
        {"UARTI6\t\t\t;short", "UARTI6\t192,7,1,1\t\t;short", 1, true},
        {"UARTI0\t96,8,0,1,B,9", "UARTI0\t96,8,0,1,B,9", 9, true},   // more bits than a byte
        {"UARTI0\t96,8,0,1,B,x", "UARTI0\t96,8,0,1,B,x", 1, true},
        {"UARTI0\t96,8,0,1,C,256,3", "UARTI0\t96,8,0,1,C,256,3", 2, true}, // not a byte
        {"UARTO6\tL9,1,2,3,4,5\t\t;out", "UARTO6\tL9,192,7,1,2,1\t\t;out", 9, false},
        {"UARTO0", "UARTO0\tL9,96,8,0,1,1", 9, false},
        {"UARO", "UARO", 1, false},
    };
    for (const Case& c : cases) {
        CPanelCell cell(c.text);
        ASSERT_TRUE(cell.GetPart()) << c.text;
        EXPECT_EQ(cell.GetLocationText(), c.written) << c.text;
        EXPECT_EQ(cell.GetRowSpan(), c.rows) << c.text;
        EXPECT_EQ(cell.IsIncomplete(), c.incomplete ? 1 : 0) << c.text;
    }
    CPanelCell bits("UARTI0\t96,8,0,1,B,8");
    EXPECT_EQ(bits.GetPart()->GetRightLabel(0), "bit7");
    EXPECT_EQ(bits.GetPart()->GetRightLabel(7), "bit0");
    EXPECT_EQ(bits.GetPart()->GetKind(), 3);
    EXPECT_EQ(bits.GetPart()->layout, "R8");
    CPanelCell out("UARTO6\tL9\t\t;send");
    EXPECT_EQ(out.GetPart()->GetLeftLabel(0), "Enb");
    EXPECT_EQ(out.GetPart()->GetLeftLabel(8), "Bit0");
    EXPECT_EQ(out.GetPart()->GetRightLabel(0), "send");
    // A record value changed on the board: the next read takes it.
    services.Uart(6).speed.value = "96";
    EXPECT_EQ(CPanelCell(out.GetLocationText()).GetLocationText(), "UARTO6\tL9,96,7,1,2,1\t\t;send");
}

TEST_F(LinkParts, EditingHandsOverAndTakesBack) {
    // UART receive: dialog 253 with the own table and the held port.
    CUartInputPart in("UARTI0\t96,8,0,1,C,5");
    in.own_ports.AddPorts("RXD0", "", "RXD0/P1.1", "0");
    in.SetPropertyText(in.GetPropertyText());
    dialogs.Answer(1, {"UARTI0", "96", "8", "0", "1", "B", "3", ";rx"});
    ASSERT_EQ(in.EditProperties(), 1);
    EXPECT_EQ(dialogs.requests.back().id, 253);
    EXPECT_EQ(dialogs.requests.back().current_ports, (Tokens{"RXD0"}));
    EXPECT_EQ(in.RowSpan(), 3);
    EXPECT_EQ(in.layout, "R3");
    EXPECT_EQ(in.caption, "UARTI0 : PORT=RXD0/P1.1  TYPE=Bit  ");
    EXPECT_EQ(in.own_ports.UseCount("RXD0"), 1);

    // UART bit: the value dialog with its own label and range; token 2 becomes "L".
    CUartBitPart bit("UART0\t\t\t;b");
    dialogs.Answer(1, {"6"});
    ASSERT_EQ(bit.EditProperties(), 1);
    EXPECT_EQ(dialogs.requests.back().id, 192);
    EXPECT_EQ(dialogs.requests.back().Member("label"), "205");
    EXPECT_EQ(dialogs.requests.back().tokens, (Tokens{""}));
    EXPECT_EQ(bit.tokens, (Tokens{"UART0", "6", "L", ";b"}));
    EXPECT_EQ(bit.GetRightLabel(0), "bit6");
    EXPECT_EQ(bit.bitmap_id, 275);

    // WEB input: rows and layout from the new bit count.
    CWebInputPart web("WEBIN\t2");
    web.own_ports.AddPorts("P14.0", "", "", "0");
    dialogs.Answer(1, {"WEBIN", "5", ";panel"});
    ASSERT_EQ(web.EditProperties(), 1);
    EXPECT_EQ(dialogs.requests.back().id, 268);
    EXPECT_EQ(web.RowSpan(), 5);
    EXPECT_EQ(web.GetRightLabel(0), "WEB.4");
    EXPECT_EQ(web.GetLeftLabel(0), "panel");
    EXPECT_EQ(web.GetRightLabel(5), "");

    // Stepping motor with pins: the four pins of the new list are held.
    CStepMotorOutputPart motor("SMOTOR");
    motor.own_ports.AddPorts("P2.0,P2.1,P2.2,P2.3", "", "", "0");
    dialogs.Answer(1, {"SMOTOR", "P2.0", "P2.1", "P2.2", "P2.3", "2", "8"});
    ASSERT_EQ(motor.EditProperties(), 1);
    EXPECT_EQ(dialogs.requests.back().id, 274);
    EXPECT_EQ(motor.own_ports.UseCount("P2.3"), 1);
    EXPECT_EQ(motor.caption, "SMOTOR : 2 phase excitation, 8ms/step, PORT=P2.0,P2.1,P2.2,P2.3");

    // Pulse and PWM: rows and layout follow the steps and duties; Cancel changes nothing.
    CPulseOutputPart puls("PULS\tH,P7.0,100,50,0");
    puls.own_ports.AddPorts("P7.0", "", "TO0", "0");
    dialogs.Answer(1, {"PULS", "H", "P7.0", "100", "75", "50", "25", "0", ";fan"});
    ASSERT_EQ(puls.EditProperties(), 1);
    EXPECT_EQ(dialogs.requests.back().id, 254);
    EXPECT_EQ(puls.RowSpan(), 5);
    EXPECT_EQ(puls.layout, "L5");
    EXPECT_EQ(puls.caption, "PULS : PORT=TO0  Type=5");
    EXPECT_EQ(puls.GetRightLabel(0), "");  // the comment label follows the next parse
    CPwmOutputPart pwm("PWMO\tP7.0,500,80");
    pwm.own_ports.AddPorts("P7.0,P7.1", "", "TO0", "0");
    pwm.SetPropertyText(pwm.GetPropertyText());
    ASSERT_EQ(pwm.main_port_index, 0);
    dialogs.Answer(1, {"PWMO", "P7.1", "500", "90", "60", "30"});
    ASSERT_EQ(pwm.EditProperties(), 1);
    EXPECT_EQ(dialogs.requests.back().id, 189);
    EXPECT_EQ(dialogs.requests.back().Member("port_index"), "0");
    EXPECT_EQ(pwm.main_port_index, 1); // the pin of the new list
    EXPECT_EQ(pwm.own_ports.UseCount("P7.0"), 0);
    EXPECT_EQ(pwm.own_ports.UseCount("P7.1"), 1);
    EXPECT_EQ(pwm.RowSpan(), 3);
    EXPECT_EQ(pwm.GetLeftLabel(2), "30%");
    EXPECT_EQ(pwm.caption, "PWMO : PORT=TO0  FREQ=500  DUTY=90%  ");
    dialogs.Answer(2);
    EXPECT_EQ(pwm.EditProperties(), 0);
    EXPECT_EQ(pwm.GetPropertyText(), "PWMO\tP7.1,500,90,60,30");
    // Without a runner nothing opens and nothing changes.
    SetPropertyDialogRunner(nullptr);
    EXPECT_EQ(pwm.EditProperties(), 0);
    SetPropertyDialogRunner(&dialogs);
}

TEST_F(LinkParts, MotorFansItsUpperInputOut) {
    auto p = CreatePartFromLine("SMOT\t1,20");
    ASSERT_EQ(p->RowSpan(), 4);
    p->SetSignal('R', 2, 1);
    EXPECT_EQ(p->Simulate(0), 1); // the start clears every output
    for (int r = 0; r < 4; ++r) EXPECT_EQ(p->Signal('R', r), 0);
    p->SetSignal('U', 0, 1);
    EXPECT_EQ(p->Simulate(1), 1);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(p->Signal('R', r), 1);
    EXPECT_EQ(p->Simulate(2), 0);
    p->SetSignal('U', 0, 0);
    EXPECT_EQ(p->Simulate(3), 1);
    EXPECT_EQ(p->Signal('R', 3), 0);
    // The output panels are not simulated: the base keeps them until a run starts or stops.
    auto out = CreatePartFromLine("SMOTO\t2,5");
    out->SetSignal('L', 0, 1);
    EXPECT_EQ(out->Simulate(4), 0);
    EXPECT_EQ(out->caption, "SMOTO : 2 phase excitation, 5ms/step, PORT=P6.0,P6.1,P6.2,P6.3");
}

} // namespace
} // namespace q3v::panel

// The table driver of the dialog-model tests: each case opens a dialog model on a list, an
// own port table, the target's ports and device, and the open board, then runs scripted
// control changes, checking the OK button (and other control states) after each, and
// finally the result and the list.
#pragma once

#include "panel/model/dialog_model.h"
#include "panel/model/fixture_services.h"
#include "panel/model/panel_board.h"
#include "ui/core/prompt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace q3v::panel::testcases {

// ops: 's' select item `arg`, 't' set text, 'c' check (arg "0"/"1"), 'p' press, 'f' focus
// loss; checks: 'n' item count, 'x' selected item text, 'g' control text, 'e' enabled,
// 'v' shown, 'k' checked, 'i' icon, 'F' focus.
struct Step {
    char op;
    int id;
    std::string arg = {};
    int ok = -1; // OK enabled after the step: 1, 0, or -1 (not checked)
};

struct PanelAt {
    int column, row;
    std::string text;
};

struct DialogCase {
    std::string what;
    int dialog;
    std::vector<std::string> tokens;
    // own ports: "ID:NAME" items, ":u" after one that the target counts as used
    std::string own = {};
    std::vector<std::string> current = {};
    std::map<std::string, std::string> members = {};
    int ok_at_open = -1;
    std::vector<Step> steps = {};
    int result = 1; // after the steps: 1 OK, 2 Cancel, 0 still open
    std::vector<std::string> expect = {};
    std::map<std::string, std::string> members_out = {};
    std::string fixture = {};        // extra services lines (device, exclude, pu, pwm)
    std::vector<PanelAt> board = {}; // panels of the open board
};

inline void BuildOwnPorts(CPortTable& table, const std::string& spec) {
    size_t start = 0;
    while (start < spec.size()) {
        size_t end = spec.find(',', start);
        if (end == std::string::npos) end = spec.size();
        std::string item = spec.substr(start, end - start);
        start = end + 1;
        size_t c1 = item.find(':');
        std::string id = item.substr(0, c1), name = item.substr(c1 + 1);
        bool used = false;
        if (name.size() > 2 && name.substr(name.size() - 2) == ":u") {
            used = true;
            name.resize(name.size() - 2);
        }
        table.AddPorts(id, "", name, "");
        if (used) table.CountUse(id, true);
    }
}

inline void RunCase(const DialogCase& c) {
    SCOPED_TRACE(c.what);
    FixtureServices services;
    std::string error;
    ASSERT_TRUE(services.Load(c.fixture, error)) << error;
    PanelAppServices* previous = SetPanelAppServices(&services);
    CPanelBoard board;
    board.InitGrid();
    for (const PanelAt& p : c.board) ASSERT_EQ(board.PlacePanel(p.column, p.row, new CPanelCell(p.text)), 1) << p.text;
    services.SetOpenBoard(&board);

    CPortTable own;
    BuildOwnPorts(own, c.own);
    DialogRequest request;
    request.id = c.dialog;
    request.title = "Property Settings.(X)";
    request.tokens = c.tokens;
    request.ports = &own;
    request.current_ports = c.current;
    request.members = c.members;
    auto model = CreateDialogModel(c.dialog);
    ASSERT_TRUE(model);
    model->Open(request);
    if (c.ok_at_open >= 0) {
        EXPECT_EQ(model->ok_enabled(), c.ok_at_open == 1) << "at open";
    }
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + " '" + std::string(1, s.op) + "' " + std::to_string(s.id));
        const ControlState& ctl = model->Get(s.id);
        switch (s.op) {
        case 's': EXPECT_TRUE(model->Select(s.id, std::atoi(s.arg.c_str()))); break;
        case 't': EXPECT_TRUE(model->SetItemText(s.id, s.arg)); break;
        case 'c': EXPECT_TRUE(model->SetCheck(s.id, std::atoi(s.arg.c_str()))); break;
        case 'p': EXPECT_TRUE(model->Press(s.id)); break;
        case 'f': model->KillFocus(s.id); break;
        case 'n': EXPECT_EQ(ctl.items.size(), static_cast<size_t>(std::atoi(s.arg.c_str()))); break;
        case 'x': EXPECT_EQ(ctl.selection >= 0 ? ctl.items[static_cast<size_t>(ctl.selection)].text : "<none>", s.arg); break;
        case 'g': EXPECT_EQ(ctl.text, s.arg); break;
        case 'e': EXPECT_EQ(ctl.enabled, s.arg == "1"); break;
        case 'v': EXPECT_EQ(ctl.visible, s.arg == "1"); break;
        case 'k': EXPECT_EQ(ctl.checked, std::atoi(s.arg.c_str())); break;
        case 'i': EXPECT_EQ(ctl.icon, std::atoi(s.arg.c_str())); break;
        case 'F': EXPECT_EQ(model->focus(), std::atoi(s.arg.c_str())); break;
        default: ADD_FAILURE() << "unknown step";
        }
        if (s.ok >= 0) {
            EXPECT_EQ(model->ok_enabled(), s.ok == 1);
        }
    }
    if (c.result == 1) {
        EXPECT_TRUE(model->Press(kIdOkButton));
    }
    if (c.result == 2) {
        EXPECT_TRUE(model->Press(kIdCancelButton));
    }
    EXPECT_EQ(model->result(), c.result);
    // Cancel and a dialog left open write nothing.
    EXPECT_EQ(model->request().tokens, c.result == 1 ? c.expect : c.tokens);
    for (const auto& [key, value] : c.members_out) EXPECT_EQ(model->request().Member(key), value) << key;
    services.SetOpenBoard(nullptr);
    board.RemoveAll();
    SetPanelAppServices(previous);
}

} // namespace q3v::panel::testcases

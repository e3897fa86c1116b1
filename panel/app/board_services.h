// What the panel model uses of the designer, served from the board record of the current
// target: its port table, UART entries, current device and its missing ports, the ports of
// the current system clock, the PWM range, both palette catalogues and the write-back.
#pragma once

#include "board_info.h"
#include "panel/model/app_services.h"

namespace q3v::panel::app {

class BoardServices : public PanelAppServices {
  public:
    explicit BoardServices(CBoardInfo& board) : m_board(board) {}

    CPortTable& TargetPorts() override { return m_board.m_ports; }
    // A view of the record's UART entry, taken afresh on every call; the values the model
    // changes in it go back into the record when it asks for the write-back.
    UartRecord& Uart(int channel) override;
    std::string DeviceName() const override { return m_board.m_strDevice; }
    // Empty while the current device has no position in the device list.
    std::vector<std::string> ExcludedPorts() const override;
    std::vector<std::string> ClockPorts() const override;
    int PwmLow() const override { return m_board.m_nPwmLow; }
    int PwmHigh() const override { return m_board.m_nPwmHigh; }
    std::vector<CPanelCell*> Entries(Catalogue which) const override;
    const CPanelCell* FindCatalogueEntry(Catalogue which, const std::string& text) const override;
    void SaveBoardXml() override;
    CPanelBoard* OpenBoard() override { return m_open; }

    void SetOpenBoard(CPanelBoard* board) { m_open = board; }
    // The write-backs asked for, and the result of the last one (0 before any).
    int saves() const { return m_saves; }
    int last_save() const { return m_lastSave; }

  private:
    const CPaletteCatalogue& Of(Catalogue which) const {
        return which == Catalogue::inout ? m_board.m_inout : m_board.m_parts;
    }

    CBoardInfo& m_board;
    UartRecord m_uart0, m_uart6;
    // The values each view was given, so only what the model changed goes back.
    std::array<std::string, CUartInfo::kSettings> m_given0, m_given6;
    CPanelBoard* m_open = nullptr;
    int m_saves = 0;
    int m_lastSave = 0;
};

// Numbers the catalogue entries with palette item ids as the palette bars do: input panels
// from 1 and output panels from 50 in the INOUT catalogue, process panels from 100.
void NumberPaletteEntries(CBoardInfo& board);

} // namespace q3v::panel::app

/*
 * Serves the panel model from a CBoardInfo. UART settings are copied out into a view that the
 * model edits, and a save copies the edited ones back before the record writes its file. Ports,
 * device name, PWM limits and catalogues are read straight from the record.
 */
#include "board_services.h"

#include "panel/model/panel_cell.h"

namespace q3v::panel::app {
namespace {

// A channel other than 6 means UART0, as in the channel picks below.
CUartInfo& Entry(CBoardInfo& board, int channel) { return channel == 6 ? board.m_uart6 : board.m_uart0; }

// The record's fields in the order of the UART settings.
std::array<UartField*, CUartInfo::kSettings> Fields(UartRecord& r) {
    // Position k has to name the same setting as m_values[k]: 0 is the speed, 1 the parity.
    return {&r.speed, &r.parity, &r.databit, &r.startbit, &r.stopbit};
}

template <class List> auto At(const std::vector<List>& lists, int index) {
    return index >= 0 && static_cast<size_t>(index) < lists.size() ? lists[static_cast<size_t>(index)] : List{};
}

} // namespace

// Refills the view, so a second call before SaveBoardXml discards edits not yet saved.
UartRecord& BoardServices::Uart(int channel) {
    UartRecord& r = channel == 6 ? m_uart6 : m_uart0;
    const CUartInfo& u = Entry(m_board, channel);
    const auto fields = Fields(r);
    for (size_t k = 0; k < fields.size(); ++k) {
        fields[k]->default_text = u.m_defaults[k];
        fields[k]->value = u.m_values[k];
        fields[k]->choices = u.m_choiceValues[k];
    }
    (channel == 6 ? m_given6 : m_given0) = u.m_values;
    return r;
}

std::vector<std::string> BoardServices::ExcludedPorts() const {
    return At(m_board.m_deviceMissingPorts, m_board.m_nDevicePosition);
}

std::vector<std::string> BoardServices::ClockPorts() const {
    // The clock id itself is the index: id 2 reads element 2.
    return At(m_board.m_clockPorts, m_board.m_nSystemClock);
}

std::vector<CPanelCell*> BoardServices::Entries(Catalogue which) const { return Of(which).AllEntries(); }

const CPanelCell* BoardServices::FindCatalogueEntry(Catalogue which, const std::string& text) const {
    return Of(which).FindEntry(text);
}

void BoardServices::SaveBoardXml() {
    for (int channel : {0, 6}) {
        UartRecord& r = channel == 6 ? m_uart6 : m_uart0;
        auto& given = channel == 6 ? m_given6 : m_given0;
        CUartInfo& u = Entry(m_board, channel);
        const auto fields = Fields(r);
        // The given value moves along too, so a repeated save does not overwrite what the record
        // gained in between.
        for (size_t k = 0; k < fields.size(); ++k)
            if (fields[k]->value != given[k]) u.m_values[k] = given[k] = fields[k]->value;
    }
    ++m_saves;
    m_lastSave = m_board.SaveBoardXml();
}

void NumberPaletteEntries(CBoardInfo& board) {
    // The ranges stay apart up to 49 input and 50 output panels.
    unsigned input = 1, output = 50, process = 100;
    for (CPanelCell* cell : board.m_inout.AllEntries())
        if (cell->GetPart()) cell->SetPaletteId(cell->IsOutputPanel() ? output++ : input++);
    for (CPanelCell* cell : board.m_parts.AllEntries())
        if (cell->GetPart()) cell->SetPaletteId(process++);
}

} // namespace q3v::panel::app

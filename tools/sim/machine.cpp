/*
 * Runs a program on a simulated chip whose registers, stack pointer and PSW live in the same byte
 * array as its memory. Each step accepts a due interrupt, refreshes the converter result, decodes
 * at pc and calls the handler of the decoded form. Program writes go through write(), which guards
 * ROM and feeds the attached display, transmitter and PWM recorders; internal updates of CPU state
 * and request flags go straight to mem_. The step count in result_ is the common clock that stamps
 * requests and recorded events. Once a stop reason is set, nothing here clears it and step() does
 * no more.
 */
#include "tools/sim/machine.h"

#include <algorithm>
#include <cstdio>

namespace q3v::sim {

namespace mi = formats::mi;

// Kinds not listed in the switch add no area, so addresses covered only by them are outside the
// device for contains().
MemoryMap MemoryMap::from_device(const formats::DeviceFile& dev) {
    MemoryMap m;
    for (const auto& r : dev.memory) {
        uint16_t kind = r.kind_value();
        switch (kind) {
        case mi::rom:
            m.areas.push_back({r.low, r.high, false});
            break;
        case mi::ram:
        case mi::ixram:
        case mi::lram_a:
        case mi::lram_b:
        case mi::dspram_a:
        case mi::dspram_b:
        case mi::sfr_area:
            m.areas.push_back({r.low, r.high, true});
            break;
        case mi::callt:
            m.callt_low = uint16_t(r.low);
            break;
        case mi::callf:
            m.callf_low = uint16_t(r.low);
            break;
        default:
            break;
        }
    }
    // A single bank is treated as no banking: bank_count stays 0 and addresses map one to one.
    if (const auto* b = dev.bank(); b && b->bank_count() > 1) {
        m.bank_window_low = b->window_start;
        m.bank_window_high = b->window_end;
        m.bank_count = b->bank_count();
        for (const auto& s : dev.sfrs)
            if (s.name == "BANK") m.bank_register = s.address;
    }
    m.isa_selector = dev.header.isa_selector;
    m.interrupts = formats::interrupt_sources(dev);
    return m;
}

// The upper 16 bits are the bank. Banks from 1 up exist only inside the window, so with a window
// of 8000H-BFFFH address 18000H is inside when there are at least two banks, and 10000H is not.
// Bank 0 is checked against the ordinary areas.
bool MemoryMap::contains(uint32_t physical) const {
    uint32_t bank = physical >> 16, addr = physical & 0xFFFF;
    if (bank) {
        return bank < bank_count && addr >= bank_window_low && addr <= bank_window_high;
    }
    for (const auto& a : areas)
        if (addr >= a.low && addr <= a.high) return true;
    return false;
}

// Keeps a reference to the decoder, which must outlive the machine. mem_ and rom_ take their size
// from map_, so map_ has to stay declared ahead of them.
Machine::Machine(const Decoder& decoder, MemoryMap map)
    : decoder_(decoder), map_(std::move(map)), mem_(map_.physical_size(), 0),
      rom_(map_.physical_size(), 0) {
    for (const auto& a : map_.areas)
        if (!a.writable)
            for (uint32_t p = a.low; p <= a.high && p < 0x10000; ++p)
                rom_[p] = 1;
    // The copies of the window in banks 1 and up are marked read-only here, since the areas
    // describe just the first 64K.
    for (unsigned b = 1; b < map_.bank_count; ++b)
        for (uint32_t p = map_.bank_window_low; p <= map_.bank_window_high && p < 0x10000; ++p)
            rom_[b * 0x10000u + p] = 1;
    // One handler per form in the decoder's order, so that step() can find it by the form's index.
    // Forms without semantics get nullptr.
    for (const auto& f : decoder_.forms())
        handlers_.push_back(semantics_of(f.mnemonic));
    // Reset state: interrupts off, main priority, register bank 0.
    set_psw(psw::ISP);
}

uint32_t Machine::physical_address(uint16_t addr) const {
    if (map_.bank_count > 1 && addr >= map_.bank_window_low && addr <= map_.bank_window_high) {
        // The modulo keeps the result inside mem_ for any register value: with 4 banks, a register
        // of 6 selects bank 2, and address 8000H in the window becomes 28000H.
        unsigned bank = mem_[map_.bank_register] % map_.bank_count;
        return bank * 0x10000u + addr;
    }
    return addr;
}

uint8_t Machine::read(uint16_t addr) const {
    return mem_[physical_address(addr)];
}

// A ROM write changes no memory and reaches no recorder. Otherwise the byte is stored first,
// because note_pwm() reads the registers back, and the old value is kept for the display's edge
// test.
void Machine::write(uint16_t addr, uint8_t v) {
    uint32_t p = physical_address(addr);
    if (rom_[p]) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "write to ROM at %04XH", addr);
        stop(StopReason::RomWrite, buf);
        return;
    }
    const uint8_t before = mem_[p];
    mem_[p] = v;
    if (lcd_ && addr == lcd_port_) lcd_pins(before, v);
    if (transmitter_ && addr == transmit_address_) sent_.push_back({result_.steps, v});
    if (pwm_)
        for (uint16_t r : pwm_regs_)
            if (addr == r) {
                note_pwm();
                break;
            }
}

void Machine::attach_pwm(uint16_t control, uint16_t period, uint16_t high, uint16_t clock) {
    pwm_ = true;
    pwm_regs_[0] = control;
    pwm_regs_[1] = period;
    pwm_regs_[2] = high;
    pwm_regs_[3] = clock;
}

void Machine::attach_lcd(uint16_t port, unsigned clock_bit, unsigned data_bit) {
    lcd_ = true;
    lcd_port_ = port;
    lcd_clock_ = uint8_t(1u << (clock_bit & 7));
    lcd_data_ = uint8_t(1u << (data_bit & 7));
    lcd_rows_[0] = lcd_rows_[1] = std::string(16, ' ');
}

// Called after each write to the port with its old and new value. Data is taken from the new
// value, so a write may set the data pin and raise the clock at once.
void Machine::lcd_pins(uint8_t before, uint8_t after) {
    if ((before & lcd_clock_) || !(after & lcd_clock_)) return;
    // Nine shifts push out all earlier bits, so the register needs no clearing between transfers.
    // Sending the character 41H leaves 141H: bit 8 is the register select, the low eight bits the
    // byte.
    lcd_shift_ = uint16_t((lcd_shift_ << 1 | ((after & lcd_data_) ? 1 : 0)) & 0x1FF);
    if (++lcd_bits_ < 9) return;
    lcd_bits_ = 0;
    const uint8_t byte = uint8_t(lcd_shift_);
    const std::string rows[2] = {lcd_rows_[0], lcd_rows_[1]};
    if (lcd_shift_ & 0x100) {
        // Bit 6 of the address picks the row and the low six bits the column. Columns from 16 up
        // are not shown, but the address still advances and wraps within its row: after 4FH comes
        // 50H, after 7FH comes 40H.
        const unsigned row = (lcd_address_ & 0x40) ? 1 : 0, column = lcd_address_ & 0x3F;
        if (column < 16) lcd_rows_[row][column] = char(byte);
        lcd_address_ = uint8_t((lcd_address_ & 0x40) | ((lcd_address_ + 1) & 0x3F));
    } else if (byte == 0x01) {
        lcd_rows_[0] = lcd_rows_[1] = std::string(16, ' ');
        lcd_address_ = 0;
    } else if (byte & 0x80) {
        lcd_address_ = byte & 0x7F;
    }
    if (rows[0] != lcd_rows_[0] || rows[1] != lcd_rows_[1])
        lcd_changes_.push_back({result_.steps, {lcd_rows_[0], lcd_rows_[1]}});
}

// While the output is off the other fields stay 0, and writes to them record nothing. The first
// entry is made only when the output turns on, as off is the starting state.
void Machine::note_pwm() {
    PwmSetting s;
    s.step = result_.steps;
    const uint8_t control = read(pwm_regs_[0]);
    s.on = (control & 0x81) == 0x81;
    if (s.on) {
        s.period = read(pwm_regs_[1]);
        s.high = read(pwm_regs_[2]);
        s.clock = read(pwm_regs_[3]);
    }
    const bool changed = pwm_settings_.empty() ? s.on : !pwm_settings_.back().same_output(s);
    if (changed) pwm_settings_.push_back(s);
}

uint16_t Machine::read_word(uint16_t addr) const {
    return uint16_t(read(addr) | read(uint16_t(addr + 1)) << 8);
}

void Machine::write_word(uint16_t addr, uint16_t v) {
    write(addr, uint8_t(v));
    write(uint16_t(addr + 1), uint8_t(v >> 8));
}

void Machine::set_sp(uint16_t v) {
    mem_[kSpAddress] = uint8_t(v);
    mem_[kSpAddress + 1] = uint8_t(v >> 8);
}

unsigned Machine::bank() const {
    uint8_t p = psw();
    // RBS1 and RBS0 are not adjacent in the PSW, so they are put together one by one: 20H alone
    // gives bank 2, 28H gives bank 3.
    return ((p & psw::RBS1) ? 2u : 0u) | ((p & psw::RBS0) ? 1u : 0u);
}

// The even register of a pair is the low byte: HL is pair 3, so L is at offset 6 and H at offset
// 7.
uint16_t Machine::reg16(unsigned pair) const {
    uint16_t a = reg_address(2 * pair);
    return uint16_t(mem_[a] | mem_[a + 1] << 8);
}

void Machine::set_reg16(unsigned pair, uint16_t v) {
    uint16_t a = reg_address(2 * pair);
    mem_[a] = uint8_t(v);
    mem_[a + 1] = uint8_t(v >> 8);
}

// The stack grows down and SP points at the last byte pushed, so SP moves before the write.
void Machine::push8(uint8_t v) {
    set_sp(uint16_t(sp() - 1));
    write(sp(), v);
}

void Machine::push16(uint16_t v) {
    set_sp(uint16_t(sp() - 2));
    write_word(sp(), v);
}

// PSW is pushed before IE is cleared, so the saved copy keeps the old IE. With SP at FEE0H, PSW
// goes to FEDFH and the return address to FEDDH (low) and FEDEH (high), leaving SP at FEDDH.
void Machine::enter_vector(uint16_t return_address, uint16_t vector) {
    push8(psw());
    push16(return_address);
    set_flag(psw::IE, false);
    pc = read_word(vector);
}

// source must be a valid index into map_.interrupts, as raise_due() uses it directly.
void Machine::request_interrupt(size_t source, uint64_t step, int byte, uint16_t byte_address) {
    Request r;
    r.source = source;
    r.step = step;
    r.byte = byte;
    r.byte_address = byte_address;
    // The search starts at the first request not yet raised, so next_request_ stays correct even
    // for a step already past; such a request is raised at the next poll. Requests for the same
    // step keep the order in which they were made.
    auto at = std::upper_bound(requests_.begin() + ptrdiff_t(next_request_), requests_.end(), r,
                               [](const Request& a, const Request& b) { return a.step < b.step; });
    requests_.insert(at, r);
}

void Machine::raise_due(uint64_t steps) {
    for (; next_request_ < requests_.size() && requests_[next_request_].step <= steps;
         ++next_request_) {
        Request& r = requests_[next_request_];
        const auto& s = map_.interrupts[r.source];
        uint8_t bit = uint8_t(1u << s.request_bit);
        r.raised = true;
        if (r.byte >= 0) mem_[physical_address(r.byte_address)] = uint8_t(r.byte);
        // Read before the flag is set: a flag still pending means the chip sees just one request
        // for both. The received byte is stored in either case.
        r.merged = (mem_[s.request_address] & bit) != 0;
        mem_[s.request_address] |= bit;
    }
}

// Looks at the flags in memory, not at requests_, so a request flag set by the program itself
// counts as well. On equal vectors the source listed first is kept.
int Machine::acceptable_source() const {
    using formats::InterruptKind;
    int best = -1;
    bool ie = flag(psw::IE);
    for (size_t i = 0; i < map_.interrupts.size(); ++i) {
        const auto& s = map_.interrupts[i];
        if (s.kind == InterruptKind::Reset || !((mem_[s.request_address] >> s.request_bit) & 1))
            continue;
        if (s.kind == InterruptKind::Maskable &&
            (!ie || ((mem_[s.mask_address] >> s.mask_bit) & 1)))
            continue;
        if (best >= 0) {
            const auto& b = map_.interrupts[size_t(best)];
            bool nmi = s.kind == InterruptKind::NonMaskable,
                 best_nmi = b.kind == InterruptKind::NonMaskable;
            if (best_nmi && !nmi) continue;
            if (best_nmi == nmi && b.vector <= s.vector) continue;
        }
        best = int(i);
    }
    return best;
}

const formats::InterruptSource* Machine::poll_interrupts() {
    // polled_ holds steps + 1 so that 0 can mean not polled yet. A caller may poll before step()
    // to see the interrupt taken; the poll inside step() then finds the same count and does not
    // accept a second one.
    if (polled_ == result_.steps + 1 || result_.reason != StopReason::None) return nullptr;
    polled_ = result_.steps + 1;
    raise_due(result_.steps);
    int i = acceptable_source();
    if (i < 0) return nullptr;
    const auto& s = map_.interrupts[size_t(i)];
    mem_[s.request_address] &= uint8_t(~(1u << s.request_bit));
    enter_vector(pc, s.vector);
    // Merged requests share the one flag, so this acceptance is noted for all raised requests of
    // the source that were still waiting.
    for (size_t k = 0; k < next_request_; ++k)
        if (requests_[k].source == size_t(i) && requests_[k].accepted < 0)
            requests_[k].accepted = int64_t(result_.steps);
    return &s;
}

// Moves ahead to the step of the next request without counting instructions. Each pass raises at
// least one request, so the loop ends. It accepts nothing itself; that is left to the next poll.
bool Machine::wake_from_halt() {
    while (acceptable_source() < 0) {
        if (next_request_ >= requests_.size()) return false;
        raise_due(requests_[next_request_].step);
    }
    return true;
}

void Machine::stop(StopReason r, std::string message) {
    if (result_.reason != StopReason::None) return; // the first reason stands
    result_.reason = r;
    result_.pc = pc;
    result_.message = std::move(message);
}

bool Machine::decode_at(uint16_t addr, Decoded& out) const {
    return decoder_.decode([&](unsigned i) { return read(uint16_t(addr + i)); }, out);
}

void Machine::attach_converter(uint16_t result, uint16_t select) {
    converter_ = true;
    converter_result_ = result;
    converter_select_ = select;
}

// Accepting an interrupt is not a step of its own: the first instruction of its routine runs in
// the same call.
bool Machine::step() {
    if (result_.reason != StopReason::None) return false;
    poll_interrupts();
    // Pushing PSW and PC may have hit ROM and stopped the run.
    if (result_.reason != StopReason::None) return false;
    if (converter_) {
        // The lowest selected channel wins: a selection of 06H shows input 1. The result goes in
        // before the instruction runs, so the program can read it at once.
        const uint8_t select = mem_[physical_address(converter_select_)];
        uint8_t value = 0;
        for (unsigned ch = 0; ch < 4; ++ch)
            if (select & (1u << ch)) {
                value = analog_inputs_[ch];
                break;
            }
        mem_[physical_address(converter_result_)] = value;
    }
    Decoded d;
    if (!decode_at(pc, d)) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "undefined instruction at %04XH (%02X %02X)", pc, read(pc),
                      read(uint16_t(pc + 1)));
        stop(StopReason::Undefined, buf);
        return false;
    }
    uint16_t at = pc;
    // d.form points into the decoder's own vector, so the pointer difference is the form's index,
    // which handlers_ shares.
    Handler h = handlers_[size_t(d.form - decoder_.forms().data())];
    if (!h) {
        stop(StopReason::Undefined, "no semantics for " + d.form->mnemonic);
        return false;
    }
    h(*this, d, uint16_t(pc + d.size));
    // Counted after the handler, so writes it made are stamped with the number of instructions
    // completed before it. The instruction that stops the run counts too, but an undefined one
    // does not.
    ++result_.steps;
    if (result_.reason != StopReason::None) {
        // The handler may have moved pc already, so the address saved before the call is reported.
        result_.pc = at;
        return false;
    }
    return true;
}

// max_steps is compared with the total since the machine was built, not since this call. Reaching
// it is a stop like the others, so a further call returns the same result.
RunResult Machine::run(uint64_t max_steps) {
    while (result_.reason == StopReason::None) {
        if (result_.steps >= max_steps) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "step limit of %llu reached at %04XH",
                          static_cast<unsigned long long>(max_steps), pc);
            stop(StopReason::StepLimit, buf);
            break;
        }
        step();
    }
    return result_;
}

} // namespace q3v::sim

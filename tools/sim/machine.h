// The simulated chip: memory laid out by a device file, the CPU state that lives in it
// (register banks, stack pointer, PSW) and the execution of decoded instructions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/device_file.h"
#include "formats/interrupt_source.h"
#include "tools/sim/decoder.h"

namespace q3v::sim {

// Fixed places of the CPU state in the SFR and RAM area.
inline constexpr uint16_t kSpAddress = 0xFF1C;  // stack pointer, low byte first
inline constexpr uint16_t kPswAddress = 0xFF1E; // program status word
inline constexpr uint16_t kBank0Base = 0xFEF8;  // RBn at kBank0Base - 8 n: X A C B E D L H

// PSW bits.
namespace psw {
inline constexpr uint8_t CY = 0x01;
inline constexpr uint8_t ISP = 0x02;
inline constexpr uint8_t RBS0 = 0x08;
inline constexpr uint8_t AC = 0x10;
inline constexpr uint8_t RBS1 = 0x20;
inline constexpr uint8_t Z = 0x40;
inline constexpr uint8_t IE = 0x80;
} // namespace psw

// Register numbers (the table's |r field) and pair numbers (|p field / 2).
namespace reg {
inline constexpr unsigned X = 0, A = 1, C = 2, B = 3, E = 4, D = 5, L = 6, H = 7;
inline constexpr unsigned AX = 0, BC = 1, DE = 2, HL = 3;
} // namespace reg

// The memory map the simulator takes from a device file.
struct MemoryMap {
    struct Area {
        uint32_t low = 0, high = 0;
        bool writable = true;
    };
    std::vector<Area> areas; // ROM (read-only), RAM, SFR area
    uint32_t bank_window_low = 0, bank_window_high = 0;
    unsigned bank_count = 0;     // 0: not banked
    uint16_t bank_register = 0;  // SFR "BANK" that selects the bank of the window
    uint16_t callt_low = 0x0040; // callt table
    uint16_t callf_low = 0x0800; // callf area
    uint8_t isa_selector = 0;
    std::vector<formats::InterruptSource> interrupts; // the device's sources

    static MemoryMap from_device(const formats::DeviceFile& dev);
    // Physical size: 64K, or 64K per bank.
    uint32_t physical_size() const { return bank_count > 1 ? bank_count * 0x10000u : 0x10000u; }
    bool contains(uint32_t physical) const; // inside a device area (banks included)
};

enum class StopReason { None, Halt, Stop, StepLimit, Undefined, RomWrite };

struct RunResult {
    StopReason reason = StopReason::None;
    uint16_t pc = 0;    // address of the instruction that stopped the run
    uint64_t steps = 0; // instructions executed
    std::string message;
    bool ok() const { return reason == StopReason::Halt || reason == StopReason::Stop; }
};

class Machine;

// What a mnemonic does (semantics.cpp): executes a decoded instruction whose address is
// m.pc, next being the address after it; leaves m.pc at the instruction to run next.
using Handler = void (*)(Machine& m, const Decoded& d, uint16_t next);
// nullptr for a mnemonic without semantics.
Handler semantics_of(std::string_view mnemonic);

class Machine {
  public:
    Machine(const Decoder& decoder, MemoryMap map);

    // Memory through the bank window, as the program sees it.
    uint8_t read(uint16_t addr) const;
    void write(uint16_t addr, uint8_t v); // a ROM write stops the run
    uint16_t read_word(uint16_t addr) const;
    void write_word(uint16_t addr, uint16_t v);
    // Physical memory, for loaders and checks (bank n of the window at n * 10000H + addr).
    std::vector<uint8_t>& physical() { return mem_; }
    const std::vector<uint8_t>& physical() const { return mem_; }
    uint32_t physical_address(uint16_t addr) const;

    // CPU state.
    uint16_t pc = 0;
    uint8_t psw() const { return mem_[kPswAddress]; }
    void set_psw(uint8_t v) { mem_[kPswAddress] = v; }
    bool flag(uint8_t bit) const { return (psw() & bit) != 0; }
    void set_flag(uint8_t bit, bool on) { set_psw(on ? psw() | bit : psw() & ~bit); }
    uint16_t sp() const { return uint16_t(mem_[kSpAddress] | mem_[kSpAddress + 1] << 8); }
    void set_sp(uint16_t v);
    unsigned bank() const; // 0-3 from RBS1, RBS0
    uint16_t reg_address(unsigned r) const { return uint16_t(kBank0Base - 8 * bank() + r); }
    uint8_t reg8(unsigned r) const { return mem_[reg_address(r)]; }
    void set_reg8(unsigned r, uint8_t v) { mem_[reg_address(r)] = v; }
    uint16_t reg16(unsigned pair) const;
    void set_reg16(unsigned pair, uint16_t v);

    // Stack: a word push stores the low byte at the lower address.
    void push8(uint8_t v);
    void push16(uint16_t v);
    // An interrupt or BRK: pushes PSW, then the return address; clears IE; jumps through
    // the vector.
    void enter_vector(uint16_t return_address, uint16_t vector);

    // Interrupts. A request of source `source` (an index into map().interrupts) is raised,
    // setting its request flag, once `step` instructions have run.
    struct Request {
        size_t source = 0;
        uint64_t step = 0;
        bool raised = false;
        bool merged = false;   // the flag was already set: one request with the pending one
        int64_t accepted = -1; // instructions run when it was accepted
        int byte = -1;         // a received byte, stored into `byte_address` as it is raised
        uint16_t byte_address = 0;
    };
    void request_interrupt(size_t source, uint64_t step, int byte = -1, uint16_t byte_address = 0);
    const std::vector<Request>& requests() const { return requests_; }
    // Once before each instruction: raises the requests that are due and accepts the most
    // urgent one the chip takes (a set request flag; for a maskable source also IE and a
    // clear mask flag; non-maskable sources first, then the lower vector): pushes PSW and
    // PC, clears IE and the request flag and jumps through the vector. Returns the source
    // taken, else nullptr.
    const formats::InterruptSource* poll_interrupts();
    // HALT: raises requests still to come until one can be accepted; false when none can,
    // and the run ends.
    bool wake_from_halt();

    // The A/D converter: once inputs are given, the result register `result` shows, before
    // every instruction, the input of the channel named by the lowest of bits 0-3 set in
    // the analog pin selection register `select` (0 when none is set).
    void attach_converter(uint16_t result, uint16_t select);
    void set_analog_input(unsigned channel, uint8_t value) { analog_inputs_[channel & 3] = value; }
    // The serial channel's transmitter: every byte the program writes to `transmit` is kept,
    // with the instructions run before the write.
    struct SentByte {
        uint64_t step = 0;
        uint8_t byte = 0;
    };
    void attach_transmitter(uint16_t transmit) { transmitter_ = true; transmit_address_ = transmit; }
    const std::vector<SentByte>& sent() const { return sent_; }
    // The PWM timer: the output's setting after each write that changes it, with the
    // instructions run before that write. The output is off unless the mode register
    // `control` has bits 7 (count) and 0 (drive the pin) set; then it has the count clock
    // (`clock`, 0-4), the period (`period` + 1 counts) and the high time (`high` counts).
    struct PwmSetting {
        uint64_t step = 0;
        bool on = false;
        uint8_t clock = 0, period = 0, high = 0;
        bool same_output(const PwmSetting& o) const {
            return on == o.on && (!on || (clock == o.clock && period == o.period && high == o.high));
        }
    };
    void attach_pwm(uint16_t control, uint16_t period, uint16_t high, uint16_t clock);
    const std::vector<PwmSetting>& pwm_settings() const { return pwm_settings_; }
    // The character display on two pins of port `port`: each rising edge of the clock pin
    // shifts the data pin in; nine bits make a transfer, a register select bit (1 a
    // character, 0 a command) and a byte, both highest bit first. Characters go to the
    // address and advance it; the commands are 01H (clear: blanks, address 0) and 80H + a
    // (address a: 00H-0FH the first row, 40H-4FH the second); others change nothing. The
    // rows after each transfer that changed what is shown, with the instructions run.
    struct LcdShown {
        uint64_t step = 0;
        std::string rows[2];
    };
    void attach_lcd(uint16_t port, unsigned clock_bit, unsigned data_bit);
    const std::vector<LcdShown>& lcd_changes() const { return lcd_changes_; }

    // Executes one instruction (after poll_interrupts); returns false when the run stops
    // (see last()).
    bool step();
    // Runs until HALT, STOP, an error or max_steps instructions.
    RunResult run(uint64_t max_steps);
    const RunResult& last() const { return result_; }

    // Decodes the instruction at an address (for traces); false when undefined.
    bool decode_at(uint16_t addr, Decoded& out) const;

    const MemoryMap& map() const { return map_; }
    const Decoder& decoder() const { return decoder_; }

    // For the execution code: stop the run with a reason.
    void stop(StopReason r, std::string message);

  private:
    const Decoder& decoder_;
    MemoryMap map_;
    std::vector<uint8_t> mem_;
    std::vector<uint8_t> rom_;      // 1 for a read-only physical byte
    std::vector<Handler> handlers_; // per form of the decoder
    RunResult result_;
    std::vector<Request> requests_; // in step order
    size_t next_request_ = 0;       // first request not yet raised
    uint64_t polled_ = 0;           // steps + 1 of the last poll
    bool converter_ = false;
    uint16_t converter_result_ = 0, converter_select_ = 0;
    uint8_t analog_inputs_[4] = {};
    bool transmitter_ = false;
    uint16_t transmit_address_ = 0;
    std::vector<SentByte> sent_;
    bool pwm_ = false;
    uint16_t pwm_regs_[4] = {}; // control, period, high, clock
    std::vector<PwmSetting> pwm_settings_;
    void note_pwm();
    bool lcd_ = false;
    uint16_t lcd_port_ = 0;
    uint8_t lcd_clock_ = 0, lcd_data_ = 0; // pin masks
    unsigned lcd_bits_ = 0;                // bits of the transfer so far
    uint16_t lcd_shift_ = 0;
    uint8_t lcd_address_ = 0;
    std::string lcd_rows_[2];
    std::vector<LcdShown> lcd_changes_;
    void lcd_pins(uint8_t before, uint8_t after);

    void raise_due(uint64_t steps);
    int acceptable_source() const; // index into map_.interrupts, -1 when none
};

} // namespace q3v::sim

// The simulated programmer of the third generation: it reads the host's frames, answers
// them as the device described by one PRC entry of a parameter file, injects the faults it
// was asked for and logs every exchange.
#pragma once

#include "flash/common/prm_parser.h"
#include "flash/include/flashbridge.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace q3v::flashsim {

struct Faults {
    std::map<uint8_t, int> nak;        // command code -> NAK this many times first
    std::map<uint8_t, bool> silent;    // command code -> never answer
    std::map<uint8_t, uint8_t> answer; // command code -> answer with this status only
    bool ignore_slow = false;          // frames at 9,600 baud are not seen (a fast device)
    bool bad_status_sum = false;       // every status frame carries a wrong SUM
    bool signature_etb = false;        // the signature frame ends with ETB
    bool bad_data_sum = false;         // data frames carry a wrong SUM
    int nak_tables = 0;                // NAK the table frames this many times
    uint8_t write_st2 = 0x06;          // ST2 of every programming frame's status
    bool internal_verify_fails = false; // the status after the last programming frame
    int flip_after_program = -1;       // this array address is flipped after programming
    // The echo line's own faults.
    uint8_t reset_reply = 0x01;        // the answer to the reset command
    int bad_ack_at = -1;               // this programming data byte (from 0) is answered 0x15
    int flip_after_checksum = -1;      // this array address is flipped after the first checksum
    // What a line does to one answer: frames (the echo line: commands) count from 1 in the
    // order they arrive.
    int drop_frame = -1;               // the answer to this frame loses bytes on the way...
    int drop_bytes = 1;                // ...this many, from its start (the echo line: its status)
    int wrong_frame = -1;              // the answer to this frame carries...
    uint8_t wrong_status = 0;          // ...this first status byte instead of its own
};

// One erase block of the flash array.
struct Block {
    uint32_t start = 0, end = 0;
};

struct DeviceConfig {
    std::vector<uint8_t> signature;    // the 0xC0 reply
    std::vector<uint8_t> version;      // the 0xC5 reply, six digits
    std::vector<Block> blocks;         // the array's layout (from address 0)
    bool address_range = false;        // commands carry start and end, not a block number
    Faults faults;
};

// The device of entry `entry` of `record`: identification and layout from its PMT values
// and the record's block and area tables, firmware version from PMT 0x12 +8.
DeviceConfig device_from_prm(const PrmRecord& record, int entry, flash::PrmGeneration generation,
                             uint16_t first_version = 0x100);

class Device {
  public:
    explicit Device(DeviceConfig config);

    // Bytes the host wrote, at the line speed they arrived with; returns the reply.
    std::vector<uint8_t> feed(std::span<const uint8_t> bytes, uint32_t baud);

    const std::vector<std::string>& log() const { return log_; }
    // The frames received so far.
    int frames() const { return frames_; }
    const std::vector<uint8_t>& sequence_table() const { return stable_; }
    const std::vector<uint8_t>& data_table() const { return dtable_; }
    // The flash array: one byte per address up to the last block's end, erased as 0xFF.
    std::vector<uint8_t>& array() { return array_; }
    bool secured() const { return secured_; }

  private:
    enum class Expect { none, stable, dtable_first, dtable_second, program, verify, security };
    void frame(const std::vector<uint8_t>& f, uint32_t baud);
    void frame_body(const std::vector<uint8_t>& f, uint32_t baud);
    void command(uint8_t code, std::span<const uint8_t> data, uint32_t baud);
    void data(std::span<const uint8_t> data, bool last, uint32_t baud);
    void status(uint8_t st);
    void status2(uint8_t st1, uint8_t st2);
    bool range_of(uint8_t code, std::span<const uint8_t> d, uint32_t& start, uint32_t& end) const;
    bool blank(uint32_t start, uint32_t end) const;
    bool long_status() const;
    void flash_command(uint8_t code, std::span<const uint8_t> d);
    void flash_data(std::span<const uint8_t> d, bool last);
    void data_frame(std::span<const uint8_t> data, bool last);
    bool nak_first(uint8_t code);
    void note(const std::string& line) { log_.push_back(line); }

    DeviceConfig config_;
    std::vector<uint8_t> in_;
    std::vector<uint8_t> out_;
    std::vector<std::string> log_;
    Expect expect_ = Expect::none;
    int table_naks_ = 0;
    std::vector<uint8_t> stable_, dtable_;
    std::vector<uint8_t> array_;
    uint32_t cursor_ = 0, until_ = 0;
    bool write_ok_ = true, verify_ok_ = true;
    bool secured_ = false;
    int frames_ = 0;
};

// Applies the dropped-bytes fault to the answer from `from` on: true when it did.
bool drop_answer(const Faults& f, int frame, std::vector<uint8_t>& out, size_t from,
                 std::vector<std::string>& log);
// The first status byte the answer to `frame` carries.
uint8_t answer_status(const Faults& f, int frame, uint8_t st, std::vector<std::string>& log);

// The device's checksum of a range: the 16-bit sum of its bytes.
uint16_t array_sum(std::span<const uint8_t> bytes);

// "01 02 32" for a log line.
std::string hex_bytes(std::span<const uint8_t> bytes, size_t max = 16);

} // namespace q3v::flashsim

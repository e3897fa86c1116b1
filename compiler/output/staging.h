// Section staging: the channels through which every byte of section contents reaches its
// buffer before the object is assembled. Each channel keeps a running size, which is also
// the offset of the next byte within its section.
#pragma once

#include <cstdint>
#include <vector>

namespace q3v::lo {

class Channel {
  public:
    // Appends count bytes (low 16 bits), zeros when bytes is null; the size before the call.
    std::uint32_t put(const std::uint8_t* bytes, std::uint32_t count);
    // The partial block to the contents.
    void flush();
    std::uint32_t size() const { return size_; }
    // Contents after flush().
    const std::vector<std::uint8_t>& contents() const { return file_; }
    int fill() const { return fill_; }
    void reset() { *this = Channel{}; }

  private:
    std::vector<std::uint8_t> file_; // the full 32-byte blocks written so far
    std::uint8_t buf_[32] = {};
    int fill_ = 0;
    std::uint32_t size_ = 0;
};

// The ten channels, by the sections they fill.
struct Staging {
    Channel gdata;    // @@DATA
    Channel idata;    // @@R_INIT
    Channel cdata;    // @@CNST
    Channel sdata;    // @@DATS
    Channel sidata;   // @@R_INIS
    Channel caltdata; // @@CALT
    Channel string;   // string table
    Channel obj;      // @@CODE
    Channel clf;      // @@CALF
    Channel bank;     // the bank section
    bool calfseg = false;
    bool bankseg = false;
    std::uint32_t ladrs = 0; // offset within the function being encoded

    // The current code channel: @@CALF, else the bank section, else @@CODE.
    Channel& code() { return calfseg ? clf : bankseg ? bank : obj; }
    // Appends to the current code channel and to ladrs.
    void putraw(std::uint32_t count, const std::uint8_t* bytes);
    void flush_all();
};

} // namespace q3v::lo

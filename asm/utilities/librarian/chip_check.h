// The target-chip check: every module of one library is built for the chip of its first
// module, or for a code that the chip's device file declares compatible.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "asm/utilities/librarian/messages.h"

namespace q3v::librarian {

enum class CheckKind { Create, Add, Delete, Replace, Pick, List };

enum class ChipResult {
    Ok,
    Kept,     // the input is of another chip; the caller reports it when its work starts
    Reported, // an error was reported (E5103, E5104, E5112, F5902); the command ends
};

class ChipChecker {
  public:
    ChipChecker(std::string option_dir, std::string program_dir);

    // Resets the command code; called before every command.
    void begin_command() { command_code_ = 0; }
    uint16_t command_code() const { return command_code_; }
    uint16_t common_code() const { return common_code_; }

    // The check of one command with an optional input (`input_name` nullptr: none; `input`
    // its bytes, `input_is_library` its kind). `library_bytes` is the target library, nullptr
    // when it could not be opened.
    ChipResult check(CheckKind kind, const std::string& library,
                     const std::vector<uint8_t>* library_bytes, const std::string* input_name,
                     std::span<const uint8_t> input, bool input_is_library, Reporter& rep);

    // Chip code and the two device codes of a module (object module bytes). False when the
    // module is linked, its magic is wrong or its device file cannot be used.
    bool module_codes(std::span<const uint8_t> module, uint16_t& code, uint16_t& first,
                      uint16_t& second);

  private:
    bool device_codes(const std::string& device_file, uint16_t& first, uint16_t& second);
    std::vector<std::string> option_dirs_;
    std::string program_dir_;
    uint16_t command_code_ = 0;
    uint16_t common_code_ = 0;
};

} // namespace q3v::librarian

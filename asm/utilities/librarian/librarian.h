// The librarian's command interpreter: one Session per run, reading commands from standard
// input and carrying each out on a library file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "asm/utilities/librarian/chip_check.h"
#include "asm/utilities/librarian/command.h"
#include "asm/utilities/librarian/messages.h"
#include "asm/utilities/librarian/options.h"
#include "platform/temp_files.h"

namespace q3v::librarian {

class Session {
  public:
    Session(Settings settings, FILE* out = stdout);

    // Creates the reservation file (F5901 when it cannot be made).
    void start();
    // The command loop until EXIT or the end of the input; the exit code (0 or 1).
    int run(FILE* in, bool terminal);
    // Runs one joined command; false when it was EXIT.
    bool execute(const std::string& buffer);

    Reporter& reporter() { return rep_; }
    const std::string& current_library() const { return current_; }

  private:
    FILE* input_ = nullptr; // the command input, itself a file the commands read
    void run_command(const Command& c);
    void create(const Command& c);
    void add(const Command& c);
    void remove_modules(const Command& c);
    void replace(const Command& c);
    void pick(const Command& c);
    void list(const Command& c);
    void help();

    Settings settings_;
    Reporter rep_;
    ChipChecker chips_;
    platform::TempFiles temps_;
    std::string current_;
};

} // namespace q3v::librarian

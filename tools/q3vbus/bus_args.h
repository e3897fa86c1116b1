// The command-line pieces the q3vbus commands share: numbers, the target endpoint, answers.
#pragma once

#include "platform/runtime_dir.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace q3v::tools::bus {

// Decimal or 0x-hexadecimal, optionally negative; nullopt for anything else.
std::optional<std::int64_t> parse_number(const std::string& text);

// Where a message goes: --to NAME (R/NAME.sock), --pid PID (R/bus-PID.sock), --record NAME
// (the owner of the window record R/NAME), else the environment's single-instance endpoint.
struct Target {
    std::string kind = "to";
    std::string value;
};

// Takes the target options out of `args`; false after a message on a bad option.
bool take_target(std::vector<std::string>& args, Target& target);
// The endpoint path; nullopt after a message (no such record).
std::optional<std::string> endpoint_of(const platform::RuntimeDir& dir, const Target& target);

// The runtime folder, or nullopt after saying why on standard error.
std::optional<platform::RuntimeDir> runtime_dir();

// "--answer MSG=VALUE" pairs.
bool parse_answer(const std::string& text, std::map<std::uint32_t, std::int64_t>& answers);

// Usage error: "q3vbus: TEXT" on standard error, exit code 2.
int usage_error(const std::string& text);
// The command summary on standard error, exit code 2.
int usage();
// Failure: "q3vbus: TEXT" on standard error, exit code 1.
int failure(const std::string& text);

// The hex digits of --hex payloads as bytes.
std::optional<std::string> parse_hex(const std::string& text);

} // namespace q3v::tools::bus

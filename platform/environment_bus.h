// How other programs reach the environment: the single-instance name (mutex R/OrvexV5.0.lock,
// endpoint R/OrvexV5.0.sock), the messages it takes there, and the hand-over payload.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace q3v::platform {

inline constexpr std::string_view kEnvironmentInstanceName = "OrvexV5.0";
// The environment's window record.
inline constexpr std::string_view kEnvironmentWindowRecord = "PIP_OxHwnd.mem";

// A file handed over by a second start (payload: a hand-over record), or without a payload
// only the request to come to the front.
inline constexpr std::uint32_t kFileInfoMessage = 0x4CC;
// A DDE execute text (payload: the text).
inline constexpr std::uint32_t kDdeExecuteMessage = 0x3E8;

// One handed-over file: {u32 line, path bytes}, little-endian, the path without a length
// limit and without a terminating zero.
struct HandOverFile {
    std::uint32_t line = 0;
    std::string path;
};
std::string encode_hand_over(const HandOverFile& file);
// nullopt for fewer than 4 bytes; the path is the rest, cut at a zero byte if one occurs.
std::optional<HandOverFile> decode_hand_over(std::string_view payload);

} // namespace q3v::platform

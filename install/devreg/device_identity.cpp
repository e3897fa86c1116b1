/*
 * Turns the first bytes of a device file into an identity in two stages: the header is checked and
 * decoded, then its series code and sub-code are looked up in the settings file. A file counts as
 * a device file when both stages succeed. The caller's structure is written after that, so a
 * failed read leaves it as it was.
 */
#include "install/devreg/device_identity.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "formats/container.h"
#include "platform/profile.h"

namespace q3v::install {

namespace {
constexpr size_t kByte23 = 0x23;
constexpr size_t kSeriesCode = 0x24;
constexpr size_t kNameEnd = 0x50;

uint16_t word_at(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
} // namespace

HeaderCheck ParseDeviceHeader(std::span<const uint8_t> bytes, CDeviceFileInfo& info) {
    namespace hdr = formats::hdr;
    // The length test must come first, since the later reads index the span without checks.
    // Nothing is stored in info until all four checks have passed.
    if (bytes.size() < formats::kContainerHeaderSize)
        return HeaderCheck::Short;
    if (bytes[hdr::lead] != formats::kContainerLeadByte)
        return HeaderCheck::LeadByte;
    const auto& banner = formats::kContainerBanner;
    if (std::memcmp(bytes.data() + hdr::banner, banner.data(), banner.size()) != 0)
        return HeaderCheck::Banner;
    if (bytes[kByte23] != 0)
        return HeaderCheck::Byte23;
    // The code is signed: byte 0xFF becomes -1 and is looked up under the key "-1".
    info.series_code = static_cast<int8_t>(bytes[kSeriesCode]);
    info.version_word = word_at(bytes, hdr::version);
    info.version_letter = bytes[hdr::letter];
    info.sub_code = word_at(bytes, hdr::common_code);
    size_t end = hdr::device_name;
    // A name that fills its field has no NUL, so the scan also stops at the header's end.
    while (end < kNameEnd && bytes[end] != 0)
        ++end;
    info.device_name.assign(reinterpret_cast<const char*>(bytes.data()) + hdr::device_name,
                            end - hdr::device_name);
    return HeaderCheck::Ok;
}

std::string LookupSeriesWord(const std::string& settings_file, int8_t series_code,
                             uint16_t sub_code) {
    char key[16];
    std::snprintf(key, sizeof key, "%d", series_code);
    std::string word = platform::profile_get_string(settings_file, "Series", key, "");
    // One redirection is followed: with "-1=$Sub" and sub-code 0x00AB the word comes from key
    // "00AB" of section "Sub".
    if (word.empty() || word[0] != '$')
        return word;
    std::string section = word.substr(1);
    if (section.empty())
        return "";
    std::snprintf(key, sizeof key, "%04X", sub_code);
    return platform::profile_get_string(settings_file, section, key, "");
}

bool ReadDeviceFileInfo(const std::string& path, const std::string& settings_file,
                        CDeviceFileInfo& info) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    uint8_t bytes[formats::kContainerHeaderSize];
    in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    CDeviceFileInfo found;
    // A short file sets the stream's fail state, but gcount still tells how many bytes arrived,
    // and the parser rejects fewer than 80.
    if (ParseDeviceHeader(std::span<const uint8_t>(bytes, static_cast<size_t>(in.gcount())),
                          found) != HeaderCheck::Ok)
        return false;
    found.series_word = LookupSeriesWord(settings_file, found.series_code, found.sub_code);
    if (found.series_word.empty())
        return false;
    info = std::move(found);
    return true;
}

std::string ListVersionText(uint16_t version_word, uint8_t version_letter) {
    char text[16];
    // A letter switches the prefix from V to E; without one a space keeps the last column filled.
    std::snprintf(text, sizeof text, "%c%x.%02x%c", version_letter ? 'E' : 'V',
                  version_word >> 8, version_word & 0xFF,
                  version_letter ? static_cast<char>(version_letter) : ' ');
    return text;
}

} // namespace q3v::install

/*
 * Gives a file a version that can be compared, whether or not it is a device file. Reading yields
 * a word and letter for a device file, or else a local time text; the comparison uses the numbers
 * when both sides have them and falls back to the texts.
 */
#include "install/devreg/file_version.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "formats/container.h"

namespace q3v::install {

namespace {
// Lead byte and the first 29 banner characters mark a device file.
constexpr size_t kMarkSize = 30;
// The letter is the last byte read, so a shorter file cannot be a device file.
constexpr size_t kVersionEnd = formats::hdr::letter + 1;

bool has_device_mark(std::span<const uint8_t> bytes) {
    // The version lies behind the mark, so both lengths are needed before any byte is read.
    if (bytes.size() < kMarkSize || bytes.size() < kVersionEnd)
        return false;
    if (bytes[0] != formats::kContainerLeadByte)
        return false;
    return std::memcmp(bytes.data() + 1, formats::kContainerBanner.data(), kMarkSize - 1) == 0;
}

// Letters compared as signed bytes with bit 0x20 inverted.
int letter_rank(uint8_t letter) {
    // 'A' (0x41) ranks 0x61 and 'a' (0x61) ranks 0x41, so upper case counts as newer than lower
    // case.
    return static_cast<int8_t>(letter ^ 0x20);
}
} // namespace

int ReadFileVersion(std::span<const uint8_t> bytes, const struct stat& status,
                    FileVersionInfo& info) {
    info = FileVersionInfo{};
    char text[64];
    if (has_device_mark(bytes)) {
        info.device = 1;
        info.version_word =
            static_cast<uint16_t>(bytes[formats::hdr::version] | (bytes[formats::hdr::version + 1] << 8));
        info.version_letter = bytes[formats::hdr::letter];
        std::snprintf(text, sizeof text, "%c%X.%02X%c", info.version_letter ? 'E' : 'V',
                      info.version_word >> 8, info.version_word & 0xFF,
                      info.version_letter ? static_cast<char>(info.version_letter) : ' ');
    } else {
        std::tm local{};
        time_t when = status.st_mtime;
        localtime_r(&when, &local);
        // The fields run from year to second with fixed widths, so comparing two such texts byte
        // by byte orders them by time.
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    }
    info.version_text = text;
    return info.device;
}

bool IsNewerVersion(const FileVersionInfo& a, const FileVersionInfo& b) {
    if (a.device && b.device) {
        if (a.version_word != b.version_word)
            return a.version_word > b.version_word;
        // With equal words, a release without a letter is newer than a lettered version: V1.02
        // beats E1.02A.
        if (a.version_letter == 0 && b.version_letter != 0)
            return true;
        return letter_rank(a.version_letter) > letter_rank(b.version_letter);
    }
    // A device text starts with V or E, which sort above digits, so a device file counts as newer
    // than a dated one.
    const std::string& x = a.version_text;
    const std::string& y = b.version_text;
    size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        auto cx = static_cast<unsigned char>(x[i]);
        auto cy = static_cast<unsigned char>(y[i]);
        if (cx != cy)
            return cx > cy;
    }
    // When one text begins with the other, the longer is newer; equal texts are not newer.
    return x.size() > y.size();
}

} // namespace q3v::install

/*
 * Finds and reads the device file named in the shared block, copies its header data there and
 * keeps the rest in one state object, g. chipIdno makes the file name from the chip name and
 * starts the load; om_open, intrAdr and interrupt_sources load on demand, but get nothing while
 * the block names no file. A nonzero g.loaded marks a finished load and stops further reading.
 * chip_reset must therefore come before a different device file can be taken.
 */
#include "compiler/front/getchip.h"

#include "formats/device_file.h"
#include "formats/device_search.h"
#include "compiler/core/messages.h"
#include "compiler/core/read_check.h"
#include "compiler/front/front_state.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace q3v::front {
namespace {

namespace fm = formats;

// Names are cut to this length on loading but not on lookup, so intrAdr finds nothing for a longer
// name.
constexpr std::size_t kSourceNameMax = 10;
// An older file, such as one of format 0x1FF, raises 923 and is still loaded.
constexpr std::uint16_t kFormatCurrent = 0x200;

struct ChipState {
    std::uint16_t loaded = 0; // chip code of the header; 0 until loaded
    std::string path;         // the device file found
    std::uint32_t sfr_offset = 0;
    std::uint16_t sfr_count = 0;
    std::uint32_t vn_offset = 0;
    std::uint16_t vn_count = 0;
    std::vector<InterruptSource> sources;
    std::string macro;
} g;

// The name is the text shown in the message: the bare file name when the search failed, the full
// path once a file was found.
[[noreturn]] void unreadable(const std::string& name) {
    core::error(902, 0, 0, name.c_str()); // fatal: aborts the pass
    core::ccabort();
}

// Loads the device file named in the block. Faults of the file are fatal 902; a header whose
// byte 36 is not 0 leaves nothing loaded and raises nothing.
void load() {
    core::CommData& b = commdata;
    std::string name(core::field_text(b.device_file));
    // A query made before chipIdno ends here with nothing loaded, instead of in a fatal 902.
    if (name.empty()) return;
    fm::SearchInput in;
    in.name = name;
    if (b.device_dir[0] != '\0') in.option_dirs.emplace_back(core::field_text(b.device_dir));
    fm::SearchResult found =
        fm::find_device_file(fm::device_search_order(fm::DeviceTool::FrontEnd), in);
    if (!found.found) unreadable(name);
    if (const char* clash = core::read_conflict(nullptr, found.path.c_str())) {
        core::error(8, 0, 0, clash);
        core::ccabort();
    }
    std::vector<std::uint8_t> bytes;
    if (fm::read_file_bytes(found.path, bytes) != fm::DeviceFault::None) unreadable(found.path);
    fm::ContainerHeader h;
    if (fm::read_container_header(bytes, h) != fm::ContainerFault::None ||
        h.lead != fm::kContainerLeadByte)
        unreadable(found.path);
    // Stored before the check of byte 36, so the block shows the format even when nothing else is
    // taken.
    b.device_format = h.format_version;
    if (h.zero != 0) return;
    if (h.format_version < kFormatCurrent) core::error(923, 0, 0);
    fm::DeviceFile dev;
    fm::DeviceReadResult r =
        fm::parse_device_file(bytes, fm::device_read_spec(fm::DeviceTool::FrontEnd), dev);
    if (!r.ok()) unreadable(found.path);

    // Reached only after the whole file has parsed, so a bad file never sets the chip code or
    // g.loaded.
    b.chip_code = h.chip_code;
    b.version = h.file_version;
    b.muldiv_mode = h.isa_selector;
    (void)core::set_field(b.target_chip, h.device_name.substr(0, sizeof b.target_chip - 1));
    const auto letter = static_cast<std::uint8_t>(h.version_letter & 0xFF);
    char text[sizeof b.device_version];
    // Version 0x0110 with letter A gives "E1.10A"; 0x020F without a letter gives "V2.0f " with a
    // closing blank.
    std::snprintf(text, sizeof text, "%c%x.%02x%c", letter != 0 ? 'E' : 'V', h.file_version >> 8,
                  h.file_version & 0xFF, letter != 0 ? letter : ' ');
    (void)core::set_field(b.device_version, text);
    g.loaded = h.chip_code;
    g.path = found.path;
    for (const fm::DirEntry& e : dev.taken) {
        if (e.is("SN")) g.sfr_offset = e.offset, g.sfr_count = e.count;
        if (e.is("VN")) g.vn_offset = e.offset, g.vn_count = e.count;
    }
    g.sources.clear();
    g.sources.reserve(dev.values.size());
    // File order is kept, since intrAdr decides between equal names by it.
    for (const fm::NamedValue& v : dev.values)
        g.sources.push_back({v.words[0], v.name.substr(0, kSourceNameMax),
                             static_cast<std::uint8_t>(v.words[1] & 0xFF)});
}

void load_if_needed() {
    if (g.loaded == 0) load();
}

} // namespace

int chipIdno(const char* chip) {
    core::CommData& b = commdata;
    std::string name = ascii_upper(chip != nullptr ? chip : "");
    if (g.loaded == 0) {
        std::string lower(name);
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (!core::set_field(b.device_file, "d" + lower + ".q3v")) return 0;
        load();
    }
    // Tested after the load, so the device fields are filled even when a known number is returned.
    if (b.chip_known != 0) return b.chip_known;
    if (g.loaded == 0) return 0;
    (void)core::set_field(b.chip_name, name);
    g.macro = "__" + name + "_";
    // The block's field holds names of up to seven characters; longer ones stay empty there.
    if (!core::set_field(b.chip_macro, g.macro)) b.chip_macro[0] = '\0';
    switch (g.loaded) {
    case 0x8C20:
        return 5;
    case 0x8C21:
        return 6;
    case 0x8C22:
        return 7;
    default:
        return g.loaded;
    }
}

std::FILE* om_open() {
    load_if_needed();
    if (g.loaded == 0) return nullptr;
    std::FILE* f = std::fopen(g.path.c_str(), "rb");
    if (f == nullptr) return nullptr;
    if (std::fseek(f, static_cast<long>(g.sfr_offset), SEEK_SET) != 0) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

// Does not load by itself: the count is 0 until another call has loaded the file.
std::uint32_t register_count() {
    return g.sfr_count;
}

int intrAdr(const char* name) {
    load_if_needed();
    const InterruptSource* hit = nullptr;
    // The first match stands until a later one has a nonzero flag; among several flagged ones the
    // last wins. Offsets 0x20, 0x22 and 0x24 with flags 0, 1 and 0 give 0x22.
    for (const InterruptSource& s : g.sources)
        if (s.name == name && (hit == nullptr || s.flag != 0)) hit = &s;
    return hit != nullptr ? static_cast<int>(hit->offset & 0xFFFF) : -1;
}

// The reference points into g, so chip_reset empties the list its holder sees.
const std::vector<InterruptSource>& interrupt_sources() {
    load_if_needed();
    return g.sources;
}

const std::string& chip_macro_name() {
    return g.macro;
}

void chip_reset() {
    g = ChipState{};
}

std::string ascii_upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace q3v::front

// Link directive files, parsed and allocated against a small device and one module with a
// code and a data segment so that MERGE has something to place.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "asm/linker/context.h"

namespace fm = q3v::formats;
namespace lk = q3v::link;

namespace {

// Builds a zero-filled section whose memory size, data length and single block all come from the
// same size, so the three agree.
fm::Section section(const char* name, uint32_t flags, uint32_t size) {
    fm::Section s;
    s.name = name;
    s.flags = flags;
    s.memory_size = size;
    s.data.assign(size, 0);
    s.blocks.push_back({0, 0, size});
    return s;
}

void add_module(lk::Linker& l) {
    auto m = std::make_unique<lk::Module>();
    m->file = "a.rel";
    m->obj.sections = {section("CODE", 0x20, 4), section("DATA", 0x40, 2)};
    // The trailing 1 matches the one auxiliary entry pushed next, which holds the file name, so
    // the two stay adjacent and in this order.
    m->obj.symbols.push_back(fm::SymbolEntry::symbol(".file", 0, -2, 0, fm::kClassFile, 1));
    m->obj.symbols.push_back(fm::SymbolEntry::file_name_aux("a.rel"));
    m->obj.symbols.push_back(fm::SymbolEntry::symbol("a.rel", 0, -2, 0, fm::kClassModule));
    lk::Module* mp = m.get();
    // Sized once before the loop; each entry then points into obj.sections, so that vector must
    // not grow or be reassigned afterwards. Numbers start at 1: CODE gets 1, DATA 2.
    mp->sections.resize(mp->obj.sections.size());
    for (size_t i = 0; i < mp->sections.size(); ++i) {
        mp->sections[i].module = mp;
        mp->sections[i].sec = &mp->obj.sections[i];
        mp->sections[i].number = int(i + 1);
        mp->sections[i].name = mp->obj.sections[i].name;
        mp->sections[i].blocks = mp->obj.sections[i].blocks;
    }
    // The move empties m but leaves the module where it is on the heap, so mp still reaches it
    // below.
    l.modules.push_back(std::move(m));
    l.enter_symbols(*mp);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lk::Linker l;
    l.init_names();
    l.dev.loaded = true;
    l.dev.has_rom = true;
    l.dev.rom_end = 0x2FFF;
    l.dev.has_ram = true;
    l.dev.ram_start = 0xFD00;
    l.dev.ram_end = 0xFFFF;
    l.dev.has_limit = true;
    l.dev.rom_limit = 0x2FFF;
    l.dev.upper_limit = 0x2FFF;
    l.dev.has_sfr = true;
    // The SFR range takes the top 0x100 bytes of the RAM range, leaving 0xFD00 to 0xFEFF outside
    // it.
    l.dev.sfr_start = 0xFF00;
    l.dev.sfr_end = 0xFFFF;
    l.dev.sfr_size = 0x100;
    l.opt.warning_level = 2;
    l.opt.directive_file = "l.dr";
    add_module(l);
    l.directive_text.assign(reinterpret_cast<const char*>(data), size);
    // FatalEnd from any step skips the remaining ones and counts as a normal result; another
    // exception type would escape and stop the fuzzer.
    try {
        l.parse_directives();
        // What the directives placed is allocated as the linker would, short of writing.
        l.default_areas();
        l.abort_check();
        l.default_segments();
        l.areas_into_spaces();
        l.special_segments();
        l.default_memory_areas();
        l.allocate();
    } catch (const lk::FatalEnd&) {
    }
    return 0;
}

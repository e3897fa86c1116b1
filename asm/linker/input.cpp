// Linker input: object modules, the boot load module, libraries and their members.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>

#include "formats/library_file.h"
#include "asm/linker/context.h"
#include "cmdline/conflict_check.h"
#include "platform/binary_io.h"
#include "platform/env.h"
#include "platform/install_layout.h"
#include "platform/open_file.h"
#include "platform/paths.h"

namespace q3v::link {

namespace fm = q3v::formats;

// Reads the object modules and libraries a link is made of and gathers what they must agree on in
// the shared Linker state. read_inputs drives it: it loads the directly named modules first, opens
// the outputs next, then searches the libraries for names still undefined. Both ways of loading
// end in read_module, which checks one module, merges its tool data and chip code into the
// linker's fields, and enters its symbols. Those fields are filled on a first-come basis, so the
// order in which modules are read decides which value counts as the reference and which file gets
// the message.
std::string Module::shown_name() const {
    return member.empty() ? file : file + "(Module Name:" + member + ")";
}

namespace {

// Looks only at the last part of the path, so a dot in a folder name does not count: "v1.2/main"
// has no dot and gets the default extension. A name that ends in a dot counts as having one.
bool has_dot(const std::string& name) {
    return platform::split_path(name).name.find('.') != std::string_view::npos;
}

bool dir_part(const std::string& name) {
    return platform::lastsep(name) != std::string::npos;
}

} // namespace

// An empty member means a file named directly; otherwise the bytes at offset are one library
// member. The caller must keep offset + size within bytes, as the span made from them is not
// checked.
void Linker::read_module(const std::string& file, const std::vector<uint8_t>& bytes, size_t offset,
                         size_t size, const std::string& member) {
    std::span<const uint8_t> span(bytes.data() + offset, size);
    platform::ByteReader r(span);
    fm::FileHeader fh = fm::decode_file_header(r);
    if (r.failed()) report(3, 903, {file});
    // Starts from the assumption set elsewhere and only clears it here: one module without the
    // flag is enough.
    if (!(fh.flags & fm::kFlagNoLocalSymbols)) all_no_locals = false;
    if (fh.magic != fm::kObjectMagic && fh.magic != fm::kObjectMagicOld) report(3, 101, {file});
    // The 28 bytes are the 20 skipped below plus the 8 read there, so this test must stand before
    // the subspan.
    if (fh.optional_header_size < 8 || span.size() < 28) report(3, 903, {file});
    platform::ByteReader hr(span.subspan(20, 8));
    uint16_t module_chip = hr.u16();
    hr.u32();
    uint16_t fw = hr.u16();
    if (fw != 0 && (fw >> 8) != 0x01) report(3, 903, {file});
    // The first nonzero word is kept for the whole link. read_inputs refuses the link if it is
    // still 0 after the named modules.
    if (format_word == 0) format_word = fw;
    bool old = false;
    if (fh.optional_header_size < 68) {
        // The short form is accepted only if its size fits the section count exactly. With two
        // sections that is 8 + 40 = 48: a size of 48 passes with message 418, one of 50 gets 909.
        // An old module takes no part in the tool block and chip checks below.
        if (fh.optional_header_size == 8 + 20 * fh.section_count) {
            old = true;
            report(1, 418, {file});
        } else {
            report(3, 909, {file});
        }
    }
    auto m = std::make_unique<Module>();
    m->file = file;
    m->member = member;
    m->from_library = !member.empty();
    fm::ObjectError err = fm::read_object(span, m->obj);
    if (err) {
        if (err.fault == fm::ObjectFault::NoFileEntry) report(3, 401, {file});
        if (err.fault == fm::ObjectFault::BadStringTable ||
            err.fault == fm::ObjectFault::StringOutOfRange ||
            err.fault == fm::ObjectFault::UnterminatedString)
            report(3, 402, {file});
        report(3, 903, {file});
    }
    m->linked_input = (fh.flags & fm::kFlagLinked) != 0;
    const fm::ToolBlock& tb = m->obj.optional.tool;
    std::string shown = m->shown_name();

    // Producers' marks and flash-area consistency.
    if (format_word != 0 && !old && tb.word4 != 4) {
        uint16_t fopt = tb.flash_option;
        // 0xFFFF stands for no option word. It has bit 0x200 set as well, so it must be ruled out
        // before the bit is tested.
        bool zf = fopt != 0xFFFF && (fopt & 0x200);
        // A boot link takes its start from the option, not from the modules. A module that gives
        // no start (0) is accepted, one that gives another start is not.
        if (opt.boot) {
            flash_start = opt.boot_address;
            if (tb.flash_start && tb.flash_start != flash_start) report(3, 430, {file});
            if (zf) report(3, 427, {file});
        } else {
            // Without the boot option the first nonzero start becomes the reference for later
            // modules. flash_link remembers that a linked input with a start has been seen, so a
            // second one gets 426.
            if (tb.flash_start) {
                if (m->linked_input && flash_link) report(3, 426, {file});
                if (!flash_start)
                    flash_start = tb.flash_start;
                else if (tb.flash_start != flash_start)
                    report(3, 430, {file});
                if (m->linked_input) flash_link = true;
            }
            bool has_bit = m->linked_input || zf;
            // flash_expect is -1 before the first module, 0 or 0x200 once settled, and -2 after a
            // linked input without an option word, which leaves the choice to the next module that
            // can tell. After -2, a plain module with option word 0x0010 settles it at 0; a later
            // one with 0x0210 then gives 0x200 and gets 424.
            if (flash_expect == -1) {
                if (m->linked_input || zf)
                    flash_expect = fopt == 0xFFFF ? -2 : 0x200;
                else
                    flash_expect = 0;
            } else if (fopt != 0xFFFF || m->linked_input) {
                int bit = has_bit ? 0x200 : 0;
                if (flash_expect == -2)
                    flash_expect = bit;
                else if (bit != flash_expect)
                    report(3, 424, {file});
            }
        }
        // Only words without bit 0x200 are compared with each other. The first one is kept as the
        // reference.
        if (fopt != 0xFFFF && !(fopt & 0x200)) {
            if (!option_word_set) {
                option_word_set = true;
                option_word = fopt;
            } else if (fopt != option_word) {
                report(3, 415);
            }
        }
        // A flag marks the value as set because 0 is itself a valid case setting. The file name is
        // kept so that the message can name both sides.
        if (!name_case_set) {
            name_case_set = true;
            name_case = tb.name_case;
            name_case_file = file;
        } else if (tb.name_case != name_case) {
            report(1, 416,
                   {file, tb.name_case == 0 ? "CAP" : "NOCAP", name_case_file,
                    name_case == 0 ? "CAP" : "NOCAP"});
        }
        // Zero counts as not yet known, so the first module with a nonzero version supplies it.
        if (!compiler_version) compiler_version = tb.compiler_version;
        if (!preprocessor_version) preprocessor_version = tb.preprocessor_version;
        if (!assembler_version) assembler_version = tb.assembler_version;
        if (tb.compiler_diagnostics) report(1, 420, {file, "CCQ3V"});
        if (tb.preprocessor_diagnostics) report(1, 420, {file, "STQ3V"});
        if (tb.assembler_diagnostics) report(1, 420, {file, "RAQ3V"});
        diag_compiler |= tb.compiler_diagnostics;
        diag_pre |= tb.preprocessor_diagnostics;
        diag_asm |= tb.assembler_diagnostics;
        // Must run before have_first_tool is set and before the chip check below: it tests the
        // chip code left by earlier modules. While that is 0x8C4D, each module overwrites the
        // version.
        if (!have_first_tool || chip_code == 0x8C4D) device_version = tb.device_version;
        if (!compiler_value) compiler_value = tb.compiler_value;
    }
    if (!have_first_tool && !old) {
        have_first_tool = true;
        first_tool = tb;
        first_format_version = fw;
    }

    // Chip check: the first module that names a device file decides.
    bool names_device = !old && !tb.device_file.empty();
    // Library members can set the chip only while none is known; files named directly are checked
    // each time.
    if (names_device && (member.empty() || chip_code == 0)) {
        // 0x8C4D is a provisional code: a later named file with another code replaces it, together
        // with the device file name and first_file. Once such a code stands, later named files
        // must match the loaded device's own or common code, or they get 104.
        if (chip_code == 0 || chip_code == 0x8C4D) {
            if (module_chip != 0x8C4D || chip_code == 0) {
                chip_code = module_chip;
                device_file_name = tb.device_file;
                first_file = file;
            }
            if (module_chip == 0x8C4D) dev.loaded = false;
        } else if (dev.loaded && module_chip != dev.chip_code && module_chip != dev.common_code) {
            report(3, 104, {file, first_file});
        }
        // Loads at most once for a settled chip, since dev.loaded stops later modules from loading
        // it again.
        if (format_word != 0 && !dev.loaded && chip_code != 0x8C4D) {
            int res = load_device(device_file_name);
            if (res == 1) report(3, 501);
            if (res == 2) report(3, 901, {dev.path});
            if (res == 3) report(3, 113);
        }
    }

    // Sections.
    Module* mp = m.get();
    // Sized once before the loop, because the pointers in each InSection refer to elements of
    // these vectors. Neither vector may grow afterwards.
    mp->sections.resize(mp->obj.sections.size());
    for (size_t i = 0; i < mp->obj.sections.size(); ++i) {
        InSection& s = mp->sections[i];
        s.module = mp;
        s.sec = &mp->obj.sections[i];
        s.number = int(i + 1);
        s.name = s.sec->name;
        s.blocks = s.sec->blocks;
        {
            // Checked when the section is relocated; the reader skips the padding.
            size_t at = fm::kFileHeaderSize + fh.optional_header_size + fm::kSectionHeaderSize * i;
            platform::ByteReader sr(span.subspan(at, fm::kSectionHeaderSize));
            fm::SectionHeader sh = fm::decode_section_header(sr);
            // The && keeps the offset from being used when the section has no relocations. Only
            // the first record's fourth byte is looked at.
            s.bad_relocation_pad = sh.relocation_count && span[sh.relocation_offset + 3] != 0;
        }
        // A module that was already linked keeps its addresses: its placement is replaced by a
        // fixed one at the section's present address. The test for kAttrSecurId below sees this
        // new placement.
        if (mp->linked_input) {
            s.sec->placement = fm::Placement{};
            s.sec->placement.kind = fm::kPlaceFixed;
            s.sec->placement.attribute = 1;
            s.sec->placement.address = s.sec->address;
            if (!tb.flash_start) report(3, 433, {file});
        }
        if (s.sec->placement.attribute == fm::kAttrSecurId) input_security_segment = true;
    }
    total_sections += uint32_t(mp->sections.size());
    // The total covers the modules read so far, so 65520 sections pass and the next one gets 502.
    if (total_sections >= 0xFFF1) report(3, 502);
    // Only the unique_ptr moves, not the Module, so mp and the section pointers stay valid for
    // enter_symbols.
    modules.push_back(std::move(m));
    enter_symbols(*mp);
    if (!member.empty() && dev.loaded &&
        (!dev.loaded || (module_chip != dev.chip_code && module_chip != dev.common_code) ||
         chip_code != dev.chip_code))
        if (names_device) report(3, 104, {shown, first_file});
}

// The order matters: default output names come from the first module, and libraries can be
// searched only after the named modules have shown which names are undefined.
void Linker::read_inputs() {
    abort_check();
    // Library search path.
    for (const std::string& d : opt.library_dirs)
        search_path.push_back(d);
    if (auto env = platform::get_env("LIBQ3V0"))
        for (std::string d : platform::split_env_list(*env)) {
            if (!platform::ends_with_separator(d)) d += '/';
            search_path.push_back(d);
        }
    // The empty prefix tries the name as it stands, after the option and environment folders and
    // before the registered folder.
    search_path.push_back("");
    // The registered compiler-library folder (registered with or without a final separator),
    // else the installed tree's lib folder.
    std::string registered = platform::compiler_library_folder();
    if (!registered.empty() && !platform::ends_with_separator(registered)) registered += '/';
    search_path.push_back(registered);

    for (std::string name : opt.inputs) {
        if (platform::ends_with_separator(name)) report(3, 113);
        if (!has_dot(name)) name += ".REL";
        auto bytes = platform::read_file(name);
        // The dereference below relies on report(3, ...) not returning.
        if (!bytes) report(3, 902, {name});
        note_input(name);
        read_module(name, *bytes, 0, bytes->size(), "");
    }
    if (format_word == 0) report(3, 909, {"all modules"});
    // Needs modules.front() for the default names, so it cannot run before the loop above.
    prepare_outputs();

    // Libraries named with -b.
    for (std::string name : opt.libraries) {
        if (!has_dot(name)) name += ".LIB";
        std::string path;
        // A library given with a folder is looked for only there; the search path serves bare
        // names.
        if (dir_part(name)) {
            if (platform::is_file(name) || platform::find_nocase(name)) path = name;
        } else {
            for (const std::string& pre : search_path) {
                std::string cand = pre + name;
                if (auto f = platform::find_nocase(cand); f && platform::is_file(*f)) {
                    path = cand;
                    break;
                }
            }
        }
        if (path.empty()) report(3, 902, {name});
        auto bytes = platform::read_file(path);
        // The size test comes first because a byte inside the header is read next.
        if (!bytes || bytes->size() < fm::kIndexOffset) report(3, 903, {path});
        note_input(path);
        if ((*bytes)[fm::kLibraryMagicSize] != '/') {
            // A file without the '/' is reported and left out; the link goes on with the other
            // libraries.
            report(2, 105, {path});
            continue;
        }
        // Only the name and path are kept. search_library reads the file anew on each pass.
        libraries.push_back({name, path});
    }
    if (dev.loaded && chip_code == dev.common_code) report(3, 118);

    // Pull members while undefined names remain.
    if (!any_undefined()) return;
    // A member from a later library can need a name from an earlier one, so the passes repeat.
    // With libraries A and B, a member of B that calls into A is served on the second pass. The
    // loop ends when a pass loads nothing or no name is undefined.
    bool added = true;
    while (added) {
        added = false;
        for (const Library& lib : libraries) {
            added |= search_library(lib);
            if (!any_undefined()) return;
        }
    }
}

// Returns true if at least one member was loaded, which makes read_inputs go round again.
bool Linker::search_library(const Library& lib) {
    auto bytes = platform::read_file(lib.path);
    if (!bytes) report(3, 902, {lib.path});
    std::string date;
    std::vector<fm::IndexEntry> index;
    if (fm::read_library_index(*bytes, date, index)) report(3, 903, {lib.path});

    // The order is that of a scan that starts again at the first entry after every load:
    // each time the member of the first entry whose name is an undefined global. A min-heap
    // of the positions whose names were undefined when they were seen gives that entry
    // without rescanning: a global stays defined once it is, so a position whose name has
    // been defined since is dropped, and a name first seen in a loaded member brings in its
    // positions then.
    const size_t n = index.size();
    // The views point into the strings of index, so index must stay unchanged while they are in
    // use.
    std::vector<std::string_view> names(n);
    std::vector<uint32_t> next_same(n, UINT32_MAX); // next position of the same name
    std::unordered_map<std::string_view, uint32_t> first_at;
    first_at.reserve(n);
    std::vector<uint32_t> heap;
    // Walking backwards makes each chain start at its lowest position. For a name at 2 and 7,
    // position 7 is entered first, then 2 takes its place with next_same[2] = 7.
    for (size_t i = n; i-- > 0;) {
        if (index[i].member_name) continue;
        names[i] = std::string_view(index[i].name).substr(0, 256);
        auto [it, fresh] = first_at.try_emplace(names[i], uint32_t(i));
        if (!fresh) {
            next_same[i] = it->second;
            it->second = uint32_t(i);
        }
    }
    auto undefined = [&](std::string_view name) {
        // lookup gives 0 for a name not in the table. Such a name is not wanted by a module, so it
        // does not pull a member.
        uint32_t g = lookup(std::string(name));
        return g && !globals[g].defined();
    };
    for (size_t i = 0; i < n; ++i)
        if (!index[i].member_name && undefined(names[i])) heap.push_back(uint32_t(i));
    // Pushed in ascending order: already a min-heap.
    const auto later = std::greater<uint32_t>();

    bool added = false;
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        const uint32_t i = heap.back();
        heap.pop_back();
        if (!undefined(names[i])) continue;
        fm::LibraryMember mem;
        if (fm::read_member_at(*bytes, index[i].member_offset, mem)) report(3, 903, {lib.path});
        // The member's data is a view into bytes, so the pointer difference is its offset in the
        // file.
        size_t off = size_t(mem.data.data() - bytes->data());
        // Globals that read_module adds lie from this index on. Names undefined earlier already
        // had their positions pushed, so only the new ones need a look.
        const size_t known = globals.size();
        read_module(lib.path, *bytes, off, mem.data.size(), mem.name);
        added = true;
        for (size_t g = known; g < globals.size(); ++g) {
            if (globals[g].defined()) continue;
            auto it = first_at.find(globals[g].name);
            if (it == first_at.end()) continue;
            for (uint32_t p = it->second; p != UINT32_MAX; p = next_same[p]) {
                heap.push_back(p);
                std::push_heap(heap.begin(), heap.end(), later);
            }
        }
    }
    return added;
}

// The default is the first module's folder and stem. With first module "src/main.rel" and ext
// ".lmf", no value gives "src/main.lmf", "out" gives "out.lmf" and "out.bin" stays as it is. The
// folder test comes before the dot test, so an existing folder "v1.2" is taken as a folder and
// receives "main.lmf".
std::string Linker::output_name(const std::optional<std::string>& value, const char* ext) {
    std::string first = modules.empty() ? std::string() : modules.front()->file;
    platform::PathParts pp = platform::split_path(first);
    std::string stem = std::string(pp.folder) + std::string(pp.stem);
    std::string base_stem(pp.stem);
    if (!value || value->empty()) return stem + ext;
    const std::string& v = *value;
    if (platform::is_dir(v)) return platform::join_path(v, base_stem + ext);
    if (has_dot(v)) return v;
    return v + ext;
}

void Linker::note_input(const std::string& path) {
    if (auto c = cmdline::check_input(path)) report(3, 8, {c->output, c->input});
}

void Linker::note_output(const std::string& path) {
    if (auto c = cmdline::check_output(path)) report(3, 8, {c->output, c->input});
}

// An option that is set but empty still asks for the file, under its default name; an unset one
// opens none. Each name is checked against the inputs before open touches the file.
void Linker::prepare_outputs() {
    if (opt.output) {
        lmf_name = output_name(opt.output, ".lmf");
        note_output(lmf_name);
        if (!lmf.open(lmf_name)) report(3, 904, {lmf_name});
    }
    if (opt.map) {
        map_name = output_name(opt.map, ".map");
        note_output(map_name);
        if (!map_out.open(map_name)) report(3, 904, {map_name});
    }
}

} // namespace q3v::link

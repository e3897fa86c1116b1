// Librarian command files through the command interpreter: line reader, command parser and
// every command, run in a scratch folder that holds a few object modules and libraries made
// here. Commands naming a file outside that folder (an absolute name or a ".." component)
// are skipped, so the fuzzer never writes elsewhere.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/library_file.h"
#include "formats/object_module.h"
#include "asm/utilities/librarian/command.h"
#include "asm/utilities/librarian/librarian.h"

namespace fm = q3v::formats;
namespace lb = q3v::librarian;
namespace fs = std::filesystem;

namespace {

// Held in a buffer that outlives the exit handlers, which remove the folder.
char g_scratch[] = "/tmp/q3vfuzzlibXXXXXX";

// The staged tree of the fuzz build: ../stage beside the fuzz targets' folder.
std::string stage_bin() {
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "stage" / "bin")
               .string() +
           "/";
}

struct ModuleSpec {
    const char* file;
    uint16_t chip;
    const char* device;
    std::vector<const char*> publics;
};

std::vector<uint8_t> make_module(const ModuleSpec& s) {
    fm::ObjectModule m;
    m.optional.format_word = fm::kFormatWord;
    m.optional.tool.assembler_version = fm::kToolVersion;
    m.optional.tool.flash_option = 0xFFFF;
    m.optional.chip_code = s.chip;
    m.optional.tool.device_file = s.device;
    m.time_stamp = 1767225600;
    fm::Section sec;
    sec.name = "CSEG";
    sec.flags = fm::kSectionCode;
    sec.data = {0x01, 0x08, 0x0F, 0x16};
    sec.memory_size = 4;
    sec.blocks.push_back({0, 0, 4});
    m.sections.push_back(sec);
    m.symbols.push_back(
        fm::SymbolEntry::symbol(".file", 3, fm::kSectionDebug, 0, fm::kClassFile, 1));
    m.symbols.push_back(fm::SymbolEntry::file_name_aux(s.file));
    m.symbols.push_back(fm::SymbolEntry::symbol("A", 0, fm::kSectionDebug, 0, fm::kClassModule));
    for (const char* p : s.publics)
        m.symbols.push_back(fm::SymbolEntry::symbol(p, 0, 1, 0, fm::kClassPublic));
    std::vector<uint8_t> bytes;
    if (fm::write_object(m, bytes)) std::abort();
    return bytes;
}

struct Fixture {
    std::string name;
    std::vector<uint8_t> bytes;
};

std::vector<uint8_t>
make_library(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& mods) {
    fm::Library lib;
    for (const auto& [name, bytes] : mods) {
        fm::LibraryMember m;
        m.name = name;
        m.date = "1767225600";
        m.data = bytes;
        std::vector<std::string> pubs;
        if (fm::module_public_symbols(bytes, pubs)) std::abort();
        for (const std::string& p : pubs)
            lib.index.push_back({p, uint32_t(lib.members.size()), false, 0});
        lib.members.push_back(m);
    }
    lib.index_date = "1767225600";
    std::vector<uint8_t> out;
    if (fm::write_library(lib, out)) std::abort();
    return out;
}

// The files every input starts from: modules at the top and in src/ and new/ (the folders
// the end-to-end command files use), a library of two modules and one of another chip.
const std::vector<Fixture>& fixtures() {
    static const std::vector<Fixture> files = [] {
        std::vector<Fixture> f;
        const ModuleSpec specs[] = {
            {"a.rel", 0x2A12, "dq3v0a12.q3v", {"ALPHA"}},
            {"b.rel", 0x2A12, "dq3v0a12.q3v", {"BRAVO"}},
            {"c.rel", 0x2A12, "dq3v0a12.q3v", {"CHARLIE"}},
            {"x.rel", 0x2A12, "dq3v0a12.q3v", {"XRAY"}},
            {"y.rel", 0x2A12, "dq3v0a12.q3v", {"YANKEE"}},
            {"dup.rel", 0x2A12, "dq3v0a12.q3v", {"BRAVO", "DELTA"}},
            {"b48.rel", 0x2B48, "dq3v0b48.q3v", {"B48"}},
            {"nodev.rel", 0x2A12, "", {"NODEV"}},
        };
        std::vector<std::pair<std::string, std::vector<uint8_t>>> built;
        for (const ModuleSpec& s : specs) {
            built.emplace_back(s.file, make_module(s));
            for (const char* dir : {"", "src/", "new/"})
                f.push_back({std::string(dir) + s.file, built.back().second});
        }
        f.push_back({"lib.lib", make_library({built[0], built[1]})});
        f.push_back({"src/other.lib", make_library({built[3], built[4]})});
        f.push_back({"b48.lib", make_library({built[6]})});
        f.push_back({"empty.lib", {}});
        return f;
    }();
    return files;
}

void reset_folder() {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(".", ec))
        fs::remove_all(e.path(), ec);
    fs::create_directory("src", ec);
    fs::create_directory("new", ec);
    for (const Fixture& f : fixtures()) {
        std::FILE* out = std::fopen(f.name.c_str(), "wb");
        if (!out) std::abort();
        if (!f.bytes.empty()) std::fwrite(f.bytes.data(), 1, f.bytes.size(), out);
        std::fclose(out);
    }
}

void setup() {
    static bool done = [] {
        if (!::mkdtemp(g_scratch)) std::abort();
        std::atexit([] { fs::remove_all(g_scratch); });
        return true;
    }();
    (void)done;
}

// A name that stays inside the scratch folder.
bool inside(std::string_view name) {
    if (name.empty()) return true;
    if (name.front() == '/') return false;
    for (size_t at = 0; at <= name.size();) {
        size_t end = name.find('/', at);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(at, end - at) == "..") return false;
        at = end + 1;
    }
    return true;
}

bool command_inside(const lb::Command& c) {
    if (!inside(c.library) || !inside(c.output)) return false;
    for (const lb::InputFile& f : c.inputs)
        if (!inside(f.file)) return false;
    for (const std::string& w : c.module_words)
        if (!inside(w)) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setup();
    // The run takes place in the scratch folder; libFuzzer's own relative names (corpus,
    // artifacts) need the old folder back before the call returns.
    int home = ::open(".", O_RDONLY | O_DIRECTORY);
    if (home < 0 || ::chdir(g_scratch) != 0) std::abort();
    reset_folder();
    std::FILE* in =
        size ? ::fmemopen(const_cast<uint8_t*>(data), size, "rb") : std::fopen("/dev/null", "rb");
    if (!in) std::abort();
    lb::Settings settings;
    settings.program_dir = stage_bin();
    settings.help_path = settings.program_dir + "LBQ3V0.hlp";
    settings.temp_dir = g_scratch;
    // Q3V_FUZZ_SHOW set: the session talks on standard output, for replaying an input.
    static std::FILE* sink = std::getenv("Q3V_FUZZ_SHOW") ? stdout : std::fopen("/dev/null", "w");
    try {
        lb::Session session(settings, sink);
        session.start();
        // Session::run, with each command checked before it is carried out.
        lb::LineReader reader(in, sink, false);
        lb::Reporter quiet(sink);
        std::string buffer;
        for (int n = 0; n < 1000; ++n) {
            if (!lb::read_command(reader, session.reporter(), buffer)) continue;
            std::string current = session.current_library();
            auto c = lb::parse_command(buffer, current, quiet);
            if (c && !command_inside(*c)) continue;
            if (!session.execute(buffer)) break;
        }
    } catch (const lb::InternalError&) {
    }
    std::fclose(in);
    if (::fchdir(home) != 0) std::abort();
    ::close(home);
    return 0;
}

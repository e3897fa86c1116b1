// Function-information files (".fin"): a front-end pass that parses the file and looks up
// a few names, then an output pass that re-attaches the database, adds the unit's functions
// and rewrites the file, all in a scratch folder with a small message file of its own.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "compiler/core/common_block.h"
#include "compiler/core/fin_file.h"
#include "compiler/core/messages.h"
#include "compiler/core/record_access.h"
#include "compiler/core/record_file.h"

namespace cc = q3v::core;
namespace fs = std::filesystem;

namespace {

char g_scratch[] = "/tmp/q3vfuzzfinXXXXXX";
cc::CommData g_block;
int g_sym = -1;
int g_fin = -1;
std::string g_path;
std::uint32_t g_names[4];

// The texts the database reports with; every other number is an internal error.
void write_messages(const std::string& path) {
    static const std::pair<int, const char*> texts[] = {
        {6, "F0006: File not found '%s'"},
        {60, "E0060: Illegal use of '%s'"},
        {61, "E0061: Syntax error in function information file near '%s'"},
        {62, "W0062: Illegal bank map of '%s' - regarded as common"},
        {63, "W0063: Function '%s' is not defined"},
        {64, "W0064: '%s' no longer defines '%s'"},
        {101, "C0101: Internal error"},
        {102, "F0102: Too many errors"},
        {202, "E0202: Unexpected end of file"},
        {713, "E0713: '%s' is described twice"},
        {901, "F0901: Cannot read or write temporary file"},
        {906, "F0906: Cannot create temp"},
    };
    std::string image(1000 * 128, '\0');
    for (int n = 0; n < 1000; ++n) {
        std::string t = "C0101: Internal error";
        for (const auto& [k, v] : texts)
            if (k == n) t = v;
        t += '\n';
        image.replace(static_cast<size_t>(n) * 128, t.size(), t);
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(image.data(), 1, image.size(), f);
    std::fclose(f);
}

void setup() {
    static bool done = [] {
        if (!::mkdtemp(g_scratch)) std::abort();
        std::string dir = g_scratch;
        std::atexit([] {
            cc::msgshut();
            cc::tmpfile_cleanup(g_block);
            fs::remove_all(g_scratch);
        });
        fs::create_directory(dir + "/home");
        fs::create_directory(dir + "/tmp");
        write_messages(dir + "/home/ccq3v0.msg");
        ::setenv("HOMEQ3V0", (dir + "/home/").c_str(), 1);
        ::unsetenv("CCQ3V_ERRNUM");
        g_block.stamp = cc::kCommStamp;
        g_path = dir + "/prog.fin";
        if (!cc::set_field(g_block.prog_word, "CCQ3V0") ||
            !cc::set_field(g_block.tmp_dir, dir + "/tmp/") ||
            !cc::set_field(g_block.tmp_base, "CC000001") ||
            !cc::set_field(g_block.fin_name, g_path) || !cc::set_field(g_block.source_name, "a.c"))
            std::abort();
        g_block.warning_level = 2;
        g_block.bank_count = 3;
        cc::setcomdata(&g_block);
        cc::vsetmemlimit(std::numeric_limits<size_t>::max());
        cc::vinit();
        cc::msginit();
        g_sym = cc::vcreate("$21", 16);
        cc::setvmsym(g_sym);
        const char* names[] = {"a.c", "main", "f", "g"};
        for (int i = 0; i < 4; ++i)
            g_names[i] = cc::vmstrdup(names[i]);
        g_fin = cc::vcreate("$20", 16);
        return true;
    }();
    (void)done;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setup();
    std::FILE* f = std::fopen(g_path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    g_block.error_count = 0;
    g_block.warning_count = 0;
    g_block.abort_flag = 0;
    try {
        // The front end: which callees are banked, which functions the unit defines.
        cc::open_func_file(g_path.c_str(), cc::kFinParse, g_fin);
        (void)cc::get_file_attr_by_vmsym(g_names[0]);
        for (int i = 1; i < 4; ++i)
            (void)cc::get_func_attr_by_vmsym(g_names[i], cc::kFinCurrent);
        (void)cc::add_func_entry(g_names[2], cc::kFinStatic);
        cc::close_func_file(1);
        // The output pass: the unit's functions with their sizes, and the rewrite.
        cc::open_func_file(g_path.c_str(), cc::kFinRewrite, g_fin);
        std::uint32_t e = cc::add_func_entry(g_names[1], cc::kFinExtern);
        cc::set_size(e, 7);
        e = cc::add_func_entry(g_names[2], cc::kFinStatic);
        cc::set_size(e, 3);
        cc::close_func_file(1);
    } catch (const cc::PassAbort&) {
    }
    cc::vclose(g_fin, 0);
    g_fin = cc::vcreate("$20", 16);
    return 0;
}

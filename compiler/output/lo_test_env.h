// Test surroundings of the encoder: symbols and labels by number, recorded relocation
// requests, leading bytes and rewrites, and the assembler run that gives reference bytes.
#pragma once

#include "formats/object_module.h"
#include "compiler/output/encoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace q3v::lo::test {

struct Req {
    int action;
    int address; // position plus the bytes written before it in the same record
    std::uint32_t c, d;
    std::uint16_t type;
    bool operator==(const Req&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Req& r) {
    char b[96];
    std::snprintf(b, sizeof b, "{a%d @%d c=%u d=%u t=%02X}", r.action, r.address, r.c, r.d, r.type);
    return os << b;
}

class FakeEnv : public EncoderEnv {
  public:
    std::map<std::uint32_t, SymbolView> syms;
    std::map<std::uint32_t, LabelView> labels;
    std::vector<Req> relocs;
    std::vector<std::uint8_t> raw; // leading instructions
    std::vector<cg::OpRec> rewrites;
    std::vector<std::pair<int, std::uint32_t>> new_labels;
    std::string out;
    std::vector<std::string> internal;

    SymbolView symbol(std::uint32_t s) const override {
        auto it = syms.find(s);
        return it == syms.end() ? SymbolView{} : it->second;
    }
    LabelView label(std::uint32_t n) const override {
        auto it = labels.find(n);
        return it == labels.end() ? LabelView{} : it->second;
    }
    void gen_reloc(int action, int position, std::uint32_t c, std::uint32_t d, std::uint16_t type,
                   bool) override {
        relocs.push_back({action, position + int(raw.size()), c, d, type});
    }
    void new_label(int kind, std::uint32_t n) override { new_labels.emplace_back(kind, n); }
    void put_raw(std::span<const std::uint8_t> b) override {
        raw.insert(raw.end(), b.begin(), b.end());
    }
    void rewrite(const cg::OpRec& r) override { rewrites.push_back(r); }
    void print(const std::string& text) override { out += text; }
    void internal_error(const char*, int, const char* text) override { internal.push_back(text); }
    void clear() {
        relocs.clear();
        raw.clear();
        rewrites.clear();
        new_labels.clear();
        out.clear();
        internal.clear();
    }
};

inline std::string hex(std::span<const std::uint8_t> b) {
    std::string s;
    char t[4];
    for (std::uint8_t x : b) {
        std::snprintf(t, sizeof t, s.empty() ? "%02X" : " %02X", x);
        s += t;
    }
    return s;
}

// Entries a request becomes in the object: callt and callf requests carry a second one.
inline std::vector<std::pair<std::uint32_t, std::uint16_t>>
object_entries(const std::vector<Req>& reqs) {
    std::vector<std::pair<std::uint32_t, std::uint16_t>> out;
    for (const Req& r : reqs) {
        out.emplace_back(r.address, r.type);
        if (r.action == 5 || r.action == 9) out.emplace_back(r.address, 0x11);
        if (r.action == 6) out.emplace_back(r.address, 0x12);
    }
    return out;
}

// Runs a staged tool in the folder cwd (a test's own); its standard output and error in log.
// The exit status, or -1.
inline int run_tool(const std::string& tool, std::vector<std::string> args, std::string& log,
                    const std::string& cwd) {
    const std::string lst = cwd + "/" + tool + ".log";
    args.insert(args.begin(), std::string(Q3V_STAGE_BIN) + "/" + tool);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
    posix_spawn_file_actions_addopen(&fa, 1, lst.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    pid_t pid;
    int status = -1;
    if (::posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) == 0)
        ::waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&fa);
    std::ifstream lf(lst);
    log.assign(std::istreambuf_iterator<char>(lf), {});
    std::remove(lst.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A fresh folder, removed with its files when the value goes. Without one the test stops:
// falling back on /tmp itself would share fixed file names with other tests running.
struct TempDir {
    std::string path;
    TempDir() {
        char tmpl[] = "/tmp/lo_test_XXXXXX";
        const char* d = ::mkdtemp(tmpl);
        if (d == nullptr) throw std::runtime_error("lo_test: no temporary folder");
        path = d;
    }
    ~TempDir() {
        std::error_code ec;
        if (path.rfind("/tmp/lo_test_", 0) == 0) std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

inline std::vector<std::uint8_t> read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Assembles a source with raq3v0 in a fresh folder and reads the object back.
inline bool assemble(const std::string& source, formats::ObjectModule& out, std::string& log) {
    TempDir dir;
    std::ofstream(dir.file("t.asm")) << source;
    if (run_tool("raq3v0", {"t.asm", "-np"}, log, dir.path) != 0) return false;
    return !formats::read_object(read_file(dir.file("t.rel")), out);
}

#ifdef Q3V_OUTPUT_TESTDATA
// A text compared with its golden file in the test data (Q3V_UPDATE_GOLDEN=1 rewrites it).
inline void expect_golden_file(const std::string& file, const std::string& text) {
    const std::string path = std::string(Q3V_OUTPUT_TESTDATA) + "/" + file;
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(path) << text;
        return;
    }
    std::ifstream f(path);
    const std::string want{std::istreambuf_iterator<char>(f), {}};
    EXPECT_EQ(text, want) << file << " (Q3V_UPDATE_GOLDEN=1 rewrites " << path << ")";
}
#endif

} // namespace q3v::lo::test

// Test fixture: the whole assembler run in-process on a source in a folder of its own, with
// the device and instruction-set files of the staged tree.
#pragma once

#include "asm/assembler/assembler.h"
#include "formats/object_module.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace q3v::asm_::test {

// What one run left: its exit code, its messages and the object module it wrote.
struct AsmResult {
    int rc = -1;
    std::string out;
    formats::ObjectModule m;
    bool has_object = false;
};

// Finds the staged programs and their instruction-set files (Q3V_STAGE) and gives every test
// a folder of its own named after `prefix`; skips when the tree is not staged.
class AssemblerRun : public ::testing::Test {
  protected:
    explicit AssemblerRun(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        const char* stage = std::getenv("Q3V_STAGE");
        if (!stage) GTEST_SKIP() << "Q3V_STAGE not set";
        bin_ = std::string(stage) + "/bin/";
        if (!std::filesystem::exists(bin_ + "raq3v0.is0"))
            GTEST_SKIP() << "instruction-set file not staged";
        std::string tmpl = "/tmp/" + prefix_ + "XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    // Runs the assembler on the command line `args` (program name first) with the staged
    // programs' folder as its own; `inspect` sees the assembler after the run. The object
    // module `object`, when the run wrote one, is read into the result.
    AsmResult run_assembler(std::vector<std::string> args, const std::string& object = "",
                            const std::function<void(Assembler&)>& inspect = {}) {
        AsmResult r;
        if (!object.empty()) std::filesystem::remove(object);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        Settings s;
        std::fflush(stdout);
        int pr = parse_command_line(static_cast<int>(argv.size()), argv.data(), s);
        if (pr >= 0) {
            r.rc = pr;
            return r;
        }
        s.program_dir = bin_;
        s.replay_lines = replay_lines_;
        std::ostringstream out;
        {
            Assembler a(std::move(s), out);
            try {
                r.rc = a.run();
            } catch (const AbortRun& e) {
                r.rc = e.exit_code;
            }
            if (inspect) inspect(a);
        }
        r.out = out.str();
        if (!object.empty()) read_object_file(object, r);
        return r;
    }

    // Reads the object module at `path`, if there is one, into `r`.
    static void read_object_file(const std::string& path, AsmResult& r) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return;
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        r.has_object = !read_object(bytes, r.m);
    }

    std::string prefix_, bin_, dir_;
    bool replay_lines_ = true; // Settings::replay_lines of the runs
};

} // namespace q3v::asm_::test

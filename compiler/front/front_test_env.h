// Test fixture of the front end: a private folder for temporary and device files, the staged
// message file, the front end's record files open as inside a pass, and helpers to build
// symbols, types and device files.
#pragma once

#include "compiler/core/common_block.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_access.h"
#include "compiler/core/record_file.h"
#include "compiler/front/front_state.h"
#include "compiler/front/getchip.h"
#include "compiler/front/parser.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace q3v::front::testing {

class FrontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A test that sets up again for each of its cases leaves no folder behind.
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
        char tmpl[] = "/tmp/q3vfrontXXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        std::filesystem::create_directories(dir_ + "/tmp");
        std::filesystem::create_directories(dir_ + "/dev");
        const char* stage = std::getenv("Q3V_STAGE");
        ASSERT_NE(stage, nullptr);
        ::setenv("HOMEQ3V0", (std::string(stage) + "/bin/").c_str(), 1);
        ::unsetenv("CCQ3V_ERRNUM");
        block_ = core::CommData{};
        block_.stamp = core::kCommStamp;
        ASSERT_TRUE(core::set_field(block_.prog_word, "CCQ3V0"));
        ASSERT_TRUE(core::set_field(block_.tmp_dir, dir_ + "/tmp/"));
        ASSERT_TRUE(core::set_field(block_.tmp_base, "CC000001"));
        ASSERT_TRUE(core::set_field(block_.device_dir, dir_ + "/dev/"));
        ASSERT_TRUE(core::set_field(block_.source_name, "t.c"));
        block_.warning_level = 2;
        block_.mem_model = 1;
        commdata = block_;
        comw = nullptr; // a block of an earlier test is gone
        core::setcomdata(&commdata);
        core::vinit();
        symtab_reset();
        chip_reset();
        funcAttr = inFuncDef = paradclflg = 0;
    }
    void TearDown() override {
        core::msgshut();
        core::tmpfile_cleanup(commdata);
        core::setcomdata(nullptr);
        core::setvmsym(-1);
        core::setvmnode(-1);
        vmsym = vmnode = vmmac = vmfunc = -1;
        std::filesystem::remove_all(dir_);
        dir_.clear();
    }

    // The record files and the message file, as after the pass's set-up.
    void open_files() {
        vmnode = core::vcreate("$12", 100);
        vmsym = core::vcreate("$11", 80);
        vmmac = core::vcreate("$13", 16);
        core::setvmnode(vmnode);
        core::setvmsym(vmsym);
        core::msginit();
        file_ = core::vmstrdup("t.c");
    }

    std::uint32_t make_type(std::uint32_t kind, std::uint32_t size = 0, std::uint32_t list = 0) {
        std::uint32_t pos = gen_typ();
        core::TypRec t = core::typ_load(pos);
        t.set_kind(kind);
        t.set_size(size);
        t.set_list(list);
        core::typ_store(pos, t);
        return pos;
    }
    std::uint32_t make_sym(const std::string& name, std::uint32_t cls, std::uint32_t storage,
                           std::uint32_t level, std::uint32_t type, std::uint32_t line = 1) {
        std::uint32_t pos = gen_sym();
        core::SymRec s = core::sym_load(pos);
        s.set_name(core::vmstrdup(name.c_str()));
        s.set_cls(cls);
        s.set_storage(storage);
        s.set_level(level);
        s.set_type(type);
        s.set_file(file_);
        s.set_line(line);
        core::sym_store(pos, s);
        return pos;
    }

    // An expression node with its code, type, value and operands.
    std::uint32_t make_node(std::uint32_t op, std::uint32_t type, std::uint32_t value = 0,
                            std::uint32_t left = 0, std::uint32_t right = 0) {
        std::uint32_t n = gen_enode();
        core::EnodeRec r = core::enode_load(n);
        r.set_op(op);
        r.set_type(type);
        r.set_value(value);
        r.set_left(left);
        r.set_right(right);
        core::enode_store(n, r);
        return n;
    }

    // Runs q3vdevbuild on a description; the device file lands in the device folder.
    std::string build_device(const std::string& desc, const std::string& chip) {
        std::string src = dir_ + "/" + chip + ".dev";
        std::ofstream(src) << desc;
        std::string out = dir_ + "/dev/d" + chip + ".q3v";
        std::vector<std::string> args = {Q3V_DEVBUILD, "-o", out, src};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid;
        EXPECT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << desc;
        return out;
    }
    static std::vector<std::uint8_t> read_bytes(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    static void write_bytes(const std::string& path, const std::vector<std::uint8_t>& b) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<long>(b.size()));
    }

    // The message numbers in printed output, in order, separated by blanks.
    static std::string message_numbers(const std::string& out) {
        std::string numbers;
        std::regex msg(R"([A-Z](\d{4}):)");
        for (std::sregex_iterator it(out.begin(), out.end(), msg), end; it != end; ++it) {
            if (!numbers.empty()) numbers += ' ';
            numbers += std::to_string(std::stoi((*it)[1]));
        }
        return numbers;
    }

    std::string dir_;
    core::CommData block_{};
    std::uint32_t file_ = 0;
};

} // namespace q3v::front::testing

// Test helpers: a scratch folder as the current folder, captured output, fed input.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <vector>

namespace q3v::cmdline::test {

class ScratchDir : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char tmpl[] = "/tmp/q3vcmdXXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // Saved before the change of folder, for TearDown to return to.
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        ::unsetenv("CCQ3V_DOSFN");
    }
    void TearDown() override {
        // The process leaves the folder before it is deleted; otherwise later tests would start in
        // a folder that no longer exists.
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(name, std::ios::binary) << text;
    }
    std::string dir_;
    std::filesystem::path old_;
};

// Captures what a stream receives.
struct Capture {
    std::FILE* f = std::tmpfile();
    ~Capture() { std::fclose(f); }
    // Returns everything written so far. Reading stops at the end of the file, so later output is
    // appended and a second call returns both parts.
    std::string text() {
        std::fflush(f);
        std::string s;
        std::rewind(f);
        int c;
        while ((c = std::fgetc(f)) != EOF)
            s += static_cast<char>(c);
        return s;
    }
};

// An argument vector that owns its texts.
struct Args {
    std::vector<std::string> texts;
    std::vector<char*> ptrs;
    // The program name goes in first, because comline expects an argv[0]. ptrs is filled
    // afterwards: it holds addresses inside texts, which must not grow or move from then on.
    Args(std::initializer_list<std::string> list) : texts(list) {
        texts.insert(texts.begin(), "tool");
        for (auto& t : texts)
            ptrs.push_back(t.data());
        ptrs.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(texts.size()); }
    char** argv() { return ptrs.data(); }
};

} // namespace q3v::cmdline::test

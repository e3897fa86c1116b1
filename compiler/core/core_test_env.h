// Test fixture of the support library: a private temporary folder as the block's temporary
// directory, a small message file of known texts, and clean-up at the end.
#pragma once

#include "compiler/core/common_block.h"
#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace q3v::core::testing {

inline const std::map<int, std::string>& test_messages() {
    static const std::map<int, std::string> m = {
        {5, "W0005: Plain warning"},
        {25, "W0025: Hidden warning"},
        {100, "E0100: Bad '%s' count %d"},
        {101, "C0101: Internal error"},
        {102, "F0102: Too many errors"},
        {200, "F0200: Fatal stop"},
        {300, "E0300: %d %s"},
        {901, "F0901: Cannot read or write temporary file"},
        {904, "F0904: Cannot open temp"},
        {907, "F0907: No available data block"},
        {912, "F0912: Cannot write temp"},
        {999, "C0999: Internal check %s"},
    };
    return m;
}

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A test that sets up again for each of its cases leaves no folder behind.
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
        char tmpl[] = "/tmp/q3vcoreXXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        std::filesystem::create_directory(dir_ + "/home");
        write_message_file(dir_ + "/home/ccq3v0.msg");
        ::setenv("HOMEQ3V0", (dir_ + "/home/").c_str(), 1);
        ::unsetenv("CCQ3V_ERRNUM");
        std::memset(&block_, 0, sizeof block_);
        block_.stamp = kCommStamp;
        ASSERT_TRUE(set_field(block_.prog_word, "CCQ3V0"));
        ASSERT_TRUE(set_field(block_.tmp_dir, dir_ + "/tmp/"));
        ASSERT_TRUE(set_field(block_.tmp_base, "CC000001"));
        std::filesystem::create_directory(dir_ + "/tmp");
        block_.warning_level = 2;
        setcomdata(&block_);
        vsetmemlimit(std::numeric_limits<std::size_t>::max());
        vinit();
    }
    void TearDown() override {
        msgshut();
        tmpfile_cleanup(block_);
        vsetmemlimit(std::numeric_limits<std::size_t>::max());
        setcomdata(nullptr);
        setvmsym(-1);
        std::filesystem::remove_all(dir_);
        dir_.clear();
    }
    static void write_message_file(const std::string& path) {
        std::string image(1000 * 128, '\0');
        for (int n = 0; n < 1000; ++n) {
            auto it = test_messages().find(n);
            std::string t = (it != test_messages().end() ? it->second : "C0101: Internal error");
            t += '\n';
            image.replace(static_cast<std::size_t>(n) * 128, t.size(), t);
        }
        std::ofstream(path, std::ios::binary).write(image.data(), static_cast<long>(image.size()));
    }
    // Names in the temporary folder.
    std::vector<std::string> temp_files() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(dir_ + "/tmp"))
            names.push_back(e.path().filename().string());
        return names;
    }
    std::string temp(const std::string& ext) const { return dir_ + "/tmp/CC000001." + ext; }

    std::string dir_;
    CommData block_{};
};

} // namespace q3v::core::testing

// Test surroundings of the preprocess list: a source in a fresh folder listed by the list
// preprocessor into memory, and the list's text without its header and closing block.
#pragma once

#include "compiler/core/core_test_env.h"
#include "compiler/output/ppl.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace q3v::lo::ppl::test {

class PplTest : public core::testing::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        // 2026-01-01 12:34:56, version 3.70, a 79-column list.
        const std::uint32_t t[6] = {126, 0, 1, 12, 34, 56};
        std::memcpy(block_.time_parts, t, sizeof t);
        block_.version = 0x0370;
        block_.line_width = 79;
        block_.tab_width = 8;
        ASSERT_TRUE(core::set_field(block_.cmdline, "-cq3v0a12 -P t.c"));
        ASSERT_TRUE(core::set_field(block_.target_chip, "q3v0a12"));
        ASSERT_TRUE(core::set_field(block_.device_version, "V1.00"));
        ASSERT_TRUE(core::set_field(block_.pp_name, "t.ppl"));
    }
    std::string src() const { return dir_ + "/t.c"; }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
    }
    // The whole list of `source` (written as t.c) with the list flags.
    std::string list_all(const std::string& source, std::uint8_t flags) {
        write("t.c", source);
        EXPECT_TRUE(core::set_field(block_.source_name, src()));
        char* buf = nullptr;
        std::size_t size = 0;
        std::FILE* out = ::open_memstream(&buf, &size);
        std::FILE* in = std::fopen(src().c_str(), "rb");
        {
            Ppl p(block_, out, nullptr);
            p.flags = flags;
            p.header.fc_page = (flags & kFcPage) != 0;
            p.run(in, src());
        }
        std::fclose(in);
        std::fclose(out);
        std::string text(buf, size);
        std::free(buf);
        return text;
    }
    // The tokens of a source up to the end of the stream.
    std::vector<std::pair<int, std::string>> tokens(const std::string& source,
                                                    const core::CommData& block) {
        write("t.c", source);
        std::FILE* in = std::fopen(src().c_str(), "rb");
        std::vector<std::pair<int, std::string>> out;
        {
            Ppl p(block, stdout, nullptr);
            p.start(in, src());
            for (;;) {
                Token& tok = p.gettok();
                if (tok.code == kEof) break;
                out.emplace_back(tok.code, tok.text);
            }
        }
        std::fclose(in);
        return out;
    }
    // Only what the source became: the header and the closing block cut off.
    std::string list(const std::string& source, std::uint8_t flags = 0) {
        std::string all = list_all(source, flags);
        const std::size_t head = all.find("*/\n\n");
        const std::size_t tail = all.rfind("\n\n/*\n Target chip");
        if (head == std::string::npos || tail == std::string::npos || tail < head + 4)
            return "<no frame>" + all;
        return all.substr(head + 4, tail - head - 4);
    }
};

} // namespace q3v::lo::ppl::test

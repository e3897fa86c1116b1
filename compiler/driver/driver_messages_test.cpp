// The driver prints its warnings from its own table; the message file, from which the message
// help pages are made, must give the same texts for them. (Its errors may differ there: 923 is
// a warning of the front end, and 15 takes the driver's argument pair as one.)
#include "compiler/driver/driver_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

namespace q3v::driver {
namespace {

TEST(DriverMessages, MessageFileGivesTheDriversTexts) {
    std::ifstream in(std::string(Q3V_STAGE_BIN) + "/ccq3v0.msg", std::ios::binary);
    ASSERT_TRUE(in.good());
    for (int n = 1; n < 1000; ++n) {
        const char* text = driver_message_text(n);
        if (text == nullptr || text[0] != 'W') continue;
        char rec[128] = {};
        in.seekg(n * 128);
        in.read(rec, sizeof rec);
        EXPECT_EQ(std::string(rec, ::strnlen(rec, sizeof rec)), std::string(text) + "\n")
            << "message " << n;
    }
}

} // namespace
} // namespace q3v::driver

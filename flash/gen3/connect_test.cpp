#include "flash/gen3/gen3_harness_for_tests.h"
#include "flash/gen3/sequences.h"

#include <cstring>

namespace q3v::flash::testing {
namespace {

TEST_F(Gen3Test, ConnectReportsTheDeviceAndDownloadsBothTables) {
    load(prm_text({{0, kBlockDevice}}));
    start_device();
    auto records = connect();
    ASSERT_EQ(records.size(), 1u) << texts(records);
    const FlshProgress& r = records[0];
    EXPECT_STREQ(r.text, "");
    EXPECT_EQ(r.sequence, 0u);
    EXPECT_EQ(r.error, 0u);
    EXPECT_EQ(r.total, 100u);
    EXPECT_EQ(r.signature[0], 0x10);
    EXPECT_STREQ(r.device_name, "Q3V0E60");
    EXPECT_EQ(r.version[0], 0x100);
    EXPECT_EQ(r.version[1], 0x100);
    EXPECT_EQ(r.firmware[0], 0x123);
    EXPECT_EQ(r.firmware[1], 0x123);
    ASSERT_EQ(device_->sequence_table().size(), 120u);
    EXPECT_EQ(std::memcmp(device_->sequence_table().data(), prm_->stable[0], 120), 0);
    ASSERT_EQ(device_->data_table().size(), 360u);
    EXPECT_EQ(std::memcmp(device_->data_table().data(), prm_->dtable[0], 360), 0);
    // Reset and frequency at 9,600 baud, everything after the switch at 115,200.
    const std::vector<std::string> commands = {"command 00 [] at 9600", "command 90 [08 00 00 04] at 9600",
                                               "command C0 [] at 115200", "command C5 [] at 115200",
                                               "command 9E [] at 115200", "command 9F [] at 115200"};
    std::vector<std::string> seen;
    for (const auto& l : device_->log())
        if (l.rfind("command", 0) == 0) seen.push_back(l);
    EXPECT_EQ(seen, commands);
    EXPECT_EQ(device_log_count("pulse 00 at 9600"), 2);
}

TEST_F(Gen3Test, ConnectWaitsTheStartDelayAndThePulseGaps) {
    load(prm_text({{0, kBlockDevice}}));
    start_device();
    const uint64_t t0 = clock_.now_ms();
    connect();
    // Start delay: ms(0x2002) at F x K = 8 is 3 ms, plus trunc(500 x 10^2 / 1,000) = 50 ms
    // unscaled; then two pulses 1 ms apart (ceil(100 / 8000)).
    std::vector<std::string> writes;
    for (const auto& l : line_.snapshot())
        if (l.find(" write ") != std::string::npos) writes.push_back(l);
    ASSERT_GE(writes.size(), 3u);
    EXPECT_EQ(writes[0], "t=" + std::to_string(t0 + 53) + " write 00");
    EXPECT_EQ(writes[1], "t=" + std::to_string(t0 + 54) + " write 00");
    EXPECT_EQ(writes[2], "t=" + std::to_string(t0 + 55) + " write 01 01 00 FF 03");
}

TEST_F(Gen3Test, SkippedTablesAreNotSent) {
    load(prm_text({{0, kBlockDevice}}, "", "0003", "0001 0001"));
    start_device();
    auto records = connect();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].error, 0u);
    EXPECT_EQ(device_log_count("command 9E"), 0);
    EXPECT_EQ(device_log_count("command 9F"), 0);
    EXPECT_EQ(device_log_count("data "), 0);
}

TEST_F(Gen3Test, TimeOutMovesToTheNextEntry) {
    // The device is the fast kind and never hears 9,600 baud: entry 0 (a normal entry)
    // times out in its reset, entry 1 (fast) connects.
    load(prm_text({{0, kBlockDevice}, {1, kFastDevice}}), 1);
    config_.faults.ignore_slow = true;
    start_device();
    auto records = connect();
    ASSERT_EQ(records.size(), 1u) << texts(records);
    EXPECT_EQ(records[0].error, 0u);
    const uint8_t ids[4] = {0x10, 0x7F, 0x04, 0xFE};
    EXPECT_EQ(std::memcmp(records[0].signature, ids, 4), 0);
    EXPECT_STREQ(records[0].device_name, "Q3V0FAST");
    EXPECT_EQ(line_.opens, 2);
    auto trace = line_.snapshot();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "speed 115200"), trace.end());
}

TEST_F(Gen3Test, TimeOutOfTheLastEntryStands) {
    load(prm_text({{0, kBlockDevice}}));
    config_.faults.silent[0x00] = true;
    start_device();
    auto records = connect();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].error, 23u);
    EXPECT_STREQ(records[0].text, "ERROR: Time-Out Error of read from device!");
    EXPECT_EQ(records[0].percent, 100u);
    wait_trace("close", 1);
    auto trace = line_.snapshot();
    EXPECT_EQ(trace.back(), "close");
    EXPECT_EQ(trace[trace.size() - 2], "rts off");
}

TEST_F(Gen3Test, FrequencySpeedSwitchResendsOnceThenTimesOut) {
    load(prm_text({{0, kBlockDevice}}));
    config_.faults.silent[0x90] = true;
    start_device();
    auto records = connect();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].error, 23u);
    EXPECT_EQ(device_log_count("command 90 [08 00 00 04] at 9600"), 1);
    EXPECT_EQ(device_log_count("command 90 [08 00 00 04] at 115200"), 1);
}

TEST_F(Gen3Test, RetryRuleOfTheSingleExchanges) {
    struct Case {
        const char* retries;
        int naks;
        int error;
        int frames;
        const char* texts;
    };
    const Case cases[] = {
        {"0003", 2, 0, 3, "retrying...|seq 0|err 0|70/100\n|seq 0|err 0|100/100\n"},
        {"0003", 5, 12, 3,
         "retrying...|seq 0|err 0|70/100\nretry count <3>|seq 0|err 0|70/100\n"
         "ERROR: Retry status over!|seq 0|err 12|100/100\n"},
        {"FFFF", 5, 0, 6, "|seq 0|err 0|100/100\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.retries);
        load(prm_text({{0, kBlockDevice}}, "", c.retries));
        config_.faults.nak[0x90] = c.naks;
        start_device();
        auto records = connect();
        EXPECT_EQ(texts(records), c.texts);
        EXPECT_EQ(int(records.back().error), c.error);
        EXPECT_EQ(device_log_count("command 90"), c.frames);
        finish_case();
    }
}

TEST_F(Gen3Test, UnlimitedResetRetriesGoOnUntilAnAcknowledgement) {
    load(prm_text({{0, kBlockDevice}}, "", "FFFF"));
    config_.faults.nak[0x00] = 7;
    start_device();
    auto records = connect();
    EXPECT_EQ(records.back().error, 0u) << texts(records);
    EXPECT_EQ(device_log_count("command 00"), 8);
}

TEST_F(Gen3Test, TableFrameRetries) {
    {
        SCOPED_TRACE("limit 3: the frame is sent three times");
        load(prm_text({{0, kBlockDevice}}));
        config_.faults.nak_tables = 5;
        start_device();
        auto records = connect();
        EXPECT_EQ(texts(records), "Writing Sequence Table...|seq 0|err 0|70/100\n"
                                  "retry count <3>|seq 0|err 0|70/100\n"
                                  "ERROR: Retry status over!|seq 0|err 12|100/100\n");
        EXPECT_EQ(device_log_count("data 120 bytes ETX"), 3);
        finish_case();
    }
    {
        SCOPED_TRACE("no limit: the status is ignored, nothing is resent");
        load(prm_text({{0, kBlockDevice}}, "", "FFFF"));
        config_.faults.nak_tables = 1;
        start_device();
        auto records = connect();
        EXPECT_EQ(records.back().error, 23u) << texts(records);
        EXPECT_EQ(device_log_count("data 120 bytes ETX"), 1);
    }
}

TEST_F(Gen3Test, FrameChecks) {
    struct Case {
        const char* name;
        void (*fault)(flashsim::Faults&);
        int error;
    };
    const Case cases[] = {
        {"status SUM", [](flashsim::Faults& f) { f.bad_status_sum = true; }, 13},
        {"signature ETB", [](flashsim::Faults& f) { f.signature_etb = true; }, 16},
        {"data SUM", [](flashsim::Faults& f) { f.bad_data_sum = true; }, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(prm_text({{0, kBlockDevice}}));
        c.fault(config_.faults);
        start_device();
        auto records = connect();
        EXPECT_EQ(int(records.back().error), c.error);
        EXPECT_STREQ(records.back().text, c.error == 13 ? "ERROR: Illegal status from device!"
                                                        : "ERROR: Flash data sequence error!");
        finish_case();
    }
}

TEST_F(Gen3Test, ClockOutsideItsRangeAndZeroFactor) {
    struct Case {
        double f, k;
        int error;
        const char* text;
    };
    const Case cases[] = {
        {200, 1, 4, "ERROR: Illegal PRM file!"},
        {0.001, 1, 4, "ERROR: Illegal PRM file!"},
        {8, 0, 3, "ERROR: Illegal parameter!"},
        {8, -1, 3, "ERROR: Illegal parameter!"},
    };
    load(prm_text({{0, kBlockDevice}}));
    start_device();
    for (const auto& c : cases) {
        auto records = connect(c.f, c.k);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(int(records[0].error), c.error) << c.f << " " << c.k;
        EXPECT_STREQ(records[0].text, c.text);
    }
}

TEST_F(Gen3Test, SignatureMismatches) {
    struct Case {
        const char* name;
        std::string host_ident;
        std::string warning;
        int error;
    };
    const Case cases[] = {
        {"codes", "11 00 00 00 7F 7F 00 51 33 56 30 45 36 30 20 20 20",
         "WARNING: Invalid vendor|extcode|spec [10][00][00]|seq 0|err 0|50/100\n", 21},
        {"end address", "10 00 00 00 7F 3F 00 51 33 56 30 45 36 30 20 20 20", "", 21},
        {"name", "10 00 00 00 7F 7F 00 51 33 56 30 45 36 31 20 20 20", "", 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(prm_text({{0, kBlockDevice}}));  // the device
        start_device();
        load(prm_text({{0, c.host_ident}}));  // what the host expects
        auto records = connect();
        EXPECT_EQ(texts(records), c.warning + "ERROR: Invalid Signature error!|seq 0|err 21|100/100\n");
        finish_case();
    }
}

TEST_F(Gen3Test, LayoutIsCheckedInTheBlockFormatOnly) {
    // The device reports three blocks; the host's file has four.
    std::string three = prm_text({{0, kBlockDevice}});
    three.replace(three.find("BLKNUM 4"), 8, "BLKNUM 3");
    three.erase(three.find("BLK 3 3FFF\r\n"), 12);
    load(three);
    start_device();
    load(prm_text({{0, kBlockDevice}}));
    auto records = connect();
    EXPECT_EQ(records.back().error, 21u);
    finish_case();
    // In the identification format of four bytes no layout travels and none is compared.
    std::string fast3 = prm_text({{0, kFastDevice}});
    fast3.replace(fast3.find("BLKNUM 4"), 8, "BLKNUM 3");
    fast3.erase(fast3.find("BLK 3 3FFF\r\n"), 12);
    load(fast3);
    start_device();
    load(prm_text({{0, kFastDevice}}));
    records = connect();
    EXPECT_EQ(records.back().error, 0u) << texts(records);
}

TEST_F(Gen3Test, VersionNotAccepted) {
    load(prm_text({{0, kBlockDevice}}));
    config_.version = {1, 0, 0, 1, 2, 5};
    start_device();
    auto records = connect();
    EXPECT_EQ(texts(records), "ERROR: Invalid Version error!|seq 0|err 22|100/100\n");
}

TEST_F(Gen3Test, HiddenNameCharacters) {
    load(prm_text({{0, "10 00 00 00 7F 7F 00 41 42 43 44 45 46 47 48 20 20"}},
                  "RANSET 0 0 0 0 20\r\n"));
    start_device();
    auto records = connect();
    EXPECT_STREQ(records.back().device_name, "ABCDXXXX") << texts(records);
}

TEST(Gen3Rules, IdentificationFlags) {
    struct Case {
        uint16_t version;
        uint8_t x, f, d;
        uint32_t b;
    };
    const Case cases[] = {
        {0x0412, 0x7F, 0x02, 0x00, 2}, {0x0412, 0x7F, 0x04, 0x00, 2}, {0x0412, 0x7F, 0x01, 0xFE, 0},
        {0x0413, 0x7F, 0x01, 0xFE, 2}, {0x0413, 0x7F, 0x01, 0x00, 0}, {0x0413, 0x7F, 0x04, 0x00, 2},
        {0x0412, 0xEF, 0x40, 0x00, 4}, {0x0412, 0xEF, 0x41, 0x00, 0}, {0x0412, 0x4F, 0x40, 0x00, 4},
        {0x0413, 0x4F, 0x40, 0x00, 4}, {0x0412, 0x00, 0x00, 0x00, 0},
    };
    for (const auto& c : cases) {
        PrmRecord r{};
        r.fname_version = c.version;
        EXPECT_EQ(gen3::identification_flags(r, c.x, c.f, c.d), c.b)
            << std::hex << c.version << " " << int(c.x) << " " << int(c.f) << " " << int(c.d);
    }
}

} // namespace
} // namespace q3v::flash::testing

namespace q3v::flash::testing {
namespace {

TEST_F(Gen3Test, DeviceExtensionCodeSelectsTheEntryInTheAddressFormat) {
    // Two entries of one name that differ in the device extension code (and in the end
    // address, which would refuse the first): the signature's 0xFE picks the second.
    const std::string first = "10 7F 04 7C 7F 3F 00 51 33 56 30 46 41 53 54 20 20";
    load(prm_text({{0, first}, {1, kFastDevice}}), 1);
    start_device();
    auto records = connect();
    ASSERT_EQ(records.size(), 1u) << texts(records);
    EXPECT_EQ(records[0].signature[3], 0xFE);
    EXPECT_STREQ(records[0].device_name, "Q3V0FAST");
}

TEST_F(Gen3Test, EndAddressIsCheckedInTheAddressFormatToo) {
    load(prm_text({{0, kFastDevice}}));
    start_device();
    load(prm_text({{0, "10 7F 04 FE 7F 3F 00 51 33 56 30 46 41 53 54 20 20"}}));
    auto records = connect();
    EXPECT_EQ(texts(records), "ERROR: Invalid Signature error!|seq 0|err 21|100/100\n");
}

} // namespace
} // namespace q3v::flash::testing

#include "flash/gen3/gen3_harness_for_tests.h"

#include <cstring>

namespace q3v::flash::testing {
namespace {

TEST_F(Gen3Test, NullContextIsRefusedEverywhere) {
    PrmRecord r{};
    RangeBlock range{};
    ConnectSetting s{};
    EXPECT_EQ(PRRFlshReset(nullptr, &s, &r), 1);
    EXPECT_EQ(PRRFlshCmdOpt(nullptr, 1), 1);
    EXPECT_EQ(PRRFlshEPV(nullptr, &r, &range, nullptr, 0), 1);
    EXPECT_EQ(PRRFlshBlnk(nullptr, &r, &range, 0), 1);
    EXPECT_EQ(PRRFlshErase(nullptr, &r, &range, 0), 1);
    EXPECT_EQ(PRRFlshProg(nullptr, &r, &range, nullptr, 0), 1);
    EXPECT_EQ(PRRFlshVerify(nullptr, &r, &range, nullptr, 0), 1);
    EXPECT_EQ(PRRFlshSecurity(nullptr, &r, 0, 0), 1);
    EXPECT_EQ(PRRFlshChecksum(nullptr, &r, &range, nullptr), 1);
    EXPECT_EQ(PRRFlshSigread(nullptr, &r), 1);
    EXPECT_EQ(PRRGetSecurity(nullptr, &r), 1);
    EXPECT_EQ(PRRFlshAbort(nullptr, &r), 1);
    EXPECT_EQ(PRRFlshGetProg(nullptr), nullptr);
    EXPECT_EQ(PRRGetSecurityFlag(nullptr, nullptr, nullptr), 0);
    PRRFlshClose(nullptr);
    EXPECT_EQ(PRRGetVersion(), 273);
}

TEST_F(Gen3Test, FreshContextGivesTheEmptyFirstRecord) {
    load(prm_text({{0, kBlockDevice}}));
    start_device();
    FlshProgress* p = PRRFlshGetProg(ctx_);
    ASSERT_TRUE(p);
    EXPECT_STREQ(p->text, "");
    EXPECT_EQ(p->total, 0u);
    taken_ = 0;
}

TEST_F(Gen3Test, AbortWhileWaiting) {
    load(prm_text({{0, kBlockDevice}}));
    start_device();
    EXPECT_EQ(PRRFlshAbort(ctx_, prm_.get()), 0);
    auto records = until_end();
    EXPECT_EQ(texts(records), "ABORT ok.|seq 10|err 0|100/100\n");
}

TEST_F(Gen3Test, BusyCommandsAreRefusedAndTouchNothing) {
    load(prm_text({{0, kBlockDevice}}));
    start_device();
    gate_.close();
    ConnectSetting s = setting();
    ASSERT_EQ(PRRFlshReset(ctx_, &s, prm_.get()), 0);
    // A second connect with a record that names another device, and a program command: both
    // refused while the first connect runs, and the first connect's record stays in force.
    PrmPtr other(parse_prm(prm_text({{0, "22 00 00 00 7F 7F 00 51"}})));
    ConnectSetting wrong = setting(50, 3);
    wrong.com_port = 7;
    RangeBlock range{2, 0, 3, 0, 0};
    ASSERT_EQ(PRRFlshReset(ctx_, &wrong, other.get()), 0);
    other.reset(); // the host may free its record at once
    ASSERT_EQ(PRRFlshProg(ctx_, prm_.get(), &range, nullptr, 0), 0);
    gate_.release();
    auto records = until([](const FlshProgress& r) { return r.error == 0 && r.percent == 100; });
    EXPECT_EQ(texts(records),
              "ERROR: sequence error, please Aborted current sequence.|seq 0|err 5|0/0\n"
              "ERROR: sequence error, please Aborted current sequence.|seq 0|err 5|0/0\n"
              "|seq 0|err 0|100/100\n");
    EXPECT_STREQ(records.back().device_name, "Q3V0E60");
    EXPECT_EQ(device_log_count("command 90 [08 00 00 04]"), 1);
    auto trace = line_.snapshot();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "open COM3"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "open COM7"), 0);
}

TEST_F(Gen3Test, AbortWhileBusy) {
    load(prm_text({{0, kBlockDevice}}));
    start_device();
    gate_.close();
    ConnectSetting s = setting();
    ASSERT_EQ(PRRFlshReset(ctx_, &s, prm_.get()), 0);
    ASSERT_EQ(PRRFlshAbort(ctx_, prm_.get()), 0);
    gate_.release();
    auto records = until_end();
    EXPECT_EQ(texts(records), "Sequence Aborted.|seq 10|err 0|100/100\n");
    wait_trace("close", 1);
    auto trace = line_.snapshot();
    EXPECT_EQ(trace.back(), "close");
    EXPECT_EQ(device_log_count("command C0"), 0);
}

TEST_F(Gen3Test, CommandsNeedAConnectedPort) {
    load(prm_text({{0, kBlockDevice}}));
    start_device();
    ASSERT_EQ(PRRFlshSigread(ctx_, prm_.get()), 0);
    auto records = until_end();
    EXPECT_EQ(texts(records), "ERROR: Not connect to device, please retry reset!|seq 10|err 14|100/100\n");
}

TEST_F(Gen3Test, PortFailures) {
    load(prm_text({{0, kBlockDevice}}));
    start_device();
    line_.fail_open = true;
    auto records = connect();
    EXPECT_EQ(texts(records), "ERROR: COM port open error! (COM3 names no device)|seq 10|err 9|100/100\n");
    line_.fail_open = false;
    line_.fail_write = true;
    records = connect();
    EXPECT_EQ(texts(records), "ERROR: COM port write error!|seq 0|err 8|100/100\n");
    line_.fail_write = false;
    line_.fail_speed = true;
    records = connect();
    EXPECT_EQ(texts(records), "ERROR: COM port setting error!|seq 10|err 10|100/100\n");
    line_.fail_speed = false;
    line_.fail_read = true;
    records = connect();
    EXPECT_EQ(texts(records), "ERROR: COM port read error!|seq 0|err 24|100/100\n");
}

TEST_F(Gen3Test, SignatureReadTextsInTheBlockFormat) {
    load(prm_text({{0, kBlockDevice}}));
    start_device();
    connect();
    ASSERT_EQ(PRRFlshSigread(ctx_, prm_.get()), 0);
    auto records = until_end();
    EXPECT_EQ(texts(records), "Reading Flash Signature...|seq 7|err 0|0/100\n"
                              "Device name: Q3V0E60|seq 7|err 0|20/100\n"
                              "Device data:  10 00 00|seq 7|err 0|30/100\n"
                              "Device end addr: 00003FFF|seq 7|err 0|40/100\n"
                              "Block/Areas:   4|seq 7|err 0|50/100\n"
                              "Firmware Version: 1.23|seq 7|err 0|100/100\n");
    // The port is closed after the signature read (the abort is taken only then).
    ASSERT_EQ(PRRFlshAbort(ctx_, prm_.get()), 0);
    EXPECT_EQ(texts(until_end()), "ABORT ok.|seq 10|err 0|100/100\n");
    auto trace = line_.snapshot();
    EXPECT_EQ(trace.back(), "close");
    // Bytes 17 and 18 of this signature belong to its block table, not to security.
    uint8_t flag = 0x55, boot = 0x55;
    EXPECT_EQ(PRRGetSecurityFlag(ctx_, &flag, &boot), 0);
    EXPECT_EQ(flag, 0x55);
}

TEST_F(Gen3Test, SignatureReadTextsInTheAddressFormat) {
    load(prm_text({{0, kFastDevice}}));
    start_device();
    connect();
    ASSERT_EQ(PRRFlshSigread(ctx_, prm_.get()), 0);
    auto records = until_end();
    EXPECT_EQ(texts(records), "Reading Flash Signature...|seq 7|err 0|0/100\n"
                              "Device name: Q3V0FAST|seq 7|err 0|20/100\n"
                              "Device data:  10 7F 04 FE|seq 7|err 0|30/100\n"
                              "Device end addr: 00003FFF|seq 7|err 0|40/100\n"
                              "Security Flag: 00FE|seq 7|err 0|70/100\n"
                              "Boot Block Number: 003|seq 7|err 0|80/100\n"
                              "Firmware Version: 1.23|seq 7|err 0|100/100\n");
}

TEST_F(Gen3Test, SilentSignatureReadWritesNoRecord) {
    load(prm_text({{0, kFastDevice}}));
    start_device();
    uint8_t flag = 0, boot = 0;
    connect();
    ASSERT_EQ(PRRGetSecurity(ctx_, prm_.get()), 0);
    wait_trace("close", 1);
    // The next record is the abort's: the silent read wrote none before it.
    ASSERT_EQ(PRRFlshAbort(ctx_, prm_.get()), 0);
    auto records = until_end();
    EXPECT_EQ(texts(records), "ABORT ok.|seq 10|err 0|100/100\n");
    EXPECT_EQ(device_log_count("command C0"), 2);
    ASSERT_EQ(PRRGetSecurityFlag(ctx_, &flag, &boot), 1);
    EXPECT_EQ(flag, 0xFE);
    EXPECT_EQ(boot, 0x03);
}

TEST_F(Gen3Test, SilentSignatureReadWritesNoErrorRecordEither) {
    load(prm_text({{0, kBlockDevice}}));
    start_device();
    ASSERT_EQ(PRRGetSecurity(ctx_, prm_.get()), 0); // no port: error 14, suppressed
    ASSERT_EQ(PRRFlshAbort(ctx_, prm_.get()), 0);
    EXPECT_EQ(texts(until_end()), "ABORT ok.|seq 10|err 0|100/100\n");
    EXPECT_EQ(PRRGetSecurityFlag(ctx_, nullptr, nullptr), 0);
}

} // namespace
} // namespace q3v::flash::testing

namespace q3v::flash::testing {
namespace {

TEST_F(Gen3Test, UnlimitedResendsYieldToAbortAndClose) {
    load(prm_text({{0, kBlockDevice}}, "", "FFFF"));
    config_.faults.nak[0x00] = 1 << 30; // never acknowledged
    start_device();
    ConnectSetting s = setting();
    ASSERT_EQ(PRRFlshReset(ctx_, &s, prm_.get()), 0);
    // Let the resends run, then abort them.
    for (int i = 0; i < 200 && device_resets() < 50; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GE(device_resets(), 50);
    ASSERT_EQ(PRRFlshAbort(ctx_, prm_.get()), 0);
    EXPECT_EQ(texts(until_end()), "Sequence Aborted.|seq 10|err 0|100/100\n");
    // Again, and this time the host closes the context in the middle.
    ASSERT_EQ(PRRFlshReset(ctx_, &s, prm_.get()), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    PRRFlshClose(ctx_);
    ctx_ = nullptr;
}

} // namespace
} // namespace q3v::flash::testing

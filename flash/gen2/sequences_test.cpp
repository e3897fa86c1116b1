#include "flash/gen2/gen2_harness_for_tests.h"

#include "flash/common/errors.h"
#include "flash/gen2/file_checksum.h"

#include <functional>

namespace q3v::flash::testing {
namespace {

std::vector<uint8_t> pattern(size_t n, uint8_t seed = 1) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = uint8_t(seed + i * 7);
    return v;
}

class Gen2Sequences : public Gen2Test {
  protected:
    void SetUp() override {
        Gen2Test::SetUp();
        load(echo_prm());
        start_device();
    }
    RangeBlock blocks(uint32_t first, uint32_t last) { return RangeBlock{2, first, last, {0, 0}}; }
    const RangeBlock whole_{1, 0, 0, {0, 0}};
};

TEST_F(Gen2Sequences, ResetOpensThePortPulsesAndConnects) {
    const std::string records = texts(connect());
    EXPECT_EQ(records,
              "Flash Resetting...|seq 0|err 0|5/100\n"
              "OK.|seq 0|err 0|5/100\n"
              "sending reset command...|seq 0|err 0|15/100\n"
              "OK.|seq 0|err 0|75/100\n"
              "|seq 0|err 0|100/100\n");
    // 8E1 at 115,200; the pulse's line changes in their order, then the reset bytes.
    auto t = line_.snapshot();
    std::vector<std::string> lines;
    for (const auto& l : t)
        if (l.find("write") == std::string::npos && l.find("time-out") == std::string::npos) lines.push_back(l);
    EXPECT_EQ(lines, (std::vector<std::string>{"open COM3", "speed 115200", "parity even", "rts on", "dtr off",
                                               "dtr on", "dtr off", "rts off", "dtr on"}));
    EXPECT_EQ(commands(), (std::vector<std::string>{"command 01 02 03 FF"}));
}

TEST_F(Gen2Sequences, WrongResetReplyEndsAfterOneAttemptUnlessUnlimited) {
    config_.faults.reset_reply = 0x00;
    finish_case();
    start_device();
    EXPECT_EQ(texts(connect()),
              "Flash Resetting...|seq 0|err 0|5/100\n"
              "OK.|seq 0|err 0|5/100\n"
              "sending reset command...|seq 0|err 0|15/100\n"
              "retrying...|seq 0|err 0|50/100\n"
              "retry count <3>|seq 0|err 0|50/100\n"
              "ERROR: Retry status over!|seq 0|err 12|100/100\n");
    EXPECT_EQ(commands().size(), 1u);

    // With no limit the pulse and the reset command go again until the host aborts.
    finish_case();
    load(echo_prm("FFFF"));
    config_.faults.reset_reply = 0x00;
    start_device();
    ConnectSetting2 s{8, 1, 3, 0, 0, {}};
    ASSERT_EQ(PRRFlshReset(ctx_, reinterpret_cast<const ConnectSetting*>(&s), prm_.get()), 0);
    // The line's trace is safe to read while the worker runs; the device's log is not.
    auto reset_commands = [&] {
        int n = 0;
        for (const auto& l : line_.snapshot()) n += l.size() > 9 && l.compare(l.size() - 9, 9, " write FF") == 0;
        return n;
    };
    for (int i = 0; i < 1000 && reset_commands() < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(reset_commands(), 3);
    ASSERT_EQ(PRRFlshAbort(ctx_, prm_.get()), 0);
    auto r = until([](const FlshProgress& p) { return std::string(p.text) == "Sequence Aborted."; });
    EXPECT_EQ(r.back().error, 0u);
    EXPECT_GE(count("dtr off"), 3); // a pulse per attempt
}

TEST_F(Gen2Sequences, EraseAndBlankCheckReportBlockByBlock) {
    connect();
    struct Case {
        const char* what;
        std::function<int()> command;
        const char* last;
        std::string records;
        std::vector<std::string> device;
    };
    RangeBlock b24 = blocks(2, 4);
    const Case cases[] = {
        {"erase of blocks 2 to 4", [&] { return PRRFlshErase(ctx_, prm_.get(), &b24, 0); }, "all block erase finish.",
         "Flash Erasing...|seq 2|err 0|10/100\n"
         "block <2> erase finish.|seq 2|err 0|43/100\n"
         "block <3> erase finish.|seq 2|err 0|55/100\n"
         "block <4> erase finish.|seq 2|err 0|66/100\n"
         "all block erase finish.|seq 2|err 0|100/100\n",
         {"command 22 02 00 FF", "command 22 03 00 FF", "command 22 04 00 FF"}},
        {"whole-device erase", [&] { return PRRFlshErase(ctx_, prm_.get(), &whole_, 1); }, "chip erase finish.",
         "Flash Erasing...|seq 2|err 0|10/100\n"
         "chip erase finish.|seq 2|err 0|100/100\n",
         {"command 20 07 00 FF"}},
        {"whole-device blank check", [&] { return PRRFlshBlnk(ctx_, prm_.get(), &whole_, 1); },
         "all block blank check finish.",
         "Flash Blank Checking...|seq 1|err 0|10/100\n"
         "block <0> blank check finish.|seq 1|err 0|0/100\n"
         "block <1> blank check finish.|seq 1|err 0|12/100\n"
         "block <2> blank check finish.|seq 1|err 0|25/100\n"
         "block <3> blank check finish.|seq 1|err 0|37/100\n"
         "block <4> blank check finish.|seq 1|err 0|50/100\n"
         "block <5> blank check finish.|seq 1|err 0|62/100\n"
         "block <6> blank check finish.|seq 1|err 0|75/100\n"
         "block <7> blank check finish.|seq 1|err 0|87/100\n"
         "all block blank check finish.|seq 1|err 0|100/100\n",
         {"command 32 00 00 FF", "command 32 01 00 FF", "command 32 02 00 FF", "command 32 03 00 FF",
          "command 32 04 00 FF", "command 32 05 00 FF", "command 32 06 00 FF", "command 32 07 00 FF"}},
    };
    for (const Case& c : cases) {
        const size_t before = commands().size();
        EXPECT_EQ(run(c.command, c.last), c.records) << c.what;
        auto all = commands();
        EXPECT_EQ(std::vector<std::string>(all.begin() + long(before), all.end()), c.device) << c.what;
    }
    // A block that is not blank stops the walk with "not blank." and no error code.
    device_->array()[0x3456] = 0x00;
    RangeBlock b14 = blocks(1, 4);
    EXPECT_EQ(run([&] { return PRRFlshBlnk(ctx_, prm_.get(), &b14, 0); }, "not blank."),
              "Flash Blank Checking...|seq 1|err 0|10/100\n"
              "block <1> blank check finish.|seq 1|err 0|12/100\n"
              "block <2> blank check finish.|seq 1|err 0|25/100\n"
              "not blank.|seq 1|err 0|100/100\n");
}

TEST_F(Gen2Sequences, RetryStatusesRepeatTheBlocksCommand) {
    config_.faults.nak[0x22] = 2;
    finish_case();
    start_device();
    connect();
    RangeBlock b = blocks(5, 5);
    EXPECT_EQ(run([&] { return PRRFlshErase(ctx_, prm_.get(), &b, 0); }, "all block erase finish."),
              "Flash Erasing...|seq 2|err 0|10/100\n"
              "retrying...|seq 2|err 0|10/100\n"
              "block <5> erase finish.|seq 2|err 0|77/100\n"
              "all block erase finish.|seq 2|err 0|100/100\n");
    EXPECT_EQ(commands(), (std::vector<std::string>{"command 01 02 03 FF", "command 22 05 00 FF",
                                                    "command 22 05 00 FF", "command 22 05 00 FF"}));
}

TEST_F(Gen2Sequences, EraseProgramVerifyChecksumWithoutSecurity) {
    const auto data = pattern(0x1234, 3);
    auto hex = image_at(0x1000, data);
    connect();
    ASSERT_EQ(PRRFlshCmdOpt(ctx_, 0x0E), 0); // verify, security and checksum after programming
    std::vector<uint8_t> want(0x8000, 0xFF);
    std::copy(data.begin(), data.end(), want.begin() + 0x1000);
    char sum[8];
    std::snprintf(sum, sizeof sum, "%04X", file_checksum(std::span(want).first(0x3000)));
    const std::string records =
        run([&] { return PRRFlshEPV(ctx_, prm_.get(), &whole_, hex.get(), 1); }, "CHECKSUM COMPARE: OK");
    EXPECT_EQ(records,
              "Flash Erasing...|seq 2|err 0|10/100\n"
              "chip erase finish.|seq 2|err 0|100/100\n"
              "Flash Programming Start...|seq 3|err 0|0/100\n"
              "Flash Programming <10%>...|seq 3|err 0|10/100\n"
              "Flash Programming <20%>...|seq 3|err 0|20/100\n"
              "Flash Programming <30%>...|seq 3|err 0|30/100\n"
              "Flash Programming <40%>...|seq 3|err 0|40/100\n"
              "Flash Programming <50%>...|seq 3|err 0|50/100\n"
              "Flash Programming <60%>...|seq 3|err 0|60/100\n"
              "Flash Programming <70%>...|seq 3|err 0|70/100\n"
              "Flash Programming <80%>...|seq 3|err 0|80/100\n"
              "Flash Programming <90%>...|seq 3|err 0|90/100\n"
              "Flash Programming finish!|seq 3|err 0|100/100\n"
              "Flash Internal Verify OK!|seq 3|err 0|100/100\n"
              "Flash Verifying Start...|seq 4|err 0|0/100\n"
              "Flash Verifying <10%>...|seq 4|err 0|10/100\n"
              "Flash Verifying <20%>...|seq 4|err 0|20/100\n"
              "Flash Verifying <30%>...|seq 4|err 0|30/100\n"
              "Flash Verifying <40%>...|seq 4|err 0|40/100\n"
              "Flash Verifying <50%>...|seq 4|err 0|50/100\n"
              "Flash Verifying <60%>...|seq 4|err 0|60/100\n"
              "Flash Verifying <70%>...|seq 4|err 0|70/100\n"
              "Flash Verifying <80%>...|seq 4|err 0|80/100\n"
              "Flash Verifying <90%>...|seq 4|err 0|90/100\n"
              "Flash Verifying finish!|seq 4|err 0|100/100\n"
              "CheckSum Read Start...|seq 5|err 0|0/100\n"
              "DEVICE CHECK SUM: [" + std::string(sum) + "]|seq 5|err 0|60/100\n"
              "FILE CHECK SUM: [" + std::string(sum) + "]|seq 5|err 0|80/100\n"
              "CHECKSUM COMPARE: OK|seq 5|err 0|100/100\n");
    // Blocks 1 and 2 hold the image and 0xFF filler; the sequence ends without the security
    // setting.
    EXPECT_EQ(device_->array(), want);
    EXPECT_FALSE(device_->secured());
    const auto pages = commands("page ");
    ASSERT_EQ(pages.size(), 32u);
    EXPECT_EQ(pages.front(), "page 1000-10FF");
    EXPECT_EQ(pages.back(), "page 2F00-2FFF");
    EXPECT_EQ(count("open COM3"), 1);
}

TEST_F(Gen2Sequences, ChecksumComparesTheFileSumWithTheDevices) {
    const auto data = pattern(0x300, 9);
    auto hex = image_at(0x0000, data);
    connect();
    ASSERT_EQ(PRRFlshCmdOpt(ctx_, 0x00), 0);
    run([&] { return PRRFlshProg(ctx_, prm_.get(), &whole_, hex.get(), 1); }, "Flash Internal Verify OK!");
    const std::string ok = run([&] { return PRRFlshChecksum(ctx_, prm_.get(), &whole_, hex.get()); },
                               "CHECKSUM COMPARE: OK");
    EXPECT_NE(ok.find("CHECKSUM COMPARE: OK|seq 5|err 0|100/100"), std::string::npos) << ok;
    device_->array()[0x123] ^= 0x40;
    const std::string bad = run([&] { return PRRFlshChecksum(ctx_, prm_.get(), &whole_, hex.get()); },
                                "CHECKSUM COMPARE: ERROR");
    EXPECT_NE(bad.find("CHECKSUM COMPARE: ERROR|seq 5|err 0|100/100"), std::string::npos) << bad;
}

TEST_F(Gen2Sequences, ProgrammingFaultsEndWithTheirCodes) {
    struct Case {
        const char* what;
        std::function<void(flashsim::Faults&)> fault;
        std::string last;
    };
    const Case cases[] = {
        {"an acknowledgement other than 0x06", [](flashsim::Faults& f) { f.bad_ack_at = 300; },
         "ERROR: Flash write error! (the device refused the data byte at 012C, answer 15)|seq 3|err 18|100/100\n"},
        {"a page not confirmed", [](flashsim::Faults& f) { f.internal_verify_fails = true; },
         "ERROR: Flash write error!|seq 3|err 18|100/100\n"},
        {"the page command refused", [](flashsim::Faults& f) { f.answer[0x40] = 0x05; },
         "ERROR: Flash write error!|seq 3|err 18|100/100\n"},
    };
    const auto data = pattern(0x800, 5);
    auto hex = image_at(0x0000, data);
    for (const Case& c : cases) {
        finish_case();
        config_.faults = {};
        c.fault(config_.faults);
        start_device();
        connect();
        const std::string r = run([&] { return PRRFlshProg(ctx_, prm_.get(), &whole_, hex.get(), 1); }, "");
        ASSERT_GE(r.size(), c.last.size()) << c.what;
        EXPECT_EQ(r.substr(r.size() - c.last.size()), c.last) << c.what << "\n" << r;
        // The port stays open after the error: the next command runs without a reset.
        EXPECT_EQ(run([&] { return PRRFlshErase(ctx_, prm_.get(), &whole_, 1); }, "chip erase finish."),
                  "Flash Erasing...|seq 2|err 0|10/100\nchip erase finish.|seq 2|err 0|100/100\n")
            << c.what;
    }
}

TEST_F(Gen2Sequences, SecurityFlagByteAndProtect) {
    struct Case {
        uint8_t reset_bits;
        int seqflg; // -1: not called
        uint8_t flag;
    };
    const Case cases[] = {{0x01, -1, 0x04}, {0x06, -1, 0x03}, {0x00, 0x05, 0x05}, {0x07, 0x02, 0x02}};
    for (const Case& c : cases) {
        finish_case();
        start_device();
        connect(0, c.reset_bits);
        if (c.seqflg >= 0) {
            ASSERT_EQ(PRRFlshSeqFlg(ctx_, unsigned(c.seqflg)), 0);
        }
        EXPECT_EQ(run([&] { return PRRFlshSecurity(ctx_, prm_.get(), 0, 0); }, "Security Flag Setting finish!"),
                  "Security Flag Set Start...|seq 6|err 0|0/100\n"
                  "Send Security Flag...|seq 6|err 0|30/100\n"
                  "Internal Verifying...|seq 6|err 0|60/100\n"
                  "Security Flag Setting finish!|seq 6|err 0|100/100\n");
        EXPECT_EQ(device_->security_flag(), c.flag) << int(c.reset_bits) << " " << c.seqflg;
    }
    EXPECT_EQ(PRRFlshSeqFlg(nullptr, 5), 1);
    // After the setting, erase and program meet the protect answer.
    EXPECT_EQ(run([&] { return PRRFlshErase(ctx_, prm_.get(), &whole_, 1); }, ""),
              "Flash Erasing...|seq 2|err 0|10/100\n"
              "Protect error (0x10) due to Security Setting.|seq 2|err 25|100/100\n");
    auto hex = image_at(0, pattern(16));
    EXPECT_EQ(run([&] { return PRRFlshProg(ctx_, prm_.get(), &whole_, hex.get(), 1); }, ""),
              "Flash Programming Start...|seq 3|err 0|0/100\n"
              "Protect error (0x10) due to Security Setting.|seq 3|err 25|100/100\n");
}

TEST_F(Gen2Sequences, CommandsNeedAConnectAndAnAbortUndoesIt) {
    EXPECT_EQ(run([&] { return PRRFlshErase(ctx_, prm_.get(), &whole_, 1); }, ""),
              "ERROR: Not connect to device, please retry reset!|seq 10|err 14|100/100\n");
    connect();
    auto hex = image_at(0, pattern(0x8000));
    gate_.close();
    ASSERT_EQ(PRRFlshProg(ctx_, prm_.get(), &whole_, hex.get(), 1), 0);
    wait_trace("t=" + std::to_string(clock_.now_ms()) + " write 40 00 00 FF", 1);
    ASSERT_EQ(PRRFlshAbort(ctx_, prm_.get()), 0);
    gate_.release();
    auto r = until([](const FlshProgress& p) { return std::string(p.text) == "Sequence Aborted."; });
    EXPECT_EQ(r.back().error, 0u);
    EXPECT_EQ(run([&] { return PRRFlshErase(ctx_, prm_.get(), &whole_, 1); }, ""),
              "ERROR: Not connect to device, please retry reset!|seq 10|err 14|100/100\n");
    EXPECT_EQ(count("open COM3"), 1) << "the port stays open after the abort";
    EXPECT_EQ(count("speed 9600"), 1);
}

TEST_F(Gen2Sequences, LongStatusDevicesEndTheVerifyWithTwoBytes) {
    // "ZB4AX12": the signature read names the device, and its verify ends with two status
    // bytes (the host waiting for a byte the device does not send would time out).
    std::string text = echo_prm();
    const std::string name = "51 33 56 30 45 36 30 20 20 20", zb = "5A 42 34 41 58 31 32 20 20 20";
    text.replace(text.find(name), name.size(), zb);
    finish_case();
    load(text);
    start_device();
    connect();
    const std::string sig = run([&] { return PRRFlshSigread(ctx_, prm_.get()); }, "F/W    Ver.: 1.23");
    EXPECT_NE(sig.find("NAME:        ZB4AX12   |seq 7"), std::string::npos) << sig;
    auto hex = image_at(0x0000, pattern(0x100));
    ASSERT_EQ(PRRFlshCmdOpt(ctx_, 0x02), 0);
    run([&] { return PRRFlshProg(ctx_, prm_.get(), &whole_, hex.get(), 1); }, "Flash Verifying finish!");
    EXPECT_EQ(run([&] { return PRRFlshErase(ctx_, prm_.get(), &whole_, 1); }, "chip erase finish."),
              "Flash Erasing...|seq 2|err 0|10/100\nchip erase finish.|seq 2|err 0|100/100\n");
    // A changed byte fails the verify with 20.
    run([&] { return PRRFlshProg(ctx_, prm_.get(), &whole_, hex.get(), 1); }, "Flash Verifying finish!");
    device_->array()[0x0042] ^= 0x10;
    const std::string bad = run([&] { return PRRFlshVerify(ctx_, prm_.get(), &whole_, hex.get(), 1); }, "");
    EXPECT_NE(bad.find("ERROR: Flash verify error!|seq 4|err 20|100/100"), std::string::npos) << bad;
}

TEST_F(Gen2Sequences, RangesThePagesCannotAddressAreRefused) {
    connect();
    RangeBlock beyond = blocks(8, 9);
    EXPECT_EQ(run([&] { return PRRFlshErase(ctx_, prm_.get(), &beyond, 0); }, ""),
              "ERROR: Illegal parameter! (block 9 is not one of the 8 blocks)|seq 2|err 3|100/100\n");
    auto hex = image_at(0x9000, pattern(16)); // past the device's end
    RangeBlock b = blocks(0, 1);
    EXPECT_EQ(run([&] { return PRRFlshProg(ctx_, prm_.get(), &b, hex.get(), 0); }, ""),
              "ERROR: Illegal parameter! (the hex data lie outside the range 0000-1FFF)|seq 3|err 3|100/100\n");
    // The chain refuses before its erase: the device keeps what it holds.
    device_->array()[0x10] = 0x00;
    EXPECT_EQ(run([&] { return PRRFlshEPV(ctx_, prm_.get(), &whole_, hex.get(), 1); }, ""),
              "ERROR: Illegal parameter! (the hex data begin at 9000, past the device's end 7FFF)|seq 10|err 3|100/100\n");
    EXPECT_EQ(device_->array()[0x10], 0x00);
    EXPECT_EQ(commands(), (std::vector<std::string>{"command 01 02 03 FF"}));
}

} // namespace
} // namespace q3v::flash::testing

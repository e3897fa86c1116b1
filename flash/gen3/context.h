// A programmer context of the third generation: the host's handle, the command queue, the
// worker's state and its port.
#pragma once

#include "flash/common/command_queue.h"
#include "flash/common/environment.h"
#include "flash/common/exchange.h"
#include "flash/common/flash_clock.h"
#include "flash/common/hex_context.h"
#include "flash/common/port.h"
#include "flash/common/prm_copy.h"
#include "flash/common/progress_ring.h"
#include "flash/common/program_state.h"
#include "flash/include/flashbridge.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace q3v::flash::gen3 {

enum Message : unsigned {
    kQuit = 1125, kConnect = 1126, kEpv = 1127, kBlank = 1128, kErase = 1129, kProgram = 1130,
    kVerifyCmd = 1131, kSecurity = 1132, kChecksum = 1133, kSigread = 1134, kAbort = 1135,
    kGetSecurity = 1139,
};

enum Sequence : uint32_t {
    kSeqConnect = 0, kSeqBlank = 1, kSeqErase = 2, kSeqProgram = 3, kSeqVerify = 4,
    kSeqChecksum = 5, kSeqSecurity = 6, kSeqSignature = 7, kSeqWaiting = 10,
};

// Everything a command needs, copied when the host posts it.
struct Command {
    unsigned message = 0;
    ConnectSetting setting{};
    bool has_setting = false;
    std::shared_ptr<PrmCopy> prm;
    RangeBlock range{};
    HexContext* hex = nullptr;
    int whole_device = 0;
    unsigned value1 = 0, value2 = 0;
};


} // namespace q3v::flash::gen3

struct FlshContext {
    explicit FlshContext(q3v::flash::Clock& clock)
        : clock(clock), link(nullptr, clock, stop, {}) {}

    std::string name;
    void* window = nullptr;
    unsigned message = 0;
    q3v::flash::Clock& clock;
    q3v::flash::PortOpener* opener = nullptr;
    q3v::flash::StopFlags stop;
    q3v::flash::CommandQueue<q3v::flash::gen3::Command> queue;
    q3v::flash::ProgressRing<FlshProgress> ring;
    std::atomic<uint8_t> option{0};
    std::thread worker;

    // Owned by the worker thread.
    bool suppressed = false;
    uint32_t sequence = q3v::flash::gen3::kSeqWaiting;
    int step = 0;
    bool abort_flag = false;
    ConnectSetting setting{};
    std::shared_ptr<q3v::flash::PrmCopy> prm;
    uint8_t security_flags = 0xFF;
    std::unique_ptr<q3v::flash::Port> port;
    uint32_t prc_index = 0;
    uint64_t opened_at = 0;
    q3v::flash::Link link;
    std::unique_ptr<q3v::flash::Retries> table_retries;
    std::vector<uint8_t> table_frame;
    std::vector<uint8_t> signature;
    char device_name[20] = {};
    uint16_t version = 0, firmware = 0;
    q3v::flash::ProgramState program;
    // What caused the error the next error record reports ("" when nothing more is known).
    std::string error_detail;

    // The last signature's security bytes, read by the host through the accessor.
    std::mutex signature_lock;
    bool signature_valid = false;
    uint8_t security_flag = 0, boot_block = 0;
};

// A programmer context of the second generation: the host's handle, the command queue, the
// worker's state and its port, which stays open from the first reset until the context is
// closed.
#pragma once

#include "flash/common/command_queue.h"
#include "flash/common/environment.h"
#include "flash/common/exchange.h"
#include "flash/common/hex_context.h"
#include "flash/common/port.h"
#include "flash/common/prm_copy.h"
#include "flash/common/program_state.h"
#include "flash/common/progress_ring.h"
#include "flash/include/flashbridge.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace q3v::flash::gen2 {

enum Message : unsigned {
    kQuit = 1125, kReset = 1126, kEpv = 1127, kBlank = 1128, kErase = 1129, kProgram = 1130,
    kVerifyCmd = 1131, kSecurity = 1132, kChecksum = 1133, kSigread = 1134, kAbort = 1135,
};

enum Sequence : uint32_t {
    kSeqConnect = 0, kSeqBlank = 1, kSeqErase = 2, kSeqProgram = 3, kSeqVerify = 4,
    kSeqChecksum = 5, kSeqSecurity = 6, kSeqSignature = 7, kSeqWaiting = 10,
};

// Everything a command needs, copied when the host posts it.
struct Command {
    unsigned message = 0;
    ConnectSetting2 setting{};
    std::shared_ptr<PrmCopy> prm;
    RangeBlock range{};
    HexContext* hex = nullptr;
    int whole_device = 0;
};

} // namespace q3v::flash::gen2

struct FlshContext {
    explicit FlshContext(q3v::flash::Clock& clock)
        : clock(clock), link(nullptr, clock, stop, {}) {}

    std::string name;
    void* window = nullptr;
    unsigned message = 0;
    q3v::flash::Clock& clock;
    q3v::flash::PortOpener* opener = nullptr;
    q3v::flash::StopFlags stop;
    q3v::flash::CommandQueue<q3v::flash::gen2::Command> queue;
    q3v::flash::ProgressRing<FlshProgress> ring;
    std::atomic<uint8_t> option{0};
    // Set by the reset and by PRRFlshSeqFlg; read when the security setting runs.
    std::atomic<uint8_t> security_flag{0};
    std::thread worker;

    // Owned by the worker thread.
    bool suppressed = false;
    uint32_t sequence = q3v::flash::gen2::kSeqWaiting;
    int step = 0;
    bool abort_flag = false;
    ConnectSetting2 setting{};
    std::shared_ptr<q3v::flash::PrmCopy> prm;
    std::unique_ptr<q3v::flash::Port> port;
    uint16_t port_com = 0;
    // A command needs a connect since the last abort.
    bool connected = false;
    uint64_t reset_at = 0;
    q3v::flash::Link link;
    std::vector<uint8_t> signature;
    char device_name[20] = {};
    uint32_t block = 0; // the block-wise sequences' current block
    q3v::flash::ProgramState program;
    // What caused the error the next error record reports ("" when nothing more is known).
    std::string error_detail;
};

// The exports both library generations answer alike: the interface version, the notifier,
// the parameter files, the hex contexts and the log writer.
#include "flash/common/hex_context.h"
#include "flash/common/log_write.h"
#include "flash/common/notify.h"
#include "flash/common/prm_file.h"
#include "flash/common/prm_parser.h"

#include <cstdarg>

using namespace q3v::flash;

extern "C" {

int PRRGetVersion(void) {
    return 273;
}

void PRRSetNotifyProc(PrrNotifyProc proc) {
    set_notify_proc(proc);
}

PrmRecord* PRRReadPRM(const char* path, void*) {
    return read_prm_file(path, library_prm_generation());
}

void PRRFreePRM(PrmRecord* record) {
    free_prm_record(record);
}

int PRRChecksumPRM(const char* path, const PrmRecord* reference) {
    return checksum_prm_file(path, reference);
}

HexContext* PRRHexOpen(const char* path, void* window, unsigned message, const char* second_path) {
    return hex_open(path, window, message, second_path);
}

void PRRHexClose(HexContext* hex) {
    hex_close(hex);
}

HexProgress* PRRHexGetProg(HexContext* hex) {
    return hex_get_prog(hex);
}

void PRRLogWrite(const char* path, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    log_write(path, format, ap);
    va_end(ap);
}

} // extern "C"

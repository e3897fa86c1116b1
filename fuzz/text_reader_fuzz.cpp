// The editor's text-file reader over arbitrary bytes: the first byte picks the encoding the
// reader is asked for (or detection); every line must fit a document line, and the reader
// must reach the end.
#include "ide/document/line_reader.h"

#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

using namespace q3v::ide;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const int kEncodings[] = {kEncDetect, kEncSjis, kEncEuc, kEncJis, kEncUnicode, kEncUtf8};
    int encoding = kEncodings[data[0] % 6];
    int lineEnd = (data[0] >> 4) % 4;
    const int fd = memfd_create("text", 0);
    if (fd < 0) return 0;
    if (write(fd, data + 1, size - 1) != ssize_t(size - 1) || lseek(fd, 0, SEEK_SET) != 0) {
        close(fd);
        return 0;
    }
    TextLineReader reader;
    static char buf[kWorkBufferLineBytes];
    int nul = 0;
    if (reader.Open(fd, nullptr) == 1) {
        int res = kReadMore;
        size_t lines = 0;
        while (res == kReadMore) {
            res = reader.ReadLine(buf, &nul, encoding, lineEnd);
            if (std::strlen(buf) > 5119) std::abort();
            // Every line but the last consumes at least one byte.
            if (++lines > size + 2) std::abort();
        }
        reader.Close();
    }
    close(fd);
    return 0;
}

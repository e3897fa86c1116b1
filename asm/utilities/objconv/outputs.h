// The files a run writes besides the error list. Each is written under a temporary name; the
// completed ones are renamed into place together when the run ends well, so an aborted or
// interrupted run leaves the files of an earlier run at those names as they were. On the
// abort path the temporaries are removed, except that completed ones are renamed into place
// when they are to be kept (-j). An interrupt that ends the process removes every temporary.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/output_file.h"

namespace q3v::objconv {

class Reporter;

class OutputSet {
  public:
    OutputSet(Reporter& reporter, bool keep_completed)
        : reporter_(reporter), keep_(keep_completed) {}
    ~OutputSet();

    // Starts an output; F4008 (fatal) when it is a file the run reads, F4900 (fatal) when it
    // cannot be created.
    std::FILE* open(const std::string& path);
    // Completes the output started under `path` (it stays under its temporary name until
    // finish); F4904 (fatal) when its data cannot be written.
    void commit(const std::string& path);
    // Abort path: removes what is open and, unless kept, what was completed.
    void abort();
    // The run ended well: the completed files are renamed into place; F4901 (fatal) when one
    // cannot be, and the ones renamed before it are removed unless kept.
    void finish();

  private:
    struct Entry {
        std::unique_ptr<platform::OutputFile> file;
        std::string path;
    };
    Reporter& reporter_;
    bool keep_;
    std::vector<Entry> open_;
    std::vector<Entry> done_;
};

} // namespace q3v::objconv

// The files a run writes besides the error list. Each is written under a temporary name and
// renamed into place when complete; on the abort path the open ones are removed, and the
// completed ones too unless they are to be kept (-j). Completed files are registered for
// removal until the run ends, so an interrupt that ends the process removes them as well.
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
    OutputSet(Reporter& reporter, bool keep_completed, std::vector<std::string> inputs)
        : reporter_(reporter), keep_(keep_completed), inputs_(std::move(inputs)) {}
    ~OutputSet();

    // Starts an output; F4900 (fatal) when it cannot be created or names an input.
    std::FILE* open(const std::string& path);
    // Finishes the output started under `path`; F4904 or F4901 (fatal) on failure.
    void commit(const std::string& path);
    // Abort path: removes what is open and, unless kept, what was completed.
    void abort();
    // The run ended well: completed files stay.
    void finish();

  private:
    struct Entry {
        std::unique_ptr<platform::OutputFile> file;
        std::string path;
        int slot = -1; // clean-up slot of a completed file
    };
    Reporter& reporter_;
    bool keep_;
    std::vector<std::string> inputs_;
    std::vector<Entry> open_;
    std::vector<Entry> done_;
};

} // namespace q3v::objconv

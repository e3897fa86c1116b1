// Temporary files of the package tools: a reservation file and its work files.
//
// The reservation file takes a name made from a template of two letters and six X's
// ("RAXXXXXX") in the temporary folder; it is created exclusively (O_EXCL), retrying with the
// next name, and keeps the base name unique while the run lasts. Work files are the base name
// with ".$$1", ".$$2" ... appended. Everything is registered for clean-up.
#pragma once

#include "platform/cleanup.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::platform {

// The `attempt`-th candidate name for a template: the trailing X's of `tmpl` replaced by
// letters and digits derived from seed and attempt. Used by TempFiles; public for tests.
std::string temp_name_candidate(std::string_view tmpl, uint64_t seed, unsigned attempt);

class TempFiles {
  public:
    TempFiles() = default;
    TempFiles(const TempFiles&) = delete;
    TempFiles& operator=(const TempFiles&) = delete;
    ~TempFiles() { remove_all(); }

    // Creates the reservation file in `folder` (empty: the current folder). False when no
    // name could be created; errno is kept. `seed` 0 picks one from the pid and the clock.
    bool create(std::string_view folder, std::string_view tmpl, uint64_t seed = 0);

    bool created() const { return !base_.empty(); }
    // Full name of the reservation file, e.g. "/tmp/RAab12cd".
    const std::string& base() const { return base_; }
    // base() + ".$$" + n.
    std::string work_name(unsigned n) const;

    // Creates work file n (exclusive, mode "w+b") and registers it. nullptr on failure.
    FILE* open_work(unsigned n);
    // Removes work file n (after the caller closed its stream).
    void remove_work(unsigned n);
    // Removes the reservation file and every work file made; safe to call twice.
    void remove_all();

  private:
    struct Work {
        unsigned n;
        int slot;
    };
    std::string base_;
    int base_slot_ = -1;
    std::vector<Work> work_;
};

} // namespace q3v::platform

// Figures of the registry store: a cached get, a single set and a 150-value batch, on a store
// of 100 and of 10,000 values. Bounds the store is meant to keep: cached get under 1 us,
// batch under 20 ms, set linear in the store's size.
#include "platform/registry.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace reg = q3v::platform;
using Clock = std::chrono::steady_clock;

namespace {

double us_since(Clock::time_point t, int n) {
    return std::chrono::duration<double, std::micro>(Clock::now() - t).count() / n;
}

void run(size_t values) {
    const auto root = reg::RootKey::current_user;
    reg::registry_delete_key(root, "Software");
    // Spread over keys of 50 values, as the environment's settings are.
    for (size_t done = 0; done < values;) {
        reg::RegistryBatch fill(root);
        for (int i = 0; i < 1000 && done < values; ++i, ++done)
            fill.set("Software\\KAV Tools\\Orvex\\Key" + std::to_string(done / 50),
                     "Value" + std::to_string(done), "some setting text " + std::to_string(done));
    (void)fill.commit();
    }
    const std::string key = "Software\\KAV Tools\\Orvex\\Key0";
    (void)reg::registry_get(root, key, "Value1");
    constexpr int kGets = 200000;
    auto t = Clock::now();
    size_t found = 0;
    for (int i = 0; i < kGets; ++i)
        found += reg::registry_get(root, key, "Value1").has_value();
    const double get_us = us_since(t, kGets);
    constexpr int kSets = 20;
    t = Clock::now();
    for (int i = 0; i < kSets; ++i)
        (void)reg::registry_set(root, key, "Value1", "changed " + std::to_string(i));
    const double set_us = us_since(t, kSets);
    reg::RegistryBatch batch(root);
    for (int i = 0; i < 150; ++i)
        batch.set_dword("Software\\KAV Tools\\Orvex\\Batch", "v" + std::to_string(i), uint32_t(i));
    t = Clock::now();
    const bool ok = batch.commit();
    const double batch_ms = us_since(t, 1) / 1000;
    std::printf("%6zu values: cached get %7.3f us   set %8.1f us   150-value batch %7.2f ms%s%s\n",
                values, get_us, set_us, batch_ms, found == size_t(kGets) ? "" : "  (get failed)",
                ok ? "" : "  (batch failed)");
}

} // namespace

int main() {
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("q3v-regbench-" + std::to_string(getpid())))
            .string();
    setenv("Q3V_REGISTRY", dir.c_str(), 1);
    run(100);
    run(10000);
    std::filesystem::remove_all(dir);
    return 0;
}

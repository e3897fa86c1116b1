// The add-file checks over many names: N candidates against N registered names, best of
// RUNS runs. Every 50th candidate is a new file (accepted); the others alternate between
// a registered name in other letter case (E1415) and a registered title with another
// extension in another folder (E1422), answered "go on, do not ask again" once, so that
// every candidate is looked up and the list never fills. Prints
// "candidates registered accepted ms".
#include "ide/project/add_file_check.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: addfile_bench FOLDER N [RUNS]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int n = std::atoi(argv[2]);
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;
    std::filesystem::create_directories(folder);
    std::vector<std::string> registered, candidates;
    for (int i = 0; i < n; ++i)
        registered.push_back(folder + "/reg/r" + std::to_string(i) + ".c");
    for (int i = 0; i < n; ++i) {
        std::string c;
        if (i % 50 == 0) {
            c = folder + "/new" + std::to_string(i) + ".c";
            std::ofstream(c) << "x\n";
        } else if (i % 2) {
            c = folder + "/REG/R" + std::to_string(i) + ".C";
        } else {
            c = folder + "/other/r" + std::to_string(i) + ".asm";
        }
        candidates.push_back(c);
    }
    double best = 1e9;
    size_t accepted = 0;
    for (int r = 0; r < runs; ++r) {
        q3v::ide::CAddFileCheck check(registered, {}, {}, " C ASM H INC ");
        check.SetDialog([](int, const std::string&, bool) {
            return q3v::ide::AddFileCheckAnswer{10, true};
        });
        std::vector<std::string> acc, rej;
        const uint32_t options = 0;
        const auto t0 = std::chrono::steady_clock::now();
        check.CheckFiles(candidates, acc, rej, &options);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        best = std::min(best, ms);
        accepted = acc.size();
    }
    std::printf("%d %d %zu %.3f\n", n, n, accepted, best);
    return 0;
}

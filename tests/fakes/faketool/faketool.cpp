// A program for the runner's and the build engine's tests. Each argument pair is one action,
// done in order:
//   burst N       writes N bytes at once: lines "NNNNNNNN.....\n" of 64 bytes, numbered
//   print TEXT    writes TEXT and a line feed      raw TEXT   writes TEXT without a line end
//   bytes HEX     writes the bytes of a hex string (NUL, bad sequences, split characters)
//   summary E,W   writes "Compilation complete, E error(s) and W warning(s) found."
//   touch FILE    writes FILE anew (its time is now)
//   sleep MS      sleeps
//   fork FILE     starts a grandchild in the same group that writes its pid and the child's
//                 to FILE ("child grandchild") and sleeps 60 s, ignoring SIGTERM
//   ignore-term - from now on SIGTERM is ignored (the runner then needs SIGKILL)
//   signal N      ends by signal N
//   exit N        ends with exit code N
//   args -        writes each further argument on a line of its own, in brackets
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

static void put(const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        ssize_t n = ::write(1, s.data() + done, s.size() - done);
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string act = argv[i], arg = argv[i + 1];
        if (act == "burst") {
            long n = std::atol(arg.c_str());
            std::string out;
            out.reserve(static_cast<size_t>(n));
            for (long line = 0; static_cast<long>(out.size()) < n; ++line) {
                char head[32];
                std::snprintf(head, sizeof head, "%08ld", line);
                std::string l = head;
                l.append(63 - l.size(), static_cast<char>('a' + line % 26));
                l += '\n';
                out += l;
            }
            out.resize(static_cast<size_t>(n));
            put(out);
        } else if (act == "print") {
            put(arg + "\n");
        } else if (act == "raw") {
            put(arg);
        } else if (act == "bytes") {
            std::string out;
            for (size_t k = 0; k + 1 < arg.size(); k += 2)
                out += static_cast<char>(std::strtol(arg.substr(k, 2).c_str(), nullptr, 16));
            put(out);
        } else if (act == "summary") {
            int e = 0, w = 0;
            std::sscanf(arg.c_str(), "%d,%d", &e, &w);
            char line[96];
            std::snprintf(line, sizeof line,
                          "Compilation complete, %4d error(s) and %4d warning(s) found.\n", e, w);
            put(line);
        } else if (act == "touch") {
            FILE* f = std::fopen(arg.c_str(), "wb");
            if (!f)
                return 3;
            std::fputs("made\n", f);
            std::fclose(f);
        } else if (act == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(arg.c_str())));
        } else if (act == "fork") {
            pid_t child = getpid();
            pid_t pid = fork();
            if (pid == 0) {
                std::signal(SIGTERM, SIG_IGN);
                FILE* f = std::fopen(arg.c_str(), "w");
                if (f) {
                    std::fprintf(f, "%d %d\n", static_cast<int>(child), static_cast<int>(getpid()));
                    std::fclose(f);
                }
                std::this_thread::sleep_for(std::chrono::seconds(60));
                _exit(0);
            }
            // Wait until the grandchild has told its pid.
            for (int k = 0; k < 500 && access(arg.c_str(), F_OK) != 0; ++k)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else if (act == "ignore-term") {
            std::signal(SIGTERM, SIG_IGN);
        } else if (act == "signal") {
            std::signal(std::atoi(arg.c_str()), SIG_DFL);
            std::raise(std::atoi(arg.c_str()));
        } else if (act == "exit") {
            return std::atoi(arg.c_str());
        } else if (act == "args") {
            for (int k = i + 2; k < argc; ++k)
                put("[" + std::string(argv[k]) + "]\n");
            return 0;
        }
    }
    return 0;
}

// A stand-in for a version-control client. It appends to the file named by
// $FAKE_VCS_LOG one record: "<tool> in <working folder>", then each argument on a line of
// its own in brackets (a line break inside an argument stays inside the brackets), then
// "end". Then, by the environment:
//   FAKE_VCS_SLEEP_MS  sleeps first
//   FAKE_VCS_ASK       reads an answer from standard input; at its end (no answer) writes
//                      "question not answered" and exits with 1
//   FAKE_VCS_LINE      writes this line (and "second line" after it) to the file named by
//                      an argument "-O<path>", else to standard output
//   FAKE_VCS_EXIT      the exit code (default 0)
// FAKE_VCS_LINE_<first argument> and FAKE_VCS_EXIT_<first argument>, when set, take the
// place of the two for that command word (ss dir, ss status ...).
// Without FAKE_VCS_LINE it writes "<tool> <first argument> done" to standard output.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

static const char* setting(const char* name, int argc, char** argv) {
    if (argc > 1) {
        std::string own = std::string(name) + "_" + argv[1];
        if (const char* v = std::getenv(own.c_str())) return v;
    }
    return std::getenv(name);
}

int main(int argc, char** argv) {
    const char* logPath = std::getenv("FAKE_VCS_LOG");
    if (logPath && *logPath) {
        if (FILE* log = std::fopen(logPath, "a")) {
            char cwd[4096] = "?";
            if (!::getcwd(cwd, sizeof cwd)) cwd[0] = '?', cwd[1] = 0;
            std::fprintf(log, "%s in %s\n", FAKE_TOOL, cwd);
            for (int i = 1; i < argc; ++i)
                std::fprintf(log, "[%s]\n", argv[i]);
            std::fprintf(log, "end\n");
            std::fclose(log);
        }
    }
    if (const char* ms = std::getenv("FAKE_VCS_SLEEP_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(ms)));
    if (std::getenv("FAKE_VCS_ASK")) {
        std::printf("answer? ");
        std::fflush(stdout);
        char answer[64];
        if (!std::fgets(answer, sizeof answer, stdin)) {
            std::printf("question not answered\n");
            return 1;
        }
    }
    const char* line = setting("FAKE_VCS_LINE", argc, argv);
    if (line) {
        FILE* out = stdout;
        for (int i = 1; i < argc; ++i) {
            std::string a = argv[i];
            if (a.size() > 2 && a.compare(0, 2, "-O") == 0) out = std::fopen(a.c_str() + 2, "w");
        }
        if (out) {
            std::fprintf(out, "%s\nsecond line\n", line);
            if (out != stdout) std::fclose(out);
        }
    } else {
        std::printf("%s %s done\n", FAKE_TOOL, argc > 1 ? argv[1] : "");
    }
    const char* code = setting("FAKE_VCS_EXIT", argc, argv);
    return code ? std::atoi(code) : 0;
}

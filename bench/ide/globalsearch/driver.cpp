// The search across files without a window: searches a folder tree and prints the files
// searched, the hit lines and the seconds taken, or with -d the result document's lines.
//   driver [-i] [-E] [-r] [-d] FOLDER PATTERNS STRING
// -i folds case, -E reads STRING as a regular expression, -r searches the sub-folders.
#include "ide/tools/global_search.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    using namespace q3v::ide;
    bool fold = false, regex = false, sub = false, dump = false;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (!std::strcmp(argv[i], "-i")) fold = true;
        else if (!std::strcmp(argv[i], "-E")) regex = true;
        else if (!std::strcmp(argv[i], "-r")) sub = true;
        else if (!std::strcmp(argv[i], "-d")) dump = true;
    }
    if (argc - i != 3) {
        std::fprintf(stderr, "usage: driver [-i] [-E] [-r] [-d] FOLDER PATTERNS STRING\n");
        return 2;
    }
    CSearchEngine engine;
    engine.m_MatchCase = fold ? 0 : 1;
    engine.m_Special = regex ? 1 : 0;
    engine.SetSearchBuffer(argv[i + 2]);
    GlobalSearchOptions o;
    o.folder = argv[i];
    o.patterns = argv[i + 1];
    o.subFolders = sub;
    o.dispFileName = 2;
    GlobalSearchRun run(engine);
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = run.SearchFiles(o);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (rc == 1) {
        std::fprintf(stderr, "driver: the pattern cannot be used\n");
        return 1;
    }
    if (dump) {
        std::fputs(run.Result().Dump().c_str(), stdout);
        return 0;
    }
    // Hit lines: every line but the empty one and the summary (and a count of unnamed files).
    const size_t lines = run.Result().Lines().size();
    const size_t hits = run.FoundAny() ? lines - 2 - (run.UnnamedFiles() ? 1 : 0) : 0;
    std::printf("files %d hits %zu seconds %.3f\n", run.FileCount(), hits, s);
    return 0;
}

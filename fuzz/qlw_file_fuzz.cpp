// Layered document files: any bytes either read into a sound layer tree (levels 1 to 127,
// every child one level below its title) that saves and reads back to the same lines, or are
// refused; the member-index probe of tag jumps answers -1 or an index of a record the file
// holds. Built twice: the reader, and with Q3V_FUZZ_MEMBER_INDEX the probe.
#include "ide/document/testing/null_document_host.h"
#include "ide/document/qlw_format.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

std::string Scratch(const char* name) {
    static const std::string dir = [] {
        std::string t = "/tmp/q3vqlwfuzzXXXXXX";
        return std::string(mkdtemp(t.data()));
    }();
    return dir + "/" + name;
}

void WriteAll(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

bool Sound(q3v::ide::LINENODE* first) {
    using namespace q3v::ide;
    int n = 0;
    for (LINENODE* l = first; l; l = GetNextLine(l, true)) {
        if (++n > kMaxWalk || l->level < 1 || l->level > kMaxLevel) return false;
        if (l->firstChild && (l->firstChild->level != l->level + 1 || l->firstChild->back != l))
            return false;
        if (l->next && (l->next->level != l->level || l->next->back != l)) return false;
    }
    return true;
}

// The dump without the lines' file names: a member path read from a file may hold any byte,
// a '|' too, so the names are taken off the lines for the dump rather than cut out of it.
std::string DumpWithoutAtoms(q3v::ide::CQuilloDoc& doc) {
    using namespace q3v::ide;
    std::vector<std::pair<LINENODE*, decltype(LINENODE::fileAtom)>> atoms;
    int n = 0;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l && n < kMaxWalk; l = GetNextLine(l, true), ++n)
        if (l->fileAtom) {
            atoms.emplace_back(l, l->fileAtom);
            l->fileAtom = 0;
        }
    std::string out = testing::DumpTree(doc);
    for (auto& [line, atom] : atoms) line->fileAtom = atom;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::ide;
    const std::string path = Scratch("in.qlw");
    WriteAll(path, data, size);
#ifdef Q3V_FUZZ_MEMBER_INDEX
    const int i = GetQlwMemberIndex(path, Scratch("member.c"), nullptr);
    if (i < -1 || (i >= 0 && uint64_t(i + 1) * kQlwMemberBytes > size)) std::abort();
#else
    testing::RecordingHost prompts;
    prompts.ints["ComparativeFile"] = 0;
    NullDocumentHost host;
    CQuilloDoc doc(prompts, prompts, host);
    if (!doc.ReadNativeFile(path, nullptr, false, 0)) return 0;
    if (!Sound(doc.GetBuffer()->firstLine)) std::abort();
    // Member paths are not stored without source generation: lines and flags are compared.
    const std::string lines = DumpWithoutAtoms(doc);
    doc.noSourceGeneration = 1;
    doc.GetBuffer()->ClearReadOnly(false);
    const std::string out = Scratch("out.qlw");
    std::string text;
    bool storable = true;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = GetNextLine(l, true)) {
        doc.GetLineString(l, 0, text);
        storable = storable && text.find('\xff') == std::string::npos;
    }
    if (doc.SaveNativeFile(out, nullptr, true) != (storable ? 1 : 0)) std::abort();
    if (!storable) return 0;
    CQuilloDoc again(prompts, prompts, host);
    if (!again.ReadNativeFile(out, nullptr, false, 0)) std::abort();
    if (const std::string back = DumpWithoutAtoms(again); back != lines) {
        std::fprintf(stderr, "read:\n%s\nread back:\n%s\n", lines.c_str(), back.c_str());
        std::abort();
    }
#endif
    return 0;
}

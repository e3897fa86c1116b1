// INI-style layered documents: the input is the INI file, then (after a "\0\0") the contents
// of the member files a.qlm, b.qlm and c.qlm separated by "\0". A read either fails with a
// message or gives a sound layer tree that a native save and read give back line for line;
// the member files are never written. Built twice: the reader, and with
// Q3V_FUZZ_OBJECT_SECTION the object section of layered files.
#include "ide/document/testing/null_document_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/picture_item.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Scratch(const char* name) {
    static const std::string dir = [] {
        std::string t = "/tmp/q3vinifuzzXXXXXX";
        return std::string(mkdtemp(t.data()));
    }();
    return dir + "/" + name;
}

void Write(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::ide;
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    testing::RecordingHost prompts;
    prompts.ints["ComparativeFile"] = 0;
    NullDocumentHost host;
#ifdef Q3V_FUZZ_OBJECT_SECTION
    // A document with object lines numbered 1 to 3 (and 2 twice) binds whatever the section holds.
    CQuilloDoc doc(prompts, prompts, host);
    doc.AllocInitialBlocks();
    if (!testing::LoadTree(doc, "|a\nj|\nj|\nj|\nj|\n")) std::abort();
    const uint32_t numbers[] = {1, 2, 2, 3};
    int k = 0;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = l->next)
        if (HasLineFlag(l, LF_OBJECT)) {
            doc.objectLines.push_back(l);
            doc.objectNumbers.push_back(numbers[k++]);
        }
    const bool sound = doc.BindEmbeddedObjects(in);
    if (sound == doc.GetBuffer()->IsReadOnly()) std::abort();
    if (!doc.objectLines.empty() || !doc.objectNumbers.empty()) std::abort();
    for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = l->next)
        if (HasLineFlag(l, LF_OBJECT) != (doc.GetObjectItem(l) != nullptr)) std::abort();
    // A section that decodes is written back byte for byte.
    std::vector<std::unique_ptr<CPictureItem>> items;
    if (DecodeObjectSection(in, items)) {
        std::vector<const CPictureItem*> view;
        for (const auto& i : items) view.push_back(i.get());
        if (EncodeObjectSection(view) != in) std::abort();
    }
#else
    const size_t cut = in.find(std::string_view("\0\0", 2));
    Write(Scratch("doc.qlw"), in.substr(0, cut));
    std::string_view rest = cut == std::string_view::npos ? std::string_view() : in.substr(cut + 2);
    const char* names[] = {"a.qlm", "b.qlm", "c.qlm"};
    std::string contents[3];
    for (int i = 0; i < 3; ++i) {
        const size_t end = rest.find('\0');
        contents[i] = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        Write(Scratch(names[i]), contents[i]);
    }
    CQuilloDoc doc(prompts, prompts, host);
    doc.AllocInitialBlocks();
    if (!doc.ReadIniDocument(Scratch("doc.qlw"), nullptr, false, 0)) return 0;
    if (!Sound(doc.GetBuffer()->firstLine)) std::abort();
    const std::string lines = testing::DumpTree(doc);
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
    for (int i = 0; i < 3; ++i)
        if (Read(Scratch(names[i])) != contents[i]) std::abort();
    if (!storable) return 0;
    CQuilloDoc again(prompts, prompts, host);
    again.AllocInitialBlocks();
    if (!again.ReadNativeFile(out, nullptr, false, 0)) std::abort();
    // File-name marks are not kept without source generation: lines and flags are compared.
    auto plain = [](std::string d) {
        std::string o;
        size_t s = 0;
        while (s < d.size()) {
            size_t e = d.find('\n', s);
            if (e == std::string::npos) e = d.size();
            std::string line = d.substr(s, e - s);
            const size_t bar = line.find('|'), at = line.find('@');
            if (at != std::string::npos && bar != std::string::npos && at < bar) line.erase(at, bar - at);
            o += line + "\n";
            s = e + 1;
        }
        return o;
    };
    if (plain(testing::DumpTree(again)) != plain(lines)) std::abort();
#endif
    return 0;
}

/*
 * Reads XML through libxml2 into a tree that a Document owns, gives out Node views of it and
 * writes it back to disk. load and parse both pass through read_with, which refuses input that is
 * not well-formed and strips blank text before the tree reaches Impl. A Node is a bare pointer
 * into that tree, so Nodes taken before another load or parse on the same Document must not be
 * used afterwards. set_attribute changes the tree in memory, and the change reaches the disk with
 * save.
 */
#include "panel/xml/xml_document.h"

#include "platform/output_file.h"

#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <cstdio>
#include <mutex>

namespace q3v::panel::xml {
namespace {

// Network off; no DTD loading and no entity substitution (neither flag given); the
// parser's own messages are collected here instead of going to stderr.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

void init_library() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        // Windows writes CP932 under the name Shift_JIS; strict Shift_JIS lacks its
        // extension characters.
        xmlAddEncodingAlias("CP932", "SHIFT_JIS");
    });
}

xmlNodePtr as_node(void* p) { return static_cast<xmlNodePtr>(p); }

// Folds A to Z only, so the bytes of a multi-byte UTF-8 name must match exactly.
bool equal_ascii_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : char(c); };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Removes the text nodes that hold only white space, in the whole element tree.
void drop_blank_text(xmlNodePtr parent) {
    for (xmlNodePtr n = parent->children; n;) {
        // Taken before n may be freed, since the loop could not reach the next sibling through a
        // freed node.
        xmlNodePtr next = n->next;
        // xmlIsBlankNode also accepts CDATA sections; the type test keeps those in the tree.
        if (n->type == XML_TEXT_NODE && xmlIsBlankNode(n)) {
            xmlUnlinkNode(n);
            xmlFreeNode(n);
        } else if (n->type == XML_ELEMENT_NODE) {
            drop_blank_text(n);
        }
        n = next;
    }
}

std::string last_error_text(xmlParserCtxtPtr ctxt) {
    const xmlError* e = ctxt ? xmlCtxtGetLastError(ctxt) : nullptr;
    if (!e || !e->message) return "cannot read the document";
    std::string text = e->message;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    if (e->line > 0) text = "line " + std::to_string(e->line) + ": " + text;
    return text;
}

} // namespace

// Needs a non-empty Node, as node_ is dereferenced without a test; the callers in this class check
// node_ first.
NodeKind Node::kind() const {
    switch (as_node(node_)->type) {
    case XML_ELEMENT_NODE: return NodeKind::Element;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE: return NodeKind::Text;
    case XML_COMMENT_NODE: return NodeKind::Comment;
    default: return NodeKind::Other;
    }
}

std::string Node::name() const {
    if (!node_) return {};
    switch (kind()) {
    case NodeKind::Element: return reinterpret_cast<const char*>(as_node(node_)->name);
    case NodeKind::Text: return "#text";
    case NodeKind::Comment: return "#comment";
    case NodeKind::Other: break;
    }
    return "#other";
}

bool Node::is(std::string_view name) const {
    if (!node_ || kind() != NodeKind::Element) return false;
    return equal_ascii_nocase(reinterpret_cast<const char*>(as_node(node_)->name), name);
}

std::size_t Node::child_count() const {
    std::size_t n = 0;
    if (node_)
        for (xmlNodePtr c = as_node(node_)->children; c; c = c->next) ++n;
    return n;
}

Node Node::child(std::size_t index) const {
    if (!node_) return {};
    xmlNodePtr c = as_node(node_)->children;
    // For index 2 this steps twice and stops on the third child. When the list ends first, c is
    // null and the result is an empty Node. Each call walks from the first child.
    for (; c && index > 0; c = c->next) --index;
    return Node(c);
}

std::optional<std::string> Node::attribute(std::string_view name) const {
    if (!node_ || kind() != NodeKind::Element) return std::nullopt;
    const std::string key(name);
    // xmlHasProp tells a missing attribute from an empty one, which must come back as an empty
    // string and not as nullopt.
    xmlAttrPtr a = xmlHasProp(as_node(node_), reinterpret_cast<const xmlChar*>(key.c_str()));
    if (!a) return std::nullopt;
    // The 1 asks for entity references in the value to be replaced by their text, as parsing
    // leaves them in the tree. The result is a new buffer that has to be freed here.
    xmlChar* v = xmlNodeListGetString(as_node(node_)->doc, a->children, 1);
    std::string text = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return text;
}

bool Node::set_attribute(std::string_view name, std::string_view value) {
    if (!node_ || kind() != NodeKind::Element) return false;
    const std::string key(name), text(value);
    return xmlSetProp(as_node(node_), reinterpret_cast<const xmlChar*>(key.c_str()),
                      reinterpret_cast<const xmlChar*>(text.c_str())) != nullptr;
}

struct Document::Impl {
    xmlDocPtr doc = nullptr;
    ~Impl() {
        if (doc) xmlFreeDoc(doc);
    }
};

Document::Document() : impl_(std::make_unique<Impl>()) { init_library(); }
Document::~Document() = default;
// A moved-from Document has no Impl; load, parse or assign to it before calling root or save.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

namespace {

// Runs one read with its own parser context and keeps a well-formed result only.
template <class Read>
xmlDocPtr read_with(Read read, std::string& error) {
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        error = "out of memory";
        return nullptr;
    }
    // The parser reports some failures (a missing file) through the thread's handlers
    // whatever its options say; they are kept out of the program's output.
    const xmlStructuredErrorFunc old_handler = xmlStructuredError;
    void* const old_context = xmlStructuredErrorContext;
    xmlSetStructuredErrorFunc(nullptr, [](void*, xmlErrorPtr) {});
    xmlDocPtr doc = read(ctxt);
    xmlSetStructuredErrorFunc(old_context, old_handler);
    if (!doc || !ctxt->wellFormed || !xmlDocGetRootElement(doc)) {
        error = last_error_text(ctxt);
        if (doc) xmlFreeDoc(doc);
        doc = nullptr;
    } else {
        drop_blank_text(xmlDocGetRootElement(doc));
    }
    xmlFreeParserCtxt(ctxt);
    return doc;
}

} // namespace

bool Document::load(const std::string& path) {
    // Replacing Impl frees the old tree before the read, so a failed load leaves an empty document
    // and not the previous one.
    impl_ = std::make_unique<Impl>();
    error_.clear();
    impl_->doc = read_with(
        [&](xmlParserCtxtPtr c) { return xmlCtxtReadFile(c, path.c_str(), nullptr, kParseOptions); },
        error_);
    return impl_->doc != nullptr;
}

bool Document::parse(std::string_view text) {
    impl_ = std::make_unique<Impl>();
    error_.clear();
    // xmlCtxtReadMemory takes its size as an int, which could not hold a longer text.
    if (text.size() > std::size_t(INT32_MAX)) {
        error_ = "document too large";
        return false;
    }
    impl_->doc = read_with(
        [&](xmlParserCtxtPtr c) {
            return xmlCtxtReadMemory(c, text.data(), int(text.size()), nullptr, nullptr,
                                     kParseOptions);
        },
        error_);
    return impl_->doc != nullptr;
}

Node Document::root() const {
    return impl_->doc ? Node(xmlDocGetRootElement(impl_->doc)) : Node();
}

bool Document::save(const std::string& path) const {
    if (!impl_->doc) return false;
    // A document without a declared encoding is UTF-8; written without one, libxml2 would
    // turn every non-ASCII character into a reference. The declaration stays as it was.
    const bool declared = impl_->doc->encoding != nullptr;
    xmlChar* mem = nullptr;
    int size = 0;
    // The last argument asks for indentation, which stands in for the blank text dropped on
    // reading.
    xmlDocDumpFormatMemoryEnc(impl_->doc, &mem, &size, declared ? nullptr : "UTF-8", 1);
    if (!mem || size < 0) {
        xmlFree(mem);
        return false;
    }
    std::string text(reinterpret_cast<const char*>(mem), std::size_t(size));
    xmlFree(mem);
    if (!declared) {
        constexpr std::string_view kAdded = " encoding=\"UTF-8\"";
        const auto end = text.find("?>");
        const auto at = text.find(kAdded);
        // Turns version="1.0" encoding="UTF-8" back into version="1.0" alone. The match must lie
        // before the first ?> so that the same characters further down in the document are left as
        // they are.
        if (at != std::string::npos && at < end) text.erase(at, kAdded.size());
    }
    platform::OutputFile out;
    // commit is reached only when open worked and fwrite took every byte, so a short write does
    // not replace the old file.
    return out.open(path) &&
           std::fwrite(text.data(), 1, text.size(), out.stream()) == text.size() && out.commit();
}

} // namespace q3v::panel::xml

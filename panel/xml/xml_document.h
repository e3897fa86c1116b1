// Board descriptions and palette catalogues as a small document tree.
//
// A document is read without network access, DTD loading or entity substitution. Text
// nodes that hold only white space are dropped on reading, so the remaining children
// (elements, comments, other text) keep the positions the readers index by. Element names
// compare without ASCII case, attribute names exactly. Files declared as Shift_JIS are
// decoded as CP932, so Windows-made files with extension characters read. A save replaces
// the file atomically and keeps the declaration's encoding.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace q3v::panel::xml {

enum class NodeKind { Element, Text, Comment, Other };

// A view of one node; valid while its document lives. A default Node is empty (false).
class Node {
  public:
    Node() = default;
    explicit operator bool() const { return node_ != nullptr; }

    NodeKind kind() const;
    // The element's name; "#text", "#comment" or "#other" for the other kinds.
    std::string name() const;
    // True for an element whose name equals `name` without regard to ASCII case.
    bool is(std::string_view name) const;

    std::size_t child_count() const;
    // The child at `index` among all kept children; empty when out of range.
    Node child(std::size_t index) const;

    // The attribute's text, untrimmed; nullopt when the element lacks it (exact name).
    std::optional<std::string> attribute(std::string_view name) const;
    // Creates or replaces the attribute. False when this is not an element.
    bool set_attribute(std::string_view name, std::string_view value);

  private:
    friend class Document;
    explicit Node(void* node) : node_(node) {}
    void* node_ = nullptr;
};

class Document {
  public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Reads the file. False when it is missing or not well-formed; error() then says why
    // and the document is empty.
    bool load(const std::string& path);
    // Reads a document held in memory (same rules as load).
    bool parse(std::string_view text);
    // The document element; empty when nothing is loaded.
    Node root() const;
    // Writes the document to `path` in its declared encoding, replacing the file only when
    // the whole document was written. False (old file kept) on any failure.
    bool save(const std::string& path) const;

    const std::string& error() const { return error_; }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

} // namespace q3v::panel::xml

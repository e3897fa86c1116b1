/*
 * Reads an XML catalogue into pages of owned cells and finds entries by position or by text.
 * Loading goes from palettes to panels to their child elements, and the first missing required
 * attribute reports an error and ends it. Titles and pages grow in pairs, so one index serves
 * both. GetFirstEntry and GetNextEntry share one cursor, so a walk must not be interrupted by a
 * walk over another page.
 */
#include "palette_catalogue.h"

#include "leading_number.h"

#include "panel/model/panel_part.h"
#include "panel/model/port_table.h"
#include "panel/xml/xml_document.h"

#include <array>
#include <optional>
#include <utility>

namespace q3v::panel::app {
namespace {

using xml::Node;

// First words renamed before a search.
const std::pair<const char*, const char*> kQueryTagRenames[] = {{"TIM1", "TIM"}};

// A child element's required attributes, or nullopt when one is missing.
template <size_t N>
std::optional<std::array<std::string, N>> Required(const Node& node, const char* const (&names)[N]) {
    std::array<std::string, N> out;
    for (size_t i = 0; i < N; ++i) {
        // Only absence fails: an attribute that is present but empty, such as value="", passes.
        auto v = node.attribute(names[i]);
        if (!v) return std::nullopt;
        out[i] = *v;
    }
    return out;
}

// Applies one child element of a PANEL to its part; false when an attribute is missing.
bool ApplyChild(const Node& child, CPanelCell& cell, CPanelPart& part) {
    if (child.is("PORT")) {
        // One PORT may list several ids: "P1.0, P1.1" with the name SW adds two ports, both called
        // SW.
        auto a = Required(child, {"id", "name"});
        if (a) part.own_ports.AddPorts((*a)[0], "", (*a)[1], "");
        return a.has_value();
    }
    if (child.is("USELIMIT")) {
        auto a = Required(child, {"value"});
        if (a) cell.SetUseLimit(LeadingNumber((*a)[0]));
        return a.has_value();
    }
    if (child.is("MEMSIZE")) {
        auto a = Required(child, {"rom"});
        if (a) part.SetMemorySize(LeadingNumber((*a)[0]));
        return a.has_value();
    }
    if (child.is("CONNECTOR")) {
        auto a = Required(child, {"type", "id", "name"});
        if (!a) return false;
        // Ids count from 1 in the file and from 0 in the part. An id of 0, or one without digits,
        // goes on as -1.
        const int index = LeadingNumber((*a)[1]) - 1;
        if ((*a)[0] == "in") part.SetLeftLabel(index, (*a)[2]);
        else if ((*a)[0] == "out") part.SetRightLabel(index, (*a)[2]);
        return true;
    }
    struct TextChild {
        const char* element;
        const char* attribute;
        std::string CPanelPart::*field;
    };
    // Elements that only copy one attribute into one string field; a repeated element overwrites
    // the earlier value.
    static const TextChild kTexts[] = {
        {"IMG", "title", &CPanelPart::image_title},
        {"CHATTERING", "value", &CPanelPart::chattering},
        {"PORTSHARE", "name", &CPanelPart::port_share},
        {"HELP", "file", &CPanelPart::help_file},
    };
    for (const auto& t : kTexts) {
        if (!child.is(t.element)) continue;
        auto v = child.attribute(t.attribute);
        if (v) part.*t.field = *v;
        return v.has_value();
    }
    if (child.is("ALIAS")) {
        auto v = child.attribute("name");
        if (v) part.aliases.push_back(*v);
        return v.has_value();
    }
    if (child.is("VISIBLE")) {
        auto v = child.attribute("value");
        // The comparison is exact, so "OFF" leaves the part visible.
        if (v) part.visible = *v == "off" ? 0 : 1;
        return v.has_value();
    }
    return true; // other elements are skipped
}

} // namespace

// Always returns false, so a caller can report and leave in one statement. Without a handler the
// load fails silently.
bool CPaletteCatalogue::Fail() {
    if (m_report) m_report(kCatalogueErrorMessage);
    return false;
}

void CPaletteCatalogue::RemoveAll() {
    m_pages.clear();
    m_titles.clear();
    m_nCursor = 0;
}

bool CPaletteCatalogue::LoadPaletteCatalogue(const std::string& path) {
    // This destroys the old cells, so pointers handed out earlier are dead even when the new load
    // fails.
    RemoveAll();
    xml::Document doc;
    if (!doc.load(path) || !doc.root()) return Fail();
    const Node root = doc.root();
    for (size_t p = 0; p < root.child_count(); ++p) {
        const Node palette = root.child(p);
        if (palette.kind() != xml::NodeKind::Element || !palette.is("PALETTE")) continue;
        auto title = palette.attribute("name");
        if (!title) return Fail();
        // Title and page are added before the panels are read, so an error further down keeps the
        // page with the entries finished so far.
        m_titles.push_back(*title);
        m_pages.emplace_back();
        for (size_t e = 0; e < palette.child_count(); ++e) {
            const Node panel = palette.child(e);
            if (panel.kind() != xml::NodeKind::Element || !panel.is("PANEL")) continue;
            auto a = Required(panel, {"type", "name", "value"});
            if (!a) return Fail();
            auto cell = std::make_unique<CPanelCell>((*a)[0]);
            // A type text that yields no part makes a spacer; its child elements are neither
            // applied nor checked.
            if (CPanelPart* part = cell->GetPart()) {
                part->palette_name = (*a)[1];
                for (size_t c = 0; c < panel.child_count(); ++c) {
                    const Node child = panel.child(c);
                    if (child.kind() != xml::NodeKind::Element) continue;
                    if (!ApplyChild(child, *cell, *part)) return Fail();
                }
            }
            // The cell joins its page only after its children were applied, so an error in one of
            // them drops the half-read entry.
            m_pages.back().push_back(std::move(cell));
        }
    }
    return true;
}

std::string CPaletteCatalogue::GetPageTitle(int index) const {
    if (index < 0 || index >= GetPageCount()) return {};
    return m_titles[static_cast<size_t>(index)];
}

CPanelCell* CPaletteCatalogue::GetFirstEntry(int page) {
    m_nCursor = 0;
    return GetNextEntry(page);
}

CPanelCell* CPaletteCatalogue::GetNextEntry(int page) {
    if (page < 0 || page >= GetPageCount()) return nullptr;
    const auto& entries = m_pages[static_cast<size_t>(page)];
    if (m_nCursor < 0 || m_nCursor >= static_cast<int>(entries.size())) return nullptr;
    return entries[static_cast<size_t>(m_nCursor++)].get();
}

// Leaves the cursor alone, so it can be called in the middle of a walk.
std::vector<CPanelCell*> CPaletteCatalogue::AllEntries() const {
    std::vector<CPanelCell*> out;
    for (const auto& page : m_pages)
        for (const auto& cell : page) out.push_back(cell.get());
    return out;
}

// Scores entries by how many leading words equal the query's. An entry counts only when its first
// three words match, or all of them if it has fewer: "AND" alone does not find "AND R", which
// needs two.
CPanelCell* CPaletteCatalogue::FindEntry(const std::string& text) const {
    std::vector<std::string> query = SplitTokens(text);
    if (query.empty()) return nullptr;
    for (const auto& [from, to] : kQueryTagRenames)
        if (query[0] == from) query[0] = to;

    size_t best = 0;
    CPanelCell* result = nullptr;
    for (const auto& page : m_pages) {
        for (const auto& cell : page) {
            const CPanelPart* part = cell->GetPart();
            if (!part) continue;
            const std::vector<std::string> words = SplitTokens(cell->GetLocationText());
            if (words.empty()) continue;
            if (words[0] != query[0]) {
                bool alias = false;
                for (const auto& a : part->aliases) alias = alias || a == query[0];
                if (!alias) continue;
                // With the tag replaced, the comparison below starts with a hit: "NOR R" becomes
                // "OR R" and matches an "OR R" entry in both words.
                query[0] = words[0]; // the rest of the search looks for the entry's own tag
            }
            const size_t need = std::min<size_t>(3, words.size());
            const size_t common = std::min(words.size(), query.size());
            for (size_t m = 1; m <= common && words[m - 1] == query[m - 1]; ++m) {
                // The strict comparison keeps the earliest of equally good entries.
                if (m > best && m >= need) {
                    best = m;
                    result = cell.get();
                    if (m >= 3) return result;
                }
            }
        }
    }
    return result;
}

} // namespace q3v::panel::app

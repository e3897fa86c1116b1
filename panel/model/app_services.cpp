/*
 * Holds the process-wide pointers to the installed services and dialog runner, and supplies the
 * default behaviour behind both interfaces. Getters return null until a setter has installed an
 * object. Catalogue lookup scores the entries that the concrete services supply.
 */
#include "panel/model/app_services.h"

#include "panel/model/panel_cell.h"

#include <algorithm>
#include <utility>

namespace q3v::panel {

namespace {
PanelAppServices* g_services = nullptr;
PropertyDialogRunner* g_runner = nullptr;
} // namespace

PanelAppServices::~PanelAppServices() = default;
PropertyDialogRunner::~PropertyDialogRunner() = default;

// Run gets the request's own token list by reference, so its edits land there; id 186 arrives as
// "186".
int PropertyDialogRunner::RunDialog(DialogRequest& request) {
    return Run(std::to_string(request.id), request.title, request.tokens);
}

// A missing key yields one shared empty string, so the reference never dangles.
const std::string& DialogRequest::Member(const std::string& key) const {
    static const std::string none;
    auto it = members.find(key);
    return it != members.end() ? it->second : none;
}

PanelAppServices* GetPanelAppServices() { return g_services; }
// Hands back the previous pointer so the caller can restore it; neither object is deleted here.
PanelAppServices* SetPanelAppServices(PanelAppServices* s) { return std::exchange(g_services, s); }
PropertyDialogRunner* GetPropertyDialogRunner() { return g_runner; }
PropertyDialogRunner* SetPropertyDialogRunner(PropertyDialogRunner* r) { return std::exchange(g_runner, r); }

const CPanelCell* PanelAppServices::FindCatalogueEntry(Catalogue which, const std::string& text) const {
    std::vector<std::string> want = SplitTokens(text);
    if (want.empty()) return nullptr;
    const CPanelCell* best = nullptr;
    int best_shared = -1;
    for (const CPanelCell* entry : Entries(which)) {
        const CPanelPart* part = entry->GetPart();
        if (!part || part->tokens.empty()) continue;
        const auto& have = part->tokens;
        bool tag_ok = have[0] == want[0] ||
                      std::find(part->aliases.begin(), part->aliases.end(), want[0]) != part->aliases.end();
        if (!tag_ok) continue;
        // An alias match scores 0, because its first token already differs.
        int shared = 0;
        while (shared < 3 && static_cast<size_t>(shared) < have.size() &&
               static_cast<size_t>(shared) < want.size() && have[static_cast<size_t>(shared)] == want[static_cast<size_t>(shared)])
            ++shared;
        // Starting from -1 lets a score of 0 win; on ties the earlier entry stays.
        if (shared > best_shared) {
            best_shared = shared;
            best = entry;
        }
    }
    return best;
}

} // namespace q3v::panel

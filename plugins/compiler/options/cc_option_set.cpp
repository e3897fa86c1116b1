#include "plugins/compiler/options/cc_option_set.h"

namespace q3v::ccq3v0p {

namespace {
const plugin::OptionSchema kSchema{};
CCFacts g_facts;
} // namespace

const plugin::OptionSchema& CCSchema() {
    return kSchema;
}
void SetCCFacts(const CCFacts& facts, int) {
    g_facts = facts;
}
const CCFacts& GetCCFacts() {
    return g_facts;
}
void ClearCCWarnings() {}
int ControlToCode(int, int) {
    return 0;
}
int CodeToControl(int, int) {
    return 0;
}

CCOptionSet::CCOptionSet(plugin::OptionModule* module, std::string key, int debug)
    : plugin::COptionSet(module, std::move(key), debug), debug_(debug) {}
CCOptionSet::CCOptionSet(const plugin::COptionSet& set, int debug)
    : plugin::COptionSet(set), debug_(debug) {}
int CCOptionSet::ResetValue(int) {
    return 0;
}
int CCOptionSet::GetString(int, std::string&) const {
    return 0;
}
int CCOptionSet::SetCurrent(int, std::string) {
    return 0;
}
void CCOptionSet::ResetToDefaults() {}
int CCOptionSet::Read(const plugin::ProjectText&) {
    return 0;
}
bool CCOptionSet::Write(plugin::ProjectText&) {
    return false;
}
int CCOptionSet::MakeCommandLine(std::string&, std::string_view, const plugin::COptionSet*) const {
    return 1;
}
void CCOptionSet::GetStartupObject(std::string&) const {}
void CCOptionSet::GetLibraryName(std::string&, int) const {}
std::unique_ptr<CCOptionSet> CCOptionSet::MakeDifference(const CCOptionSet&) const {
    return nullptr;
}
int CCOptionSet::HasDifference() const {
    return 0;
}
int CCOptionSet::ApplyDifference(const CCOptionSet&, const CCOptionSet&) {
    return 0;
}
int CCOptionSet::GetIncludeFolderChain(QvPathBlock*) const {
    return -1;
}

} // namespace q3v::ccq3v0p

/*
 * Holds one named set of option values in memory and moves it to and from a section of the project
 * text, driven by the module's schema. Values sit in three vectors (flags, texts, histories) sized
 * from that schema, and item numbers are turned into positions in them by a few range checks that
 * the accessors share. Loading reads the stored version first, because it decides which keys are
 * read and how; saving gathers the keys and hands the section over in one call. The plug-in-wide
 * switch is kept in the module, so loading a set that stores it changes it for the other sets of
 * that module too.
 */
#include "plugins/framework/option_set.h"

#include "plugins/framework/project_text.h"
#include "plugins/framework/stored_value.h"

#include <algorithm>

namespace q3v::plugin {

namespace {

// A trailing ',' is dropped from a stored list text, but one character always stays.
std::string WithoutTrailingCommas(std::string text) {
    // The size test also keeps back() away from an empty text: "a,b,," becomes "a,b", ",," becomes
    // ",", and "" stays "".
    while (text.size() > 1 && text.back() == ',')
        text.pop_back();
    return text;
}

int FlagCount(const OptionModule* m) {
    return m && m->schema ? m->schema->flag_count : 0;
}

int HistoryCount(const OptionModule* m) {
    return m && m->schema ? m->schema->history_count : 0;
}

// Without a schema there is still one text item, whereas flags and histories then count none.
int TextCount(const OptionModule* m) {
    return m && m->schema ? m->schema->text_count : 1;
}

} // namespace

// Flags start at 0 here, not at their schema defaults; only the named constructor runs Reset. The
// module is kept by pointer and read again by later calls, so it must outlive the set.
COptionSet::COptionSet(OptionModule* module)
    : module_(module), flags_(static_cast<size_t>(FlagCount(module)), 0),
      texts_(static_cast<size_t>(TextCount(module))),
      histories_(static_cast<size_t>(HistoryCount(module))) {}

// Delegates first so that the vectors have their sizes before Reset walks them.
COptionSet::COptionSet(OptionModule* module, std::string name, int debug)
    : COptionSet(module) {
    name_ = std::move(name);
    version_ = module && module->schema ? module->schema->version : 0;
    Reset(debug);
}

COptionSet::~COptionSet() = default;

// Flags count from 1, so item 1 is flags_[0]. The pseudo items 0 (version) and -1 (switch) fail
// this test, and the general accessors therefore never touch them.
bool COptionSet::IsFlag(int item) const {
    return item >= 1 && item <= static_cast<int>(flags_.size());
}

bool COptionSet::IsHistory(int item) const {
    return item >= kFirstHistory && item < kFirstHistory + static_cast<int>(histories_.size());
}

// Null for an item that is no text item, which callers use as the test of the item's kind.
std::string* COptionSet::Text(int item) {
    const int i = item - kTextItem;
    return i >= 0 && i < static_cast<int>(texts_.size()) ? &texts_[static_cast<size_t>(i)]
                                                         : nullptr;
}

const std::string* COptionSet::Text(int item) const {
    // The cast is harmless: the other overload only works out an address and changes nothing.
    return const_cast<COptionSet*>(this)->Text(item);
}

StringList* COptionSet::History(int item) {
    return IsHistory(item) ? &histories_[static_cast<size_t>(item - kFirstHistory)] : nullptr;
}

const StringList* COptionSet::History(int item) const {
    return IsHistory(item) ? &histories_[static_cast<size_t>(item - kFirstHistory)] : nullptr;
}

// For a history this is the number of entries it holds; text items and unknown items give 0.
int COptionSet::GetValue(int item) const {
    if (IsFlag(item))
        return flags_[static_cast<size_t>(item - 1)];
    if (const StringList* h = History(item))
        return static_cast<int>(h->size());
    return 0;
}

// For a history the value is a new length and can only shorten it: 2 on four entries keeps the
// newest two, 0 empties it, and 4 on two entries changes nothing but still returns 1. A length of
// kHistoryDepth or more is refused.
int COptionSet::SetValue(int item, int value) {
    if (IsFlag(item)) {
        flags_[static_cast<size_t>(item - 1)] = value;
        return 1;
    }
    StringList* h = History(item);
    if (!h || value < 0 || value >= kHistoryDepth)
        return 0;
    if (static_cast<size_t>(value) < h->size())
        h->resize(static_cast<size_t>(value));
    return 1;
}

// Success depends on the index being below kHistoryDepth, not on how many entries are held. On 0,
// `out` is left as it was.
int COptionSet::GetItem(int item, int index, std::string& out) const {
    const StringList* h = History(item);
    if (!h || index < 0 || index >= kHistoryDepth)
        return 0;
    out = GetStringAt(*h, index);
    return 1;
}

int COptionSet::SetItem(int item, int index, std::string text) {
    StringList* h = History(item);
    if (!h || index < 0 || index >= kHistoryDepth)
        return 0;
    SetStringAt(*h, index, WithoutTrailingCommas(std::move(text)));
    return 1;
}

// A text item is replaced, while a history takes the text as its newest entry at the front and
// drops the oldest once it passes kHistoryDepth. Equal entries are not merged, so pushing the same
// text twice stores it twice.
int COptionSet::PushItem(int item, std::string text) {
    text = WithoutTrailingCommas(std::move(text));
    if (std::string* t = Text(item)) {
        *t = std::move(text);
        return 1;
    }
    StringList* h = History(item);
    if (!h)
        return 0;
    h->insert(h->begin(), std::move(text));
    if (h->size() > static_cast<size_t>(kHistoryDepth))
        h->pop_back();
    return 1;
}

int COptionSet::CopyItems(int item, StringList& out) const {
    const StringList* h = History(item);
    if (!h)
        return 0;
    out = *h;
    return 1;
}

// A table of defaults shorter than the flag count gives 0 for the flags beyond its end.
int COptionSet::GetDefault(int item) const {
    if (!IsFlag(item) || !module_ || !module_->schema)
        return 0;
    const auto& d = module_->schema->defaults;
    return static_cast<size_t>(item - 1) < d.size() ? d[static_cast<size_t>(item - 1)] : 0;
}

int COptionSet::GetText(int item, std::string& out) const {
    const std::string* t = Text(item);
    if (!t)
        return 0;
    out = *t;
    return 1;
}

// The front entry is the value in force; an empty history and one whose front was blanked by Reset
// both give an empty text.
std::string COptionSet::Current(int item) const {
    const StringList* h = History(item);
    return h && !h->empty() ? h->front() : std::string();
}

void COptionSet::Reset(int debug) {
    for (int i = 1; i <= static_cast<int>(flags_.size()); ++i)
        flags_[static_cast<size_t>(i - 1)] = GetDefault(i);
    // Must follow the defaults, since it overrides them for the flags tied to the build mode.
    if (module_ && module_->schema)
        for (int item : module_->schema->debug_items)
            if (IsFlag(item))
                flags_[static_cast<size_t>(item - 1)] = debug ? 1 : 0;
    // The earlier values stay offered, but the option is no longer given.
    for (auto& h : histories_) {
        // The list keeps its length: {"a", "b", "c"} becomes {"", "a", "b"}. An empty history
        // already means "not given" and needs no blank entry.
        if (h.empty())
            continue;
        h.pop_back();
        h.insert(h.begin(), std::string());
    }
    for (size_t i = 0; i < texts_.size(); ++i) {
        const int item = kTextItem + static_cast<int>(i);
        if (module_ && module_->schema && module_->schema->text_default) {
            // A nullopt from the hook keeps the present text; only a schema without the hook
            // clears it.
            if (auto v = module_->schema->text_default(item, *module_))
                texts_[i] = std::move(*v);
        } else {
            texts_[i].clear();
        }
    }
}

// Told from the name alone: "<base> <mode>" has one space, and a second one means a source name
// follows.
bool COptionSet::InSourceSet() const {
    const size_t first = name_.find(' ');
    return first != std::string::npos && name_.find(' ', first + 1) != std::string::npos;
}

// Without a readable version key nothing is changed and the result is false, so the set keeps what
// it held.
bool COptionSet::Load(const ProjectText& file) {
    if (!module_ || !module_->schema)
        return false;
    const OptionSchema& schema = *module_->schema;
    const auto version = StoredInteger(file.Get(name_, module_->KeyName(VersionKeyId(schema))));
    if (!version)
        return false;
    // An older set goes wholly to load_old when the schema has it and then counts as current;
    // otherwise the stored version is kept and passed to the key lookup.
    if (*version < schema.version && schema.load_old) {
        schema.load_old(*this, file, *module_);
        version_ = schema.version;
    } else {
        version_ = *version;
        LoadKeys(file, *version);
    }
    // Gets the version found in the file, even where version_ has just been raised.
    if (schema.after_load)
        schema.after_load(*this, file, *module_, *version);
    return true;
}

void COptionSet::LoadKeys(const ProjectText& file, int stored_version) {
    const OptionSchema& schema = *module_->schema;
    const bool source_set = InSourceSet();
    for (const OptionKey& key : schema.read_order) {
        if (!module_->Uses(key) || key.item == kVersionItem || key.form == KeyForm::derived ||
            (key.project_sets_only && source_set))
            continue;
        // The hook is asked at every version, the current one included, so it has to name today's
        // keys as well.
        const int key_id = schema.stored_key ? schema.stored_key(key, stored_version) : key.key_id;
        if (key_id < 0)
            continue;
        const std::string name = module_->KeyName(key_id);
        switch (key.form) {
        case KeyForm::integer: {
            auto v = StoredInteger(file.Get(name_, name));
            if (!v && key.zero_when_missing)
                v = 0;
            // A missing integer leaves the item at its earlier value, usually the one Reset gave.
            if (!v)
                break;
            if (key.item == kSwitchItem)
                module_->switch_value = *v;
            else
                SetValue(key.item, *v);
            break;
        }
        case KeyForm::list:
            // Reading stops at the first missing index: with 0, 1 and 3 stored, 3 is not read.
            // Save therefore numbers without gaps.
            for (int i = 0; i < kHistoryDepth; ++i) {
                const auto v = StoredText(file.Get(name_, name + std::to_string(i)));
                if (!v)
                    break;
                SetItem(key.item, i, *v);
            }
            break;
        case KeyForm::text:
            if (const auto v = StoredText(file.Get(name_, name)))
                if (std::string* t = Text(key.item))
                    *t = *v;
            break;
        case KeyForm::derived:
            break;
        }
    }
}

bool COptionSet::Save(ProjectText& file) const {
    if (!module_ || !module_->schema)
        return false;
    // The version written is the schema's, not version_, because the keys go out in the current
    // format whatever was loaded.
    const OptionSchema& schema = *module_->schema;
    KeyValues keys;
    const bool source_set = InSourceSet();
    for (const OptionKey& key : schema.write_order) {
        if (!module_->Uses(key) || (key.project_sets_only && source_set))
            continue;
        const std::string name = module_->KeyName(key.key_id);
        switch (key.form) {
        case KeyForm::integer: {
            const int v = key.item == kVersionItem  ? schema.version
                          : key.item == kSwitchItem ? module_->switch_value
                                                    : GetValue(key.item);
            keys.emplace_back(name, std::to_string(v));
            break;
        }
        case KeyForm::list: {
            // The first entry always (even empty), the later non-empty ones under the next
            // free index; a list of empty entries only writes nothing, so what is read back
            // writes the same again.
            const StringList* h = History(key.item);
            if (!h || std::all_of(h->begin(), h->end(), [](const auto& e) { return e.empty(); }))
                break;
            // {"", "a", "", "b"} is written as 0 = "", 1 = "a", 2 = "b"; the empty front is kept
            // because it says the option is not given.
            int index = 0;
            for (size_t i = 0; i < h->size(); ++i)
                if (i == 0 || !(*h)[i].empty())
                    keys.emplace_back(name + std::to_string(index++), (*h)[i]);
            break;
        }
        case KeyForm::text: {
            const std::string* t = Text(key.item);
            const std::string value = !t ? std::string()
                                      : schema.stored_text ? schema.stored_text(*t, *module_)
                                                           : *t;
            if (!(key.omit_empty && value.empty()))
                keys.emplace_back(name, value);
            break;
        }
        case KeyForm::derived:
            keys.emplace_back(name, schema.derived_value
                                        ? schema.derived_value(*this, key, *module_)
                                        : std::string());
            break;
        }
    }
    return file.ReplaceSection(name_, keys);
}

void COptionSet::DeleteSection(ProjectText& file) const {
    file.DeleteSections(name_); // a duplicate would come back at the next start
}

} // namespace q3v::plugin

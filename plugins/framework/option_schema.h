// A plug-in's option set described as data: its items, the project-file keys that hold
// them, their defaults, the series they belong to, the order of reading and writing, and the
// hooks for an older stored format and for a derived text. One engine (COptionSet) reads,
// writes, resets, compares and merges every plug-in's sets from this description.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace q3v::plugin {

class COptionSet;
class ProjectText;
struct OptionModule;

// Item numbers: flags 1..flag_count, the text item, histories from kFirstHistory.
inline constexpr int kTextItem = 101;
inline constexpr int kFirstHistory = 201;
inline constexpr int kHistoryDepth = 5;
// Pseudo items of the key table.
inline constexpr int kVersionItem = 0;
inline constexpr int kSwitchItem = -1; // the plug-in-wide switch (module state, not the set's)

// `derived`: a value worked out from the set when it is written (never read back).
enum class KeyForm { integer, list, text, derived };

struct OptionKey {
    int item;
    KeyForm form;
    int key_id;              // string id of the key name (read at its base id)
    int only_series = -1;    // the series index the key belongs to; -1 every series
    bool zero_when_missing = false; // a missing integer reads as 0 (else the item is left)
    bool project_sets_only = false; // not read or written in a source's own set
    unsigned needs = 0;     // OptionModule::facts bits the key needs (0: always there)
    bool omit_empty = false; // a text key with an empty value is not written
};

// Key-table rows of the plain forms: a whole number (present only with the `needs` facts),
// a history list, a text.
constexpr OptionKey IntegerKey(int item, int key_id, unsigned needs = 0) {
    return {item, KeyForm::integer, key_id, -1, false, false, needs};
}
constexpr OptionKey ListKey(int item, int key_id) {
    return {item, KeyForm::list, key_id};
}
constexpr OptionKey TextKey(int item, int key_id) {
    return {item, KeyForm::text, key_id};
}

// A comma list (include folders, symbols) as change sets and merges treat it.
struct CommaListRule {
    int item;
    bool folders;  // entries compare as folders (same folder), else as exact text
    int limit;     // most entries a merge leaves
    int limit_code; // the bit a merge reports when the limit stopped it
    bool quoted = false;       // commas inside double quotes do not split
    bool ignore_case = false;  // entries compare without regard to case (not as folders)
    bool whole_or_none = false; // a merge that would pass the limit leaves the list as it was
};

struct OptionSchema {
    int flag_count;
    int history_count;
    int version;
    std::span<const int> defaults;    // flag_count values
    std::span<const int> debug_items; // flags that follow the build mode's debug value
    std::span<const OptionKey> read_order;
    std::span<const OptionKey> write_order;
    std::span<const CommaListRule> comma_lists;
    // Reads a set stored in an older format (its version below `version`).
    std::function<void(COptionSet&, const ProjectText&, const OptionModule&)> load_old;
    // The stored form of the text item (e.g. with a parameter file's lines taken in).
    std::function<std::string(const std::string& text, const OptionModule&)> stored_text;
    // Without load_old, an older set is read with the keys this names for its version (the
    // string id of the key's name then; a negative id: the key is not read at that version).
    std::function<int(const OptionKey&, int stored_version)> stored_key = nullptr;
    // Runs after every read: values spread over several keys, older codes, checks.
    std::function<void(COptionSet&, const ProjectText&, OptionModule&, int stored_version)>
        after_load = nullptr;
    // The text a derived key is written with.
    std::function<std::string(const COptionSet&, const OptionKey&, const OptionModule&)>
        derived_value = nullptr;
    // The text items kTextItem .. kTextItem + text_count - 1.
    int text_count = 1;
    // A text item's value after a reset; nullopt keeps what the item holds (empty when not
    // given).
    std::function<std::optional<std::string>(int item, const OptionModule&)> text_default =
        nullptr;
};

} // namespace q3v::plugin

// The editor's file dialogs as plain calls: what the document and the application hand in
// (settings, the proposed name, the document's codes) and what they get back. The calls run
// the dialogs modally; callers and their tests may put a fake of their own behind them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

class CRegistry;
class QWidget;

namespace q3v::ide::util {

// The text encodings of the Open list (positions) and of the Save As radios (codes).
enum OpenEncoding : int {
    kOpenAutoSelect = 0,
    kOpenShiftJis = 1,
    kOpenEuc = 2,
    kOpenJis = 3,
    kOpenUnicode = 4,
    kOpenUtf8 = 5,
};
enum SaveEncoding : int {
    kSaveShiftJis = 0,
    kSaveEuc = 1,
    kSaveJis = 2,
    kSaveUnicode = 3,
    kSaveUtf8 = 5,
};
enum LineEndCode : int { kLineEndCrLf = 0, kLineEndLf = 1, kLineEndCr = 2 };

// How the chosen files are read: one window each, with layers, or several into one window.
enum OpenMode : int { kOpenPlain = 0, kOpenLayered = 1, kOpenSeveralInOne = 2 };

// The ten layering rules, in their registry names' order.
inline constexpr int kLayerRuleCount = 10;
using LayerRules = std::array<int, kLayerRuleCount>;

// The settings and state the dialogs read; what they change comes back in the results.
struct FileDialogSettings {
    bool use_open_close_path = false; // "UseOpenCloseParth"
    std::string open_close_dir;       // "PathOpenCloseDir"
    bool workspace_open = false;
    std::string project_dir; // the current project's folder
    bool read_layer_on = false; // "ReadLayerOn"
    bool layer_all_on = false;  // "LayerAllOn"
    LayerRules layer_rules{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The application's registry accessor: when set, the Open dialog reads the layering
    // rules from it on opening and writes them after the rule dialog's OK.
    CRegistry* registry = nullptr;
    // The layering-rule dialog behind the Open dialog's button 1170: false when cancelled.
    std::function<bool(LayerRules&)> rule_dialog;
    int chg_tab_to_space = 0;  // "ChgTabToSpace"
    int layer_indent = 0;      // "LayerIndent": 0 tabs, 1 half-width spaces, 2 none
    int no_replace_layer = 1;  // "NoReplaceLayer"
};

struct OpenRequest {
    std::string title;          // empty: the dialog's own
    unsigned help_context = 5010; // 5020 is File > Insert: no several-files box
    std::string filter;         // "description|patterns|...||"
    int filter_index = 1;       // the remembered file type (1-based; 3 the layered type)
    bool allow_multi = true;
    bool no_layering = false;   // the owner's no-layering switch
};

struct OpenChoice {
    std::vector<std::string> paths; // full paths in selection order
    int encoding = kOpenAutoSelect;
    bool read_only = false;
    int mode = kOpenPlain; // several files into one window wins over layers
    bool layered = false;    // the read-with-layers box
    bool one_window = false; // the several-files box
    int filter_index = 1;
    // The layering rules after the rule dialog (written back by the caller's registry).
    LayerRules layer_rules{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    bool layer_rules_changed = false;
};

struct SaveAsRequest {
    std::string path;        // the proposed name (or a folder)
    std::string filter;
    int filter_index = 1;    // 3 the layered type
    int encoding = kSaveShiftJis; // the document's
    int line_end = kLineEndCrLf;  // the document's
    bool no_source_file = true;
    bool view_source_word = false; // the view's source-file word is not 0
    std::string text_ext;    // the extension a text name gets back; empty: ".txt"
    std::function<void()> rename_source; // the source-rename button's step
};

struct SaveAsResult {
    std::string path;
    int filter_index = 1;
    int encoding = kSaveShiftJis;
    int line_end = kLineEndCrLf;
    bool layered = false; // the layered type chosen
    bool no_source_file = true;
    int chg_tab_to_space = 0;
    int layer_indent = 0;
    int no_replace_layer = 1;
};

// Each answers 1 (OK) or 2 (cancelled).
int AskOpenFiles(QWidget* parent, const FileDialogSettings& settings, const OpenRequest& req,
                 OpenChoice& out);
int AskSaveAs(QWidget* parent, const FileDialogSettings& settings, const SaveAsRequest& req,
              SaveAsResult& out);
// The properties of a file (also of one that does not exist).
void ShowFileProperties(QWidget* parent, const std::string& path);

} // namespace q3v::ide::util

// The tool-bar page of the customisation sheet: the buttons of the standard bar and of the
// build bar, chosen among the catalogue's commands with a picture, in order, with their
// separators. It edits copies of both bars' lists; OK hands them to the frame.
#pragma once

#include "ide/macro/windows/custom_list_page.h"

#include <optional>

namespace q3v::ide::macro {

inline constexpr int kToolbarPageId = 657;
inline constexpr int kMsgBoxOnlyToolbar = 2162; // E1703
extern const ui::DialogTemplate kToolbarPageTemplate;

// What the page reads from and hands back to the main frame; bar 0 is the standard bar,
// bar 1 the build bar.
class ToolbarPageHost {
public:
    virtual ~ToolbarPageHost() = default;
    // The command ids the bar shows now (0 a separator).
    virtual std::vector<uint32_t> BarButtons(int bar) = 0;
    // The bar's built-in buttons; none when the frame has no such bar.
    virtual std::optional<std::vector<uint32_t>> BarDefaultButtons(int bar) = 0;
    // Records whether the bar is visible now and rebuilds it from `ids`.
    virtual void RebuildToolbar(int bar, const std::vector<uint32_t>& ids) = 0;
};

class CUserCustomToolbar2 : public CCustomListPage {
    Q_OBJECT
public:
    explicit CUserCustomToolbar2(ToolbarPageHost& host);
    ~CUserCustomToolbar2() override;

    // The page's list of each bar (as stored after the last change).
    const std::vector<std::vector<uint32_t>>& bars() const { return bars_; }
    int bar() const { return bar_; }

protected:
    bool OnInitDialog() override;
    bool OnKillActive() override;
    void OnOK() override;
    void FillCommands(int menu) override;
    void OnAdd() override;
    void OnAddSeparator() override;
    void OnReset() override;
    void RowsChanged() override;

private:
    void OnBarChange();

    ToolbarPageHost& host_;
    std::vector<std::vector<uint32_t>> bars_;
    int bar_ = 0;
};

} // namespace q3v::ide::macro

// The row of small value edits that four property dialogs share: values are shown largest
// first and stored distinct, in range and in descending order whatever order they were typed.
#pragma once

#include <string>
#include <vector>

namespace q3v::panel {

class CPropertyDialogModel;

class CValueEditList {
public:
    virtual ~CValueEditList();

    // The edits' texts, in reading order (not owned).
    std::vector<std::string*> edits;

    // "%d" of each non-empty edit's leading digits ("0" for text without digits).
    std::vector<std::string> CollectValues() const;
    static void RemoveOutOfRange(std::vector<std::string>& list, int maximum, int minimum);
    // Largest first, each value once, empty entries dropped.
    static void SortDescending(std::vector<std::string>& list);
    void FillEdits(const std::vector<std::string>& list);
    // True when the text is empty or its value lies in [minimum, maximum].
    static bool CheckEditRange(const std::string& text, int maximum, int minimum);
    // Index of the first edit outside [minimum, maximum], -1 when all pass.
    int FirstOutOfRange(int maximum, int minimum) const;
};

// The decimal value of the leading digits (after blanks and a sign); 0 without digits.
int LeadingDecimal(const std::string& text);

} // namespace q3v::panel

// CQlwFileOpenDlg: the base of every file dialog of the environment. It runs the Open or
// Save dialog, takes a help context number (0: no help topic), keeps the read-only box in
// its flags, and hands out the full paths of a selection one by one (GetNextPathName),
// also for names the user typed as full paths.
#pragma once

#include "ui/qt/file_dialog.h"

#include <cstddef>
#include <string>

class CQlwFileOpenDlg : public q3v::ui::FileDialog {
    Q_OBJECT

public:
    // A position in the selection; kEnd after the last name.
    using Position = std::size_t;
    static constexpr Position kEnd = static_cast<Position>(-1);

    CQlwFileOpenDlg(bool open, const std::string& default_ext, const std::string& file_name,
                    unsigned flags, const std::string& filter, QWidget* parent = nullptr,
                    unsigned help_context = 0);

    // kIdOk, or kIdCancel when the dialog was cancelled; the focus goes back where it was.
    int DoModal();

    unsigned help_context() const { return help_context_; }

    // The selection as the platform's file buffer: explorer style, the folder, then each
    // name, each ended by NUL, with a NUL after the last; a single file is its full path.
    // Names outside the folder are full paths.
    const std::string& file_buffer() const { return buffer_; }
    std::size_t file_offset() const { return file_offset_; }
    // Sets the buffer as a dialog would leave it (tests, and callers that fill it).
    void SetFileBuffer(std::string buffer, std::size_t file_offset);

    Position GetStartPosition() const { return buffer_.empty() ? kEnd : 0; }
    std::string GetNextPathName(Position& pos) const;
    // The first full path of the selection.
    std::string GetPathName() const;

    // The selection walk on a buffer: `flags` decides the delimiter (NUL for explorer
    // style, a blank otherwise) and whether several names may be there. A name starting
    // with "//" (a network name) or "/" is full; else it is taken in the folder.
    static std::string NextPathName(const std::string& buffer, std::size_t file_offset,
                                    unsigned flags, Position& pos);

protected:
    // The read-only box goes into the flags when OK is pressed; the selection into the
    // buffer.
    bool OnFileNameOK() override;
    void ShowHelp() override;

private:
    void FillBuffer();

    unsigned help_context_;
    std::string buffer_;
    std::size_t file_offset_ = 0;
};

// The run's error log <work>/<name>.err: emptied at the start, one time-stamped line at a
// time, the file held open only for the moment of one line so the build's tools can append
// between two lines.
#pragma once

#include <string>

namespace q3v::panel::cc {

class ErrorLog {
  public:
    explicit ErrorLog(std::string path) : m_path(std::move(path)) {}

    void Clear() const;
    // "[YYYY-MM-DD HH:MM:SS]  text" and CR LF; a log that cannot be written loses the line.
    void Append(const std::string& text) const;
    // A tool's output as it stands, without a time stamp or line end of ours.
    void AppendOutput(const std::string& text) const;

    const std::string& Path() const { return m_path; }

  private:
    std::string m_path;
};

} // namespace q3v::panel::cc

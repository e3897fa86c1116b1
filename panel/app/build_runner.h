// The hand-over of a build from the document to the worker that runs it, and the three
// messages the worker posts back to the main frame.
#pragma once

#include "ui/core/dispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace q3v::panel {
class CPanelBoard;
}

namespace q3v::panel::app {

class CZtQ3VDoc;

// What the main frame takes from a build (posted through ui::Dispatcher to the frame's
// window key, so they run on the UI thread).
class BuildMessages {
  public:
    virtual ~BuildMessages();
    // The whole build text so far (a copy, owned by the receiver).
    virtual void OnBuildText(std::string text) = 0;
    virtual void OnBuildDone(int result) = 0;
    virtual void OnBuildRomSize(int figure) = 0;
};

struct BuildRequest {
    CZtQ3VDoc* document = nullptr;
    CPanelBoard* board = nullptr;
    std::string location_file; // the document's path
    std::string work_folder;
    std::string board_folder;
    std::string device;        // "ZDG36…" names cut to seven characters
    bool build_needed = true;
    bool japanese = false;
    bool language_from_command_line = false;
    BuildMessages* messages = nullptr; // the frame
    ui::WindowKey window = nullptr;    // the frame's dispatcher key
};

// One build's worker. The document makes a new one for every build and keeps the last.
class BuildRunner {
  public:
    virtual ~BuildRunner();
    // Starts the build; returns at once. The end reaches `request.messages` as OnBuildDone.
    virtual void Start(const BuildRequest& request) = 0;
    // The request of the last Start.
    const BuildRequest& request() const { return m_request; }

  protected:
    BuildRequest m_request;
};

// Until the build thread exists: posts one build text naming the file and the end message.
class StandInBuildRunner : public BuildRunner {
  public:
    void Start(const BuildRequest& request) override;
};

using BuildRunnerFactory = std::function<std::unique_ptr<BuildRunner>()>;

} // namespace q3v::panel::app

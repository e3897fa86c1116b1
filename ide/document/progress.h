// The progress control that readers and writers step (one step per percent).
#pragma once

namespace q3v::ide {

class ProgressBar {
  public:
    virtual ~ProgressBar() = default;
    virtual void StepIt() = 0;
};

} // namespace q3v::ide

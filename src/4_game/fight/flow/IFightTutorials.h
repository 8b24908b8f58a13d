#pragma once

#include <functional>
#include <string_view>

namespace Velmora::Fight {

// The tutorials as the fight's opening chain runs them: a tutorial starts unless already seen,
// and says when it has ended; the chain may also wait for every tutorial on screen to end. The
// command centre registers it (FightController::SetTutorials); without it no tutorial starts.
class IFightTutorials {
public:
    virtual ~IFightTutorials() = default;

    // Whether it started; `_ended` runs once when it has ended (never when it did not start).
    virtual bool TryStartTutorial(std::string_view _key, std::function<void()> _ended) = 0;
    virtual void WhenAllTutorialsEnded(std::function<void()> _ended) = 0;
};

}  // namespace Velmora::Fight

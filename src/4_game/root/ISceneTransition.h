#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Root {

// The titled full-screen transition around cutscenes, as the root scene drives it.
class ISceneTransition {
public:
    virtual ~ISceneTransition() = default;

    // The title is `_forceText` when given (an empty one included), else the translation of the key;
    // `_callback` runs once the transition is fully shown (after its title has been typed).
    virtual void Init(std::string_view _translationKey, std::function<void()> _callback,
                      std::optional<std::string> _forceText) = 0;
    virtual void Show(float _delay, float _duration) = 0;
    virtual void Hide(float _delay, float _duration) = 0;
};

}  // namespace Velmora::Root

#pragma once

#include <functional>

namespace Velmora::Cutscenes {

// What the intro cutscene asks of the main menu it plays behind. The menu (which builds on the
// command centre, not the reverse) implements it and registers itself while it lives.
class IIntroMainMenu {
public:
    // The answer the menu calls when the player starts a game, with its start-game action.
    using StartCallback = std::function<void(std::function<void()>)>;

    virtual ~IIntroMainMenu() = default;
    // Completes the menu's start-up; `_callback` answers the player's start.
    virtual void DelayedInitialization(StartCallback _callback, bool _launchMusic) = 0;
    // Fades the menu out, then calls back.
    virtual void Hide(std::function<void()> _callback) = 0;
    // Launches the new run.
    virtual void StartGame() = 0;
    virtual void ActivateMenuMusic(bool _activate) = 0;
    virtual bool IsPlayerFirstStart() const = 0;
    virtual bool IsPlayerFirstChapterFiveStart() const = 0;
};

// The menu of the loaded scenes, if any.
class IntroMainMenu {
public:
    static IIntroMainMenu* Get() { return menu; }
    static void Set(IIntroMainMenu* _menu) { menu = _menu; }
    static void Reset() { menu = nullptr; }

private:
    static inline IIntroMainMenu* menu = nullptr;
};

}  // namespace Velmora::Cutscenes

#pragma once

#include "core/SceneName.h"
#include "engine/Component.h"
#include "engine/Subscription.h"
#include "engine/InputElements.h"

#include <string>
#include <vector>

namespace Velmora::RootView {

// The card of a screen that is still to come: it names the screen and the keys that take the flow
// on as that screen will (start a run, continue it, go back to the menu, quit), so the
// game can be walked from start-up to a run and back. The main menu's card also loads the saves
// when it opens, as the menu does. A later screen replaces its card.
class PlaceholderScreen : public Engine::ComponentOf<PlaceholderScreen> {
public:
    // What a key does.
    enum class Command { NewRun, ContinueRun, RootEvent, ReturnToMenu, Quit };
    struct KeyCommand {
        Engine::KeyCode key = Engine::KeyCode::None;
        Command command = Command::RootEvent;
        std::string event;  // the root event, for RootEvent
        std::string label;  // what the card says of the key
    };

    PlaceholderScreen() = default;
    // A copy takes the settings, not the subscriptions of the built buttons.
    PlaceholderScreen(const PlaceholderScreen& _other)
        : ComponentOf(_other),
          title(_other.title),
          subtitle(_other.subtitle),
          mainScreen(_other.mainScreen),
          loadsSaves(_other.loadsSaves),
          continueEvent(_other.continueEvent),
          continuing(_other.continuing),
          savesOnStart(_other.savesOnStart),
          keys(_other.keys) {}

    std::string title;
    std::string subtitle;
    // The game state's main screen while the card is shown (none leaves it as it is).
    SceneName mainScreen = SceneName::none;
    bool loadsSaves = false;
    // The root event the card sends at once when the run on its way is a continued one (run
    // customization lets a continued run through); empty: none.
    std::string continueEvent;
    bool continuing = false;
    // Saves the game (a scheduled save) when the card comes up.
    bool savesOnStart = false;
    std::vector<KeyCommand> keys;

    void Read(Engine::FieldReader& _fields) override;
    // Carries out a command as its key would.
    static void Run(const KeyCommand& _command);
    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Build();
    // The card takes no command under a question, the loading overlay or the open game menu.
    static bool Answers();
    static bool TakenByTheButtons(Engine::KeyCode _key);

    std::vector<Engine::Subscription> clicks;
};

}  // namespace Velmora::RootView

#pragma once

#include "1_foundation/tools/OverridableProperty.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/playerstatus/ITutorialStarter.h"
#include "4_game/fight/flow/IFightTutorials.h"
#include "7_shell/commandcenter/tutorial/TutorialKey.h"

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class RectTransform;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::UI {
class InputContext;
}

namespace Velmora::Tutorial {

// One lesson the scene can show: the mask that highlights what the lesson speaks of (a path below
// the controller, per platform) and the anchor the text window is moved to for every step. The
// layout gives the paths; the controller finds the objects when it wakes.
struct TutorialItem {
    TutorialKey tutorialKey = TutorialKey::critical;
    Tools::OverridableProperty<std::string> overridableMask;
    std::string anchorPath;
    Engine::ObjectHandle<UI::UIGroupManager> mask;
    // The anchor's object: its rect transform gives the point and the pivot.
    Engine::ObjectHandle<Engine::GameObject> anchor;

    // Appends the layout's "tutorialItems" list ("tutorialKey", "mask", "anchor") to _items,
    // reporting entries it cannot read and skipping them.
    static void ReadList(Engine::FieldReader& _fields, std::vector<TutorialItem>& _items);
};

// The one-time lessons of a scene. A lesson is offered by key (TryStartTutorial); it shows once per
// profile: its key is recorded when its last step has been clicked past. Lessons offered while one
// shows wait in a queue. Each step's text types in over 2 s of unscaled time; a click or the
// validate key before the end types the rest thirty times faster, after it the next step shows.
// The controller fades as a whole (its own group); the text window follows the item's anchor and
// opens once the item's mask has shown.
//
// A lesson that cannot show (no step text, no mask or no anchor) is refused rather than left on
// screen waiting for a click that cannot come, so callers that chain lessons go on at once; a
// queued one that turns out unable to show ends unrecorded and the queue goes on.
//
// While it exists it is the game's way in to the lessons: the model's offers
// (CommandCenter::TutorialController) and the fight's opening chain (Fight::FightController) reach it.
class TutorialController : public Engine::ComponentOf<TutorialController, UI::UIGroupManager>,
                           public Engine::IPointerClickHandler {
public:
    static constexpr float TYPING_DURATION = 2.0f;
    static constexpr float TYPING_SPEED_UP = 30.0f;
    static constexpr std::string_view STEP_KEY_PREFIX = "velx.tutorial.";
    static constexpr std::string_view STEP_COUNTER_KEY = "velx.ui.tutorial.step";
    // What the corner of the window says continues: the validate key or button with the keys and
    // the pad, a click with the mouse.
    static constexpr std::string_view CONTINUE_KEY = "velx.hints.continue";
    static constexpr std::string_view CLICK_TO_CONTINUE_KEY = "velx.ui.continue";

    float appearingDuration = 0.5f;
    float disappearingDuration = 0.3f;
    std::vector<TutorialItem> tutorialItems;

    // The window's parts; built when the controller wakes unless set before.
    Engine::ObjectHandle<UI::UIGroupManager> dialogWindow;
    Engine::ObjectHandle<Engine::UIText> tutorialText;
    Engine::ObjectHandle<Engine::UIText> stepsText;
    Engine::ObjectHandle<Engine::GameObject> clickIndicator;
    Engine::ObjectHandle<UI::InputContext> inputContext;

    TutorialController() = default;
    // A copy has the settings and the items' paths, none of the parts or state.
    TutorialController(const TutorialController& _other);
    ~TutorialController() override;

    // --- The game's door ---------------------------------------------------------------------

    // The controller of the loaded scenes (the last one woken), or none.
    static TutorialController* Instance();
    // Offers a lesson; `_delay` seconds before the controller fades in; `_force` shows it even when
    // the profile has it as ended. True when started or queued (or it is the one on screen).
    static bool TryStartTutorial(TutorialKey _key, float _delay, bool _force);
    // The same by stored name; an unknown name is refused.
    static bool TryStartTutorial(std::string_view _keyName, float _delay, bool _force);
    static bool HasSeenTutorial(TutorialKey _key);
    // A controller exists and a lesson is on screen.
    static bool InProgress();
    // One-shot: the next lesson to end calls the listener (then it is gone; a listener that
    // subscribes again from its callback stays for the next time).
    static Engine::Subscription SubscribeTutorialEndedOnce(std::function<void(TutorialKey)> _listener);
    // One-shot: called once the last lesson of the queue has ended.
    static Engine::Subscription SubscribeAllTutorialsEndedOnce(std::function<void()> _listener);
    // Raised each time a lesson starts.
    static Engine::Event<TutorialKey>& OnTutorialShowing();
    // Tests: drops the listeners and the instance.
    static void ResetStatics();

    // --- The lesson on screen -----------------------------------------------------------------

    bool TutorialIsVisible() const { return tutorialIsVisible; }
    // A left click continues, any other button only speeds the typing up.
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    // Continue (buttons and the validate key).
    void OnNextButtonPressed();

    std::optional<TutorialKey> CurrentKey() const;
    int CurrentShownIndex() const { return currentShownIndex; }
    bool IsTalking() const { return isTalking; }
    const std::vector<std::string>& TranslationKeys() const { return translationKeys; }
    const std::deque<TutorialKey>& Queue() const { return tutorialQueue; }
    const TutorialItem* FindItem(TutorialKey _key) const;
    // The door the fight's opening chain goes through while this controller is registered.
    Fight::IFightTutorials& FightDoor() { return fightTutorials; }

    // Japanese line breaking needs a zero-size blank before every controller icon of a step.
    static std::string WithJapaneseIconBreaks(std::string _text);

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What the model's offers reach.
    class Starter : public CommandCenter::ITutorialStarter {
    public:
        explicit Starter(TutorialController& _owner) : owner(_owner) {}
        bool TryStartTutorial(std::string_view _key, float _delay, bool _force) override;

    private:
        TutorialController& owner;
    };
    // What the fight's opening chain reaches.
    class FightTutorials : public Fight::IFightTutorials {
    public:
        explicit FightTutorials(TutorialController& _owner) : owner(_owner) {}
        bool TryStartTutorial(std::string_view _key, std::function<void()> _ended) override;
        void WhenAllTutorialsEnded(std::function<void()> _ended) override;

    private:
        TutorialController& owner;
    };

    bool Offer(TutorialKey _key, float _delay, bool _force);
    // Whether the lesson has a step text, a mask and an anchor; `_report` asserts what is missing.
    bool CanShow(TutorialKey _key, bool _report) const;
    // False when the lesson could not start (it then ended unrecorded when it came from the queue).
    bool StartTutorial(TutorialKey _key, float _delay);
    void ResetView();
    void OnTutoShownCb();
    bool TryShow(int _index);
    void ShowDialogWindow();
    // The step's text as the device in use reads it (its ".pad", ".keys" or ".mouse" variant where
    // the language has one, else the plain text); remembers the key it read.
    std::string StepText(int _index);
    void OnDeviceChangedCb();
    // The corner's words for the device in use.
    void WordClickIndicator();
    void HideDialogWindow();
    void Next(bool _continue);
    void EndTutorial(bool _record);
    void StartNextQueuedOrFinish();
    void BuildWindow();
    void ResolveItems();
    void Register();
    void Unregister();

    const TutorialItem* currentItem = nullptr;
    std::optional<TutorialKey> currentKey;
    int currentShownIndex = -1;
    bool isTalking = false;
    bool hasStartedToTalk = false;
    bool tutorialIsVisible = false;
    Engine::TweenHandle talkingTween;
    std::vector<std::string> translationKeys;
    std::deque<TutorialKey> tutorialQueue;

    Starter starter{*this};
    FightTutorials fightTutorials{*this};
    Engine::Subscription ownShown;
    Engine::Subscription maskShown;
    Engine::Subscription maskHiding;
    std::vector<Engine::Subscription> chainListeners;
    // The lesson shown is told again in the words of the device the player switches to.
    Engine::Subscription deviceChanged;
    // The text key the step on screen was read from.
    std::string shownTextKey;
};

}  // namespace Velmora::Tutorial

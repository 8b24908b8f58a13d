#pragma once

#include "1_foundation/definitions/DialogTrigger.h"
#include "1_foundation/definitions/DialogTriggerProcessingPhase.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Subscription.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Dialogs {

class DialogController;
class DialogModel;

// Executes the custom triggers of a dialog's entries (sounds, fades, speaker attitudes, quests,
// achievements, the persistent window), beside the dialog controller. A custom trigger always
// suspends the dialog; every action here ends with the controller's Continue(true): at once, at
// the end of the frame, after a time, or when the effect it started reports its end. A trigger
// that cannot run on this screen (unknown name, missing parameters, an effect the screen lacks) is
// reported and the dialog goes on at the end of the frame.
class CustomTriggerController : public Engine::ComponentOf<CustomTriggerController> {
public:
    static constexpr float DEFAUT_SOUND_WAITING_TIME = 1.0f;
    static constexpr std::string_view EFFECT_HERO_AWAY_ID = "hero-away";
    static constexpr std::string_view EFFECT_HERO_BACK_ID = "hero-back";
    static constexpr std::string_view EFFECT_HERO_BACK_ALL_ID = "hero-back-all";

    CustomTriggerController() = default;
    CustomTriggerController(const CustomTriggerController& _other) : ComponentOf(_other) {}

    // Follows that model and continues that controller.
    void Init(DialogModel& _model, DialogController& _controller);
    void OnCustomTriggerCb(const std::string& _data);
    void ExecuteCustomTrigger(const std::string& _data);

    // The name before the first ':', trimmed; the parameters after it, split at ',' and not trimmed.
    static std::string ParseCustomTrigger(std::string_view _data, std::vector<std::string>& _parameters);
    static bool NeedProcessingForPhase(std::string_view _data, DialogTriggerProcessingPhase _phase);
    static bool ContainsTrigger(std::span<const DialogTrigger> _triggers, std::string_view _name);
    // A number as the data writes it (invariant culture); nothing when it is not one.
    static std::optional<float> ParseNumber(std::string_view _text);

    void OnDestroy() override { subscription = {}; }

private:
    void ContinueAtEndOfFrame();
    void ContinueAfter(float _seconds);
    void ContinueNow();
    Engine::Routine EndOfFrameRoutine();
    Engine::Routine AfterRoutine(float _seconds);
    void Fade(const std::string& _name, const std::vector<std::string>& _parameters);
    // "chapterFourSpecialEnding": the intro's flag raised, every effect to black over 1 s, then the
    // dialog goes on and the chapter ends.
    void ChapterFourSpecialEnding();
    // A check of the trigger's data: false (reported) sends the dialog on at the end of the frame.
    bool Check(bool _condition, const std::string& _message);

    Engine::ObjectHandle<DialogController> dialogController;
    Engine::Subscription subscription;
};

}  // namespace Velmora::Dialogs

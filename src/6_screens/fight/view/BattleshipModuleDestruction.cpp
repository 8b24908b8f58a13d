/*
 * Builds and plays the blast that covers a hull module while its look changes. BuildTemplate
 * leaves an inactive object; a user copies it, switches the copy on and calls Init. From there the
 * animation leads: its first event raises OnDestructionTriggered, and its end event switches the
 * object off, which runs OnDisable. OnDisable destroys the object and raises the event again, so a
 * listener that stays subscribed can be called twice for one blast.
 */
#include "6_screens/fight/view/BattleshipModuleDestruction.h"

#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SoundPlacement.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "5_kit/widgets/Palette.h"

namespace Velmora::Fight {

using Widgets::Palette;

using Widgets::WidgetKit;
namespace {

// The descendant a path of child names ("Core/Heart") leads to, or none.
Engine::GameObject* FindByPath(Engine::GameObject& _root, std::string_view _path) {
    // "Core/Heart" takes two turns: the slash at 4 gives "Core" and leaves "Heart", then no slash
    // is found, so the whole rest is the name and the path becomes empty. An empty path returns
    // the root itself; a missing child ends the walk with null.
    Engine::GameObject* at = &_root;
    while (at != nullptr && !_path.empty()) {
        const std::size_t slash = _path.find('/');
        at = at->FindChild(_path.substr(0, slash));
        _path = slash == std::string_view::npos ? std::string_view() : _path.substr(slash + 1);
    }
    return at;
}

}  // namespace

void BattleshipModuleDestruction::RegisterAnimationHooks() {
    Engine::AnimatorBindings::RegisterEvent<BattleshipModuleDestruction>(
        std::string(TRIGGER_EVENT_METHOD),
        [](BattleshipModuleDestruction& _effect, const Engine::AnimationEventArgs&) {
            _effect.OnAnimationTriggerDestruction();
        });
    Engine::AnimatorBindings::RegisterEvent<BattleshipModuleDestruction>(
        std::string(END_EVENT_METHOD),
        [](BattleshipModuleDestruction& _effect, const Engine::AnimationEventArgs&) {
            // Switching off is enough here: OnDisable does the cleanup, so a finished animation
            // and a rig that goes away end the same way.
            _effect.gameObject().SetActive(false);
        });
}

void BattleshipModuleDestruction::Register() {
    if (!Engine::ComponentRegistry::Contains("BattleshipModuleDestruction"))
        Engine::ComponentRegistry::Register<BattleshipModuleDestruction>("BattleshipModuleDestruction");
    RegisterAnimationHooks();
}

BattleshipModuleDestruction& BattleshipModuleDestruction::BuildTemplate(Engine::GameObject& _object) {
    RegisterAnimationHooks();
    // Must come before the component is added. Switching off an object that already carries it
    // would run OnDisable, which destroys the object, and the template would be lost.
    _object.SetActive(false);
    // A widening frame of four thin bars around a bright core, like a shock front in the vector style.
    Engine::GameObject& frame = WidgetKit::Rect(_object, "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40});
    const Engine::Color amber = Palette::WithAlpha(Palette::WARNING, 0.9f);
    WidgetKit::Image(WidgetKit::Rect(frame, "Top", {0, 1}, {1, 1}, {0, 3}), amber);
    WidgetKit::Image(WidgetKit::Rect(frame, "Bottom", {0, 0}, {1, 0}, {0, 3}), amber);
    WidgetKit::Image(WidgetKit::Rect(frame, "Left", {0, 0}, {0, 1}, {3, 0}), amber);
    WidgetKit::Image(WidgetKit::Rect(frame, "Right", {1, 0}, {1, 1}, {3, 0}), amber);
    Engine::GameObject& core = WidgetKit::Rect(_object, "Core", {0.5f, 0.5f}, {0.5f, 0.5f}, {22, 22});
    WidgetKit::Image(core, Engine::Color{1.0f, 0.93f, 0.7f, 1.0f});
    WidgetKit::Image(WidgetKit::Rect(core, "Heart", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}),
                     Engine::Color{1.0f, 0.23f, 0.23f, 1.0f});
    auto& effect = _object.AddComponent<BattleshipModuleDestruction>();
    // The red heart is what a final blast leaves out: a dying battleship burns amber.
    effect.toDeactivateForFinalDestruction.emplace_back("Core/Heart");
    auto& animator = _object.AddComponent<Engine::Animator>();
    animator.SetController(Engine::AnimatorController::Load(ANIMATOR_PATH));
    return effect;
}

void BattleshipModuleDestruction::Init(bool _isFinalDestruction) {
    if (auto* rect = gameObject().GetComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition({0, 0});
    }
    gameObject().transform().SetLocalPosition({0, 0, 0});
    // The blast is heard from the module it breaks.
    const Engine::SoundPlacement::Scope place(gameObject());
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(
        Tools::Audio::WwiseEventLinkNames::Battleship_Dying_Explosion);
    for (const std::string& name : toDeactivateForFinalDestruction) {
        // The flag is written both ways, so a plain blast shows the part again even if the
        // template had it hidden. Names that lead nowhere are skipped.
        if (Engine::GameObject* object = FindByPath(gameObject(), name))
            object->SetActive(!_isFinalDestruction);
    }
}

void BattleshipModuleDestruction::OnAnimationTriggerDestruction() {
    // Set before the event goes out, so handlers already see Triggered() as true.
    triggered = true;
    OnDestructionTriggered.Raise(*this);
}

// Raises without looking at `triggered`, so listeners must bear a repeat. The call still uses
// members after Destroy, so it counts on the component outliving that request until this method
// returns.
void BattleshipModuleDestruction::OnDisable() {
    Destroy(gameObject());
    OnAnimationTriggerDestruction();
}

}  // namespace Velmora::Fight

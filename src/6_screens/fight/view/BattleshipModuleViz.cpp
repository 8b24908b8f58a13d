/*
 * Switches a hull module between its intact and damaged looks, using blasts to cover the change.
 * DamageModule and RestoreModule both go through SetModuleState, which updates the state and then
 * either applies the look at once with ShowLookOfState or spawns blasts. When blasts are spawned,
 * the look stays as it was until one of them raises its event and OnDestructionTriggeredCb makes
 * the swap. Build must have supplied the looks, holders and templates for any of this to be
 * visible; missing ones are skipped.
 */
#include "6_screens/fight/view/BattleshipModuleViz.h"

#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/view/BattleshipModuleDestruction.h"

#include "5_kit/rendering/CameraHelpers.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIImage.h"
#include "5_kit/widgets/Palette.h"

#include <algorithm>

namespace Velmora::Fight {

using Widgets::Palette;

using Widgets::WidgetKit;
namespace {

// The layer is set object by object, so the whole tree is walked for a blast's bars and core to
// follow its root.
void SetLayerOfTree(Engine::GameObject& _object, int _layer) {
    _object.SetLayer(_layer);
    for (std::size_t i = 0; i < _object.ChildCount(); ++i) SetLayerOfTree(*_object.GetChild(i), _layer);
}

void FaceCamera(Engine::GameObject& _object, const std::string& _tag) {
    std::vector<Rendering::Billboard*> billboards;
    _object.GetComponentsInChildren(billboards, true);
    for (Rendering::Billboard* billboard : billboards) billboard->SetFacingCameraTag(_tag);
}

// Darkens the colour but keeps its alpha: at factor 0.35 a red of 0.8 becomes 0.28 and the block
// stays as opaque as before.
Engine::Color Scaled(Engine::Color _color, float _factor) {
    return {_color.r * _factor, _color.g * _factor, _color.b * _factor, _color.a};
}

}  // namespace

BattleshipModuleViz::~BattleshipModuleViz() = default;

void BattleshipModuleViz::Build(Engine::Color _color, bool _twoBlasts) {
    // Makes a repeated call harmless: once an intact look is set, nothing is built a second time.
    if (intactModule != nullptr) return;
    Engine::GameObject& root = gameObject();
    intactModule = &WidgetKit::Fill(root, "Intact");
    WidgetKit::Image(*intactModule, Scaled(_color, 0.5f));
    WidgetKit::Image(WidgetKit::Fill(*intactModule, "Block", 2.0f), _color);
    damagedModule = &WidgetKit::Fill(root, "Damaged");
    WidgetKit::Image(*damagedModule, Scaled(_color, 0.25f));
    WidgetKit::Image(WidgetKit::Fill(*damagedModule, "Block", 2.0f), Scaled(_color, 0.35f));
    // A few broken lines across the darkened block.
    const Engine::Color crack = Palette::SPACE;
    WidgetKit::Image(WidgetKit::Rect(*damagedModule, "Crack", {0.5f, 0.5f}, {0.5f, 0.5f}, {2, 20}, {-4, 2}),
                     crack);
    WidgetKit::Image(WidgetKit::Rect(*damagedModule, "Crack", {0.5f, 0.5f}, {0.5f, 0.5f}, {12, 2}, {2, -4}),
                     crack);
    WidgetKit::Image(WidgetKit::Rect(*damagedModule, "Crack", {0.5f, 0.5f}, {0.5f, 0.5f}, {2, 10}, {6, 6}),
                     crack);
    // The holder's offset is what places the blast on the module. Init moves the copy to its
    // parent's origin, so an offset put on the template would be lost.
    destructionHolder = &WidgetKit::Rect(root, "BlastHolder", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-6, 3});
    destructionEffect = &WidgetKit::Rect(root, "BlastTemplate", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40});
    BattleshipModuleDestruction::BuildTemplate(*destructionEffect);
    if (_twoBlasts) {
        secondDestructionHolder =
            &WidgetKit::Rect(root, "SecondBlastHolder", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {8, -4});
        secondDestructionEffect =
            &WidgetKit::Rect(root, "SecondBlastTemplate", {0.5f, 0.5f}, {0.5f, 0.5f}, {28, 28});
        BattleshipModuleDestruction::BuildTemplate(*secondDestructionEffect);
    }
    ShowLookOfState();
}

void BattleshipModuleViz::DamageModule(bool _isFinalDestruction, bool _withAnimation, bool _force,
                                       bool _visualDamageOnly) {
    // Written before the state change because ShowLookOfState reads it. A later call for real
    // damage clears the flag, and from then on the state alone keeps the damaged look.
    isVisuallyDamaged = _visualDamageOnly;
    SetModuleState(BattleshipModuleState::Damaged, _isFinalDestruction, _withAnimation, _force,
                   _visualDamageOnly);
}

void BattleshipModuleViz::RestoreModule() {
    SetModuleState(BattleshipModuleState::Intact, false, true, false, false);
}

void BattleshipModuleViz::SetModuleState(BattleshipModuleState _state, bool _isFinal, bool _withAnimation,
                                         bool _force, bool _visualChangeOnly) {
    // Without force, asking for the current state plays no blast and goes straight to
    // ShowLookOfState, even if an earlier blast has yet to trigger. Force replays the blast on a
    // module that is already damaged.
    if (_state != state || _force) {
        if (!_visualChangeOnly) state = _state;
        // Tests the stored state, not the requested one. For visual-only damage on an intact
        // module the state stays Intact, so no blast is spawned and the damaged look appears at
        // once through the flag.
        if (_withAnimation && state == BattleshipModuleState::Damaged) {
            // Both results are taken before they are tested; joining the two calls with || would
            // skip the second blast whenever the first one started.
            const bool first = SpawnBlast(destructionEffect, destructionHolder, _isFinal);
            const bool second = SpawnBlast(secondDestructionEffect, secondDestructionHolder, _isFinal);
            // The look changes when a blast reaches its moment.
            if (first || second) return;
        }
    }
    ShowLookOfState();
}

bool BattleshipModuleViz::SpawnBlast(Engine::GameObject* _template, Engine::GameObject* _holder,
                                     bool _isFinal) {
    // A module without a second blast passes null here; false tells the caller that no event will
    // come from this one, so it must not wait for it.
    if (_template == nullptr || _holder == nullptr) return false;
    Engine::GameObject& object = Instantiate(*_template, _holder);
    auto* effect = object.GetComponent<BattleshipModuleDestruction>();
    if (effect == nullptr) {
        Destroy(object);
        return false;
    }
    // The copy of an inactive template starts inactive as well, and its animation has to run for
    // the trigger event to arrive.
    object.SetActive(true);
    effect->Init(_isFinal);
    SetLayerOfTree(object, _holder->Layer());
    FaceCamera(object, lookAtCameraTag);
    // Each running blast has its own entry, which holds the subscription for as long as the module
    // still waits for that blast. The effect pointer serves only to find the entry again.
    BlastSubscription& blast = blastSubscriptions.emplace_back();
    blast.effect = effect;
    blast.subscription = effect->OnDestructionTriggered.Subscribe(
        [this](BattleshipModuleDestruction& _effect) { OnDestructionTriggeredCb(_effect); });
    return true;
}

void BattleshipModuleViz::OnDestructionTriggeredCb(BattleshipModuleDestruction& _effect) {
    // Dropping the entry at the first event keeps the repeat from OnDisable away from this module.
    // With two blasts, the earlier one swaps the look and the later one finds it already swapped.
    const auto found = std::find_if(blastSubscriptions.begin(), blastSubscriptions.end(),
                                    [&](const BlastSubscription& _b) { return _b.effect == &_effect; });
    // The event runs over a snapshot of its handlers, so the handler may be dropped here.
    if (found != blastSubscriptions.end()) blastSubscriptions.erase(found);
    if (intactModule != nullptr) intactModule->SetActive(false);
    if (damagedModule != nullptr) damagedModule->SetActive(true);
}

void BattleshipModuleViz::ShowLookOfState() {
    // The visual flag outweighs an Intact state. In the Destroyed state without the flag both
    // conditions are false, so neither look is shown.
    if (intactModule != nullptr)
        intactModule->SetActive(state == BattleshipModuleState::Intact && !isVisuallyDamaged);
    if (damagedModule != nullptr)
        damagedModule->SetActive(state == BattleshipModuleState::Damaged || isVisuallyDamaged);
}

void BattleshipModuleViz::UpdateLookAts(const std::string& _cameraTag) {
    // The tag is kept because blasts are copied in later, and SpawnBlast must turn them to the
    // same camera as the parts already here.
    lookAtCameraTag = _cameraTag;
    FaceCamera(gameObject(), lookAtCameraTag);
}

}  // namespace Velmora::Fight

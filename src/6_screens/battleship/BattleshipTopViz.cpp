/*
 * Builds a battleship's top view in code and keeps it in step with the ship's state. Build must
 * come first: it creates the modules, weapon doors and squadron doors that Init then ties to the
 * docks and the life. From there, life events are turned into a number of modules that should be
 * broken, and modules are broken until that number is reached, their places being stored in the
 * life so that a later Init shows the same wreck. Die breaks the remaining modules one after
 * another, and FinalDestruction plays the closing blast and reports its main blow.
 */
#include "6_screens/battleship/BattleshipTopViz.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/battleship/BattleshipDoorController.h"
#include "6_screens/battleship/BattleshipWeaponsDoorController.h"
#include "6_screens/battleship/CosmeticGenerator.h"
#include "6_screens/battleship/DyingExplosionController.h"
#include "6_screens/battleship/FinalDeathExplosion.h"
#include "6_screens/battleship/RunningDialogProbe.h"

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/Dock.h"
#include "6_screens/fight/view/BattleshipModuleViz.h"

#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/fight/model/FightTuning.h"
#include "5_kit/rendering/CameraHelpers.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SoundPlacement.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

BattleshipTopViz::~BattleshipTopViz() = default;

void BattleshipTopViz::Build(const Layout& _layout) {
    // Once modules or weapon doors exist, a further call adds nothing.
    if (!modules.empty() || !weaponsDoors.empty()) return;
    Engine::GameObject& root = gameObject();
    const Engine::Vector2 size = WidgetKit::RectOf(root).SizeDelta();
    // The hull: a long rounded body with a bow, the modules along its spine.
    WidgetKit::Image(WidgetKit::Rect(root, "Hull", {0.5f, 0.5f}, {0.5f, 0.5f}, {size.x - 40, size.y - 20}),
                     Palette::Hex(0x1C2540));
    WidgetKit::Image(WidgetKit::Rect(root, "Bow", {1, 0.5f}, {1, 0.5f}, {40, size.y * 0.5f}, {-20, 0}),
                     Palette::Hex(0x1C2540));
    // The modules share the width left between two margins of 40. A root 480 wide with 4 modules
    // gives (480 - 80) / 4 = 100 each: the modules are 94 wide, centred at 90, 190, 290 and 390
    // from the left edge. The lower bound of 1 avoids a division by zero for a layout without
    // modules.
    const float moduleWidth = (size.x - 80.0f) / static_cast<float>(std::max(1, _layout.modules));
    for (int i = 0; i < _layout.modules; ++i) {
        Engine::GameObject& object =
            WidgetKit::Rect(root, "Module" + std::to_string(i), {0, 0.5f}, {0, 0.5f}, {moduleWidth - 6, 28},
                            {40 + moduleWidth * (static_cast<float>(i) + 0.5f), 0});
        auto& module = object.AddComponent<BattleshipModuleViz>();
        module.Build(Palette::Hex(0x39435C));
        modules.push_back(&module);
    }
    const int holders = _layout.extraWeaponModuleHolders;
    for (int i = 0; i < holders; ++i) {
        Engine::GameObject& holder =
            WidgetKit::Rect(root, "ExtraWeaponModule" + std::to_string(i), {0, 0}, {0, 0}, {44, 30},
                            {size.x - 150 + 52.0f * static_cast<float>(i), 12});
        WidgetKit::Image(holder, Palette::Hex(0x2A3550));
        extraWeaponModuleHolders.push_back(&holder);
    }
    int plain = 0, onModule = 0;
    for (std::size_t i = 0; i < _layout.doorsOnModule.size(); ++i) {
        const bool onExtra = _layout.doorsOnModule[i];
        // Doors meant for a module take the holders in order, one each. When the holders run out,
        // the next such door hangs on the root, though it is still created as a module door.
        Engine::GameObject& parent = onExtra && onModule < holders
                                         ? *extraWeaponModuleHolders[static_cast<std::size_t>(onModule)]
                                         : root;
        auto& door =
            BattleshipWeaponsDoorController::Create(parent, "WeaponDoor" + std::to_string(i), onExtra);
        if (onExtra) {
            WidgetKit::RectOf(door.gameObject()).SetAnchoredPosition({0, 0});
            ++onModule;
        } else {
            // Plain doors step by their own count, not by `i`, so a module door between two of
            // them leaves no gap in the row.
            WidgetKit::RectOf(door.gameObject())
                .SetAnchoredPosition({-size.x / 2 + 70 + 40.0f * static_cast<float>(plain), size.y / 2 - 20});
            ++plain;
        }
        weaponsDoors.push_back(&door);
    }
    squadronDoors =
        &WidgetKit::Rect(root, "SquadronDoors", {0, 0.5f}, {0, 0.5f}, {26, size.y * 0.5f}, {18, 0})
             .AddComponent<BattleshipDoorController>();
    squadronDoors->Build();
    finalDeathExplosionPrefabId = _layout.finalDeathExplosionPrefabId;
    // Without a prefab id there is no anchor either, and FinalDestruction tests both before it
    // looks for a blast.
    if (!finalDeathExplosionPrefabId.empty()) {
        finalDeathExplosionAnchor = &WidgetKit::Rect(root, "FinalDeathExplosionAnchor", {0.5f, 0.5f},
                                                     {0.5f, 0.5f}, {0, 0}, _layout.finalDeathExplosionAnchor);
        finalDeathExplosionAnchor->transform().SetLocalScale(
            {_layout.finalDeathExplosionScale, _layout.finalDeathExplosionScale, 1.0f});
    }
    // A layout without a death animation leaves `animator` null, which Init and Die both check.
    if (!_layout.deathAnimation.empty()) {
        DyingExplosionController::Register();
        root.AddComponent<DyingExplosionController>();
        animator = &root.AddComponent<Engine::Animator>();
        animator->SetController(Engine::AnimatorController::Load(_layout.deathAnimation));
        animator->SetEnabled(false);
    }
}

void BattleshipTopViz::Init(std::shared_ptr<PlayerStatus::BattleshipState> _state,
                            Engine::Color _factionColor) {
    // The old state's subscriptions go first, so a rig handed another battleship no longer reacts
    // to the former one. With a null state the rig stays in this detached condition.
    Reset();
    battleshipState = std::move(_state);
    factionColor = _factionColor;
    if (!battleshipState) return;
    battleshipLife = battleshipState->BattleshipLife();
    // Slot 0 follows added docks, slot 1 destroyed hull parts and slot 2 life changes; Reset
    // empties them all.
    subscriptions[0] =
        battleshipState->OnDockAdded.Subscribe([this](IDock&) { InitWeaponDoorsAndModules(); });
    InitWeaponDoorsAndModules();
    // Every module is made whole before the stored damage is replayed, otherwise a reused rig
    // would keep the breaks of the battleship it showed before.
    for (BattleshipModuleViz* module : modules) module->RestoreModule();
    if (battleshipLife != nullptr) {
        // The life keeps where each module broke, by its place in the rig: the replay breaks the
        // same ones.
        for (const std::int32_t index : battleshipLife->DestroyedVisualModuleIndex()) {
            // The stored index may not fit this rig's number of modules; one outside the range is
            // skipped.
            if (index >= 0 && index < ModulesCount())
                modules[static_cast<std::size_t>(index)]->DamageModule(false, false, false, false);
        }
        subscriptions[1] = battleshipLife->OnHullPartDestroyed.Subscribe(
            [this](PlayerStatus::BattleshipLife& _life, int) { OnHullPartDestroyedCb(_life); });
        subscriptions[2] = battleshipLife->OnLifeChange.Subscribe(
            [this](PlayerStatus::BattleshipLife& _life, float _amount) {
                // Only a loss of life matters here: a gain repairs no module, since modules are
                // restored in Init alone.
                if (_amount < 0.0f) OnHullDamagedCb(_life);
            });
    }
    std::vector<std::shared_ptr<Dock>> squadronDocks;
    for (const auto& dock : battleshipState->SquadronDocks()) {
        if (auto fightDock = std::dynamic_pointer_cast<Dock>(dock)) squadronDocks.push_back(fightDock);
    }
    // Nothing else hands the squadron doors their docks: the rig does it itself.
    squadronDoors->Init(squadronDocks);
    // The death animation waits for Die.
    if (animator != nullptr) animator->SetEnabled(false);
}

void BattleshipTopViz::Reset() {
    // The subscriptions to the final blast are not touched, so a blast under way still reports its
    // main blow. The squadron doors are null until Build has run.
    for (Engine::Subscription& subscription : subscriptions) subscription.Reset();
    if (squadronDoors != nullptr) squadronDoors->Reset();
}

// Hands the weapon docks to the doors in rig order, plain slots being counted first and module
// slots used only for the docks left over. It starts again from the first dock at each call,
// because one more dock can bring another module into use.
void BattleshipTopViz::InitWeaponDoorsAndModules() {
    if (!battleshipState) return;
    const auto& docks = battleshipState->WeaponDocks();
    const int dockCount = static_cast<int>(docks.size());
    if (TotalNumberOfWeaponSlots() < dockCount) {
        // A weapon without a door has no visual, and a battleship weapon without its visual never fires.
        Engine::PlatformLog::Assert("Battleship " + gameObject().Name() + " has less weapondoors (" +
                                    std::to_string(TotalNumberOfWeaponSlots()) + ") than weapon docks (" +
                                    std::to_string(dockCount) + ") ");
    }
    // With 4 docks, 3 plain slots and 2 module slots, one module is needed and one is hidden.
    // `hidden` has to be worked out before the loop, which counts `needed` down.
    int needed = std::max(0, dockCount - NumberOfSlotsForWeaponsWithoutModules());
    const int hidden = std::max(0, NumberOfSlotsForWeaponModules() - needed);
    int index = 0;
    for (BattleshipWeaponsDoorController* door : weaponsDoors) {
        if (index >= dockCount) break;
        // The door is passed over without advancing `index`, so the same dock goes to the next
        // door that can take it.
        if (needed <= 0 && door->IsOnWeaponModule()) continue;
        door->SetDoorColor(factionColor);
        door->Init(std::dynamic_pointer_cast<Dock>(docks[static_cast<std::size_t>(index)]));
        if (door->IsOnWeaponModule()) --needed;
        ++index;
    }
    const int holders = NumberOfSlotsForWeaponModules();
    for (int i = 0; i < holders; ++i)
        extraWeaponModuleHolders[static_cast<std::size_t>(i)]->SetActive(i < holders - hidden);
}

int BattleshipTopViz::IntactModulesCount() const {
    return static_cast<int>(std::count_if(modules.begin(), modules.end(),
                                          [](const BattleshipModuleViz* _m) { return _m->IsIntact(); }));
}

void BattleshipTopViz::DisplayAsDamaged() {
    for (BattleshipModuleViz* module : modules) module->DamageModule(false, false, false, true);
}

void BattleshipTopViz::UpdateLookAts(const std::string& _cameraTag) {
    for (BattleshipModuleViz* module : modules) module->UpdateLookAts(_cameraTag);
}

void BattleshipTopViz::OnHullPartDestroyedCb(PlayerStatus::BattleshipLife& _life) {
    // A battleship that is no longer alive breaks nothing here; its remaining modules belong to
    // DestroyAllModules, started by Die.
    if (!_life.IsAlive()) return;
    if (_life.LastDestroyedBarWasShield()) {
        // The shield bursts; no module breaks.
        PlayShieldExplosion();
        return;
    }
    OnHullDamagedCb(_life);
}

// Gives how many modules the lost share of the hull is worth, from 0 to `_modules` - 1. With 4
// modules and 150 left of 300, half is lost: 0.5 * 3 = 1.5, so 1 module. With 75 left, 0.75 * 3 =
// 2.25 gives 2. A hull without any maximum life, or a rig of a single module, gives 0.
int BattleshipTopViz::ModulesBrokenByHullLost(const PlayerStatus::BattleshipLife& _life, int _modules) {
    // The hull bars alone: a regenerating shield's bar bursts, it breaks no module.
    const int last = _life.LastHullPartIndex() - (_life.HasRegenShield() ? 1 : 0);
    float max = 0.0f;
    float left = 0.0f;
    for (int i = 0; i <= last; ++i) {
        max += _life.GetHullPartMaxLife(i);
        left += _life.GetHullPartLife(i);
    }
    if (max <= 0.0f || _modules <= 1) return 0;
    // The clamp keeps a life above its maximum from counting as a negative loss.
    const float lost = std::clamp(1.0f - left / max, 0.0f, 1.0f);
    // The last module is left to the death; a share reached exactly (a third of the hull, of
    // three modules) counts whatever the rounding of the sums.
    const float share = lost * static_cast<float>(_modules - 1) + 1e-4f;
    return std::min(_modules - 1, static_cast<int>(std::floor(share)));
}

// Counts the hull bars at zero, leaving out the regenerating shield, which is the last part when
// there is one.
int BattleshipTopViz::DestroyedHullBars(const PlayerStatus::BattleshipLife& _life) {
    const int last = _life.LastHullPartIndex() - (_life.HasRegenShield() ? 1 : 0);
    int destroyed = 0;
    for (int i = 0; i <= last; ++i) destroyed += _life.GetHullPartLife(i) <= 0.0f ? 1 : 0;
    return destroyed;
}

void BattleshipTopViz::OnHullDamagedCb(PlayerStatus::BattleshipLife& _life) {
    // A module for each hull bar lost; and since a hull of few bars would otherwise look whole
    // until its last one goes, at least as many as the share of its hull lost, the last one kept
    // for the death.
    if (!_life.IsAlive()) return;
    // `wanted` is a total, not an addition. One blow may raise both the life change and the
    // destroyed part, and the second call then finds enough modules broken already. With 4 modules
    // and two bars of 100, an empty first bar and 50 left in the second give max(1, 2) = 2.
    const int wanted = std::max(DestroyedHullBars(_life), ModulesBrokenByHullLost(_life, ModulesCount()));
    // Breaks are animated only while a battlefield exists. The loop below also stops when no
    // module is intact, as there may be more lost bars than modules.
    const bool animated = Battlefield::Instance() != nullptr;
    while (BrokenModulesCount() < wanted && IntactModulesCount() > 0) DestroyNextModules(-1, animated);
}

// An empty prefab id, an unknown prefab or a failed instantiation ends in a null explosion, and
// the burst is simply left out.
void BattleshipTopViz::PlayShieldExplosion() {
    const std::string& id = FightTuning::Fight().HullShieldExplosionPrefabId();
    const PrefabDefinition* prefab =
        id.empty() ? nullptr : GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, id);
    Engine::GameObject* explosion =
        prefab != nullptr ? prefab->InstantiateInSync(&gameObject(), false) : nullptr;
    if (explosion == nullptr) return;
    // The list serves as a stack to walk the whole tree: each object taken from it gets the
    // battleship's layer and adds its children, so nested parts are reached at any depth.
    std::vector<Engine::GameObject*> pending{explosion};
    while (!pending.empty()) {
        Engine::GameObject* object = pending.back();
        pending.pop_back();
        object->SetLayer(gameObject().Layer());
        for (std::size_t i = 0; i < object->ChildCount(); ++i) pending.push_back(object->GetChild(i));
    }
    std::vector<Rendering::Billboard*> billboards;
    explosion->GetComponentsInChildren(billboards, true);
    for (Rendering::Billboard* billboard : billboards) billboard->SetFacingCameraTag("SpaceCamera");
    // Activation comes last, once the layers and the billboards' camera tag are set.
    explosion->SetActive(true);
}

// Breaks one module, chosen by its rank from 1 among those still intact, or at random for -1. With
// module 1 of 0 to 3 already broken, rank 2 means module 2. A rank above the intact count breaks
// nothing, and a random pick needs at least one intact module, which OnHullDamagedCb checks before
// calling.
void BattleshipTopViz::DestroyNextModules(int _destroyedHullPartIndex, bool _withAnimation) {
    int index = _destroyedHullPartIndex;
    const int intact = IntactModulesCount();
    if (index == -1) {
        // From 1 up to the intact count excluded: the last intact module is never the one picked
        // while two or more are intact.
        index = intact == 1 ? 1 : Engine::UnseededRandom::Range(1, intact);
    }
    int count = 0;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        BattleshipModuleViz* module = modules[i];
        if (!module->IsIntact()) continue;
        if (++count == index) {
            // Stored by its place in the rig, not by its rank among the intact ones: two bars that
            // both broke "the first intact module" broke two modules, and the life keeps each
            // index once.
            if (battleshipLife != nullptr)
                battleshipLife->StoreDamagedHullModuleIndex(static_cast<std::int32_t>(i));
            module->DamageModule(false, _withAnimation, false, false);
            return;
        }
    }
}

// `dying` stays true until the routine has gone through all the modules; the death animation,
// where it is allowed, runs beside it and does not hold it up.
void BattleshipTopViz::Die() {
    dying = true;
    StartRoutine(DestroyAllModules());
    if (animator != nullptr && DeathAnimationAllowed()) {
        animator->SetEnabled(true);
        animator->SetTrigger(DIE_TRIGGER);
    }
}

bool BattleshipTopViz::DeathAnimationAllowed() const {
    // Only a dialog shows the death animation, and not one that destroys the battleship itself.
    const Dialogs::DialogDefinition* dialog = RunningDialogProbe::Current();
    // Without a running dialog the probe gives null and the answer is no.
    return dialog != nullptr && !dialog->HasTag(Tools::Tag(NO_AUTO_DESTRUCTION_TAG));
}

Engine::Routine BattleshipTopViz::DestroyAllModules() {
    // The order is shuffled over places in the rig, so the modules do not simply go from one end
    // of the hull to the other.
    indices.resize(modules.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::shuffle(indices.begin(), indices.end(), CosmeticGenerator());
    for (const int i : indices) {
        BattleshipModuleViz* module = modules[static_cast<std::size_t>(i)];
        // A module broken earlier is skipped without a pause, so a badly damaged battleship
        // finishes sooner.
        if (!module->IsIntact()) continue;
        module->DamageModule(true, true, true, false);
        // The pause also follows the last module, so 4 intact modules keep `dying` true for about
        // 3 to 5 seconds.
        co_await Engine::WaitForSeconds(Engine::UnseededRandom::Range(0.75f, 1.25f));
    }
    dying = false;
}

FinalDeathExplosion* BattleshipTopViz::CurrentFinalDeathExplosion() const {
    return finalDeathExplosion.Get();
}

// Plays the closing blast over the wreck, or does without it. FinalDeathExplosionMainBlowCompleted
// is raised on both paths, by the blast itself or at once when none can be made, so whoever waits
// for it is not left hanging.
void BattleshipTopViz::FinalDestruction() {
    const PrefabDefinition* prefab =
        finalDeathExplosionPrefabId.empty() || finalDeathExplosionAnchor == nullptr
            ? nullptr
            : GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, finalDeathExplosionPrefabId);
    Engine::GameObject* prefabObject = prefab != nullptr ? prefab->GetPrefabSync() : nullptr;
    FinalDeathExplosion* explosion = nullptr;
    if (prefabObject != nullptr) {
        // The blast is not the rig's child, so it outlives the wreck it hides; it stays on the rig's
        // canvas, where it can be drawn.
        Engine::GameObject* parent = gameObject().Parent();
        Engine::GameObject& object = Instantiate(*prefabObject, parent);
        explosion = object.GetComponent<FinalDeathExplosion>();
        if (explosion == nullptr) {
            Engine::PlatformLog::Assert("The final explosion " + finalDeathExplosionPrefabId +
                                        " has no FinalDeathExplosion");
            // An object without the component could never report its main blow, so it is removed
            // and the path without a blast is taken.
            Destroy(object);
        } else {
            // The blast hangs on the rig's parent and inherits nothing from the anchor, so place
            // and scale are copied over; the scale is the one Build took from the layout.
            object.transform().SetPosition(finalDeathExplosionAnchor->transform().Position());
            object.transform().SetRotation(Engine::Quaternion::Identity());
            object.transform().SetLocalScale(finalDeathExplosionAnchor->transform().LocalScale());
            object.SetActive(true);
        }
    }
    if (explosion == nullptr) {
        // No final explosion in this rig: the main blow has happened at once.
        FinalDeathExplosionMainBlowCompleted.Raise();
        return;
    }
    finalDeathExplosion = explosion;
    // The blast chooses the moment when the battleship vanishes. Switching off the rig does not
    // switch off the blast, which is its sibling. Each of the two handlers drops its own
    // subscription first, so it answers once.
    explosionSubscriptions[0] = explosion->BattleshipDisappearanceRequested.Subscribe([this] {
        explosionSubscriptions[0].Reset();
        gameObject().SetActive(false);
    });
    explosionSubscriptions[1] = explosion->MainBlowCompleted.Subscribe([this] {
        explosionSubscriptions[1].Reset();
        FinalDeathExplosionMainBlowCompleted.Raise();
    });
    // The last blast is heard from where the battleship's view is.
    const Engine::SoundPlacement::Scope place(gameObject());
    // The sound placement above lasts until the end of the method, so this event is triggered
    // within it. The early return means a rig without a blast does not trigger it.
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(
        Tools::Audio::WwiseEventLinkNames::BossFinalExplosionStart);
}

// Knows the single variant "destroyed", which breaks every module without animation and stores
// nothing in the life. Another name is reported and changes nothing.
void BattleshipTopViz::SetVariantTo(std::string_view _variant) {
    if (_variant != "destroyed") {
        Engine::PlatformLog::Assert("Variant " + std::string(_variant) + " not implemented");
        return;
    }
    for (BattleshipModuleViz* module : modules) module->DamageModule(false, false, false, false);
}

}  // namespace Velmora::Fight

/*
 * Gives each debug test a clean developer layer and a keyboard to drive it. A test makes the layer
 * with Start or StartAuthorised, turns it on with Activate, then sends keys through helpers that
 * push input events and step frames. That order matters, because starting the layer takes its
 * authorisation away and the chord does nothing without it. Statics are reset both before and
 * after a test, so none inherits another's state.
 */
#pragma once

#include "7_shell/frontend/FrontEndFixture.h"

#include "7_shell/frontend/debug/BuildManifest.h"
#include "7_shell/frontend/debug/DebugComponents.h"
#include "7_shell/frontend/debug/DebugShortcutEffects.h"
#include "7_shell/frontend/debug/DebugShortcuts.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "4_game/diagnostics/DiagnosticsQueries.h"
#include "4_game/diagnostics/UserReportVelxSpecifics.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"

#include <initializer_list>

namespace Velmora::Platform::DebugTesting {

// The front end's running engine with the developer layer on a scene object of its own. `Start`
// makes the layer (as the root scene would); `Authorise` does what the hidden gesture does and
// lets the configuration allow the shortcuts.
class DebugLayerFixture : public FrontEnd::Testing::FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        DebugShortcuts::ResetStatics();
        DiagnosticsQueries::Reset();
        UserReportVelxSpecifics::Reset();
        DebugComponents::Register();
        Fight::FightSideFactory::Register();
        logCapture.Allow("[CHEAT]");
    }
    void TearDown() override {
        // Null means there is no layer left to drop, either because none was made or because the
        // test reset the scenes itself and cleared the pointer. The scenes go before the statics
        // are reset, while the layer's state is still in place.
        if (layerObject != nullptr) Engine::SceneManager::Reset();
        DebugShortcuts::ResetStatics();
        DiagnosticsQueries::Reset();
        UserReportVelxSpecifics::Reset();
        Tools::PlatformOverride::ApplyOverrideText("");
        // The speed keys change the global time scale, which would otherwise carry over into the
        // next test.
        Engine::Time::SetTimeScale(1.0f);
        FrontEndFixture::TearDown();
    }

    DebugShortcuts& Start() {
        layerObject = &scene->CreateGameObject("Diagnostics");
        return layerObject->AddComponent<DebugShortcuts>();
    }
    DebugShortcuts& StartAuthorised() {
        DebugShortcuts& layer = Start();
        // This has to follow Start, which clears the authorisation. The layer is still off
        // afterwards; Activate switches it on.
        layer.ForceActivate();
        DebugShortcuts::OverrideAllowDebugShortcuts(true);
        return layer;
    }
    // Turns the layer on with the activation chord.
    void Activate(DebugShortcuts& _layer) {
        using K = Engine::KeyCode;
        // The last two keys are read from the layer, so the chord follows whatever keys it is set
        // to.
        PressChord({K::LeftControl, K::LeftAlt, K::LeftShift, _layer.activationHeldKey,
                    _layer.activationPressedKey});
        ReleaseAll();
    }

    // One frame in which `_keys` go down in order (all but the last may already be held).
    void Frame(std::initializer_list<Engine::KeyCode> _down = {},
               std::initializer_list<Engine::KeyCode> _up = {}) {
        // These keys are not recorded in `held`, so ReleaseAll does not lift them; the caller
        // passes them in `_up` later. With both lists empty this just steps one frame.
        for (Engine::KeyCode key : _down) Engine::Input::Push(Key(key, true));
        for (Engine::KeyCode key : _up) Engine::Input::Push(Key(key, false));
        StepFrames(1);
    }
    // For S, F and C, the first two go down in one frame and C in the next, because a chord runs
    // when its last key is pressed over the others already held. The list needs at least one key,
    // as back() is called on it.
    void PressChord(std::initializer_list<Engine::KeyCode> _keys) {
        std::vector<Engine::KeyCode> keys(_keys);
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) Engine::Input::Push(Key(keys[i], true));
        StepFrames(1);
        Engine::Input::Push(Key(keys.back(), true));
        StepFrames(1);
        // Keys are appended, so one ReleaseAll lifts the keys of several chords.
        held.insert(held.end(), keys.begin(), keys.end());
    }
    void ReleaseAll() {
        for (Engine::KeyCode key : held) Engine::Input::Push(Key(key, false));
        held.clear();
        StepFrames(1);
    }
    static Engine::InputEvent Key(Engine::KeyCode _key, bool _pressed) {
        Engine::InputEvent e;
        e.kind = Engine::InputEvent::Kind::Key;
        e.code = static_cast<int>(_key);
        e.pressed = _pressed;
        return e;
    }

    // Points at an object the scene owns, so it must be set to null when a test resets the scenes.
    Engine::GameObject* layerObject = nullptr;
    std::vector<Engine::KeyCode> held;
};

}  // namespace Velmora::Platform::DebugTesting

#pragma once

#include "1_foundation/engine/FsmAction.h"

#include <memory>
#include <string>

namespace Velmora::Root {

// "LoadScreen": a root state shows one screen. On entering, the screens loaded beside the root
// scene are unloaded and `scene` is loaded in their place, behind the loading overlay when
// `loading` is "show" (put up first unless it already is). Once loaded, `finish` says what becomes
// of the overlay: "hide" fades it out, "sector" hands over to the sector titles, "keep" leaves it
// (the next screen takes it down). Then the optional `event` is sent. A screen that cannot be
// loaded is reported by name to the root scene, which goes back to the menu or, at start-up, ends
// the game with that message; nothing waits on the loading screen for ever.
class LoadScreenAction : public Engine::FsmAction {
public:
    bool Read(const Engine::Json& _fields, std::string& _error) override;
    std::span<const std::string_view> KnownFields() const override;
    void OnEnter() override;
    void OnExit() override;

    static void Register();

private:
    enum class Ending { Hide, Sector, Keep };

    void Load();
    void LoadedCb(bool _loaded);

    std::string scene;
    bool showLoading = false;
    Ending ending = Ending::Hide;
    std::string event;
    // Alive while this visit waits; the callbacks hold it weakly.
    std::shared_ptr<LoadScreenAction*> pending;
};

}  // namespace Velmora::Root

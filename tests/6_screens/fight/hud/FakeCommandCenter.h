/*
 * Stands in for both the command centre and its info popup, recording what widgets ask for instead
 * of drawing it. Widgets reach the popup through the centre, and tests read the public fields
 * afterwards.
 */
#pragma once

#include "6_screens/fight/hud/IHudCommandCenter.h"
#include "6_screens/fight/hud/IHudInfoPopup.h"

#include <memory>
#include <string>

namespace Velmora::Fight::TestSupport {

// The command centre's popup and core-system panels, as the widgets see them.
class FakeCommandCenter final : public IHudCommandCenter, public IHudInfoPopup {
public:
    // One object plays both roles, so calls made through either interface end up in the same
    // fields.
    IHudInfoPopup* UnitInfoPopup() override { return this; }
    void ShowCoreSystemPanels(float) override { corePanelsShown = true; }
    void HideCoreSystemPanels() override { corePanelsShown = false; }
    void ShowDeployable(const std::shared_ptr<AbstractDeployable>& _deployable, const Engine::RectTransform&,
                        Engine::GameObject* _anchor) override {
        shown = _deployable.get();
        anchor = _anchor;
        // Only ShowInfo sets a title and the other popup calls clear it, so a non-empty title
        // means that an info text was the last thing shown.
        title.clear();
    }
    void ShowCritical(const std::shared_ptr<CriticalEffect>& _effect, const Engine::RectTransform&,
                      Engine::GameObject* _anchor) override {
        critical = _effect.get();
        anchor = _anchor;
        shown = nullptr;
        title.clear();
    }
    void ShowInfo(const std::string& _title, const std::string& _info, std::shared_ptr<const Engine::Sprite>,
                  const Engine::RectTransform&, Engine::GameObject* _anchor) override {
        title = _title;
        info = _info;
        anchor = _anchor;
        shown = nullptr;
    }
    void Hide(float) override {
        shown = nullptr;
        critical = nullptr;
        title.clear();
        // Counts every call, including those made when nothing is shown.
        ++hides;
    }
    const AbstractDeployable* ShownDeployable() const override { return shown; }

    // The recorded pointers do not own their objects; they serve to compare identity and keep
    // nothing alive.
    const AbstractDeployable* shown = nullptr;
    const CriticalEffect* critical = nullptr;
    Engine::GameObject* anchor = nullptr;
    std::string title;
    std::string info;
    int hides = 0;
    bool corePanelsShown = true;
};

}  // namespace Velmora::Fight::TestSupport

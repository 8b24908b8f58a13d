#pragma once

#include "5_kit/widgets/CanvasFade.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIText.h"
#include "4_game/fight/flow/IFightAttachedViz.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmora {
class EnvironmentDefinition;
}

namespace Velmora::Engine {
class Sprite;
}

namespace Velmora::Fight {

class Environment;

// The HUD widget of the fight's hazardous environment: its name, its description and its
// picture. Hovering it (desktop) or selecting it (touch, pad) asks for the information popup about
// it, through the scene's `showInfo` and `hideInfo`. Fight set-up switches it on and attaches it
// when the fight has an environment, and switches it off otherwise. It keeps the environment's
// definition only, which outlives the fight.
class EnvironmentViz : public Engine::ComponentOf<EnvironmentViz>,
                       public IFightAttachedViz<Environment>,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler,
                       public Engine::IPointerClickHandler,
                       public Engine::ISelectHandler,
                       public Engine::IDeselectHandler {
public:
    EnvironmentViz() = default;
    EnvironmentViz(const EnvironmentViz& _other) : Engine::ComponentOf<EnvironmentViz>(_other) {}

    // Scene values.
    Engine::ObjectHandle<Engine::UIText> environmentNameText;
    Engine::ObjectHandle<Engine::GameObject> environmentRepresentationHolder;
    Engine::ObjectHandle<Engine::UIText> descriptionText;
    Engine::ObjectHandle<Engine::CanvasGroup> selectedFeedback;
    // The information popup of the command centre, shown for this widget and hidden again.
    std::function<void(EnvironmentViz&)> showInfo;
    std::function<void()> hideInfo;

    void AttachTo(Environment* _environment) override;
    void SetActive(bool _active) override;
    bool ContentActive() const override;

    // The information popup's side.
    std::string Name() const;
    std::string Info() const;
    std::shared_ptr<const Engine::Sprite> Icon() const;
    const EnvironmentDefinition* Definition() const { return definition; }

    void Select();
    void CloseInfo();
    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;

    // A widget object under `_parent` (a rectangle of the HUD).
    static EnvironmentViz& Create(Engine::GameObject& _parent);

protected:
    void Update() override;
    void OnDestroy() override { overlayHook.Reset(); }

private:
    const EnvironmentDefinition* definition = nullptr;
    Widgets::CanvasFade selectedFade;
    Engine::Subscription overlayHook;
};

}  // namespace Velmora::Fight

#pragma once

#include "6_screens/navigation/view/MiniSystemHoldHint.h"

#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class Renderer;
class TextRenderer;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Navigation {

class NavigationSystem;

// The small card under every star system of the map: its name, a badge for its kind and
// visibility tinted with its alert colour, and a row of indicators (points of interest, threats,
// expedition, shop, forge, an alert that will change, quest, the two factions, occupation). It
// refreshes whenever its system reports a change and shows the hold hint on touch and gamepad.
class MiniSystemUI : public Engine::ComponentOf<MiniSystemUI> {
public:
    // The card's parts, in the order of the indicator row.
    enum class Indicator {
        PoiCount,
        Threat,
        Expedition,
        Shop,
        OmniForge,
        AlertWarning,
        Quest,
        Zavozad,
        Phalanx,
        Occupied,
        Count
    };
    enum class MainImage { Entry, Exit, Known, Distant, Unknown, Count };

    MiniSystemUI() = default;
    MiniSystemUI(const MiniSystemUI& _other);

    void InitSystem(NavigationSystem* _system);
    NavigationSystem* LinkedSystem() const { return linkedSystem.lock().get(); }
    void RefreshVisuals();
    void ShowHoldHint(MiniSystemHoldHint _hint);
    MiniSystemHoldHint HoldHint() const { return holdHint; }
    float BottomHintAnchorY() const { return bottomHintAnchorY; }
    float PlainAlpha() const { return plainAlpha; }
    void SetPlainAlpha(float _alpha) { plainAlpha = _alpha; }

    bool IsIndicatorShown(Indicator _indicator) const;
    bool IsMainImageShown(MainImage _image) const;
    Engine::Color MainImageColor(MainImage _image) const;
    const std::string& NameText() const;
    const std::string& IndicatorText(Indicator _indicator) const;
    // The canvas alpha the card takes (PlainAlpha after a refresh); the label fades it.
    float Alpha() const { return alpha; }
    void SetAlpha(float _alpha);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void ConnectListeners();
    void DisconnectListeners();
    void RefreshMainImage();
    void SetIndicator(Indicator _indicator, bool _shown, const std::string& _text = {});
    void LayoutRow();
    void ApplyAlpha();

    std::weak_ptr<NavigationSystem> linkedSystem;
    std::vector<Engine::Subscription> listeners;
    Engine::TextRenderer* systemName = nullptr;
    Engine::TextRenderer* debugText = nullptr;
    Engine::TextRenderer* indicators[static_cast<int>(Indicator::Count)] = {};
    Engine::VectorShapeRenderer* images[static_cast<int>(MainImage::Count)] = {};
    Engine::TextRenderer* distantIndicator = nullptr;
    Engine::GameObject* topHoldHint = nullptr;
    Engine::GameObject* bottomHoldHint = nullptr;
    MiniSystemHoldHint holdHint = MiniSystemHoldHint::None;
    float bottomHintAnchorY = 0.0f;
    float plainAlpha = 1.0f;
    float alpha = 1.0f;
    std::vector<Engine::Renderer*> ownRenderers;
};

}  // namespace Velmora::Navigation

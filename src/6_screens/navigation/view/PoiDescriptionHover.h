#pragma once

#include "1_foundation/engine/Component.h"

#include <string>

namespace Velmora::Engine {
class GameObject;
class TextRenderer;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Navigation {

class POI;

// One point-of-interest row of the system hover panel: its name, an icon for its category (or its
// beacon's kind, or unknown while the system is not known), and the marks of what the player will
// find there (shop and its kind, ground signal, anomaly, forge, the two factions).
class PoiDescriptionHover : public Engine::ComponentOf<PoiDescriptionHover> {
public:
    enum class Icon {
        None,
        Unknown,
        Sun,
        Planet,
        Station,
        Beacon,
        Satellite,
        Wreckage,
        Pod,
        Undiscovered,
        Omniforge
    };
    enum class Presence { Shop, GroundSignal, Anomaly, OmniForge, Zavozad, Phalanx, Count };
    enum class ShopIcon { None, Army, Mercenary, Ship };

    PoiDescriptionHover() = default;
    PoiDescriptionHover(const PoiDescriptionHover& _other);

    void UpdatePoiData(POI& _poi);
    void resetPoiImages();

    Icon ShownIcon() const { return shownIcon; }
    bool IsPresent(Presence _presence) const { return presence[static_cast<int>(_presence)]; }
    ShopIcon ShownShopIcon() const { return shopIcon; }
    const std::string& PoiName() const;
    const std::string& ShopTypeText() const { return shopTypeText; }
    const std::string& GroundSignalTypeText() const { return groundSignalTypeText; }
    float BackgroundAlpha() const { return backgroundAlpha; }

protected:
    void Awake() override;

private:
    void Build();
    void SetPresence(Presence _presence, bool _present);
    void ShowIcon(Icon _icon);
    void RefreshMarks();

    Engine::TextRenderer* poiName = nullptr;
    Engine::TextRenderer* iconText = nullptr;
    Engine::TextRenderer* marksText = nullptr;
    Engine::VectorShapeRenderer* backgroundImage = nullptr;
    Icon shownIcon = Icon::None;
    ShopIcon shopIcon = ShopIcon::None;
    bool presence[static_cast<int>(Presence::Count)] = {};
    std::string shopTypeText;
    std::string groundSignalTypeText;
    float backgroundAlpha = 0.0f;
};

}  // namespace Velmora::Navigation

#pragma once

#include "1_foundation/definitions/SquadronType.h"

#include <string>

namespace Velmora::Fight {

// The shapes the fight views draw with, read from the content file "fight/FightViewTemplates":
// cell hexagons, battleship-part blocks, unit polygons, hull sizes by squadron type, shot dots and
// trails, shield rings, effect rings, paths and range arcs. Missing values keep the defaults below;
// an unreadable file or an unknown section is reported and the defaults are used.
class FightViewStyle {
public:
    struct HexCellShape {
        float radiusFactor = 0.94f;
        float outlineWidth = 0.025f;
        float emphasisRadius = 0.5f;
    };
    struct PartShape {
        float width = 0.74f;
        float height = 0.62f;
        float corner = 0.12f;
        float iconSize = 0.32f;  // the room's picture in the block, in world units
        float heatBand = 0.09f;
    };
    struct UnitShape {
        float radius = 0.32f;
        int sides = 7;
        float outlineWidth = 0.03f;
    };
    struct ShipSizes {
        float cruiser = 0.15f;
        float fighter = 0.09f;
        float drone = 0.07f;
        float frigate = 0.12f;
        float turret = 0.11f;
        float unknown = 0.09f;
    };
    struct ProjectileShape {
        float radius = 0.035f;
        int trailPoints = 6;
    };
    struct ShieldShape {
        float radius = 0.42f;
        float width = 0.025f;
    };
    struct EffectShape {
        float duration = 0.5f;
        float startRadius = 0.08f;
        float endRadius = 0.42f;
        float width = 0.03f;
    };
    struct PathShape {
        float width = 0.035f;
        float flagSize = 0.2f;
        float markerRadius = 0.07f;
        float labelSize = 0.3f;
    };
    struct ArcShape {
        float width = 0.025f;
        float arrowSize = 0.09f;
    };
    // The per-unit HUD, in canvas units (a canvas unit is `canvasScale` fight units).
    struct HcoUIShape {
        float canvasScale = 0.016f;
        float offsetY = 26.0f;
        float barHeight = 5.0f;
        int tickCount = 24;
        float iconSize = 24.0f;
        float pipSize = 2.5f;
        float abilitySize = 8.0f;
        float cooldownHeight = 1.5f;
        float rangeLabelSize = 0.16f;
        float captureSize = 14.0f;
    };

    static constexpr const char* RESOURCE_PATH = "fight/FightViewTemplates";

    // The style in use: loaded from the content on first use.
    static const FightViewStyle& Get();
    // Forgets the loaded style (tests, content reload).
    static void Reset();
    // Reads a style from JSON text; problems are reported and the defaults kept.
    static FightViewStyle FromText(const std::string& _text, const std::string& _fileName);

    float ShipSize(SquadronType _type) const;

    HexCellShape hexCell;
    PartShape battleshipPart;
    UnitShape unit;
    ShipSizes ships;
    int shipTrailPoints = 8;
    ProjectileShape projectile;
    ShieldShape shield;
    EffectShape effect;
    PathShape path;
    ArcShape rangeArc;
    HcoUIShape hcoUI;
};

}  // namespace Velmora::Fight

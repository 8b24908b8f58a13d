/*
 * Draws a battleship part as stacked vector shapes and keeps them in step with the unit it stands
 * for. Build creates the child objects and stores raw pointers to them, while _Init fills in what
 * depends on the part and subscribes to its hover and modifier events. Hovering starts a plate
 * fade that Update advances, and invincibility modifiers hold or stop a ring effect. Heat and
 * destruction have no event here, so Update polls them from the battleship's state. _Reset drops
 * the subscriptions, because their handlers capture this visual.
 */
#include "6_screens/fight/view/HcoBattleshipPartViz.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/EffectRingViz.h"
#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightViewStyle.h"
#include "6_screens/fight/view/ShieldViz.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/definitions/TimingsConfiguration.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorIcon.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IBattleshipStateForFight.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/fight/flow/Battlefield.h"
#include "5_kit/widgets/Palette.h"

#include <algorithm>
#include <cctype>

namespace Velmora::Fight {

using Widgets::Palette;

using PlayerStatus::BattleshipRoom;

namespace {

constexpr std::string_view INVINCIBLE_KEY = "invincible";
// The room's picture is drawn at this many pixels, enough for a zoomed-in fight.
constexpr int ICON_PIXELS = 48;

// Brings modifier keys to one form for comparison: the invincible attribute name maps to
// INVINCIBLE_KEY, and other keys are lowercased, so "INVINCIBLE" matches too.
std::string EffectKeyOf(std::string_view _modifierKey) {
    if (_modifierKey == HexCellObject::ATTRIBUTE_NAME_INVINCIBLE) return std::string(INVINCIBLE_KEY);
    std::string key(_modifierKey);
    // The character goes in as unsigned because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 can give.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
    return key;
}

// The result is the last piece of a translation key, so "hull" ends up as "battleship.room.hull".
// A room without a case gives an empty string, which _Init takes as "no title".
std::string RoomName(BattleshipRoom _room) {
    switch (_room) {
        case BattleshipRoom::Hull:
            return "hull";
        case BattleshipRoom::Squadrons:
            return "squadrons";
        case BattleshipRoom::Weapons:
            return "weapons";
        default:
            break;
    }
    return {};
}

}  // namespace

// The path is stored before the renderer check, so RoomIcon() answers even when there is nothing
// to draw on. An empty path clears the sprite and hides the icon object.
void HcoBattleshipPartViz::ShowRoomIcon(BattleshipRoom _room) {
    roomIcon = IconPaths::Room(_room);
    if (roomIconRenderer == nullptr) return;
    roomIconRenderer->SetSprite(roomIcon.empty() ? nullptr : Engine::VectorIcon::Load(roomIcon, ICON_PIXELS));
    roomIconRenderer->gameObject().SetActive(!roomIcon.empty());
}

// Null when the unit is gone or is not a battleship part, so callers must check. The temporary
// lock ends with this call, so the pointer does not keep the unit alive and should not be stored.
HcoBattleshipPart* HcoBattleshipPartViz::BattleshipPart() const {
    return dynamic_cast<Fight::HcoBattleshipPart*>(hco.lock().get());
}

// Works from the unit passed in, not from the stored hco. Sorting orders stack the shapes: plate
// fill at ORDER_PART, outline one above, heat band two above and cracks three above, so the cracks
// cross everything but the icon, marks and title, which use ORDER_LABEL.
void HcoBattleshipPartViz::Build(Engine::GameObject& _self, const HexCellObject& _hco) {
    const FightViewStyle::PartShape& shape = FightViewStyle::Get().battleshipPart;
    const Engine::Color team = PlayerStatus::TeamExtensions::GetTeamColor(_hco.GetVisualTeam());
    hasRemoveEffect = false;
    roomCellRenderer = &FightShapes::Outline(
        _self, "RoomCell", FightShapes::RoundedBlock(shape.width, shape.height, shape.corner),
        FightShapes::Fill(), FightShapes::ORDER_PART);
    // 0.25 is the plate's resting alpha; Highlight fades between it and 0.75, so the three places
    // that use it must agree.
    roomCellRenderer->color = FightShapes::WithAlpha(team, 0.25f);
    body = &FightShapes::Outline(_self, "Block",
                                 FightShapes::RoundedBlock(shape.width, shape.height, shape.corner),
                                 FightShapes::Stroke(0.03f), FightShapes::ORDER_PART + 1);
    body->color = team;
    // The heat band along the bottom of the block, its strength the room's heat.
    Engine::GameObject& band = _self.CreateChild("Heat");
    // Half the block down and half the band back up puts the band's lower edge on the block's
    // bottom edge; the extra 0.04 lifts it just inside the outline.
    band.transform().SetLocalPosition({0.0f, -shape.height * 0.5f + shape.heatBand * 0.5f + 0.04f, 0.0f});
    heatIndicator = &band.AddComponent<Engine::VectorShapeRenderer>();
    heatIndicator->Add(
        Engine::VectorShape::Rectangle({}, shape.width - 0.12f, shape.heatBand, FightShapes::Fill()));
    heatIndicator->sortingOrder = FightShapes::ORDER_PART + 2;
    // Starts fully transparent. RefreshHeat writes only the alpha, so the colour chosen here
    // stays.
    heatIndicator->color = Palette::WithAlpha(Palette::WARNING, 0.0f);
    // Cracks across the block, shown once the battleship is destroyed.
    Engine::GameObject& crackObject = _self.CreateChild("Cracks");
    cracks = &crackObject.AddComponent<Engine::VectorShapeRenderer>();
    // Crack points are fractions of the half width and half height, so the pattern scales with the
    // block.
    const float w = shape.width * 0.5f;
    const float h = shape.height * 0.5f;
    cracks->Add(Engine::VectorShape::Polyline({{-w * 0.8f, h * 0.7f, 0},
                                               {-w * 0.2f, h * 0.1f, 0},
                                               {w * 0.1f, h * 0.3f, 0},
                                               {w * 0.7f, -h * 0.6f, 0}},
                                              false, FightShapes::Stroke(0.025f)));
    // Starts at the second point of the line above, (-0.2w, 0.1h), so the crack forks there.
    cracks->Add(Engine::VectorShape::Polyline({{-w * 0.2f, h * 0.1f, 0}, {-w * 0.4f, -h * 0.7f, 0}}, false,
                                              FightShapes::Stroke(0.02f)));
    cracks->sortingOrder = FightShapes::ORDER_PART + 3;
    cracks->color = {0.05f, 0.06f, 0.1f, 0.9f};
    crackObject.SetActive(false);

    const auto* part = dynamic_cast<const Fight::HcoBattleshipPart*>(&_hco);
    Engine::GameObject& icon = _self.CreateChild("RoomIcon");
    icon.transform().SetLocalPosition({0.0f, 0.07f, 0.0f});
    roomIconRenderer = &icon.AddComponent<Engine::SpriteRenderer>();
    roomIconRenderer->size = {shape.iconSize, shape.iconSize};
    roomIconRenderer->sortingOrder = FightShapes::ORDER_LABEL;
    // A unit that is not a battleship part gets BattleshipRoom::None instead of a failed cast
    // being dereferenced.
    ShowRoomIcon(part != nullptr ? part->BattleshipRoom() : BattleshipRoom::None);
    Engine::GameObject& titleObject = _self.CreateChild("Title");
    // The room's name is too long to be read inside the part's cell: it shows under the part, at the
    // HUD's small size, while the part is hovered; its picture names the room the rest of the time.
    titleObject.transform().SetLocalPosition({0.0f, -0.46f, 0.0f});
    title = &FightShapes::Label(titleObject, "Text", 0.3f, FightShapes::ORDER_LABEL);
    title->gameObject().SetActive(false);

    // Makes a hidden triangle on the block's top edge. The melee and ranged marks sit 0.12 to
    // either side of the centre, so both can show at once; _Refresh switches them.
    const auto mark = [&](const char* _name, float _x) {
        Engine::GameObject& object = _self.CreateChild(_name);
        object.transform().SetLocalPosition({_x, shape.height * 0.5f, 0.0f});
        auto& renderer = FightShapes::Outline(object, "Mark", FightShapes::Polygon(3, 0.07f),
                                              FightShapes::Fill(), FightShapes::ORDER_LABEL);
        renderer.color = {1.0f, 0.23f, 0.23f, 1.0f};
        object.SetActive(false);
        return &object;
    };
    underAttackMele = mark("UnderAttackMele", -0.12f);
    underAttackRanged = mark("UnderAttackRanged", 0.12f);
    shieldViz = &ShieldViz::Create(_self, FightViewStyle::Get().shield.radius * 1.05f);
    childrenToIgnoreForOutline.push_back(&shieldViz->gameObject());
}

void HcoBattleshipPartViz::_Init() {
    HcoViz::_Init();
    Fight::HcoBattleshipPart* part = BattleshipPart();
    // Without a part there is no room, team or attribute set to read, so only the base set-up
    // applies.
    if (part == nullptr) return;
    // The handler reads the hover state from the unit itself, and does nothing if that unit has
    // already gone.
    partHooks.push_back(part->OnHoveredChanged.Subscribe([this](IHexCellObject&) {
        if (const HexCellObject* unit = hco.lock().get()) Highlight(unit->Hovered());
    }));
    ShowRoomIcon(part->BattleshipRoom());
    const std::string name = RoomName(part->BattleshipRoom());
    if (title != nullptr) {
        // The title needs both a room name and an active highlight. For a room without a name the
        // text is emptied as well, which is what Highlight tests before showing it.
        title->gameObject().SetActive(!name.empty() && highlighted);
        title->SetText(name.empty() ? std::string()
                                    : Tools::Internationalization::i18n::t("battleship.room." + name));
    }
    const Engine::Color team = PlayerStatus::TeamExtensions::GetTeamColor(part->GetVisualTeam());
    if (roomCellRenderer != nullptr) roomCellRenderer->color = FightShapes::WithAlpha(team, 0.25f);
    // The attribute that was modified is ignored; only the modifier's key decides, and modifiers
    // without a key are skipped.
    partHooks.push_back(
        part->AttributeSet().OnModifierAdded.Subscribe([this](HcoAttribute, const auto& _modifier) {
            if (_modifier.Key()) ModifierAddedCb(*_modifier.Key());
        }));
    partHooks.push_back(
        part->AttributeSet().OnModifierRemoved.Subscribe([this](HcoAttribute, const auto& _modifier) {
            if (_modifier.Key()) ModifierRemovedCb(*_modifier.Key());
        }));
}

void HcoBattleshipPartViz::_Refresh() {
    HcoViz::_Refresh();
    if (const Fight::HcoBattleshipPart* part = BattleshipPart()) {
        const bool melee = part->IsTargetedByEnemiesFromMelee();
        const bool ranged = part->IsTargetedByEnemiesFromRange();
        // SetActive is called only when the state differs, so an unchanged refresh leaves the
        // objects alone.
        if (underAttackMele->ActiveSelf() != melee) underAttackMele->SetActive(melee);
        if (underAttackRanged->ActiveSelf() != ranged) underAttackRanged->SetActive(ranged);
    }
    RefreshHeat();
}

// Called from _Refresh and from Update. It leaves the last look in place when the part, the
// battlefield or the team's battleship cannot be found.
void HcoBattleshipPartViz::RefreshHeat() {
    const Fight::HcoBattleshipPart* part = BattleshipPart();
    const Battlefield* battlefield = Battlefield::Instance();
    if (part == nullptr || battlefield == nullptr || heatIndicator == nullptr) return;
    const PlayerStatus::IBattleshipStateForFight* battleship = battlefield->GetBattleship(part->Team());
    if (battleship == nullptr) return;
    const PlayerStatus::BattleshipState& state = battleship->BattleshipState();
    const float max = state.GetRoomMaxHeat(part->BattleshipRoom());
    // A room that cannot heat up shows no heat.
    const float fraction =
        max > 0.0f ? std::clamp(state.GetRoomHeat(part->BattleshipRoom()) / max, 0.0f, 1.0f) : 0.0f;
    // Heat is shown as opacity: 30 heat of a maximum of 120 gives 0.25, and heat above the maximum
    // stays at 1.
    heatIndicator->color.a = fraction;
    const PlayerStatus::BattleshipLife* life = state.BattleshipLife();
    const bool destroyed = life != nullptr && !life->IsAlive();
    // The cracks' active state doubles as the memory of what was last shown. Acting only on a
    // change matters because Darken works on the current colour: run every frame, it would darken
    // the outline again and again. A battleship that is alive again gets the plain team colour
    // back.
    if (cracks->gameObject().ActiveSelf() != destroyed) {
        cracks->gameObject().SetActive(destroyed);
        body->color = destroyed ? FightShapes::Darken(body->color, 0.6f)
                                : PlayerStatus::TeamExtensions::GetTeamColor(part->GetVisualTeam());
    }
}

float HcoBattleshipPartViz::HeatAlpha() const {
    return heatIndicator != nullptr ? heatIndicator->color.a : 0.0f;
}
float HcoBattleshipPartViz::PlateAlpha() const {
    return roomCellRenderer != nullptr ? roomCellRenderer->color.a : 0.0f;
}
bool HcoBattleshipPartViz::IsUnderAttackMeleeShown() const {
    return underAttackMele != nullptr && underAttackMele->ActiveSelf();
}
bool HcoBattleshipPartViz::IsUnderAttackRangedShown() const {
    return underAttackRanged != nullptr && underAttackRanged->ActiveSelf();
}
bool HcoBattleshipPartViz::IsCracked() const {
    return cracks != nullptr && cracks->gameObject().ActiveSelf();
}

// Only sets up the fade; StepHighlight carries it out. A repeated call with the same state returns
// at once, so it does not restart a running fade.
void HcoBattleshipPartViz::Highlight(bool _on) {
    if (_on == highlighted) return;
    highlighted = _on;
    if (title != nullptr) title->gameObject().SetActive(_on && !title->Text().empty());
    const Velmora::Configuration* configuration = GameConfig::Configuration();
    // This duration applies when no configuration is loaded; otherwise showing and hiding have
    // their own timings.
    float duration = 0.2f;
    if (configuration != nullptr) {
        duration = _on ? configuration->TimingsConfiguration().HoverInfoShow()
                       : configuration->TimingsConfiguration().HoverInfoHide();
    }
    // Starting from the current alpha avoids a jump when the hover changes mid-fade: leaving at
    // 0.5 fades from 0.5 to 0.25, not from 0.75.
    highlightFrom = PlateAlpha();
    highlightTo = _on ? 0.75f : 0.25f;
    highlightDuration = duration;
    highlightElapsed = 0.0f;
    highlightRunning = true;
}

void HcoBattleshipPartViz::StepHighlight(float _dt) {
    if (!highlightRunning || roomCellRenderer == nullptr) return;
    highlightElapsed += _dt;
    // Capped at 1 so a long frame cannot overshoot, and a duration of zero jumps straight to the
    // end instead of dividing by it. With 0.05 elapsed of 0.2, t is 0.25, so a fade from 0.25 to
    // 0.75 stands at 0.375.
    const float t = highlightDuration > 0.0f ? std::min(highlightElapsed / highlightDuration, 1.0f) : 1.0f;
    roomCellRenderer->color.a = highlightFrom + (highlightTo - highlightFrom) * t;
    if (t >= 1.0f) highlightRunning = false;
}

// One ring serves any number of invincible modifiers: while one is held, further additions change
// nothing. Without a BattlefieldUI the pointer stays null, so a later modifier tries again.
void HcoBattleshipPartViz::ModifierAddedCb(std::string_view _key) {
    if (EffectKeyOf(_key) != INVINCIBLE_KEY || invincibleEffect != nullptr) return;
    BattlefieldUI* hub = BattlefieldUI::Instance();
    if (hub == nullptr) return;
    invincibleEffect =
        hub->HoldEffect(gameObject(), {1.0f, 0.86f, 0.4f, 0.8f}, FightViewStyle::Get().shield.radius * 1.15f);
}

void HcoBattleshipPartViz::ModifierRemovedCb(std::string_view _key) {
    if (EffectKeyOf(_key) != INVINCIBLE_KEY || invincibleEffect == nullptr) return;
    const Fight::HcoBattleshipPart* part = BattleshipPart();
    // Another modifier from the same source may still be in force, in which case the ring stays.
    // If the part itself is gone, the ring is stopped.
    if (part != nullptr && part->AttributeSet().HasModifierFrom(HexCellObject::ATTRIBUTE_NAME_INVINCIBLE))
        return;
    invincibleEffect->Stop();
    // Cleared so that the next invincible modifier can hold a new ring.
    invincibleEffect = nullptr;
}

void HcoBattleshipPartViz::_Reset() {
    HcoViz::_Reset();
    // A fade under way stops where it stands; _Init sets the plate's alpha back to 0.25 for the
    // next part.
    highlightRunning = false;
    partHooks.clear();
}

void HcoBattleshipPartViz::Update() {
    HcoViz::Update();
    // Unscaled time keeps the hover fade at its normal speed when the game's time scale is
    // changed.
    StepHighlight(Engine::Time::UnscaledDeltaTime());
    RefreshHeat();
}

}  // namespace Velmora::Fight

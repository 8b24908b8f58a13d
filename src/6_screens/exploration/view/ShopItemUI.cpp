/*
 * Draws one row of a shop, for buying or for resale, and the preview of a whole shop. A row's
 * _Init subscribes to the scrap, ship life and stock it follows and lays the row out by the kind
 * of unit; _Reset drops those links. Changes lead to UpdateButtonAppearance, which redraws the row
 * and remembers what it showed, so that scrap changes without a visible effect can be skipped. For
 * plain goods the row supplies the info panel's content itself, and for units it passes the unit
 * on. The preview chooses its texts, icon and item list by the shop's type name.
 */
#include "6_screens/exploration/view/ShopItemUI.h"

#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopItem.h"

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/IOfficer.h"
#include "1_foundation/definitions/ISquadron.h"
#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/VectorIcon.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <vector>

namespace Velmora::Exploration {

namespace {

using Tools::PlatformOverride;
using Tools::Internationalization::i18n;

// The raw pointer does not keep the ship alive, so callers use it at once and do not store it.
PlayerStatus::BattleshipState* PlayerShip() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    return player != nullptr ? player->Battleship().get() : nullptr;
}

// Consoles count as handheld here: they share the row height and the long press with mobile.
bool Handheld() {
    return PlatformOverride::IsMobile() || PlatformOverride::IsConsole();
}

Engine::Color Primary() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ColorsConfiguration().PrimaryColor()
                                    : Engine::Color{0.24f, 0.65f, 1.0f, 1.0f};
}

// The units sold one at a time, whose row shows no stock.
bool ShowsNoStock(ShopItemType _type) {
    return _type == ShopItemType::Squadron || _type == ShopItemType::Officer ||
           _type == ShopItemType::AuxiliarySystem || _type == ShopItemType::BattleshipWeapon;
}

}  // namespace

// Stands in for a missing picture. The switch has no default, which lets a compiler warn about a
// type left out; the question mark covers values outside the enumeration.
std::string ShopItemUI::Glyph(const ShopItem& _item) {
    switch (_item.Type()) {
        case ShopItemType::Fuel:
            return "F";
        case ShopItemType::Commandos:
            return "C";
        case ShopItemType::BattleshipRepair:
            return "H";
        case ShopItemType::SquadronRepair:
            return "R";
        case ShopItemType::OfficerHeal:
            return "+";
        case ShopItemType::Officer:
            return "O";
        case ShopItemType::Squadron:
            return "S";
        case ShopItemType::BattleshipWeapon:
            return "W";
        case ShopItemType::AuxiliarySystem:
            return "A";
    }
    return "?";
}

// An empty result means that there is no picture, and UpdateButtonAppearance then shows the letter
// from Glyph.
std::string ShopItemUI::IconPath(const ShopItem& _item) {
    switch (_item.Type()) {
        case ShopItemType::Fuel:
            return std::string(IconPaths::Fuel);
        case ShopItemType::Commandos:
            return std::string(IconPaths::Commandos);
        case ShopItemType::BattleshipRepair:
            return std::string(IconPaths::Room(PlayerStatus::BattleshipRoom::Hull));
        case ShopItemType::SquadronRepair:
        case ShopItemType::Squadron:
        case ShopItemType::BattleshipWeapon:
        case ShopItemType::AuxiliarySystem: {
            std::string path = _item.IconId();
            // These units name their own icon. An id that is not an icon path is dropped here, so
            // it never reaches LoadSprite.
            return Engine::VectorIcon::IsIconPath(path) ? path : std::string();
        }
        case ShopItemType::OfficerHeal:
            return std::string(IconPaths::OfficerInjured);
        case ShopItemType::Officer:
            return std::string(IconPaths::Officer);
    }
    return {};
}

// --- ShopItemUI

ShopItem* ShopItemUI::Item() const {
    // Gives null for a list item of another type as well as for no item. The pointer is borrowed;
    // a caller that has to keep the item uses ItemShared.
    return dynamic_cast<ShopItem*>(ListItem().get());
}

std::shared_ptr<ShopItem> ShopItemUI::ItemShared() const {
    return std::dynamic_pointer_cast<ShopItem>(ListItem());
}

std::string ShopItemUI::ActionText() const {
    return actionKey.empty() ? std::string() : i18n::t(actionKey);
}

void ShopItemUI::SetSelected(bool _selected) {
    selected = _selected;
    if (Engine::GameObject* marker = selectedImage.Get()) marker->SetActive(_selected);
}

float ShopItemUI::Height() const {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&gameObject().transform());
    return rect != nullptr ? rect->SizeDelta().y : 0.0f;
}

void ShopItemUI::_Init() {
    ListItemButtonUI::_Init();
    // Off by default: the officer branch below is the one place that turns it on, so a row
    // initialised again does not keep an earlier officer's badge.
    if (Engine::GameObject* badge = specialOfficerImage.Get()) badge->SetActive(false);
    ShopItem* item = Item();
    // A row for resale follows none of these sources, since IsActive is true for it whatever the
    // scrap, life or stock.
    if (!isForResale) {
        if (PlayerStatus::PlayerState* player = GameState::PlayerState()) {
            scrapChanged = player->OnScrapChanged.Subscribe(
                [this](int _scrap, int _delta) { OnScrapChangedCb(_scrap, _delta); });
        }
        if (PlayerStatus::BattleshipState* ship = PlayerShip();
            ship != nullptr && ship->BattleshipLife() != nullptr) {
            lifeChanged = ship->BattleshipLife()->OnLifeChange.Subscribe(
                [this](PlayerStatus::BattleshipLife& _life, float _amount) {
                    AdjustToBattleshipLife(_life, _amount);
                });
        }
        if (item != nullptr)
            stockChanged = item->OnStockChanged().Subscribe([this](int _stock) { AdjustToStock(_stock); });
    }
    const IBattleshipProp* unit = item != nullptr ? item->Item() : nullptr;
    if (unit != nullptr && subText.Get() != nullptr) {
        PlaceLabel(LABEL_INSET, LABEL_WIDTH);
        if (ShowsNoStock(item->Type())) {
            Engine::UIText* sub = subText.Get();
            sub->gameObject().SetActive(false);
            // The stock text may sit in a holder of its own, which is then hidden too. If its
            // parent is the row itself, the second test prevents the whole row from disappearing.
            if (Engine::Transform* parent = sub->gameObject().transform().Parent();
                parent != nullptr && &parent->gameObject() != &gameObject())
                parent->gameObject().SetActive(false);
            // With the stock line gone, the price no longer has to share the height with it.
            CentrePrice();
        }
        if (const auto* officer = dynamic_cast<const IOfficer*>(unit)) {
            const Fight::OfficerDefinition* definition = officer->GetDefinition();
            // An officer without a definition is treated like a procedural one and gets no badge.
            if (Engine::GameObject* badge = specialOfficerImage.Get())
                badge->SetActive(definition != nullptr && !definition->IsProcedural());
            if (Engine::GameObject* holder = officerHolder.Get()) {
                holder->SetActive(true);
                ShowOfficerPortrait(*holder, definition);
            }
            // A sell row keeps its grid cell's height: grown after the layout, its label would
            // rise into the row above.
            if (!isForResale) SetHeight(OFFICER_HEIGHT);
            PlaceLabel(LABEL_INSET, LABEL_WIDTH);
        } else {
            if (Handheld() && !isForResale) SetHeight(HANDHELD_HEIGHT);
            if (Engine::GameObject* holder = officerHolder.Get()) holder->SetActive(false);
        }
    } else {
        if (officerHolder.Get() != nullptr && subText.Get() != nullptr) {
            // An earlier item may have left these two parts the other way round, so both are set
            // explicitly.
            officerHolder.Get()->SetActive(false);
            subText.Get()->gameObject().SetActive(true);
        }
        if (Handheld()) SetHeight(HANDHELD_HEIGHT);
    }
    ResetFeedBack();
}

// The officer's figure as a still portrait under the holder: half size, raised by a quarter of
// the height of its first part, its skeletons frozen. Without a figure template the holder keeps
// its silhouette.
void ShopItemUI::ShowOfficerPortrait(Engine::GameObject& _holder,
                                     const Fight::OfficerDefinition* _definition) {
    // The old portrait goes and the silhouette returns before anything can fail, so each early
    // return below leaves the row with its silhouette.
    if (Engine::GameObject* previous = portrait.Get()) Engine::EngineObject::Destroy(*previous);
    portrait = {};
    if (Engine::GameObject* placeholder = officerPlaceholder.Get()) placeholder->SetActive(true);
    if (_definition == nullptr) return;
    // Comes before the test of the prefab handle, which may be empty until the templates are
    // resolved.
    _definition->ResolveFigureTemplates();
    if (_definition->OfficerSkeletonCanvasPrefab().Get() == nullptr) return;
    CommandCenter::CharacterBehaviour* figure = _definition->InstantiateInCanvas(_holder.transform());
    if (figure == nullptr) return;
    // Hidden only now that a figure exists, so a failed instantiation does not leave the holder
    // bare.
    if (Engine::GameObject* placeholder = officerPlaceholder.Get()) placeholder->SetActive(false);
    Engine::GameObject& copy = figure->gameObject();
    // Under the holder's other parts (the special officer's badge).
    copy.SetSiblingIndex(0);
    portrait = Engine::ObjectHandle<Engine::GameObject>(copy);
    copy.transform().SetLocalScale({PORTRAIT_SCALE, PORTRAIT_SCALE, PORTRAIT_SCALE});
    float firstPartHeight = 0.0f;
    if (Engine::GameObject* first = copy.ChildCount() > 0 ? copy.GetChild(0) : nullptr) {
        if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&first->transform()))
            firstPartHeight = rect->GetRect().height;
    }
    // A first part 200 high gives an anchored y of -50. With no part, or one without a rectangle,
    // the height stays 0 and the figure is not shifted.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&copy.transform()))
        rect->SetAnchoredPosition({0.0f, -firstPartHeight / 4.0f});
    // A still: its animations stand at their first pose.
    figure->Init(true);
    // Frozen after the figure's Init, so nothing that Init does to the animations can set them
    // going again.
    std::vector<Engine::SkeletalAnimation*> animations;
    copy.GetComponentsInChildren<Engine::SkeletalAnimation>(animations, true);
    for (Engine::SkeletalAnimation* animation : animations) animation->SetTimeScale(0.0f);
}

// Ends the row's links to the player, the ship and the item, so a row out of use is no longer
// redrawn by their changes. The flash is stopped as well, and _Init can then subscribe afresh.
void ShopItemUI::_Reset() {
    ListItemButtonUI::_Reset();
    stockChanged.Reset();
    scrapChanged.Reset();
    lifeChanged.Reset();
    if (feedbackSequence.IsActive()) feedbackSequence.Kill();
}

void ShopItemUI::OnDestroy() {
    if (feedbackSequence.IsActive()) feedbackSequence.Kill();
    ListItemButtonUI::OnDestroy();
}

// Pins the label to the left edge. With both anchors and the pivot at x 0, the size's x is the
// real width and the position's x the distance from the edge: an inset of 10 and a width of 100
// cover 10 to 110. The vertical values are kept.
void ShopItemUI::PlaceLabel(float _inset, float _width) {
    Engine::UIText* label = labelText.Get();
    if (label == nullptr) return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(&label->gameObject().transform());
    if (rect == nullptr) return;
    rect->SetAnchorMin({0.0f, rect->AnchorMin().y});
    rect->SetAnchorMax({0.0f, rect->AnchorMax().y});
    rect->SetPivot({0.0f, rect->Pivot().y});
    rect->SetSizeDelta({_width, rect->SizeDelta().y});
    rect->SetAnchoredPosition({_inset, rect->AnchoredPosition().y});
}

// Puts the price text and the scrap marker level with their anchors and leaves x alone. Either
// part may be missing.
void ShopItemUI::CentrePrice() {
    for (Engine::GameObject* part :
         {infoText.Get() != nullptr ? &infoText.Get()->gameObject() : nullptr, scrap.Get()}) {
        auto* rect = part != nullptr ? dynamic_cast<Engine::RectTransform*>(&part->transform()) : nullptr;
        if (rect != nullptr) rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0.0f});
    }
}

void ShopItemUI::SetHeight(float _height) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&gameObject().transform());
    if (rect != nullptr) rect->SetSizeDelta({rect->SizeDelta().x, _height});
}

// Brings the flash to its resting state: normal size, primary colour, alpha 0. The object stays
// active and is hidden by its alpha alone, so the animation has to drive nothing but colour and
// scale.
void ShopItemUI::ResetFeedBack() {
    Engine::UIImage* flash = visualFeedback.Get();
    if (flash == nullptr) return;
    flash->gameObject().transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Engine::Color color = Primary();
    color.a = 0.0f;
    flash->color = color;
    flash->gameObject().SetActive(true);
}

// The new stock value is not used, because the redraw reads the item itself. Unlike a change of
// life or scrap, a change of stock also plays the flash.
void ShopItemUI::AdjustToStock(int) {
    UpdateButtonAppearance();
    DisplayBoughtFeedback();
}

void ShopItemUI::AdjustToBattleshipLife(PlayerStatus::BattleshipLife&, float) {
    UpdateButtonAppearance();
}

void ShopItemUI::OnScrapChangedCb(int, int) {
    // Only the active state and the tooltip follow the scrap: the texts are redrawn when they change.
    const ShopItem* item = Item();
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    const bool active = IsActive();
    const bool canPay = player != nullptr && item != nullptr && player->CanPayScrap(item->Price());
    // Say the price is 30 and the active state does not change: going from 100 to 80 scrap returns
    // here, while going to 20 alters canPay and redraws. Before the first drawing with an item
    // there is nothing to compare with, so the row is redrawn.
    if (appearanceKnown && active == shownActive && canPay == shownCanPay) return;
    UpdateButtonAppearance();
}

void ShopItemUI::DisplayBoughtFeedback() {
    // A second purchase during the flash restarts it. Without the kill and the reset, two
    // sequences would drive the same image, or the new one would start from a half-grown scale.
    if (feedbackSequence.IsActive()) feedbackSequence.Kill();
    ResetFeedBack();
    Engine::UIImage* flash = visualFeedback.Get();
    if (flash == nullptr) return;
    // The image can be destroyed while the sequence runs, so the closures hold a handle and test
    // it on each use; the getters then return a default value.
    Engine::ObjectHandle<Engine::UIImage> handle(*flash);
    auto getColor = [handle] { return handle.Get() != nullptr ? handle.Get()->color : Engine::Color{}; };
    auto setColor = [handle](Engine::Color _c) {
        if (Engine::UIImage* image = handle.Get()) image->color = _c;
    };
    auto getScale = [handle] {
        return handle.Get() != nullptr ? handle.Get()->gameObject().transform().LocalScale()
                                       : Engine::Vector3{1, 1, 1};
    };
    auto setScale = [handle](Engine::Vector3 _s) {
        if (Engine::UIImage* image = handle.Get()) image->gameObject().transform().SetLocalScale(_s);
    };
    feedbackSequence = Engine::Tweens::Sequence();
    feedbackSequence.Append(Engine::Tweens::ToAlpha(getColor, setColor, 0.5f, FLASH_STEP));
    feedbackSequence.Append(Engine::Tweens::ToAlpha(getColor, setColor, 0.0f, FLASH_STEP));
    // Inserted at the moment the second fade starts, so the image grows while it disappears and
    // the whole flash lasts two steps. It ends enlarged but transparent, and ResetFeedBack
    // restores the size.
    feedbackSequence.Insert(
        FLASH_STEP, Engine::Tweens::To(getScale, setScale, Engine::Vector3{1.5f, 1.5f, 1.0f}, FLASH_STEP));
}

// A row without an item is inactive when buying, yet active when reselling, because the resale
// test comes first.
bool ShopItemUI::IsActive() {
    if (isForResale) return true;
    const ShopItem* item = Item();
    return item != nullptr && item->CanBeBought();
}

void ShopItemUI::UpdateButtonAppearance() {
    // The base class draws first, so that the values set below have the last word.
    ListItemButtonUI::UpdateButtonAppearance();
    ShopItem* item = Item();
    if (isForResale && item != nullptr) {
        if (Engine::UIText* info = infoText.Get()) info->SetText(std::to_string(item->ResalePrice()));
    }
    if (Engine::GameObject* marker = scrap.Get()) marker->SetActive(true);
    if (item != nullptr) {
        // Healing and repair bring their own verb; for other types actionKey keeps the value it
        // already had.
        if (item->Type() == ShopItemType::OfficerHeal) actionKey = "velx.shop.buttons.heal.label";
        if (item->Type() == ShopItemType::SquadronRepair) actionKey = "velx.shop.buttons.repair.label";
    }
    if (Engine::UIText* verb = actionText.Get()) verb->SetText(ActionText());
    if (item != nullptr) {
        const std::string path = IconPath(*item);
        Engine::UIImage* image = iconImage.Get();
        const bool pictured = image != nullptr && !path.empty();
        // This method runs on many changes, so the sprite is loaded just when the path differs
        // from the one last shown.
        if (pictured && shownIcon != path) {
            image->LoadSprite(path);
            shownIcon = path;
        }
        if (image != nullptr) image->gameObject().SetActive(pictured);
        // The letter is on exactly when the picture is off, so the two never overlap.
        if (Engine::UIText* glyph = iconGlyph.Get()) {
            glyph->SetText(pictured ? std::string() : Glyph(*item));
            glyph->gameObject().SetActive(!pictured);
        }
    }
    if (Engine::Graphic* border = frame.Get()) border->color = IsActive() ? activeColor : inactiveColor;
    if (Engine::UIText* label = labelText.Get())
        label->color = IsActive() ? activeTextColor : inactiveTextColor;
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    // These values are what OnScrapChangedCb compares with, so both places must compute them in
    // the same way. Without an item appearanceKnown stays false, and the next scrap change redraws
    // the row.
    shownActive = IsActive();
    shownCanPay = player != nullptr && item != nullptr && player->CanPayScrap(item->Price());
    appearanceKnown = item != nullptr;
    // Shown for an auxiliary system that the player could pay for but cannot buy. shownCanPay is
    // tested first, as it is true only with an item, so item->Type() is not reached with a null
    // pointer.
    tooltipEnabled = shownCanPay && tooltip.Get() != nullptr && !shownActive &&
                     item->Type() == ShopItemType::AuxiliarySystem;
    if (Engine::GameObject* tip = tooltip.Get()) {
        tip->SetActive(tooltipEnabled);
        if (tooltipEnabled && tooltipText.Get() != nullptr)
            tooltipText.Get()->SetText(i18n::t("velx.auxiliary.system.tooltip.shop.only.one"));
    }
}

bool ShopItemUI::IsWreckedOrDamaged() const {
    const ShopItem* item = Item();
    if (item == nullptr) return false;
    const IBattleshipProp* unit = item->Item();
    switch (item->Type()) {
        case ShopItemType::Squadron:
        case ShopItemType::SquadronRepair: {
            // The cast gives null for a missing unit or one of another kind. That leaves the
            // definition null too, so the test below also guards the later use of squadron.
            const auto* squadron = dynamic_cast<const ISquadron*>(unit);
            const Fight::SquadronDefinition* definition =
                squadron != nullptr ? squadron->GetDefinition() : nullptr;
            if (definition == nullptr || !definition->IsWreckable()) return false;
            if (squadron->Wrecked()) return true;
            // A wreckable squadron that is still whole also counts as wrecked when offered to a
            // ship with this system. In a resale row just its real state matters.
            const PlayerStatus::BattleshipState* ship = PlayerShip();
            return !isForResale && ship != nullptr &&
                   ship->HasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::MutatorScrapper);
        }
        case ShopItemType::Officer:
        case ShopItemType::OfficerHeal: {
            const auto* officer = dynamic_cast<const IOfficer*>(unit);
            return officer != nullptr && officer->Damaged();
        }
        default:
            return false;
    }
}

// Chooses who describes the item. For plain goods the row passes itself, and Name, Info and Icon
// supply the content; for the other types the unit speaks for itself.
InfoPanels::InfoSubject ShopItemUI::InfoObject() const {
    const ShopItem* item = Item();
    if (item == nullptr) return {};
    switch (item->Type()) {
        case ShopItemType::Fuel:
        case ShopItemType::Commandos:
        case ShopItemType::BattleshipRepair:
            return InfoPanels::InfoSubject::Ref(static_cast<const Tools::IWithInfo*>(this));
        case ShopItemType::SquadronRepair:
        case ShopItemType::OfficerHeal:
        case ShopItemType::Officer:
        case ShopItemType::Squadron:
        case ShopItemType::BattleshipWeapon:
        case ShopItemType::AuxiliarySystem:
            return InfoPanels::InfoSubject::Ref(item->Item());
    }
    // Reached only by a type outside the cases above; the empty subject is still a valid answer
    // for the caller.
    Engine::PlatformLog::Assert("Unknown shopItem type " + ShopItemTypes::Name(item->Type()));
    return {};
}

std::string ShopItemUI::Name() const {
    const ShopItem* item = Item();
    if (item == nullptr) return {};
    if (item->Type() == ShopItemType::BattleshipRepair) return i18n::t("battleship.room.hull");
    return item->Label();
}

// Has text just for the types where InfoObject returns the row. For the hull repair, Name gives
// the room's name, so the item's own label is shown here instead.
std::string ShopItemUI::Info() const {
    const ShopItem* item = Item();
    if (item == nullptr) return {};
    switch (item->Type()) {
        case ShopItemType::Fuel:
            return i18n::t("velx.resources.fuel.cc.tooltip");
        case ShopItemType::Commandos:
            return i18n::t("velx.resources.commandos.cc.tooltip");
        case ShopItemType::BattleshipRepair:
            return item->Label();
        default:
            return {};
    }
}

std::string ShopItemUI::Icon() const {
    const ShopItem* item = Item();
    return item != nullptr ? item->IconId() : std::string();
}

// On desktop no long press starts. On the other platforms an inactive row refuses it, while a row
// for resale accepts it at any time.
bool ShopItemUI::ValidateLongPressStart(Engine::PointerEventData&) {
    return Handheld() && IsActive();
}

void ShopItemUI::OnPointerLongPressStart(Engine::PointerEventData& _eventData) {
    // The cursor feedback has no long-press caption yet: the action verb shows on the action button.
    ListItemButtonUI::OnPointerLongPressStart(_eventData);
}

// On a console, moving the selection onto a row does the work of a tap, so it raises the click
// event; OnDeselect likewise raises the exit event.
void ShopItemUI::OnSelect(Engine::BaseEventData& _eventData) {
    ListItemButtonUI::OnSelect(_eventData);
    if (PlatformOverride::IsConsole()) OnPointerClicked.Raise(*this);
}

// Submitting raises the event of a completed long press, so listeners need a single path for both.
void ShopItemUI::OnSubmit() {
    OnLongPressEnded.Raise(*this);
}

void ShopItemUI::OnDeselect() {
    if (PlatformOverride::IsConsole()) OnPointerExited.Raise(*this);
}

// --- ShopPreviewUI

namespace {

// An empty handle is passed over, so a preview may lack some of these parts.
void SetShown(const Engine::ObjectHandle<Engine::GameObject>& _object, bool _shown) {
    if (Engine::GameObject* object = _object.Get()) object->SetActive(_shown);
}

}  // namespace

// The lists count as present only when all four are set; with one missing, Init leaves the others
// as they are.
bool ShopPreviewUI::HasPreviewLists() const {
    return armyDepotItems.Get() != nullptr && shipyardItems.Get() != nullptr &&
           mercenaryOutpostItems.Get() != nullptr && borderShopItems.Get() != nullptr;
}

void ShopPreviewUI::Init(std::shared_ptr<Shop> _shop) {
    shop = std::move(_shop);
    // A missing shop is handled like one of an unknown type: an assertion is logged and no icon is
    // shown.
    const std::string type = shop != nullptr ? shop->Type() : std::string();
    if (Engine::UIText* title = shopTitle.Get())
        title->SetText(i18n::t("velx.navigation.poi.trader.type." + type));
    if (Engine::UIText* description = shopDescription.Get())
        description->SetText(i18n::t("velx.navigation.poi.trader.type." + type + ".description"));
    // Without a navigation context or a current system the warning stays hidden.
    bool suspicious = false;
    if (Navigation::NavigationContext::HasContext()) {
        if (const Navigation::NavigationSystem* system = Navigation::NavigationContext::Get().CurrentSystem())
            suspicious = system->AlertLevel() == Navigation::NavigationAlertLevel::Suspicious;
    }
    SetShown(suspiciousWarning, suspicious);
    // All icons go off first, so a preview initialised again for another shop shows one icon at
    // most.
    SetShown(shopArmyIcon, false);
    SetShown(shopMercenaryIcon, false);
    SetShown(shopShipyardIcon, false);
    // The final else of both choices below relies on this list of names. A name added here without
    // its own branch would get the shipyard icon and the border shop's list.
    const bool known =
        type == "ArmyDepot" || type == "SlavePost" || type == "Mecano" || type == "SectorEntranceShop";
    if (!known) {
        Engine::PlatformLog::Assert("Don't know this shop " + type);
    } else if (type == "ArmyDepot") {
        SetShown(shopArmyIcon, true);
    } else if (type == "SlavePost") {
        SetShown(shopMercenaryIcon, true);
    } else {
        SetShown(shopShipyardIcon, true);
    }
    if (!HasPreviewLists()) return;
    SetShown(armyDepotItems, false);
    SetShown(mercenaryOutpostItems, false);
    SetShown(shipyardItems, false);
    SetShown(borderShopItems, false);
    if (!known) {
        Engine::PlatformLog::Assert("Don't know this shop " + type);
        return;
    }
    // Mecano and SectorEntranceShop share an icon but not a list, so this choice has one more case
    // than the one for the icons.
    SetShown(type == "ArmyDepot"   ? armyDepotItems
             : type == "SlavePost" ? mercenaryOutpostItems
             : type == "Mecano"    ? shipyardItems
                                   : borderShopItems,
             true);
}

}  // namespace Velmora::Exploration

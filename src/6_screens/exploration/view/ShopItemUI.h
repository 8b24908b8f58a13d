#pragma once

#include "1_foundation/ui/ListItemButtonUI.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/IWithInfo.h"
#include "5_kit/widgets/Palette.h"
#include "6_screens/infopanels/InfoSubject.h"

#include <memory>
#include <string>

namespace Velmora {
class Shop;
class ShopItem;
}  // namespace Velmora

namespace Velmora::Engine {
class GameObject;
class Graphic;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::PlayerStatus {
class BattleshipLife;
}

namespace Velmora::Fight {
class OfficerDefinition;
}

namespace Velmora::Exploration {

// One button of the shop screen: an entry of the shop for sale, or one of the player's units
// offered for resale, repair or healing. A buy button follows the player's scrap, the hull and
// the entry's stock, and flashes when the stock changes; a resale button is always active and
// shows the price the shop pays.
class ShopItemUI : public UI::ListItemButtonUI, public Tools::IWithInfo {
public:
    static constexpr float OFFICER_HEIGHT = 64.0f;
    static constexpr float HANDHELD_HEIGHT = 58.0f;
    // The name's box, from the badge to the price.
    static constexpr float LABEL_INSET = 48.0f;
    static constexpr float LABEL_WIDTH = 128.0f;
    // How far below the row's middle the price sits under a stock.
    static constexpr float PRICE_BELOW_STOCK_Y = -9.0f;
    static constexpr float FLASH_STEP = 0.15f;
    static constexpr float PORTRAIT_SCALE = 0.5f;

    ShopItemUI() = default;
    // A copy is detached and has no parts of its own.
    ShopItemUI(const ShopItemUI& _other) : ListItemButtonUI(_other) {}
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ShopItemUI>(*this); }

    Engine::ObjectHandle<Engine::UIImage> visualFeedback;
    Engine::ObjectHandle<Engine::GameObject> officerHolder;
    // What the holder shows while the officer has no portrait; optional.
    Engine::ObjectHandle<Engine::GameObject> officerPlaceholder;
    Engine::ObjectHandle<Engine::UIText> actionText;
    // The key the layout gave the action verb; heal and repair entries take their own.
    std::string actionKey;
    // Explains why a system cannot be bought (shown while the tooltip is enabled).
    Engine::ObjectHandle<Engine::GameObject> tooltip;
    Engine::ObjectHandle<Engine::UIText> tooltipText;
    Engine::ObjectHandle<Engine::GameObject> specialOfficerImage;
    Engine::ObjectHandle<Engine::GameObject> selectedImage;
    // The entry's icon in the badge (the resource's, the unit's or the weapon's), or the kind's
    // glyph for an entry without one; the frame tinted by whether the button is active.
    Engine::ObjectHandle<Engine::UIImage> iconImage;
    Engine::ObjectHandle<Engine::UIText> iconGlyph;
    Engine::ObjectHandle<Engine::Graphic> frame;
    Engine::Color activeColor = Widgets::Palette::ACCENT;
    Engine::Color inactiveColor = Widgets::Palette::BORDER;
    Engine::Color activeTextColor = Widgets::Palette::TEXT;
    Engine::Color inactiveTextColor = Widgets::Palette::SECONDARY;

    // The letter the icon badge shows for an entry's kind.
    static std::string Glyph(const ShopItem& _item);
    // The vector icon the badge shows for the entry; empty for one drawn by its glyph.
    static std::string IconPath(const ShopItem& _item);

    ShopItem* Item() const;
    std::shared_ptr<ShopItem> ItemShared() const;
    std::string ActionText() const;
    bool Selected() const { return selected; }
    void SetSelected(bool _selected);
    bool IsForResale() const { return isForResale; }
    void SetIsForResale(bool _forResale) { isForResale = _forResale; }
    bool WasDestroyCalled() const { return destroyCalled; }
    void DestroyCalled() { destroyCalled = true; }
    bool TooltipEnabled() const { return tooltipEnabled; }
    float Height() const;

    // Whether the unit shown is, or would arrive, wrecked or injured.
    bool IsWreckedOrDamaged() const;
    // What the info popup shows for this button.
    InfoPanels::InfoSubject InfoObject() const;

    std::string Name() const override;
    std::string Info() const override;
    std::string Icon() const override;

    bool IsActive() override;
    void UpdateButtonAppearance() override;
    bool ValidateLongPressStart(Engine::PointerEventData& _eventData) override;
    void OnPointerLongPressStart(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    // The pad's confirm and leaving the selection on consoles.
    void OnSubmit();
    void OnDeselect();

    void AdjustToStock(int _stock);
    void AdjustToBattleshipLife(PlayerStatus::BattleshipLife& _life, float _amount);
    void OnScrapChangedCb(int _scrap, int _delta);
    // Whether the bought flash is running (tests).
    bool FlashRunning() const { return feedbackSequence.IsActive(); }
    // The officer's portrait under the holder, or none.
    Engine::GameObject* Portrait() const { return portrait.Get(); }

protected:
    void _Init() override;
    void _Reset() override;
    void OnDestroy() override;

private:
    void PlaceLabel(float _inset, float _width);
    void SetHeight(float _height);
    // The price and its scrap mark in the row's middle, for a row without a stock over them.
    void CentrePrice();
    void ResetFeedBack();
    void DisplayBoughtFeedback();
    void ShowOfficerPortrait(Engine::GameObject& _holder, const Fight::OfficerDefinition* _definition);

    Engine::SequenceHandle feedbackSequence;
    Engine::ObjectHandle<Engine::GameObject> portrait;
    Engine::Subscription scrapChanged;
    Engine::Subscription lifeChanged;
    Engine::Subscription stockChanged;
    bool destroyCalled = false;
    // The icon the badge's image was last given.
    std::string shownIcon;
    bool selected = false;
    bool isForResale = false;
    bool tooltipEnabled = false;
    // What the last appearance showed, so that a scrap change that alters neither redraws nothing.
    bool appearanceKnown = false;
    bool shownActive = false;
    bool shownCanPay = false;
};

// The shop's card among the point's action buttons: its kind's title, description and icon, the
// warning of a suspicious system, and the list of what that kind of shop sells.
class ShopPreviewUI : public Engine::Component {
public:
    ShopPreviewUI() = default;
    ShopPreviewUI(const ShopPreviewUI& _other) : Component(_other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ShopPreviewUI>(*this);
    }

    Engine::ObjectHandle<Engine::UIText> shopTitle;
    Engine::ObjectHandle<Engine::UIText> shopDescription;
    Engine::ObjectHandle<Engine::GameObject> shopArmyIcon;
    Engine::ObjectHandle<Engine::GameObject> shopMercenaryIcon;
    Engine::ObjectHandle<Engine::GameObject> shopShipyardIcon;
    Engine::ObjectHandle<Engine::GameObject> suspiciousWarning;
    Engine::ObjectHandle<Engine::GameObject> armyDepotItems;
    Engine::ObjectHandle<Engine::GameObject> shipyardItems;
    Engine::ObjectHandle<Engine::GameObject> mercenaryOutpostItems;
    Engine::ObjectHandle<Engine::GameObject> borderShopItems;

    void Init(std::shared_ptr<Shop> _shop);
    bool HasPreviewLists() const;
    const std::shared_ptr<Shop>& CurrentShop() const { return shop; }

private:
    std::shared_ptr<Shop> shop;
};

}  // namespace Velmora::Exploration

#pragma once

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/ui/AbstractAttachable.h"

#include <string>

namespace Velmora::InfoPanels {
class OfficerSkillsGrid;
class SkillViz;
}  // namespace Velmora::InfoPanels

namespace Velmora::Expedition {

class ExpeditionModel;

// The intel broker of the officer choice screen: for scrap the player buys expedition skills that
// every officer aboard then holds for this expedition. One skill costs the tuning's price at the
// battleship's improved-retreat level. Once a skill is bought a toggle compares: while on, the
// predictions leave the bought skills out. The screen draws it from the state below.
class ExpeditionIntelBlackMarketViz : public UI::AbstractAttachable<ExpeditionModel> {
public:
    Engine::ObjectHandle<InfoPanels::OfficerSkillsGrid> skillsShop;
    float disabledBuyButtonAlpha = 0.35f;

    ExpeditionIntelBlackMarketViz() = default;
    ExpeditionIntelBlackMarketViz(const ExpeditionIntelBlackMarketViz& _other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ExpeditionIntelBlackMarketViz>(*this);
    }

    // The price of one skill at the battleship's improved-retreat level (100000 when the level
    // has no price, reported).
    static int Price();

    void OnSkillClickedCb(InfoPanels::SkillViz& _view);
    void OnBuyClickedCb();
    void OnIntelToggleClickedCb();
    void SetIsShowingWithoutIntel(bool _value);
    void TryUnselectSelectedSkill();
    void RefreshWithoutIntelButtonAndFeedbacks();
    void RefreshEnoughScrap();

    // --- What the screen draws
    const std::string& PriceText() const { return priceText; }
    bool NotEnoughScrapShown() const { return notEnoughScrap; }
    bool BuyInteractable() const { return buyInteractable; }
    float BuyButtonAlpha() const { return buyButtonAlpha; }
    bool ToggleShown() const { return toggleShown; }
    const std::string& ToggleLabelKey() const { return toggleLabelKey; }
    bool ShowWithoutIntelFeedback() const { return isShowingWithoutIntel; }
    bool IsShowingWithoutIntel() const { return isShowingWithoutIntel; }
    InfoPanels::SkillViz* SelectedSkill() const { return selectedSkillViz; }

    void Read(Engine::FieldReader& _fields) override;
    static void Register();

protected:
    void _Init() override;
    void _Refresh() override;
    void _Reset() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    InfoPanels::SkillViz* selectedSkillViz = nullptr;
    bool isShowingWithoutIntel = false;
    std::string priceText;
    bool notEnoughScrap = false;
    bool buyInteractable = false;
    float buyButtonAlpha = 0.35f;
    bool toggleShown = false;
    std::string toggleLabelKey = "velx.expedition.label.show.base.eval.hide";
    Engine::Subscription scrapChanged;
    Engine::Subscription skillBought;
    Engine::Subscription skillClicked;
};

}  // namespace Velmora::Expedition

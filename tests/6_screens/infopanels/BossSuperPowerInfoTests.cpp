/*
 * Feeds real boss power definitions from the game's database into the unit popup and checks the
 * block that appears. Filling the popup with a subject picks the matching block and hides the
 * others; the block then reads its name, text and icon from the definition.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/infopanels/BossSuperPowerInfoUI.h"
#include "6_screens/infopanels/SquadronInfoUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "6_screens/infopanels/WeaponInfoUI.h"

#include "1_foundation/definitions/BossSuperPowerDefinition.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "4_game/fight/flow/BossSuperPower.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Velmora::InfoPanels {
namespace {

class BossPowerBlockTest : public Fight::TestSupport::HudFightTest {
protected:
    void SetUp() override {
        HudFightTest::SetUp();
        popup = &UnitInfoPopupUI::Create(*canvas, "BossPowerPopup", false, {20, -100});
        // Resizing is switched on, so the height check at the end can fail if the block asks for
        // the tall container.
        popup->shouldResizeIfNeeded = true;
        Frames(1, 0.1f, false);
    }

    UnitInfoPopupUI* popup = nullptr;
};

// A boss's super power shows only the boss block, with the definition's name, its description
// with the strike's figures written in, and its icon; the block never asks for the tall popup.
TEST_F(BossPowerBlockTest, ABossSuperPowerShowsItsNameDescriptionAndIconAlone) {
    for (const char* id :
         {"boss-power-church-freeze", "boss-power-scrapper-swarm", "boss-power-houseas-criticals"}) {
        // The trace adds the identifier to a failure, since three powers share the same checks.
        SCOPED_TRACE(id);
        const auto* definition =
            GameConfig::GetDefinition<Fight::BossSuperPowerDefinition>(DatabaseType::BossSuperPower, id);
        ASSERT_NE(definition, nullptr);
        // The power is made without a second object, as the block needs only its definition.
        auto power = std::make_shared<Fight::BossSuperPower>(*definition, nullptr);
        popup->Fill(InfoSubject::Of(power));
        Frames(2, 0.1f, false);

        BossSuperPowerInfoUI& block = *popup->BossSuperPower();
        EXPECT_TRUE(block.gameObject().ActiveSelf());
        EXPECT_FALSE(popup->Squadron()->gameObject().ActiveSelf());
        EXPECT_FALSE(popup->Weapon()->gameObject().ActiveSelf());
        EXPECT_EQ(block.NameText()->Text(), definition->I18nName());
        const std::string& description = block.DescriptionText()->Text();
        EXPECT_FALSE(description.empty());
        // A search from the end limited to position 0 finds the marker only at the very start, so
        // any other result means the text does not begin with it.
        EXPECT_NE(description.rfind("MT:", 0), 0u) << "the description is translated";
        // A leftover pair of opening braces would be a placeholder that got no value.
        EXPECT_EQ(description.find("{{"), std::string::npos) << "every figure is written in: " << description;
        EXPECT_NE(block.Icon()->GetSprite(), nullptr);
        EXPECT_FALSE(block.IsNeedingBigContainer());
        EXPECT_FLOAT_EQ(Widgets::WidgetKit::RectOf(popup->gameObject()).SizeDelta().y, popup->normalSizeY);
    }
}

}  // namespace
}  // namespace Velmora::InfoPanels

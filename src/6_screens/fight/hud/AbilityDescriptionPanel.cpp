/*
 * Fills one reusable panel with the ability of either an officer or a squadron. Each Init first
 * calls Build, which creates the widgets on first use, then overwrites the texts and icon and
 * shows or hides the room badges. The badges are addressed by position, so the room order in Build
 * and in the officer's Init has to stay the same.
 */
#include "6_screens/fight/hud/AbilityDescriptionPanel.h"

#include "5_kit/widgets/IconImage.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/view/IconBadges.h"

#include "2_rules/fight/model/HcoAbilityNameExtensions.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/IOfficer.h"
#include "1_foundation/definitions/ISquadron.h"
#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/StringExtension.h"

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

using PlayerStatus::BattleshipRoom;

void AbilityDescriptionPanel::Build() {
    // `title` doubles as the mark that the panel is built. Without this return each Init would add
    // a second set of widgets under the same object.
    if (title != nullptr) return;
    Engine::GameObject& root = gameObject();
    WidgetKit::Image(root, Palette::PANEL, true);
    icon =
        &WidgetKit::Image(WidgetKit::Rect(root, "Icon", {0, 1}, {0, 1}, {32, 32}, {24, -24}), Palette::TEXT);
    // The anchors stretch across the panel, so the negative width is an inset: in a panel 300 wide
    // the title gets 244.
    title = &WidgetKit::Text(WidgetKit::Rect(root, "Title", {0, 1}, {1, 1}, {-56, 32}, {24, -24}), "", 18,
                             Palette::TEXT, Engine::TextAlignment::Left);
    description = &WidgetKit::Text(WidgetKit::Rect(root, "Description", {0, 0}, {1, 1}, {-16, -88}, {0, -8}),
                                   "", 14, Palette::SECONDARY, Engine::TextAlignment::TopLeft);
    roomLinkContainer = &WidgetKit::Rect(root, "Rooms", {0, 0}, {0, 0}, {88, 24}, {8, 8}, {0, 0});
    static constexpr const char* names[] = {"H", "S", "W"};
    // The position in this list is the index into `roomIcons`: 0 hull, 1 squadrons, 2 weapons.
    // RoomIconColor takes the same index.
    static constexpr BattleshipRoom rooms[] = {BattleshipRoom::Hull, BattleshipRoom::Squadrons,
                                               BattleshipRoom::Weapons};
    for (std::size_t i = 0; i < roomIcons.size(); ++i) {
        // The badges stand at x 12, 44 and 76. Three of 24 with two gaps of 8 make 88, the width
        // of the container, so a fourth badge would need a wider one.
        Engine::GameObject& badge = WidgetKit::Rect(*roomLinkContainer, names[i], {0, 0.5f}, {0, 0.5f},
                                                    {24, 24}, {12.0f + 32.0f * static_cast<float>(i), 0});
        roomIcons[i] = &WidgetKit::Image(badge, Palette::TEXT);
        Widgets::IconImage::On(WidgetKit::Fill(badge, "Icon", 4.0f), IconPaths::Room(rooms[i]),
                               Palette::SPACE);
    }
}

void AbilityDescriptionPanel::SetIcon(std::string _path) {
    // The sprite is looked up through the member because `_path` has been moved from; the member
    // also serves IconPath().
    iconPath = std::move(_path);
    icon->SetSprite(IconBadges::Get(iconPath));
}

void AbilityDescriptionPanel::Init(const IOfficer& _officer) {
    Build();
    const OfficerDefinition* definition = _officer.GetDefinition();
    // Leaving before the first change means the panel never mixes two abilities: without a
    // definition it keeps what it showed before, or its empty texts on first use.
    if (definition == nullptr) return;
    const InfoPanels::OfficerAbilityType ability = definition->OfficerAbillity();
    description->SetText(InfoPanels::OfficerAbilityExtension::GetI18nDescription(ability, ""));
    title->SetText(InfoPanels::OfficerAbilityExtension::GetI18nName(ability));
    SetIcon(InfoPanels::OfficerAbilityExtension::GetIcon(ability));
    // A squadron shown earlier on this panel has hidden the badges, so they are switched on again.
    roomLinkContainer->SetActive(true);
    const Engine::Color neutral = Palette::Colors().DefaultNeutral();
    static constexpr BattleshipRoom rooms[] = {BattleshipRoom::Hull, BattleshipRoom::Squadrons,
                                               BattleshipRoom::Weapons};
    for (std::size_t i = 0; i < roomIcons.size(); ++i) {
        // A room the ability does not boost is dark: black at half opacity.
        roomIcons[i]->color = InfoPanels::OfficerAbilityExtension::IsBoostingRoom(ability, rooms[i])
                                  ? neutral
                                  : Palette::Scaled(neutral, 0.0f, 0.5f);
    }
}

void AbilityDescriptionPanel::Init(const ISquadron& _squadron, HcoAbilityName _hcoAbility) {
    Build();
    const SquadronDefinition* definition = _squadron.GetDefinition();
    description->SetText(HcoAbilityNameExtensions::GetI18nDescription(_hcoAbility, definition, ""));
    std::string name = HcoAbilityNameExtensions::GetI18nName(_hcoAbility, definition);
    // A null definition gives a null source, and the test below checks `source` before it reads
    // either tier, so `definition` is not null where its tier is read.
    const SquadronDefinition* source = definition != nullptr ? definition->SourceDefinition() : nullptr;
    // A squadron of tier 3 whose source is tier 1 gets the coloured name if the ability scales
    // with tier. At equal tiers, or without a source, the name stays plain.
    if (HcoAbilityNameExtensions::IsScalingWithTier(_hcoAbility) && source != nullptr &&
        source->Tier() < definition->Tier()) {
        name = Tools::StringExtension::EColorize(name, Palette::Colors().DefaultPositive());
    }
    title->SetText(name);
    SetIcon(HcoAbilityNameExtensions::GetIcon(_hcoAbility));
    roomLinkContainer->SetActive(false);
}

// Title, Description and RoomIconColor read widgets that are null until Build has run;
// RoomLinksShown can be asked earlier and answers false.
const std::string& AbilityDescriptionPanel::Title() const {
    return title->Text();
}
const std::string& AbilityDescriptionPanel::Description() const {
    return description->Text();
}
bool AbilityDescriptionPanel::RoomLinksShown() const {
    return roomLinkContainer != nullptr && roomLinkContainer->ActiveSelf();
}
Engine::Color AbilityDescriptionPanel::RoomIconColor(std::size_t _room) const {
    // at() throws for an index of 3 or more.
    return roomIcons.at(_room)->color;
}

}  // namespace Velmora::Fight

// The shop screen's moves between its blocks: each tab and kind of shop links its blocks (the
// resources, the unit lists, the repairs and heals, the four lists of the sell tab) up, down, left
// and right, and a move goes from the block holding the selection to its neighbour that way, the
// neighbour's first button taking the selection. On consoles the UI selection is the selection;
// elsewhere it is the shop's own selected button, so the keys move the same way.

#include "6_screens/exploration/view/ShopUI.h"

#include "2_rules/exploration/Shop.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/tools/CardinalDirection.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/SelectableExtensions.h"
#include "1_foundation/ui/UINavExtensions.h"

#include <array>
#include <span>
#include <string>

namespace Velmora::Exploration {

namespace {

using Tools::CardinalDirection;

// One row of a link table: a move from one block in a direction lands on another. The blocks are
// pointers to members, so the tables are built at compile time without a ShopUI and LinkBlocks
// resolves them on its own instance. A mirrored row also asks ESetNavigation for the way back.
struct BlockLink {
    Engine::ObjectHandle<Engine::Selectable> ShopUI::*from;
    CardinalDirection direction;
    Engine::ObjectHandle<Engine::Selectable> ShopUI::*to;
    bool mirrored;
};

// The four lists form a two by two grid. Only Down and Right are written; Up and Left come from
// the mirrored rows, so each one must stay mirrored.
constexpr BlockLink SELLING_LINKS[] = {
    {&ShopUI::selectableBlockSellSquadrons, CardinalDirection::Down, &ShopUI::selectableBlockSellWeapons,
     true},
    {&ShopUI::selectableBlockSellOfficers, CardinalDirection::Down, &ShopUI::selectableBlockSellAuxSys, true},
    {&ShopUI::selectableBlockSellSquadrons, CardinalDirection::Right, &ShopUI::selectableBlockSellOfficers,
     true},
    {&ShopUI::selectableBlockSellWeapons, CardinalDirection::Right, &ShopUI::selectableBlockSellAuxSys, true},
};
// Two rows are one-way because their return direction is already taken: Down from squadrons
// belongs to weapons, and Right from resources belongs to weapons too. Mirroring them would make
// two links compete for one direction.
constexpr BlockLink ARMY_DEPOT_LINKS[] = {
    {&ShopUI::selectableBlockResources, CardinalDirection::Right, &ShopUI::selectableBlockWeapons, true},
    {&ShopUI::selectableBlockResources, CardinalDirection::Up, &ShopUI::selectableBlockSquadrons, false},
    {&ShopUI::selectableBlockSquadrons, CardinalDirection::Left, &ShopUI::selectableBlockResources, false},
    {&ShopUI::selectableBlockWeapons, CardinalDirection::Up, &ShopUI::selectableBlockSquadrons, true},
};
// Repair is reached with Right from both the auxiliary systems and the squadrons, but has a single
// Left. Only the auxiliary row is mirrored, so going Right from squadrons and then Left ends on
// the auxiliary systems.
constexpr BlockLink MECANO_LINKS[] = {
    {&ShopUI::selectableBlockResources, CardinalDirection::Right, &ShopUI::selectableBlockSquadrons, true},
    {&ShopUI::selectableBlockResources, CardinalDirection::Up, &ShopUI::selectableBlockAuxSys, false},
    {&ShopUI::selectableBlockAuxSys, CardinalDirection::Left, &ShopUI::selectableBlockResources, false},
    {&ShopUI::selectableBlockSquadrons, CardinalDirection::Up, &ShopUI::selectableBlockAuxSys, true},
    {&ShopUI::selectableBlockAuxSys, CardinalDirection::Right, &ShopUI::selectableBlockRepair, true},
    {&ShopUI::selectableBlockSquadrons, CardinalDirection::Right, &ShopUI::selectableBlockRepair, false},
};
constexpr BlockLink SLAVE_POST_LINKS[] = {
    {&ShopUI::selectableBlockResources, CardinalDirection::Right, &ShopUI::selectableBlockWeapons, true},
    {&ShopUI::selectableBlockResources, CardinalDirection::Up, &ShopUI::selectableBlockOfficers, false},
    {&ShopUI::selectableBlockOfficers, CardinalDirection::Left, &ShopUI::selectableBlockResources, false},
    {&ShopUI::selectableBlockWeapons, CardinalDirection::Up, &ShopUI::selectableBlockOfficers, true},
    {&ShopUI::selectableBlockOfficers, CardinalDirection::Right, &ShopUI::selectableBlockHeal, true},
    {&ShopUI::selectableBlockWeapons, CardinalDirection::Right, &ShopUI::selectableBlockHeal, false},
};
// Right and Up from resources both lead to repair. Only the Right row is mirrored, so Left is the
// way back and Down from repair has no link.
constexpr BlockLink SECTOR_ENTRANCE_LINKS[] = {
    {&ShopUI::selectableBlockResources, CardinalDirection::Right, &ShopUI::selectableBlockRepair, true},
    {&ShopUI::selectableBlockResources, CardinalDirection::Up, &ShopUI::selectableBlockRepair, false},
    {&ShopUI::selectableBlockRepair, CardinalDirection::Right, &ShopUI::selectableBlockHeal, true},
};

// A block used in a table must be listed here too, otherwise its old links are not cleared and
// CurrentBlock can't find it. The size must match the entries: a missing one would leave a null
// member pointer that the loops dereference.
constexpr std::array<Engine::ObjectHandle<Engine::Selectable> ShopUI::*, 11> ALL_BLOCKS{
    &ShopUI::selectableBlockResources,     &ShopUI::selectableBlockSquadrons,
    &ShopUI::selectableBlockWeapons,       &ShopUI::selectableBlockAuxSys,
    &ShopUI::selectableBlockOfficers,      &ShopUI::selectableBlockRepair,
    &ShopUI::selectableBlockHeal,          &ShopUI::selectableBlockSellOfficers,
    &ShopUI::selectableBlockSellSquadrons, &ShopUI::selectableBlockSellWeapons,
    &ShopUI::selectableBlockSellAuxSys};

}  // namespace

// Rebuilds the links from scratch, so it can be called again after any change of tab or shop. The
// result may be null when the layout lacks the first block.
Engine::Selectable* ShopUI::LinkBlocks() {
    std::span<const BlockLink> links;
    Engine::Selectable* first = selectableBlockResources.Get();
    if (isInSellingState) {
        links = SELLING_LINKS;
        first = selectableBlockSellSquadrons.Get();
    } else {
        const std::string kind = shop != nullptr ? shop->Type() : std::string();
        if (kind == "ArmyDepot")
            links = ARMY_DEPOT_LINKS;
        else if (kind == "Mecano")
            links = MECANO_LINKS;
        else if (kind == "SlavePost")
            links = SLAVE_POST_LINKS;
        else if (kind == "SectorEntranceShop")
            links = SECTOR_ENTRANCE_LINKS;
        else
            Engine::PlatformLog::Assert("Don't know this shop " + kind);
    }
    // The links of another kind or tab go first: the screen is laid out once for every shop.
    for (auto field : ALL_BLOCKS) {
        // Explicit mode with no neighbours: a direction the tables don't fill stays without a
        // target.
        if (Engine::Selectable* block = (this->*field).Get()) {
            Engine::Navigation cleared;
            cleared.mode = Engine::Navigation::Mode::Explicit;
            block->SetNavigation(cleared);
        }
    }
    for (const BlockLink& link : links) {
        // A missing source block drops its whole row, the mirrored way back included.
        Engine::Selectable* from = (this->*link.from).Get();
        if (from == nullptr) continue;
        Tools::SelectableExtensions::ESetNavigation(*from, link.direction, (this->*link.to).Get(),
                                                    link.mirrored);
    }
    return first;
}

// The links are set even when there is no first block; only the selection is skipped.
void ShopUI::RefreshUiNavOfBlocks() {
    if (Engine::Selectable* first = LinkBlocks()) SelectBlock(*first);
}

// Climbs from the selected object through its parents, starting with the object itself, so a block
// that holds the selection directly is found as well. Null when nothing is selected or the
// selection lies outside the blocks.
Engine::Selectable* ShopUI::CurrentBlock() const {
    const Engine::GameObject* current = nullptr;
    if (Tools::PlatformOverride::IsConsole())
        current = UI::EventSystemTools::GetCurrentSelectedObject();
    else if (const ShopItemUI* button = selectedItem.Get())
        current = &button->gameObject();
    for (; current != nullptr; current = current->Parent()) {
        for (auto field : ALL_BLOCKS) {
            Engine::Selectable* block = (this->*field).Get();
            if (block != nullptr && &block->gameObject() == current) return block;
        }
    }
    return nullptr;
}

// The direction travels as an int because the header doesn't know CardinalDirection; callers must
// pass one of its values.
void ShopUI::MoveBlock(int _direction) {
    const auto direction = static_cast<CardinalDirection>(_direction);
    // Outside consoles nothing links the blocks on opening: the links follow the current tab here.
    if (!Tools::PlatformOverride::IsConsole()) LinkBlocks();
    const bool hasSelection = Tools::PlatformOverride::IsConsole()
                                  ? UI::EventSystemTools::GetCurrentSelectedObject() != nullptr
                                  : selectedItem.Get() != nullptr;
    Engine::Selectable* target = nullptr;
    if (!hasSelection) {
        // With nothing selected, any direction enters the tab at the same block LinkBlocks gives
        // as first.
        target = isInSellingState ? selectableBlockSellSquadrons.Get() : selectableBlockResources.Get();
    } else if (const Engine::Selectable* block = CurrentBlock()) {
        target = UI::UINavExtensions::EGet(block->GetNavigation(), direction);
    }
    // An inactive neighbour stops the move; the block beyond it is not tried.
    if (target != nullptr && target->gameObject().ActiveInHierarchy()) SelectBlock(*target);
}

void ShopUI::SelectBlock(Engine::Selectable& _block) {
    // The block hands the selection to its first button still on sale.
    ShopItemUI* first = nullptr;
    // The first match in screen order wins. A button belongs to the block when the block's object
    // is among its parents.
    for (ShopItemUI* button : NavigableButtons()) {
        for (const Engine::GameObject* at = &button->gameObject(); at != nullptr; at = at->Parent()) {
            if (at == &_block.gameObject()) {
                first = button;
                break;
            }
        }
        if (first != nullptr) break;
    }
    // A block without buttons takes the UI selection itself, so the next move can still start from
    // it. Elsewhere an empty block leaves the choice unchanged.
    if (Tools::PlatformOverride::IsConsole()) {
        UI::EventSystemTools::SetCurrentSelectedObject(first != nullptr ? &first->gameObject()
                                                                        : &_block.gameObject());
        return;
    }
    if (first != nullptr) OnShopButtonSelectedCb(first);
}

void ShopUI::OnBlockUpFromInput() {
    MoveBlock(static_cast<int>(CardinalDirection::Up));
}

void ShopUI::OnBlockDownFromInput() {
    MoveBlock(static_cast<int>(CardinalDirection::Down));
}

// On the sell tab, Right from the squadrons reaches the officers.
void ShopUI::OnBlockRightFromInput() {
    MoveBlock(static_cast<int>(CardinalDirection::Right));
}

// Left from those officers returns to the squadrons through the mirrored half of that same row.
void ShopUI::OnBlockLeftFromInput() {
    MoveBlock(static_cast<int>(CardinalDirection::Left));
}

}  // namespace Velmora::Exploration

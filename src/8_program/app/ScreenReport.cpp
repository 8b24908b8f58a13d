/*
 * Puts the state of the game into short texts: the main screen, the loaded screens, what is open
 * over them and how a fight stands. DescribeScreen joins the first three into one line, while
 * DescribeFight makes a line of its own. The replay's step checks compare these texts whole or in
 * part, so a change of wording, order or punctuation also changes which scripts match. Everything
 * is read afresh at each call and nothing is kept here; an object that does not exist adds no
 * entry or counts as zero.
 */
#include "8_program/app/ScreenReport.h"

#include "1_foundation/core/SceneNameExtensions.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/TooltipPanel.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IBattleshipStateForFight.h"
#include "2_rules/playerstatus/IDock.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/fight/admirals/player/IBattlefieldInputUI.h"
#include "4_game/fight/admirals/player/IHcoSquadronViz.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/IHexPathUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/CombatActionType.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/IOptionsMenu.h"
#include "4_game/root/RootScene.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "7_shell/commandcenter/AllCharactersController.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterOfficerVizPrefab.h"
#include "7_shell/commandcenter/CommandCenterView.h"
#include "7_shell/commandcenter/tutorial/TutorialController.h"
#include "7_shell/frontend/UnlockablePopup.h"
#include "7_shell/frontend/chapters/ChapterSelectionUI.h"

#include <string>
#include <vector>

namespace Velmora::App {

// The tests are independent, so several names can stand together, in this fixed order: a menu with
// the options open gives "game menu" and "options". An empty list means nothing is open. The names
// are compared whole by the "open" check.
std::vector<std::string> OpenOverScreens() {
    std::vector<std::string> open;
    if (Root::RootScene::IsLoading()) open.push_back("loading");
    if (Root::RootScene::MenuIsOpen()) open.push_back("game menu");
    if (const Root::IOptionsMenu* options = Root::RootScene::OptionsMenu();
        options != nullptr && options->IsOpen())
        open.push_back("options");
    if (const auto* chapters = Engine::SceneManager::FindFirstActive<FrontEnd::ChapterSelectionUI>();
        chapters != nullptr && chapters->IsShown())
        open.push_back("chapter selection");
    if (UI::ConfirmPanel::IsActive()) open.push_back("question");
    if (FrontEnd::UnlockablePopup::IsUp()) open.push_back("unlock popup");
    if (Tutorial::TutorialController::InProgress()) open.push_back("lesson");
    // The fight is asked for first, so the battlefield's pause counts only during one.
    if (GameState::IsInFight() && Fight::Battlefield::IsPaused()) open.push_back("fight paused");
    // The shared tooltip, while it fades in or stands shown.
    if (const UI::TooltipPanel* tooltip = UI::TooltipPanel::Instance();
        tooltip != nullptr && (tooltip->State() == UI::UIGroupManagerState::shown ||
                               tooltip->State() == UI::UIGroupManagerState::appearing))
        open.push_back("tooltip");
    // The card of the officer the pointer or the pad picked on the bridge, with the officer's id.
    if (const CommandCenter::BridgeCrew* crew = CommandCenter::BridgeCrew::Instance()) {
        const CommandCenter::AllCharactersController* roster = crew->Characters();
        const CommandCenter::CommandCenterView* view = CommandCenter::CommandCenterView::Instance();
        // The popup is asked only whether it is shown; whose card it is comes from the roster. The
        // hovered figure goes before the selected one. Without a shown popup, a figure, its
        // officer or the officer's definition there is no entry, so the id is read only when all
        // of them are there.
        const InfoPanels::UnitInfoPopupUI* popup = view != nullptr ? view->UnitInfoPopupUI() : nullptr;
        const CommandCenter::CommandCenterOfficerVizPrefab* figure = nullptr;
        if (roster != nullptr)
            figure = roster->HoveredCharacter() != nullptr ? roster->HoveredCharacter()
                                                           : roster->SelectedCharacter();
        const PlayerStatus::OfficerState* officer =
            figure != nullptr ? figure->LinkedOfficerState() : nullptr;
        if (popup != nullptr && popup->Shown() && officer != nullptr && officer->GetDefinition() != nullptr)
            open.push_back("officer card " + officer->GetDefinition()->Id());
    }
    return open;
}

std::vector<std::string> LoadedScreens() {
    std::vector<std::string> screens;
    for (const Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        // Scenes of these two names are not counted as screens. With nothing else loaded the list
        // is empty, and DescribeScreen says "none".
        if (scene->Name() == "_root" || scene->Name() == "Root") continue;
        screens.push_back(scene->Name());
    }
    return screens;
}

// Outside a fight the text is empty, which the "fight" check reports as "no fight". Within one, a
// part whose source is missing stays at zero, so a 0 can also mean that the battlefield or the
// player's controller is not there.
std::string DescribeFight() {
    if (!GameState::IsInFight()) return {};
    // One counter for each action type, with the type's value as index. The history is counted
    // behind a range test, and a value outside 0 to 4 is passed over. The types named in the line
    // below index without a test, so their values must stay within the array; a further type needs
    // a larger array and a wider test.
    int counts[5] = {0, 0, 0, 0, 0};
    if (const Fight::PlayerController* player = Fight::PlayerController::Instance()) {
        for (const Fight::ActionDescriptor& action : player->ActionHistory()) {
            const int type = static_cast<int>(action.ActionType());
            if (type >= 0 && type < 5) ++counts[type];
        }
    }
    using Type = Fight::CombatActionType;
    const auto count = [&counts](Type _type) { return std::to_string(counts[static_cast<int>(_type)]); };
    bool card = false;
    // The fight's own popups and the command centre's, which the HUD's docks open.
    std::vector<InfoPanels::UnitInfoPopupUI*> popups;
    // One shown popup in any loaded scene is enough, and once found the flag stays set for the
    // rest of the walk. The list is emptied for each root because it is read root by root.
    for (const Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            popups.clear();
            scene->GetRoot(i)->GetComponentsInChildren(popups);
            for (const InfoPanels::UnitInfoPopupUI* popup : popups) card = card || popup->Shown();
        }
    }
    int out = 0;
    int seated = 0;
    int waypoints = 0;
    int enemies = 0;
    // The counts below come from the battlefield's lists, one for each team, and a missing list
    // leaves its count at zero.
    if (const Fight::Battlefield* battlefield = Fight::Battlefield::Instance()) {
        if (const Fight::Battlefield::List* units =
                battlefield->GetList<Fight::HcoSquadron>(PlayerStatus::Team::enemy))
            enemies = static_cast<int>(units->size());
        if (const Fight::Battlefield::List* units =
                battlefield->GetList<Fight::HcoSquadron>(PlayerStatus::Team::player)) {
            out = static_cast<int>(units->size());
            // The waypoints still ahead on each squadron's route, as the battlefield marks them.
            const Fight::IBattlefieldInputUI* view = Fight::IBattlefieldInputUI::Instance();
            // The points of all the player's squadrons are added up: routes with 3 and 1 points
            // left give 4. A squadron without a view, a figure, a path or points adds nothing but
            // still counts as out.
            for (const Fight::Battlefield::Entry& entry : *units) {
                const auto* unit = dynamic_cast<const Fight::HcoSquadron*>(entry.get());
                Fight::IHcoSquadronViz* viz =
                    view != nullptr && unit != nullptr ? view->GetSquadronVizFromSquadron(unit) : nullptr;
                Fight::IHexPathUI* path = viz != nullptr ? viz->HexPathUI() : nullptr;
                if (const std::vector<Fight::HexCell*>* points =
                        path != nullptr ? path->ControlPoints() : nullptr)
                    waypoints += static_cast<int>(points->size());
            }
        }
        // The officers sitting in the rooms' seats.
        if (PlayerStatus::IBattleshipStateForFight* battleship =
                battlefield->GetBattleship(PlayerStatus::Team::player)) {
            for (const PlayerStatus::BattleshipRoom room :
                 {PlayerStatus::BattleshipRoom::Hull, PlayerStatus::BattleshipRoom::Squadrons,
                  PlayerStatus::BattleshipRoom::Weapons}) {
                const auto* seats = battleship->BattleshipState().GetSupportDocksOfRoom(room);
                if (seats == nullptr) continue;
                for (const auto& seat : *seats) {
                    // A seat counts only if someone is in it and its state is deployed; an
                    // occupied seat in another state is left out.
                    if (seat != nullptr && seat->CurrentDeployable() != nullptr &&
                        seat->GetState() == Fight::DockState::deployed)
                        ++seated;
                }
            }
        }
    }
    // Orders to move and to chase are added together: three moves and one chase read "move 4". A
    // whole line reads "fight squadrons out 2, officers seated 1, orders deploy 3, move 4, fire 1,
    // undeploy 1, waypoints 5, enemy squadrons 6; card shown".
    return "fight squadrons out " + std::to_string(out) + ", officers seated " + std::to_string(seated) +
           ", orders deploy " + count(Type::Deploy) + ", move " +
           std::to_string(counts[static_cast<int>(Type::MoveSquadron)] +
                          counts[static_cast<int>(Type::ChaseSquadron)]) +
           ", fire " + count(Type::FireWeapon) + ", undeploy " + count(Type::UnDeploy) + ", waypoints " +
           std::to_string(waypoints) + ", enemy squadrons " + std::to_string(enemies) + "; " +
           (card ? "card shown" : "no card");
}

// This is the game state's own value, not a look at the loaded scenes, so it can differ from what
// LoadedScreens lists.
std::string MainScreen() {
    return std::string(SceneNameExtensions::ToString(GameState::MainScene()));
}

// With main screen A, screens A and B loaded and two things open, the line is "main A, screens A,
// B; open: options, tooltip". With nothing open, the part from the semicolon on is left out.
std::string DescribeScreen() {
    std::string line = "main ";
    line += MainScreen();
    line += ", screens";
    const std::vector<std::string> screens = LoadedScreens();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        line += i == 0 ? " " : ", ";
        line += screens[i];
    }
    if (screens.empty()) line += " none";
    const std::vector<std::string> open = OpenOverScreens();
    if (!open.empty()) {
        line += "; open:";
        for (std::size_t i = 0; i < open.size(); ++i) {
            line += i == 0 ? " " : ", ";
            line += open[i];
        }
    }
    return line;
}

}  // namespace Velmora::App

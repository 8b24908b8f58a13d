/*
 * Carries out what dialogs ask of the game by passing each request to the run, the save, the
 * options or the root scene. The host keeps no state: the run or the save is looked up again on
 * each call that needs it. Where there is none, the request is dropped, or answered with false.
 */
#include "6_screens/events/view/GameDialogHost.h"

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "2_rules/options/GameOptions.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/IntroCutsceneFlags.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/RootScene.h"

namespace Velmora::Dialogs {

namespace {

// Changes the letters A to Z and leaves other bytes alone, so the result does not depend on the
// locale.
std::string Lower(std::string _text) {
    for (char& c : _text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return _text;
}

}  // namespace

GameDialogHost& GameDialogHost::Instance() {
    // Made on the first call and kept until the process ends, so a reference to it can be held.
    static GameDialogHost host;
    return host;
}

bool GameDialogHost::TypewritingEnabled() const {
    return PlayerStatus::GameOptions::TypewritingEnabled();
}

void GameDialogHost::StoreNextCutsceneDialog(const std::string& _dialogId) {
    if (RunState* run = GameState::CurrentRunState()) run->NextCutsceneDialogId = _dialogId;
}

void GameDialogHost::MarkStoryQuestSeen(const std::string& _eventId) {
    if (SaveState* save = GameState::CurrentSaveState())
        save->StoryProgression().MarkStoryQuestAsSeen(_eventId);
}

void GameDialogHost::ResetOfficerWithSkill() {
    RunState* run = GameState::CurrentRunState();
    // A run can exist without a player state, so both are checked before the state is touched.
    if (run != nullptr && run->HasPlayerState()) run->PlayerState().ResetOfficerWithSkill();
}

bool GameDialogHost::HasLuckyCharm() const {
    const RunState* run = GameState::CurrentRunState();
    return run != nullptr &&
           run->PlayerBattleshipHasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::RiskyWinner);
}

void GameDialogHost::AddQuest(const std::string& _questId) {
    // Quest ids become event ids: "Lost_Cargo" gives "lost_cargo_event".
    const std::string eventId = Lower(_questId) + "_event";
    const auto* event = GameConfig::GetDefinition<Events::EventDefinition>(DatabaseType::Events, eventId);
    // Story quests are unlocked in the save and so outlast the run. Other ids go to the current
    // run, including one with no event definition.
    if (event != nullptr && event->HasTag(Tools::Tag("special=story")) && event->IsQuest()) {
        if (SaveState* save = GameState::CurrentSaveState())
            save->StoryProgression().AddUnlockedQuestId(eventId);
        // Returns even when there is no save, so a story quest does not end up among the run's
        // quests.
        return;
    }
    if (RunState* run = GameState::CurrentRunState()) run->AddQuest(eventId);
}

void GameDialogHost::Achieve(const std::string& _achievementId) {
    // Confined mode earns no achievements, whether or not a save is loaded.
    if (GameConfig::GameInConfinedMode()) return;
    if (SaveState* save = GameState::CurrentSaveState()) save->AchievementsModel().Achieve(_achievementId);
}

void GameDialogHost::SetFromChapterFour() {
    IntroCutsceneFlags::isFromChapterFour = true;
}

void GameDialogHost::EndCurrentChapter() {
    Root::RootScene::EndCurrentChapter(true);
}

}  // namespace Velmora::Dialogs

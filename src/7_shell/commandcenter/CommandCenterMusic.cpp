/*
 * Chooses the music link for the start and end of a bridge dialog and puts the normal music back
 * after a later move. The choice is made in two steps: the dialog, run and star system are first
 * reduced to plain facts, then static functions map those facts to a link. The mood functions
 * return their link for the caller to play, though some also post the events that end story and
 * event music. Two flags carry state from a dialog or an expedition to TryResetMusicAtMove, which
 * spends them.
 */
#include "7_shell/commandcenter/CommandCenterMusic.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterDialogHooks.h"

#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/SystemType.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "6_screens/space/StellarSystemController.h"

namespace Velmora::CommandCenter {

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

// Null without a navigation context, which is tested first because Get is only called when one
// exists. Callers treat null as not hostile, or as no reason to reset.
const Navigation::NavigationSystem* CurrentStarSystem() {
    return Navigation::NavigationContext::HasContext() ? Navigation::NavigationContext::Get().CurrentSystem()
                                                       : nullptr;
}

}  // namespace

// --- Moods of a bridge dialog

WwiseEventLinkNames CommandCenterMusic::MusicMoodAtStart(const MusicFacts& _facts) {
    // The order of the tests is the priority: boss, then story, then alert level. A dialog that is
    // both boss and story gets boss music. With the fight generated, the final sector gives the
    // solemn calm mood and any other sector the victory music.
    if (_facts.boss && _facts.fightWasGenerated)
        return _facts.finalSector ? WwiseEventLinkNames::MusicMood_Event_Story_Solemn_Calm
                                  : WwiseEventLinkNames::Mus_Battle_Boss_Victory;
    if (_facts.boss)
        return _facts.finalSector ? WwiseEventLinkNames::Mus_Battle_Boss_Story_PreFight
                                  : WwiseEventLinkNames::Mus_Battle_Boss_PreFight;
    if (_facts.story) return StoryMusicFromTag(_facts.musicTag);
    return MusicFromAlertLevel(_facts.hostileSystem);
}

WwiseEventLinkNames CommandCenterMusic::StoryMusicFromTag(const std::string& _value) {
    if (_value == "solemn-calm") return WwiseEventLinkNames::MusicMood_Event_Story_Solemn_Calm;
    if (_value == "solemn-intense") return WwiseEventLinkNames::MusicMood_Event_Story_Solemn_Intense;
    // The match is exact and case-sensitive; any other value, or no tag, gives the plot mood.
    return WwiseEventLinkNames::MusicMood_Event_Story_Plot;
}

WwiseEventLinkNames CommandCenterMusic::MusicFromAlertLevel(bool _hostileSystem) {
    return _hostileSystem ? WwiseEventLinkNames::CommandCenterMusicHostile
                          : WwiseEventLinkNames::CommandCenterMusicNormal;
}

CommandCenterMusic::MusicFacts CommandCenterMusic::MusicFactsOf(
    const Dialogs::DialogDefinition& _dialog) const {
    MusicFacts facts;
    facts.boss = _dialog.IsBossDialog();
    // Comes from the hub's dialog hooks, not from the dialog, so the same boss dialog can yield
    // pre-fight or victory music depending on when it is asked.
    facts.fightWasGenerated = hub.DialogHooks().FightWasGenerated();
    const RunState* run = GameState::CurrentRunState();
    facts.finalSector = run != nullptr && run->IsLastSectorOfChapter();
    facts.story = _dialog.HasStoryTag();
    const Navigation::NavigationSystem* system = CurrentStarSystem();
    facts.hostileSystem =
        system != nullptr && system->AlertLevel() == Navigation::NavigationAlertLevel::Hostile;
    facts.musicTag = _dialog.GetTagValue(Tools::Tag(WwiseEventLinks::MUSIC_TAG)).value_or("");
    return facts;
}

WwiseEventLinkNames CommandCenterMusic::SelectAppropriateMusicMoodAtStart(
    const Dialogs::DialogDefinition& _dialog) {
    const MusicFacts facts = MusicFactsOf(_dialog);
    // Plain dialogs leave the table here because GetMusicFromAlertLevel also posts the two end
    // events, which MusicMoodAtStart, being static, cannot do. Boss and story moods start without
    // them.
    if (!facts.boss && !facts.story) return GetMusicFromAlertLevel();
    return MusicMoodAtStart(facts);
}

WwiseEventLinkNames CommandCenterMusic::SelectAppropriateMusicMoodAtEnd(
    const Dialogs::DialogDefinition& _dialog) {
    ResetEventsSpecificsMusic();
    // Cancels a reset still pending from an earlier dialog or expedition; only the boss case below
    // asks for a new one.
    shouldResetMusicAtMove = false;
    const MusicFacts facts = MusicFactsOf(_dialog);
    if (facts.boss && facts.fightWasGenerated) {
        // The victory music plays on until the next move between points.
        shouldResetMusicAtMove = true;
        return facts.finalSector ? WwiseEventLinkNames::MusicMood_Event_Story_Solemn_Calm
                                 : WwiseEventLinkNames::Mus_Battle_Boss_Victory;
    }
    // Reached by a boss dialog whose fight was not generated too, so the pre-fight music gives way
    // to the system's own.
    return GetMusicFromAlertLevel();
}

WwiseEventLinkNames CommandCenterMusic::GetStoryMusicFromTag(const Dialogs::DialogDefinition& _dialog) const {
    return StoryMusicFromTag(MusicFactsOf(_dialog).musicTag);
}

// More than a getter: it ends story and event music before returning the link, so call it only
// when the music is about to change.
WwiseEventLinkNames CommandCenterMusic::GetMusicFromAlertLevel() {
    ResetEventsSpecificsMusic();
    const Navigation::NavigationSystem* system = CurrentStarSystem();
    return MusicFromAlertLevel(system != nullptr &&
                               system->AlertLevel() == Navigation::NavigationAlertLevel::Hostile);
}

void CommandCenterMusic::ResetEventsSpecificsMusic() {
    PlayMusic(WwiseEventLinkNames::EventStoryEnd);
    PlayMusic(WwiseEventLinkNames::EventNormalEnd);
}

void CommandCenterMusic::PlayMusic(WwiseEventLinkNames _link) {
    WwiseEventLinks::TriggerNamedLink(_link, &hub.gameObject());
}

// --- After a move

void CommandCenterMusic::TryResetMusicAtMove() {
    const Navigation::NavigationSystem* system = CurrentStarSystem();
    // In a system of type Enter, or with none, nothing is played and the pending reset waits for a
    // later move.
    if (shouldResetMusicAtMove && system != nullptr && system->Type() != Navigation::SystemType::Enter) {
        // After SetDirectFromExpedition both flags are true: the first move only clears this one
        // and the music plays on, the second plays the normal music and clears the reset.
        if (directFromExpedition) {
            directFromExpedition = false;
        } else {
            PlayMusic(WwiseEventLinkNames::CommandCenterMusicNormal);
            shouldResetMusicAtMove = false;
        }
    }
    // Cleared on every path, so the expedition's exemption covers one call at most, even if no
    // reset was due.
    directFromExpedition = false;
}

void CommandCenterMusic::JoinStellarSystem() {
    Space::StellarSystemController* space = Space::StellarSystemController::Instance();
    // Without a stellar scene nothing is hooked up, so this has to be called once that scene
    // exists.
    if (space == nullptr) return;
    // The callback is held by the stellar scene and may outlive the hub, so it captures a handle
    // and looks the hub up on each call instead of keeping `this`.
    Engine::ObjectHandle<CommandCenterController> self(hub);
    // A plain assignment: it replaces whatever callback was set before.
    space->onIntersticeExited = [self] {
        if (CommandCenterController* live = self.Get()) live->Music().TryResetMusicAtMove();
    };
}

}  // namespace Velmora::CommandCenter

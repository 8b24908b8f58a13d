#pragma once

#include "2_rules/events/DialogHost.h"

namespace Velmora::Dialogs {

// The dialogs' view of the game: the typewriting option, the run in progress (its player, its
// battleship's systems, its next cutscene dialog and quests) and the profile (story quests seen,
// achievements). The dialog screen registers it.
class GameDialogHost : public IDialogHost {
public:
    bool TypewritingEnabled() const override;
    void StoreNextCutsceneDialog(const std::string& _dialogId) override;
    void MarkStoryQuestSeen(const std::string& _eventId) override;
    void ResetOfficerWithSkill() override;
    bool HasLuckyCharm() const override;
    void AddQuest(const std::string& _questId) override;
    void Achieve(const std::string& _achievementId) override;
    void SetFromChapterFour() override;
    void EndCurrentChapter() override;

    // The process's host.
    static GameDialogHost& Instance();
};

}  // namespace Velmora::Dialogs

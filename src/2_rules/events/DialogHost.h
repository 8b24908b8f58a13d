#pragma once

#include <string>
#include <string_view>

namespace Velmora::Dialogs {

// What the dialog controllers need of the game above them: the game options, the run, the
// profile. The game state registers one (src/6_screens/events/view); without one, dialogs type their text,
// chained dialogs start nowhere and nothing is recorded.
class IDialogHost {
public:
    virtual ~IDialogHost() = default;
    virtual bool TypewritingEnabled() const = 0;
    // A dialog chained outside the exploration and navigation screens waits for the next cutscene.
    virtual void StoreNextCutsceneDialog(const std::string& _dialogId) = 0;
    virtual void MarkStoryQuestSeen(const std::string& _eventId) = 0;
    virtual void ResetOfficerWithSkill() = 0;
    // The player's battleship carries the risky-choice charm.
    virtual bool HasLuckyCharm() const = 0;
    // Quests and achievements named by custom triggers.
    virtual void AddQuest(const std::string& _questId) = 0;
    virtual void Achieve(const std::string& _achievementId) = 0;
    // The chapter-four ending begins: the intro cutscene's from-chapter-four flag is raised.
    virtual void SetFromChapterFour() {}
    // The chapter-four ending has faded to black: the chapter ends with the next chapter's prompt.
    virtual void EndCurrentChapter() {}
};

// The registered host, or none.
class DialogHost {
public:
    static IDialogHost* Get() { return host; }
    static void Set(IDialogHost* _host) { host = _host; }
    static void Reset() { host = nullptr; }

private:
    static inline IDialogHost* host = nullptr;
};

}  // namespace Velmora::Dialogs

#pragma once

#include <string>

namespace Velmora::Cutscenes {

// The awakening's animation sequence as the intro drives it: the dialog it starts when it ends,
// and a jump to its end (which starts that dialog at once). The rig animation handler of the
// awakening scene implements it.
class IAwakeningSequence {
public:
    virtual ~IAwakeningSequence() = default;
    virtual const std::string& DialogueId() const = 0;
    virtual void SetDialogueId(std::string _dialogId) = 0;
    virtual void SkipToComplete() = 0;
};

}  // namespace Velmora::Cutscenes

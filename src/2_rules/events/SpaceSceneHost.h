#pragma once

#include <functional>
#include <string>

namespace Velmora::Dialogs {

// What the dialogs' custom triggers ask of the space scene behind the command centre's glass:
// fading its objects in and out by layer ("fg", "mg", "bg"), the folder effects and the final
// destruction of the battleship shown. Each operation calls `_done` once, when the dialog may go
// on (at once when there is nothing to wait for). The space scene registers one while it lives;
// without one the triggers report that no space scene is shown.
class ISpaceSceneHost {
public:
    using Done = std::function<void()>;
    virtual ~ISpaceSceneHost() = default;

    virtual void FadeInObject(const std::string& _layer, const std::string& _id, Done _done) = 0;
    virtual void FadeOutObject(const std::string& _layer, Done _done) = 0;
    // The camera moves to the folder's opening place; `_done` when its opening animation ends.
    virtual void FolderOpen(Done _done) = 0;
    // The dive; `_done` 1 s before it ends.
    virtual void FolderEnter(Done _done) = 0;
    virtual void FolderReset() = 0;
    // The battleship shown breaks apart; `_done` when its main blow completes.
    virtual void DestroyBattleship(Done _done) = 0;
};

// The registered space scene, or none.
class SpaceSceneHost {
public:
    static ISpaceSceneHost* Get() { return host; }
    static void Set(ISpaceSceneHost* _host) { host = _host; }
    static void Reset() { host = nullptr; }

private:
    static inline ISpaceSceneHost* host = nullptr;
};

}  // namespace Velmora::Dialogs

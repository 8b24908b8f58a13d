#pragma once

namespace Velmora::Root {

// How a story cutscene hands the run back to the in-run hub, which registers itself with the root
// scene while it lives (RootScene::SetCutsceneReturn): the root sits below the hub.
class ICutsceneReturn {
public:
    virtual ~ICutsceneReturn() = default;
    // Rebuilds the star system behind the glass and switches to the system view, which quits the
    // cutscene; once shown, the run's next cutscene dialog starts on the bridge (and is cleared),
    // or else the system view's dialog is forced to its end.
    virtual void ReturnToSystemViewFromCutscene() = 0;
    // The system view's dialog is forced to its end, the cutscene left as it is.
    virtual void ForceSystemViewDialogEnd() = 0;
};

}  // namespace Velmora::Root

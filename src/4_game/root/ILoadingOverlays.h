#pragma once

#include <functional>

namespace Velmora::Root {

// What the root scene asks of the overlays that hide scene changes (the loading screen, the sector
// titles that double as the black screen, the end-chapter screen). The root scene's view implements
// it and registers with RootScene; callbacks run on the main thread once the overlay has done.
class ILoadingOverlays {
public:
    using Callback = std::function<void()>;

    virtual ~ILoadingOverlays() = default;

    // The loading overlay is up or coming up.
    virtual bool IsLoading() const = 0;
    // Puts the loading overlay up for the chapter; `_callback` once it has been up a moment.
    virtual void ShowLoading(int _chapterNumber, Callback _callback) = 0;
    virtual void HideLoading(Callback _callback) = 0;
    // The scene behind the loading overlay is ready: the sector titles replace it, then fade out.
    // Nothing (and no callback) while the loading overlay is not up.
    virtual void SceneIsLoaded(int _sectorNumber, int _chapterNumber, Callback _callback) = 0;
    virtual void ShowSector(int _sectorNumber, int _chapterNumber, Callback _callback, bool _instant,
                            Callback _afterCallback) = 0;
    virtual void ShowEndChapter(int _chapterNumber, Callback _callback, bool _instant) = 0;
    virtual void ShowBlackScreen(float _duration, Callback _callback, bool _instant, bool _hide) = 0;
    virtual void HideBlackScreen(Callback _callback) = 0;
};

}  // namespace Velmora::Root

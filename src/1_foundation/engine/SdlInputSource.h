#pragma once

#include "1_foundation/engine/ICursorDriver.h"
#include "1_foundation/engine/IInputEventSink.h"
#include "1_foundation/engine/InputEvent.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Cursor;
struct _SDL_GameController;

namespace Velmora::Engine {

// Turns SDL's keyboard, mouse, touch and game-controller events into the game's input events
// (Input::Push), in screen pixels from the bottom-left corner, and shows the hardware cursor.
// Game controllers go through SDL's game-controller layer, so any pad its mapping database
// knows (SDL's own, plus a file named by SDL_GAMECONTROLLERCONFIG_FILE) reads in the standard
// layout. Open it after the window; one at a time.
class SdlInputSource final : public IInputEventSink, public ICursorDriver {
public:
    SdlInputSource();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;
    ~SdlInputSource() override;

    void HandleEvent(const SDL_Event& event) override;
    void ShowCursor(const std::shared_ptr<const Image>& texture, Vector2 hotSpot) override;

    // The game's event for an SDL event; false for events that are not input.
    bool Translate(const SDL_Event& event, std::vector<InputEvent>& out);

private:
    struct Finger {
        std::int64_t touchDevice = 0;
        std::int64_t finger = 0;
        int id = 0;
    };

    int FingerId(std::int64_t touchDevice, std::int64_t finger, bool create);
    void ReleaseFinger(int id);
    Vector2 ToScreen(std::uint32_t windowId, float x, float y) const;

    bool ownsControllers_ = false;
    std::vector<_SDL_GameController*> controllers_;
    std::vector<Finger> fingers_;
    SDL_Cursor* cursor_ = nullptr;
    std::vector<InputEvent> scratch_;
};

}  // namespace Velmora::Engine

/*
 * Passes time, colour writes and restores from one group handle on to its children. The base
 * class's Update calls SetElapsed, which puts the children on the group's time, and then Set,
 * which has each child write the colour it works out from its own colours and period. The children
 * need no routine of their own for this.
 */
#include "1_foundation/ui/ColorBlinkHandle_many.h"

#include "1_foundation/ui/ColorBlinkHandle_graphic.h"
#include "1_foundation/ui/ColorBlinkHandle_sprite.h"

#include <algorithm>

namespace Velmora::UI {

std::string ColorBlinkHandle_many::Describe() const {
    std::string text = "ColorBlink[ ";
    // Returns before the trim below, which would cut into the opening bracket. Children X and Y
    // build "ColorBlink[ X ,Y ," and, less the last two characters, end as "ColorBlink[ X ,Y ]".
    if (ml_handles.empty()) return text + "empty" + " ]";
    for (const auto& handle : ml_handles) text += handle->Describe() + " ,";
    text.resize(text.size() - 2);
    return text + " ]";
}

void ColorBlinkHandle_many::SetElapsed(float value) {
    ColorBlinkHandle::SetElapsed(value);
    for (const auto& handle : ml_handles) handle->SetElapsed(value);
}

// Ignores the colour passed in, which comes from the group's own black start and end colours.
void ColorBlinkHandle_many::Set(Engine::Color) {
    for (const auto& handle : ml_handles) handle->Set(handle->GetColor());
}

void ColorBlinkHandle_many::addHandle(std::shared_ptr<ColorBlinkHandle> handle) {
    // Null is dropped here, so the loops over ml_handles can dereference each entry unchecked.
    if (handle != nullptr) ml_handles.push_back(std::move(handle));
}

// Takes out the first match only, so a handle added twice needs two calls. The child's target
// keeps the colour last written.
void ColorBlinkHandle_many::removeHandle(const std::shared_ptr<ColorBlinkHandle>& handle) {
    auto it = std::find(ml_handles.begin(), ml_handles.end(), handle);
    if (it != ml_handles.end()) ml_handles.erase(it);
}

std::shared_ptr<ColorBlinkHandle> ColorBlinkHandle_many::addObjectToBlink(Engine::Graphic& graphic,
                                                                          Engine::Color start,
                                                                          Engine::Color end, float period,
                                                                          float _duration) {
    // The child begins at 0 and falls into step at the group's next SetElapsed.
    auto handle = std::make_shared<ColorBlinkHandle_graphic>(graphic, start, end, period, _duration, 0.0f);
    addHandle(handle);
    return handle;
}

std::shared_ptr<ColorBlinkHandle> ColorBlinkHandle_many::addObjectToBlink(Engine::SpriteRenderer& renderer,
                                                                          Engine::Color start,
                                                                          Engine::Color end, float period,
                                                                          float _duration) {
    auto handle = std::make_shared<ColorBlinkHandle_sprite>(renderer, start, end, period, _duration, 0.0f);
    addHandle(handle);
    return handle;
}

// Gathers the children's closures, not the children. A child that was not started itself queues
// nothing when destroyed, so the group's closure has to cover its target.
std::function<void()> ColorBlinkHandle_many::MakeRestore() const {
    std::vector<std::function<void()>> restores;
    for (const auto& handle : ml_handles) restores.push_back(handle->MakeRestore());
    return [restores = std::move(restores)] {
        for (const auto& restore : restores) restore();
    };
}

}  // namespace Velmora::UI

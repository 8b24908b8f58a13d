#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/SequenceHandle.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

// One resource counter of the command centre: an icon badge and the amount on a darkened
// background in the counter's colour, which turns to the danger colour at zero when the counter
// asks for it, and glows in another colour on request (twice, on unscaled time).
class ResourceElementUI : public Engine::ComponentOf<ResourceElementUI> {
public:
    static constexpr float BACKGOUND_ALPHA = 0.5f;
    static constexpr float BACKGOUND_DARKEN_FACTOR = 0.25f;

    ResourceElementUI() = default;
    ResourceElementUI(const ResourceElementUI& _other)
        : ComponentOf<ResourceElementUI>(_other), dangerWhenZero(_other.dangerWhenZero) {}
    ~ResourceElementUI() override;

    // Draws the badge (the resource's icon at `_iconPath`) and the count under the counter's
    // object (once).
    void Build(std::string_view _iconPath);
    // The text, or else the count as "1 234"; the maximum is not shown.
    void UpdateDisplay(int _count, int _max, std::optional<std::string> _text = std::nullopt);
    void Glow(Engine::Color _color);

    // The count with its thousands set apart by a space ("12 500").
    static std::string FormatCount(int _count);
    // A background of the colour: red, green and blue darkened by a quarter, half transparent.
    static Engine::Color BackgroundColor(Engine::Color _color);

    bool dangerWhenZero = false;

    const std::string& CountText() const;
    Engine::Color CurrentColor() const { return currentColor; }
    Engine::Color Background() const;
    Engine::Color TextColor() const;
    Engine::Color IconColor() const;
    bool Glowing() const { return glowingSequence.IsActive(); }
    // Where the counter's floating feedback starts.
    Engine::GameObject& FeedBackTransform() const;

protected:
    void OnDestroy() override;

private:
    void SetLook(Engine::Color _base, Engine::Color _foreground);

    Engine::Color currentColor{1, 1, 1, 1};
    Engine::SequenceHandle glowingSequence;
    Engine::UIText* countText = nullptr;
    Engine::UIImage* background = nullptr;
    Engine::UIImage* icon = nullptr;
};

}  // namespace Velmora::Fight

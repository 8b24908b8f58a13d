/*
 * Shows one resource amount and its look. Build creates the background, icon and text once;
 * UpdateDisplay then writes the text and sends its colour choice through SetLook, which keeps the
 * base colour in currentColor. Glow runs a tween sequence that borrows the background colour for a
 * while, so SetLook leaves the background alone while the sequence is active. Build has to come
 * before the accessors, which dereference the widgets it creates.
 */
#include "6_screens/fight/hud/ResourceElementUI.h"

#include "5_kit/widgets/IconImage.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIIcon.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <cstdlib>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

ResourceElementUI::~ResourceElementUI() {
    // The glow's callbacks capture this object and its background, so the sequence must not
    // outlive either.
    glowingSequence.Kill(false);
}

void ResourceElementUI::Build(std::string_view _iconPath) {
    if (countText != nullptr) return;
    Engine::GameObject& root = gameObject();
    background = &WidgetKit::Image(root, BackgroundColor(currentColor));
    Engine::GameObject& badge = WidgetKit::Rect(root, "Icon", {0, 0.5f}, {0, 0.5f}, {24, 24}, {16, 0});
    icon = &Widgets::IconImage::On(badge, _iconPath, Palette::TEXT);
    countText = &WidgetKit::Text(WidgetKit::Rect(root, "Count", {0, 0}, {1, 1}, {-32, 0}, {14, 0}), "0", 18,
                                 Palette::TEXT, Engine::TextAlignment::Center);
    // Comes last because SetLook writes to the icon, the text and the background.
    SetLook(Palette::Colors().PrimaryColor(), {1, 1, 1, 1});
}

std::string ResourceElementUI::FormatCount(int _count) {
    // The counters' pattern sets only the last three digits apart: 1234567 reads "1234 567".
    const long long magnitude = std::llabs(static_cast<long long>(_count));
    std::string text = std::to_string(magnitude);
    // Grouping works on the bare magnitude, so a sign is never counted as a digit: -123 stays
    // "-123", and -1234 becomes "1 234" and then "-1 234".
    if (text.size() > 3) text.insert(text.size() - 3, " ");
    return _count < 0 ? "-" + text : text;
}

Engine::Color ResourceElementUI::BackgroundColor(Engine::Color _color) {
    return Palette::Scaled(_color, 1.0f - BACKGOUND_DARKEN_FACTOR, BACKGOUND_ALPHA);
}

void ResourceElementUI::UpdateDisplay(int _count, int, std::optional<std::string> _text) {
    if (countText == nullptr) return;
    countText->SetText(_text ? *_text : FormatCount(_count));
    // The danger test uses the count even when a replacement text is shown.
    if (dangerWhenZero && _count < 1) {
        const Engine::Color danger = Palette::Colors().DefaultDanger();
        SetLook(danger, danger);
    } else {
        SetLook(Palette::Colors().PrimaryColor(), {1, 1, 1, 1});
    }
}

void ResourceElementUI::SetLook(Engine::Color _base, Engine::Color _foreground) {
    currentColor = _base;
    icon->color = _foreground;
    countText->color = _foreground;
    // During a glow the sequence owns the background; the new base colour is picked up when it
    // completes.
    if (!glowingSequence.IsActive()) background->color = BackgroundColor(currentColor);
}

void ResourceElementUI::Glow(Engine::Color _color) {
    if (background == nullptr) return;
    // A new glow replaces the running one, so two sequences never write the background together.
    glowingSequence.Kill(false);
    const auto get = [this] { return background->color; };
    const auto set = [this](Engine::Color _value) { background->color = _value; };
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Append(Engine::Tweens::To(get, set, BackgroundColor(_color), 0.25f));
    sequence.AppendInterval(0.15f);
    // This target is fixed when the glow starts. If currentColor changes midway, OnComplete reads
    // it again and settles on the new one. One pass takes 0.25 + 0.15 + 0.25 + 0.15 = 0.8 seconds,
    // both loops 1.6.
    sequence.Append(Engine::Tweens::To(get, set, BackgroundColor(currentColor), 0.25f));
    sequence.AppendInterval(0.15f);
    sequence.SetLoops(2);
    sequence.SetUpdate(true);
    sequence.OnComplete([this] { background->color = BackgroundColor(currentColor); });
    glowingSequence = sequence;
}

const std::string& ResourceElementUI::CountText() const {
    return countText->Text();
}
Engine::Color ResourceElementUI::Background() const {
    return background->color;
}
Engine::Color ResourceElementUI::TextColor() const {
    return countText->color;
}
Engine::Color ResourceElementUI::IconColor() const {
    return icon->color;
}
Engine::GameObject& ResourceElementUI::FeedBackTransform() const {
    return countText->gameObject();
}

void ResourceElementUI::OnDestroy() {
    glowingSequence.Kill(false);
}

}  // namespace Velmora::Fight

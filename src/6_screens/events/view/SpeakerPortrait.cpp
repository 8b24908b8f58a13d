/*
 * Turns a picture's name into a face by hashing it once and taking each feature's variant from
 * that one number, while the speaker key supplies only the faction colour. Draw sends every part
 * to a UIShape on the same object, which is found or added on first use. The parts are laid down
 * from back to front, from the badge to the insignia, so their order decides what covers what.
 * Changing a shift, a count or the hash changes the faces of existing pictures.
 */
#include "6_screens/events/view/SpeakerPortrait.h"

#include "1_foundation/engine/Fnv1a.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"

namespace Velmora::Dialogs {

using Widgets::Palette;

namespace {

Engine::Color Darker(Engine::Color _c, float _factor) {
    return {_c.r * _factor, _c.g * _factor, _c.b * _factor, _c.a};
}

}  // namespace

unsigned SpeakerPortrait::Hash(std::string_view _text) {
    return Engine::Fnv1a::Of(_text);
}

// The first matching prefix decides, and the match is case-sensitive. A key that fits none of
// them, an empty one included, gets the neutral colour.
Engine::Color SpeakerPortrait::FactionColor(std::string_view _speakerKey) {
    const auto starts = [&](std::string_view _prefix) { return _speakerKey.starts_with(_prefix); };
    if (starts("PIRATE") || starts("SUNCULT")) return Palette::ENEMY;
    if (starts("EMPIRE") || starts("PILOT") || starts("OFF.") || starts("HERO")) return Palette::ACCENT;
    if (starts("SCRAPPER")) return Palette::ALLIED;
    if (starts("CHURCH") || starts("HOUSE")) return Palette::WARNING;
    return Palette::NEUTRAL;
}

// Looks for a shape already on the object before adding one, so repeated calls draw into the same
// component. The handle spares the search on later calls.
UIShape& SpeakerPortrait::Shape() {
    if (UIShape* existing = shape.Get()) return *existing;
    UIShape* found = gameObject().GetComponent<UIShape>();
    if (found == nullptr) found = &gameObject().AddComponent<UIShape>();
    shape = Engine::ObjectHandle<UIShape>(*found);
    return *found;
}

void SpeakerPortrait::Draw(const std::string& _picture, std::string_view _speakerKey) {
    picture = _picture;
    UIShape& s = Shape();
    // Comes before the check for an empty name, so that a portrait drawn earlier goes away even
    // when there is no new one to draw.
    s.Clear();
    if (_picture.empty()) return;
    // A transform without a rectangle has no size to read, so the portrait falls back to 96 by 96.
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&transform());
    const float w = rect != nullptr ? rect->SizeDelta().x : 96.0f;
    const float h = rect != nullptr ? rect->SizeDelta().y : 96.0f;
    const unsigned seed = Hash(_picture);
    // Gives a number from 0 to _count - 1. The modulo stays unsigned, so a high hash cannot turn
    // negative. For a seed of 45, bits(3, 3) is (45 >> 3) % 3 = 5 % 3 = 2, which makes the cloth
    // factor 0.45 + 0.2 = 0.65.
    const auto bits = [&](int _shift, int _count) {
        return static_cast<int>((seed >> _shift) % static_cast<unsigned>(_count));
    };
    const Engine::Color faction = FactionColor(_speakerKey);
    const Engine::Color skin = Darker(Palette::SECONDARY, 0.75f + 0.08f * static_cast<float>(bits(0, 4)));
    const Engine::Color cloth = Darker(faction, 0.45f + 0.1f * static_cast<float>(bits(3, 3)));

    // Badge: a dark square framed by the faction's colour.
    s.AddRect({0, 0}, {w, h}, Palette::WithAlpha(faction, 0.9f));
    // The inset of 2 on each side leaves the faction-coloured rectangle below visible as a border.
    s.AddRect({2, 2}, {w - 4, h - 4}, Palette::SPACE);
    s.AddDisc({w * 0.5f, h * 0.55f}, w * 0.42f, Palette::WithAlpha(faction, 0.12f), 40);

    // Shoulders: a trapezoid whose breadth varies with the build.
    const float shoulder = w * (0.36f + 0.04f * static_cast<float>(bits(5, 3)));
    // The half breadth is 0.36, 0.40 or 0.44 of the width. Even the widest leaves 0.06 of it on
    // each side, which is 5.76 at a width of 96, so the shoulders stay inside the border.
    s.AddPolygon({{w * 0.5f - shoulder, 2},
                  {w * 0.5f - shoulder * 0.7f, h * 0.34f},
                  {w * 0.5f + shoulder * 0.7f, h * 0.34f},
                  {w * 0.5f + shoulder, 2}},
                 cloth);
    // Collar: a notch or a high band.
    if (bits(7, 2) == 0) {
        s.AddPolygon({{w * 0.42f, h * 0.34f}, {w * 0.5f, h * 0.2f}, {w * 0.58f, h * 0.34f}}, skin);
    } else {
        s.AddRect({w * 0.4f, h * 0.28f}, {w * 0.2f, h * 0.08f}, Darker(faction, 0.8f));
    }
    // Head and neck.
    const float head = w * (0.16f + 0.015f * static_cast<float>(bits(9, 3)));
    // Drawn over the cloth but before the head, so the disc hides the neck's upper end.
    s.AddRect({w * 0.45f, h * 0.3f}, {w * 0.1f, h * 0.12f}, Darker(skin, 0.85f));
    s.AddDisc({w * 0.5f, h * 0.56f}, head, skin, 28);
    // Hair or helmet: an arc of dark over the head.
    const int top = bits(11, 3);
    // The third value, 2, matches neither branch and leaves the head bare.
    if (top == 0) {
        s.AddPolygon({{w * 0.5f - head, h * 0.58f},
                      {w * 0.5f - head * 0.7f, h * 0.56f + head},
                      {w * 0.5f + head * 0.7f, h * 0.56f + head},
                      {w * 0.5f + head, h * 0.58f}},
                     Darker(faction, 0.35f));
    } else if (top == 1) {
        s.AddRect({w * 0.5f - head * 1.05f, h * 0.6f}, {head * 2.1f, head * 0.45f}, Darker(faction, 0.6f));
    }
    // Visor or eyes.
    if (bits(13, 2) == 0) {
        s.AddRect({w * 0.5f - head * 0.8f, h * 0.55f}, {head * 1.6f, head * 0.28f},
                  Palette::WithAlpha(faction, 0.95f));
    } else {
        s.AddDisc({w * 0.5f - head * 0.38f, h * 0.58f}, head * 0.12f, Palette::SPACE, 10);
        s.AddDisc({w * 0.5f + head * 0.38f, h * 0.58f}, head * 0.12f, Palette::SPACE, 10);
    }
    // Insignia on the chest: a diamond, a bar or a dot in the faction's colour.
    const Engine::Vector2 mark{w * (0.3f + 0.05f * static_cast<float>(bits(15, 2))), h * 0.16f};
    // The values are 0 to 2, so the default case is the dot. The marks have fixed sizes and do not
    // grow with the portrait; only their position does.
    switch (bits(17, 3)) {
        case 0:
            s.AddPolygon(
                {{mark.x, mark.y - 5}, {mark.x - 5, mark.y}, {mark.x, mark.y + 5}, {mark.x + 5, mark.y}},
                faction);
            break;
        case 1:
            s.AddRect({mark.x - 6, mark.y - 2}, {12, 4}, faction);
            break;
        default:
            s.AddDisc(mark, 4, faction, 12);
            break;
    }
}

}  // namespace Velmora::Dialogs

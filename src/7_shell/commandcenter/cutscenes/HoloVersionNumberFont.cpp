/*
 * Loads a number font from a JSON resource and builds a number with it, one child object per
 * character. A font with a "strokes" section draws seven-segment lines on canvas graphics;
 * otherwise each character is a clone of a sprite renderer showing a listed sprite. Load gives up
 * with a message on the first problem it finds, so BuildVersionText can index the ten digits
 * without checking. The segment table serves both the check of the prefix at load and the drawing.
 */
#include "7_shell/commandcenter/cutscenes/HoloVersionNumberFont.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "6_screens/events/view/UIShape.h"

#include <algorithm>
#include <array>
#include <string>

namespace Velmora::Cutscenes {

namespace {

// A missing list is no error and leaves _out as it was; it is up to the caller to demand a size.
// Sprites are appended in list order, which later decides the digit or prefix place each one
// stands for.
bool HoloReadSprites(const Engine::Json& _json, const char* _name,
                     std::vector<std::shared_ptr<const Engine::Sprite>>& _out, std::string& _problem) {
    const auto found = _json.find(_name);
    if (found == _json.end()) return true;
    if (!found->is_array()) {
        _problem = std::string(_name) + " should be a list of sprite paths";
        return false;
    }
    for (const auto& path : *found) {
        if (!path.is_string()) {
            _problem = std::string(_name) + " holds an entry that is not a sprite path";
            return false;
        }
        _out.push_back(Engine::Sprite::Load(path.get<std::string>()));
    }
    return true;
}

// Reads the "strokes" section: the cell's height, the stroke width and colour, the prefix text.
bool HoloReadStrokes(const Engine::Json& _section, HoloVersionNumberFont& _font, std::string& _problem) {
    if (!_section.is_object()) {
        _problem = "strokes should be an object";
        return false;
    }
    // Both sizes follow the same rule, so the loop pairs each key with the field it fills. An
    // absent key keeps the font's default; zero and negative values are refused.
    for (const auto& [name, out] :
         {std::pair{"height", &_font.strokeHeight}, std::pair{"width", &_font.strokeWidth}}) {
        const auto found = _section.find(name);
        if (found == _section.end()) continue;
        if (!found->is_number() || !(found->get<float>() > 0.0f)) {
            _problem = std::string("strokes.") + name + " should be a positive number";
            return false;
        }
        *out = found->get<float>();
    }
    if (const auto color = _section.find("color"); color != _section.end()) {
        if (!color->is_array() || color->size() != 4 ||
            !std::all_of(color->begin(), color->end(),
                         [](const Engine::Json& _c) { return _c.is_number(); })) {
            _problem = "strokes.color should be four numbers";
            return false;
        }
        _font.strokeColor = {(*color)[0].get<float>(), (*color)[1].get<float>(), (*color)[2].get<float>(),
                             (*color)[3].get<float>()};
    }
    if (const auto prefix = _section.find("prefix"); prefix != _section.end()) {
        if (!prefix->is_string()) {
            _problem = "strokes.prefix should be a text";
            return false;
        }
        for (const char character : prefix->get<std::string>()) {
            // SegmentsOf gives 0 both for a space and for a character it does not know, so the
            // space has to be let through by name. The table is case-sensitive: "A" passes, "a" is
            // refused.
            if (character != ' ' && HoloVersionNumberFont::SegmentsOf(character) == 0) {
                _problem = std::string("strokes.prefix holds '") + character +
                           "', which the stroke font cannot draw";
                return false;
            }
        }
        _font.strokePrefix = prefix->get<std::string>();
    }
    // Set last, once every part of the section has been accepted. An empty section is enough to
    // switch the font to strokes with its default sizes and colour.
    _font.strokes = true;
    return true;
}

// One character of the stroke font on its own canvas graphic, a cell of `_width` x `_height` at
// character position `_position`.
void PlaceStrokeCharacter(Engine::GameObject& _parent, const HoloVersionNumberFont& _font, char _character,
                          int _position) {
    Engine::GameObject& character = _parent.CreateChild("Character " + std::to_string(_position));
    auto& rect = character.UseTransform<Engine::RectTransform>();
    // Anchors and pivot all sit at the bottom-left corner, so the position below is a plain offset
    // from the parent's corner: with a character width of 20, position 3 starts at x = 60.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta({_font.characterWidth, _font.strokeHeight});
    rect.SetAnchoredPosition({static_cast<float>(_position) * _font.characterWidth, 0.0f});
    auto& shape = character.AddComponent<Dialogs::UIShape>();
    // The cell leaves a fifth of the width between characters; strokes stay inside it.
    const float half = _font.strokeWidth * 0.5f;
    const float left = half;
    // Lines are centred on their points, so each edge is drawn in by half a stroke. For a cell of
    // 20 x 30 and a stroke of 2, left is 1, right is 16 - 1 = 15, bottom is 1, top is 29 and
    // middle is 15. The max keeps a very thick stroke from putting right before left.
    const float right = std::max(left, _font.characterWidth * 0.8f - half);
    const float bottom = half;
    const float top = std::max(bottom, _font.strokeHeight - half);
    const float middle = (top + bottom) * 0.5f;
    // The order is tied to the bits of SegmentsOf: entry k is drawn when bit k is set. Moving a
    // row without changing the table would garble the characters.
    const std::array<std::array<Engine::Vector2, 2>, 7> segments = {{
        {{{left, top}, {right, top}}},         // a
        {{{right, top}, {right, middle}}},     // b
        {{{right, middle}, {right, bottom}}},  // c
        {{{left, bottom}, {right, bottom}}},   // d
        {{{left, bottom}, {left, middle}}},    // e
        {{{left, middle}, {left, top}}},       // f
        {{{left, middle}, {right, middle}}},   // g
    }};
    // A space lights nothing: its object is still created, but stays blank and leaves a gap one
    // cell wide.
    const int lit = HoloVersionNumberFont::SegmentsOf(_character);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        if ((lit & (1 << k)) == 0) continue;
        shape.AddPolyline({segments[k][0], segments[k][1]}, _font.strokeWidth, _font.strokeColor);
    }
}

}  // namespace

// The result is the sum of the lit segments. For '2' that is a + b + d + e + g = 1 + 2 + 8 + 16 +
// 64 = 91, or 0x5B. Zero means that the character cannot be drawn. A new character needs just a
// case here to be accepted in prefixes and drawn.
int HoloVersionNumberFont::SegmentsOf(char _character) {
    // Bits a = 1, b = 2, c = 4, d = 8, e = 16, f = 32, g = 64.
    switch (_character) {
        case '0':
            return 0x3F;
        case '1':
            return 0x06;
        case '2':
            return 0x5B;
        case '3':
            return 0x4F;
        case '4':
            return 0x66;
        case '5':
            return 0x6D;
        case '6':
            return 0x7D;
        case '7':
            return 0x07;
        case '8':
            return 0x7F;
        case '9':
            return 0x6F;
        case '-':
            return 0x40;
        case 'A':
            return 0x77;
        case 'b':
            return 0x7C;
        case 'C':
            return 0x39;
        case 'd':
            return 0x5E;
        case 'E':
            return 0x79;
        case 'F':
            return 0x71;
        case 'H':
            return 0x76;
        case 'L':
            return 0x38;
        case 'n':
            return 0x54;
        case 'o':
            return 0x5C;
        case 'P':
            return 0x73;
        case 'r':
            return 0x50;
        case 'U':
            return 0x3E;
        case 't':
            return 0x78;
        case 'y':
            return 0x6E;
        default:
            return 0;
    }
}

std::shared_ptr<const HoloVersionNumberFont> HoloVersionNumberFont::Load(std::string_view _resourcePath) {
    const std::string where = "The holographic font \"" + std::string(_resourcePath) + "\"";
    const std::shared_ptr<const Engine::Json> json = Engine::Assets::LoadJson(_resourcePath);
    if (json == nullptr || !json->is_object()) {
        Engine::PlatformLog::Assert(where + " could not be read");
        return nullptr;
    }
    auto font = std::make_shared<HoloVersionNumberFont>();
    // Holds the first problem found. The later steps run only while it is empty, so the message
    // names the earliest cause and is not overwritten.
    std::string problem;
    if (const auto width = json->find("characterWidth"); width != json->end()) {
        if (width->is_number()) {
            font->characterWidth = width->get<float>();
        } else {
            problem = "characterWidth should be a number";
        }
    }
    // Without a "rendererPrefab" section the default renderer serves as the prefab, so there is
    // one to clone in either case.
    auto renderer = std::make_shared<Engine::SpriteRenderer>();
    if (const auto prefab = json->find("rendererPrefab"); problem.empty() && prefab != json->end()) {
        Engine::FieldReader reader(*prefab);
        renderer->Read(reader);
        reader.Finish();
        if (!reader.Problems().empty()) problem = "rendererPrefab: " + reader.Problems().front();
    }
    font->rendererPrefab = std::move(renderer);
    // A stroke font is complete at this point: it returns before the sprite lists are read, so it
    // needs no "digits", and any sprite lists beside the strokes are ignored.
    if (const auto strokes = json->find("strokes"); problem.empty() && strokes != json->end()) {
        HoloReadStrokes(*strokes, *font, problem);
        if (!problem.empty()) {
            Engine::PlatformLog::Assert(where + ": " + problem);
            return nullptr;
        }
        return font;
    }
    if (problem.empty()) HoloReadSprites(*json, "digits", font->digits, problem);
    if (problem.empty()) HoloReadSprites(*json, "orderedPrefixSprites", font->orderedPrefixSprites, problem);
    // BuildVersionText uses the digit's value as an index into this list, so a shorter one would
    // be read past its end.
    if (problem.empty() && font->digits.size() != 10) problem = "digits should hold ten sprites, 0 to 9";
    if (!problem.empty()) {
        Engine::PlatformLog::Assert(where + ": " + problem);
        return nullptr;
    }
    return font;
}

void HoloVersionNumberFont::BuildVersionText(Engine::Transform& _parent, int _version) const {
    Engine::GameObject& parent = _parent.gameObject();
    // Clears every child of the parent, whoever made it, so the object should hold nothing but the
    // counter. Going from the last to the first keeps the remaining indices valid while children
    // are detached.
    for (std::size_t i = parent.ChildCount(); i-- > 0;) {
        Engine::GameObject* child = parent.GetChild(i);
        // Detaching first takes the old character out of the parent at once, without depending on
        // when Destroy takes effect.
        child->SetParent(nullptr, false);
        Engine::EngineObject::Destroy(*child);
    }
    // A negative number leaves the parent empty. It must stop here, because the minus sign in its
    // text has no place among the ten digit sprites.
    if (_version < 0) return;

    const std::string number = std::to_string(_version);
    if (strokes) {
        int position = 0;
        // One running position covers prefix and number: with the prefix "A-" and 1142, the prefix
        // takes cells 0 and 1 and the digits take 2 to 5.
        for (const char character : strokePrefix) PlaceStrokeCharacter(parent, *this, character, position++);
        for (const char digit : number) PlaceStrokeCharacter(parent, *this, digit, position++);
        return;
    }
    int position = 0;
    auto place = [&](const std::shared_ptr<const Engine::Sprite>& _sprite) {
        Engine::GameObject& character = parent.CreateChild("Character " + std::to_string(position));
        auto* renderer =
            static_cast<Engine::SpriteRenderer*>(character.AddComponent(rendererPrefab->Clone()));
        renderer->SetSprite(_sprite);
        character.transform().SetLocalPosition({static_cast<float>(position) * characterWidth, 0.0f, 0.0f});
        ++position;
    };
    for (const auto& sprite : orderedPrefixSprites) place(sprite);
    // Subtracting '0' turns the character into its value, so '7' picks digits[7]. The digits carry
    // on from the position the prefix sprites reached.
    for (const char digit : number) place(digits[static_cast<std::size_t>(digit - '0')]);
}

}  // namespace Velmora::Cutscenes

/*
 * Builds and fills a single ability widget from vector shapes and labels. Create decides once,
 * through Build, which optional parts exist; the others stay null, which is why the later methods
 * test each part before using it. Init sets the widget up for an ability and ends in RefreshTimer
 * with a full ring, and RefreshTimer can then be called again with the remaining share and
 * seconds. Reset empties the icon and texts until the next Init.
 */
#include "6_screens/fight/view/AbilityViz.h"

#include "6_screens/fight/view/FightShapes.h"

#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/StringExtension.h"
#include "1_foundation/ui/ColorPalette.h"
#include "2_rules/fight/model/HcoAbilityNameExtensions.h"

namespace Velmora::Fight {

AbilityViz& AbilityViz::Create(Engine::GameObject& _parent, float _size, bool _withTexts, bool _withTimer) {
    Engine::GameObject& object = _parent.CreateChild("AbilityViz");
    AbilityViz& viz = object.AddComponent<AbilityViz>();
    viz.Build(_size, _withTexts, _withTimer);
    return viz;
}

// Every length is a multiple of `_size`, so the widget keeps its proportions. At 0.08 the plate
// has a radius of 0.04, the title sits 0.072 below the centre and the description 0.112 below.
void AbilityViz::Build(float _size, bool _withTexts, bool _withTimer) {
    size = _size;
    icon = &gameObject().CreateChild("Icon");
    FightShapes::Disc(*icon, "Plate", _size * 0.5f, FightShapes::FillAndStroke(0.55f, _size * 0.08f),
                      FightShapes::ORDER_LABEL)
        .color = {0.85f, 0.9f, 1.0f, 1.0f};
    // Sorted one above the plate so that the letter is drawn over it.
    iconLetter = &FightShapes::Label(*icon, "Letter", _size * 0.6f, FightShapes::ORDER_LABEL + 1);
    if (_withTexts) {
        title = &FightShapes::Label(gameObject(), "Title", _size * 0.5f, FightShapes::ORDER_LABEL);
        title->transform().SetLocalPosition({0.0f, -_size * 0.9f, 0.0f});
        description =
            &FightShapes::Label(gameObject(), "Description", _size * 0.35f, FightShapes::ORDER_LABEL);
        description->transform().SetLocalPosition({0.0f, -_size * 1.4f, 0.0f});
    }
    if (_withTimer) {
        timerContainer = &gameObject().CreateChild("Timer");
        Engine::GameObject& ring = timerContainer->CreateChild("Ring");
        timerPercent = &ring.AddComponent<Engine::VectorShapeRenderer>();
        // The arc starts with no length, from 90 to 90 degrees, and RefreshTimer moves its end. It
        // must remain the first shape, as it is fetched by index 0. Its radius of 0.62 sizes keeps
        // it outside the plate's 0.5.
        timerPercent->Add(
            Engine::VectorShape::Arc({}, _size * 0.62f, 90.0f, 90.0f, FightShapes::Stroke(_size * 0.1f)));
        timerPercent->sortingOrder = FightShapes::ORDER_LABEL + 1;
        timerText =
            &FightShapes::Label(*timerContainer, "Seconds", _size * 0.4f, FightShapes::ORDER_LABEL + 1);
        timerText->transform().SetLocalPosition({_size * 0.95f, 0.0f, 0.0f});
        // Stays hidden until Init meets an ability with a visible timer.
        timerContainer->SetActive(false);
    }
}

void AbilityViz::Init(HcoAbilityName _name, PlayerStatus::Team, const SquadronDefinition* _definition) {
    hcoAbilityName = _name;
    iconName = HcoAbilityNameExtensions::GetIcon(_name);
    if (icon != nullptr) icon->SetActive(true);
    if (iconLetter != nullptr) {
        // The icon is drawn as the first letter of the ability's name on its plate.
        const std::string_view name = HcoAbilityNameExtensions::Name(_name);
        iconLetter->SetText(name.empty() ? std::string_view() : name.substr(0, 1));
    }
    if (title != nullptr) {
        std::string text = HcoAbilityNameExtensions::GetI18nName(_name, _definition);
        const SquadronDefinition* source = _definition != nullptr ? _definition->SourceDefinition() : nullptr;
        // The name is coloured as an improvement only if the ability scales with tier and the
        // squadron's tier is above that of its source definition. With a source of tier 1, a
        // squadron of tier 3 gets the colour and one of tier 1 keeps the plain name.
        if (source != nullptr && HcoAbilityNameExtensions::IsScalingWithTier(_name) &&
            source->Tier() < _definition->Tier()) {
            text = Tools::StringExtension::EColorize(
                text, FightShapes::Palette(UI::ColorPalette::DEFAULT_POSITIVE));
        }
        title->SetText(text);
    }
    if (description != nullptr)
        description->SetText(HcoAbilityNameExtensions::GetI18nDescription(_name, _definition, ""));
    if (timerContainer == nullptr) return;
    // The widget may be filled again with another ability, so a ring left over from a timed one
    // has to be hidden here.
    if (!HcoAbilityNameExtensions::HasVisibleTimer(_name)) {
        timerContainer->SetActive(false);
        return;
    }
    timerContainer->SetActive(true);
    // Units other than squadrons have no definition here: their ring shows the first tier's delay.
    RefreshTimer(1.0f,
                 HcoAbilityNameExtensions::Delay(_name, _definition != nullptr ? _definition->Tier() : 1));
}

void AbilityViz::RefreshTimer(float _percent, float _seconds) {
    // The ring and its text are created together with the container, so this one test covers all
    // three.
    if (timerContainer == nullptr) return;
    if (!timerContainer->ActiveSelf()) timerContainer->SetActive(true);
    timerFill = fillFactor * _percent;
    // The end angle moves down from 90 degrees. With a fill factor of 0.75, a share of 1 gives 90
    // - 270 = -180, three quarters of a circle, and a share of 0.5 gives 90 - 135 = -45.
    if (Engine::VectorShape* arc = timerPercent->ShapeAt(0)) arc->endAngle = 90.0f - 360.0f * timerFill;
    // Tenths matter only near the end: 9.5 seconds keeps its decimal, while 12.4 is written as 12.
    if (_seconds < 10.0f) {
        timerText->SetText(Tools::FloatExtensions::EFixedStr(_seconds, 1));
    } else {
        timerText->SetText(Tools::FloatExtensions::ERoundStr(_seconds, 0));
    }
}

// The ability's name and the timer are left as they were. The icon is switched off as a whole, and
// Init switches it on again.
void AbilityViz::Reset() {
    iconName.clear();
    if (iconLetter != nullptr) iconLetter->SetText("");
    if (icon != nullptr) icon->SetActive(false);
    if (title != nullptr) title->SetText("");
    if (description != nullptr) description->SetText("");
}

bool AbilityViz::IsIconShown() const {
    return icon != nullptr && icon->ActiveSelf();
}

std::string AbilityViz::Title() const {
    return title != nullptr ? title->Text() : std::string();
}

std::string AbilityViz::Description() const {
    return description != nullptr ? description->Text() : std::string();
}

// Tells whether the ring itself is switched on; a widget built without a timer answers false.
bool AbilityViz::IsTimerShown() const {
    return timerContainer != nullptr && timerContainer->ActiveSelf();
}

std::string AbilityViz::TimerText() const {
    return timerText != nullptr ? timerText->Text() : std::string();
}

}  // namespace Velmora::Fight

/*
 * Draws a row of skill dots and recomputes it on each update instead of listening for changes.
 * RefreshDots works in layers whose order matters: it hides the dots, tints those the crew covers,
 * then raises the attached officer's own to full alpha. The injured tag is updated afterwards from
 * the same officer.
 */
#include "6_screens/infopanels/MiniSkillViz.h"

#include "6_screens/infopanels/IRunSelectionSkillCounter.h"
#include "6_screens/infopanels/InjuredTagUi.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/IOfficer.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/UIImage.h"

namespace Velmora::InfoPanels {

using Expedition::OfficerSkill;

MiniSkillViz& MiniSkillViz::Create(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _position,
                                   float _dot) {
    // With a dot of 6 the step is 8, so the row is 72 wide and the last dot starts at 64.
    Engine::GameObject& root =
        Widgets::WidgetKit::TopLeft(_parent, std::move(_name), _position, {(_dot + 2.0f) * 9.0f, _dot});
    MiniSkillViz& row = root.AddComponent<MiniSkillViz>();
    for (int i = 0; i < 9; ++i) {
        Engine::GameObject& indicator = Widgets::WidgetKit::TopLeft(
            root, "Skill" + std::to_string(i), {static_cast<float>(i) * (_dot + 2.0f), 0}, {_dot, _dot});
        Widgets::WidgetKit::Image(indicator, {1, 1, 1, 0});
        row.allSkillIndicators.push_back(&indicator);
    }
    const float tag = _dot * 2.0f;
    // The tag is twice a dot and centred on the row's height: for a dot of 6 it is 12 wide, starts
    // at x 72 and stands 3 above the row's top.
    row.injuredTag =
        &InjuredTagUi::Create(root, "InjuredTag", {9.0f * (_dot + 2.0f), (_dot - tag) / 2.0f}, tag);
    return row;
}

int MiniSkillViz::GetIndicatorIndex(OfficerSkill _skill) {
    switch (_skill) {
        case OfficerSkill::Piloting:
            return 0;
        case OfficerSkill::Fight:
            return 1;
        case OfficerSkill::Demolition:
            return 2;
        case OfficerSkill::Persuasion:
            return 3;
        case OfficerSkill::SharpSenses:
            return 4;
        case OfficerSkill::Discretion:
            return 5;
        case OfficerSkill::Erudition:
            return 6;
        case OfficerSkill::Hack:
            return 7;
        case OfficerSkill::Engineering:
            return 8;
    }
    Engine::PlatformLog::Assert("GetVisualOrder: unknown skill " + std::to_string(static_cast<int>(_skill)));
    return 1;
}

void MiniSkillViz::Update() {
    AbstractAttachable::Update();
    RefreshDots();
    if (injuredTag != nullptr) injuredTag->UpdateHealthStatus(AttachedObject().get());
}

void MiniSkillViz::RefreshDots() {
    // The images are looked up once, on the first refresh. A null indicator still adds a null
    // entry, which keeps positions in step with GetIndicatorIndex.
    if (mainSkillIndicImage.empty()) {
        for (Engine::GameObject* indicator : allSkillIndicators) {
            mainSkillIndicImage.push_back(
                indicator != nullptr ? indicator->GetComponentInChildren<Engine::UIImage>(true) : nullptr);
        }
    }
    auto image = [this](OfficerSkill _skill) -> Engine::UIImage* {
        const auto index = static_cast<std::size_t>(GetIndicatorIndex(_skill));
        return index < mainSkillIndicImage.size() ? mainSkillIndicImage[index] : nullptr;
    };
    for (Engine::UIImage* dot : mainSkillIndicImage)
        if (dot != nullptr) dot->color.a = 0.0f;
    if (const auto* crew = gameObject().GetComponentInParent<IRunSelectionSkillCounter>()) {
        const Engine::Color warning = Widgets::Palette::Colors().DefaultWarning();
        // Relies on the nine skills having the values 0 to 8; any other value would end in the
        // assert of GetIndicatorIndex.
        for (int value = 0; value < 9; ++value) {
            const auto skill = static_cast<OfficerSkill>(value);
            const int count = crew->SelectedOfficersWithSkill(skill);
            Engine::UIImage* dot = image(skill);
            if (dot == nullptr || count == 0) continue;
            // A count of 1 gives faint white and a count of 3 the faint warning colour.
            dot->color =
                count == 1 ? Engine::Color{1, 1, 1, 0.3f} : Widgets::Palette::WithAlpha(warning, 0.3f);
        }
    }
    if (const std::shared_ptr<IOfficer>& officer = AttachedObject()) {
        // Only alpha changes here, so a skill that two crew members have shows the warning colour
        // at full strength.
        for (const OfficerSkill skill : officer->Skills())
            if (Engine::UIImage* dot = image(skill)) dot->color.a = 1.0f;
    }
}

}  // namespace Velmora::InfoPanels

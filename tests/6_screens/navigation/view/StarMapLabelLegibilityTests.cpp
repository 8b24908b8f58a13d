#include "6_screens/navigation/view/StarMapTestSupport.h"

#include "6_screens/navigation/view/MiniSystemUI.h"
#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "5_kit/widgets/Palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velmora::Navigation::Testing {

using Widgets::Palette;
namespace {

double LabelLinear(double _channel) {
    const double c = _channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double LabelLuminance(const std::uint8_t* _pixel) {
    return 0.2126 * LabelLinear(_pixel[0]) + 0.7152 * LabelLinear(_pixel[1]) +
           0.0722 * LabelLinear(_pixel[2]);
}

// A run of rows of the frame that hold ink (pixels standing out of the background): one line of
// a label's text, with its height and the best contrast of its pixels against the background.
struct LabelInkBand {
    int top = 0;
    int height = 0;
    double contrast = 1.0;
};

std::vector<LabelInkBand> LabelInkBands(const Engine::Image& _frame, double _background) {
    std::vector<LabelInkBand> bands;
    bool inBand = false;
    for (int y = 0; y < _frame.height; ++y) {
        double best = 1.0;
        for (int x = 0; x < _frame.width; ++x) {
            const double l = LabelLuminance(_frame.Pixel(x, y));
            best = std::max(best, (std::max(l, _background) + 0.05) / (std::min(l, _background) + 0.05));
        }
        const bool ink = best > 1.3;
        if (ink && !inBand) bands.push_back({y, 0, 1.0});
        if (ink) {
            bands.back().height = y - bands.back().top + 1;
            bands.back().contrast = std::max(bands.back().contrast, best);
        }
        inBand = ink;
    }
    return bands;
}

class StarMapLabelLegibilityTest : public StarMapFixture {};

// A system's card drawn alone on the map's background by the software renderer, at the reference
// resolution: its name and its row of indicators are at least 14 px tall on screen and stand out
// at 4.5:1, for the launch point and for a distant system nobody has hovered.
TEST_F(StarMapLabelLegibilityTest, ASystemCardsTextsAreTallAndContrastedEnoughOnScreen) {
    NavigationSystem* entry = nullptr;
    NavigationSystem* distant = nullptr;
    for (const auto& system : Graph()) {
        if (system->Type() == SystemType::Enter) entry = system.get();
        if (distant == nullptr && system->Type() == SystemType::Normal &&
            system->Visibility() == SystemVisibilityType::Distant && system->HasVisiblePOICount())
            distant = system.get();
    }
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(distant, nullptr);
    Camera()->GetComponent<Engine::Camera>()->backgroundColor = Palette::SPACE;
    const std::uint8_t space[4] = {static_cast<std::uint8_t>(Palette::SPACE.r * 255.0f + 0.5f),
                                   static_cast<std::uint8_t>(Palette::SPACE.g * 255.0f + 0.5f),
                                   static_cast<std::uint8_t>(Palette::SPACE.b * 255.0f + 0.5f), 255};
    const double background = LabelLuminance(space);
    for (NavigationSystem* system : {entry, distant}) {
        SCOPED_TRACE(system->Name());
        Engine::GameObject& object = Engine::SceneManager::CreateScene("Card").CreateGameObject("Card");
        auto& card = object.AddComponent<MiniSystemUI>();
        card.InitSystem(system);
        Engine::SoftwareRenderBackend backend(1280, 720);
        Engine::RenderPass pass(backend);
        const Engine::Subscription render = pass.Install(loop);
        StepFrames(3);
        const std::vector<LabelInkBand> bands = LabelInkBands(backend.Target(), background);
        // The name (none for a distant system, whose badge stands in its place) and the row.
        const bool named = !card.NameText().empty();
        std::vector<LabelInkBand> texts;
        for (const LabelInkBand& band : bands) {
            if (band.height >= 6) texts.push_back(band);
        }
        // From the top: the name with its badge (or the badge alone), then the row of indicators.
        ASSERT_GE(texts.size(), 2u);
        const LabelInkBand& row = texts[1];
        EXPECT_GE(row.height, 10) << "the digits of a 14 px text are 10 px tall";
        EXPECT_GE(row.contrast, 4.5);
        if (named) {
            EXPECT_GE(texts[0].height, 13) << "an 18 px name's capitals are 13 px tall";
            EXPECT_GE(texts[0].contrast, 4.5);
        }
        Engine::SceneManager::UnloadScene("Card");
    }
}

}  // namespace
}  // namespace Velmora::Navigation::Testing

#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/IconBadges.h"

#include "1_foundation/engine/Sprite.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

class IconBadgesTest : public TestSupport::FightViewTest {
protected:
    void TearDown() override {
        IconBadges::Reset();
        FightViewTest::TearDown();
    }
    // The share of the badge's pixels that are drawn, in its middle (the letter) and on its edge (the ring).
    static float Inked(const Engine::Image& _image, int _x0, int _y0, int _x1, int _y1) {
        int inked = 0;
        for (int y = _y0; y < _y1; ++y)
            for (int x = _x0; x < _x1; ++x) inked += _image.Pixel(x, y)[3] > 128 ? 1 : 0;
        return static_cast<float>(inked) / static_cast<float>((_x1 - _x0) * (_y1 - _y0));
    }
};

// An icon the game ships no picture for is a white ring with a letter, made once per path, in
// place of the patterned stand-in; different names give different letters; no path gives none.
TEST_F(IconBadgesTest, AMissingIconIsAVectorBadgeWithItsLetterInsteadOfTheStandIn) {
    const auto badge = IconBadges::Get("sprites/icons/CriticalRepair");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->placeholder);
    ASSERT_NE(badge->texture, nullptr);
    const Engine::Image& image = *badge->texture;
    ASSERT_EQ(image.width, 64);
    EXPECT_GT(Inked(image, 22, 18, 42, 46), 0.15f) << "a letter in the middle";
    EXPECT_LT(Inked(image, 8, 28, 14, 36), 0.05f) << "clear between the ring and the letter";
    EXPECT_EQ(image.Pixel(32, 3)[3], 255) << "the ring at the top";
    EXPECT_EQ(image.Pixel(0, 0)[3], 0) << "clear outside the ring";
    const std::uint8_t* ring = image.Pixel(32, 3);
    EXPECT_EQ(ring[0] + ring[1] + ring[2], 3 * 255) << "white, for the image's colour to tint";
    EXPECT_EQ(IconBadges::Get("sprites/icons/CriticalRepair"), badge) << "made once";
    const auto other = IconBadges::Get("sprites/icons/Fire");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->texture->rgba, image.rgba) << "another letter";
    EXPECT_EQ(IconBadges::Get(""), nullptr);
}

}  // namespace
}  // namespace Velmora::Fight

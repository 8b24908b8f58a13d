/*
 * Checks the small parts of the dialog screen one at a time: bubble arrow, connector line, screen
 * thirds, speaker pictures, portraits and the outcome column's height. Parts that live on game
 * objects get a canvas from the fixture and are wired by hand; the others are static functions or
 * plain records fed with numbers and strings. The screen third links the first parts:
 * AnchoredPositionInfo works it out from a position, while the bubble and the connector take it as
 * input.
 */
#include "1_foundation/engine/UIFixture.h"

#include "1_foundation/definitions/DialogSpeakerPictures.h"
#include "6_screens/events/view/AnchorPositionInScreen.h"
#include "6_screens/events/view/DialogBubble.h"
#include "6_screens/events/view/DialogViewConnector.h"
#include "6_screens/events/view/OutcomeResultUI.h"
#include "6_screens/events/view/OutcomeSummaryPanelUI.h"
#include "6_screens/events/view/SpeakerPortrait.h"
#include "6_screens/events/view/UIShape.h"

#include <gmock/gmock.h>

namespace Velmora::Dialogs {
namespace {

using Engine::Testing::UIFixture;

// gtest refuses TEST and TEST_F under one suite name, so a test that does without the fixture has
// to go under another name.
class DialogPiecesTest : public UIFixture {};

TEST_F(DialogPiecesTest, TheBubblesPointerStandsOnTheSpeakersSide) {
    Engine::Scene& scene = NewScene();
    Engine::GameObject& canvas = NewCanvas(scene);
    Engine::GameObject& box = Child(canvas, "Bubble", {0, 0}, {0, 0}, {300, 100});
    auto& bubble = box.AddComponent<DialogBubble>();
    // Both lines start with no width and a height of 16, so the widths read below come from
    // SetArrow, and the unchanged 16 shows that it leaves the height alone.
    Engine::GameObject& left = Child(box, "Left", {0, 0}, {0, 0}, {0, 16});
    Engine::GameObject& right = Child(box, "Right", {0, 0}, {0, 0}, {0, 16});
    // The bubble reaches its lines through these handles, so they are set before the first
    // SetArrow.
    bubble.leftLine = Engine::ObjectHandle<Engine::GameObject>(left);
    bubble.rightLine = Engine::ObjectHandle<Engine::GameObject>(right);
    struct Case {
        AnchorPositionInScreen third;
        bool invert;
        float left, right, scale;
    };
    // Inverting flips only the sign of the arrow's scale, never the line widths: Left stays 10 and
    // 210 while the scale goes from 1 to -1. The same bubble serves all the cases, so each call
    // must fully replace what the one before it set.
    for (const Case& c : {Case{AnchorPositionInScreen::Left, false, 10, 210, 1},
                          Case{AnchorPositionInScreen::Left, true, 10, 210, -1},
                          Case{AnchorPositionInScreen::Middle, false, 105, 105, 1},
                          Case{AnchorPositionInScreen::Right, false, 210, 10, -1},
                          Case{AnchorPositionInScreen::Right, true, 210, 10, 1}}) {
        bubble.SetArrow(c.third, c.invert);
        EXPECT_FLOAT_EQ(RectOf(left).SizeDelta().x, c.left);
        EXPECT_FLOAT_EQ(RectOf(right).SizeDelta().x, c.right);
        EXPECT_FLOAT_EQ(RectOf(left).SizeDelta().y, 16.0f);
        EXPECT_FLOAT_EQ(bubble.ArrowScale(), c.scale);
    }
    // A forced orientation is kept whatever is asked.
    bubble.SetArrow(AnchorPositionInScreen::Left, false);
    // The flag goes up only after Left has been set, because from then on SetArrow no longer
    // changes the orientation.
    bubble.forceOrientation = true;
    bubble.SetArrow(AnchorPositionInScreen::Right, false);
    EXPECT_EQ(bubble.orientation, AnchorPositionInScreen::Left);
    EXPECT_FLOAT_EQ(RectOf(left).SizeDelta().x, 10.0f);
}

TEST(DialogViewConnector, TheConnectorIsHalfTheBoxBetween30And100WideWithItsPointerTowardTheSpeaker) {
    using C = DialogViewConnector;
    // Points 0 and 4 are the two ends of the line, so their distance is its width; point 2 is the
    // tip.
    const auto width = [](float _box) {
        const auto p =
            C::ComputeBottomConnector(_box, C::OrientationStrategy::Auto, AnchorPositionInScreen::Middle, 0);
        return p[4].x - p[0].x;
    };
    // The three widths fit half the box less 30, held between 30 and 100: a box of 100 gives 20,
    // raised to 30; 200 gives 70; 400 gives 170, cut to 100.
    EXPECT_FLOAT_EQ(width(100), 30.0f);
    EXPECT_FLOAT_EQ(width(200), 70.0f);
    EXPECT_FLOAT_EQ(width(400), 100.0f);
    // A speaker on the left: the line sits right of centre and its tip leans left.
    const auto left =
        C::ComputeBottomConnector(400, C::OrientationStrategy::Auto, AnchorPositionInScreen::Left, 0);
    // With a width of 100 the line runs from 15 and has its middle at 15 + 50 = 65; the tip lies
    // 30 to the left of that, at 35.
    EXPECT_FLOAT_EQ(left[0].x, 15.0f);
    EXPECT_FLOAT_EQ(left[2].x, 65.0f - 25.0f - 5.0f);
    EXPECT_FLOAT_EQ(left[2].y, -5.0f);
    // The left test comes first: forced right with a speaker on the left still draws on the left.
    const auto forced =
        C::ComputeBottomConnector(400, C::OrientationStrategy::ForcedRight, AnchorPositionInScreen::Left, 0);
    EXPECT_EQ(forced[0].x, left[0].x);
    const auto middle =
        C::ComputeBottomConnector(400, C::OrientationStrategy::Auto, AnchorPositionInScreen::Middle, 2.0f);
    EXPECT_FLOAT_EQ(middle[2].x, 5.0f);
}

TEST_F(DialogPiecesTest, HidingAConnectorThatWasNeverDrawnDoesNothing) {
    Engine::Scene& scene = NewScene();
    Engine::GameObject& canvas = NewCanvas(scene);
    auto& connector =
        Child(canvas, "Connector", {0, 0}, {0, 0}, {10, 10}).AddComponent<DialogViewConnector>();
    // Nothing has been initialised or drawn yet, so there are no points to replace and the list
    // stays empty.
    connector.HideConnectors();
    EXPECT_TRUE(connector.Points().empty());
    Engine::GameObject& box = Child(canvas, "Box", {0, 0}, {0, 0}, {400, 100});
    // The box and the speaker's third are handed over first; DisplayConnector takes no arguments
    // and draws from them.
    connector.InitConnector(box, AnchorPositionInScreen::Left, 0);
    connector.DisplayConnector();
    EXPECT_EQ(connector.Points().size(), 5u);
    connector.HideConnectors();
    // Hiding a drawn line does not empty the list but leaves a single point far off the screen. An
    // empty list thus means never drawn, and one point at -99999 means hidden.
    ASSERT_EQ(connector.Points().size(), 1u);
    EXPECT_FLOAT_EQ(connector.Points()[0].x, -99999.0f);
}

TEST(AnchoredPositionInfo, ASpeakerStandsInAThirdOfTheCentred16By9Area) {
    struct Case {
        float x;
        Engine::Vector2 canvas;
        AnchorPositionInScreen third;
    };
    // On 1280 the thirds meet at about 427 and 853, and the speakers stand at 256, 640 and 1024.
    // On 2560 the area runs from 640 to 1920 with its thirds meeting at about 1067 and 1493, so
    // 0.3 is 768, in the left one, and 0.45 is 1152, in the middle one.
    for (const Case& c : {Case{0.2f, {1280, 720}, AnchorPositionInScreen::Left},
                          Case{0.5f, {1280, 720}, AnchorPositionInScreen::Middle},
                          Case{0.8f, {1280, 720}, AnchorPositionInScreen::Right},
                          // Twice as wide: the 16:9 area is the middle half, so 30 % is still its left third.
                          Case{0.3f, {2560, 720}, AnchorPositionInScreen::Left},
                          Case{0.45f, {2560, 720}, AnchorPositionInScreen::Middle}}) {
        const AnchoredPositionInfo info =
            AnchoredPositionInfo::For({c.x, 0.4f}, c.canvas, DialogViewVerticalAnchorReferencial::Middle);
        EXPECT_EQ(info.anchorPositionInScreen, c.third) << c.x << " of " << c.canvas.x;
        // With the Middle reference the height is counted from half the screen: 0.4 - 0.5 = -0.1.
        EXPECT_FLOAT_EQ(info.anchorViewpointPosition.y, -0.1f);
    }
    const AnchoredPositionInfo wide =
        AnchoredPositionInfo::For({0.5f, 0}, {2560, 720}, DialogViewVerticalAnchorReferencial::Bottom);
    // A height of 720 allows a 16:9 width of 1280; the remaining 1280 is split evenly, which puts
    // the borders at 640 and 640 + 1280 = 1920, in canvas units rather than shares.
    EXPECT_FLOAT_EQ(wide.correctedLeftBorderX, 640.0f);
    EXPECT_FLOAT_EQ(wide.correctedRightBorderX, 1920.0f);
}

TEST(DialogSpeakerPictures, KeysBorrowTheirEquivalentsPicturesAndFallBackToTheDefaultOnce) {
    TestSupport::LogCapture log;
    const auto record = [](std::string _key, std::vector<std::string> _pictures) {
        DialogSpeakerPictures r;
        r.Set(std::move(_key), std::move(_pictures));
        return r;
    };
    // No record has more than one picture, so the random pick has a single possible result and
    // needs no seed.
    const std::vector<DialogSpeakerPictures> records = {
        record("PIRATE.MALE", {"pirate-a"}), record("EMPIRE.MALE.BOSS", {"boss-a"}), record("EMPTY", {}),
        record("DEFAULT", {"default-a"})};
    EXPECT_EQ(records[0].Name(), "PIRATE.MALE : 1 sprite(s) -> pirate-a");
    // No record is called PIRATEA; the picture comes from PIRATE.MALE, its equivalent.
    EXPECT_EQ(DialogSpeakerPictures::PickRandomPictureForKey(records, "PIRATEA", false), "pirate-a");
    // The table is consulted with the key as given: the AWAY key is not in it, and loses AWAY.
    EXPECT_EQ(DialogSpeakerPictures::PickRandomPictureForKey(records, "EMPIRE.MALE.BOSSAWAY", false),
              "boss-a");
    // The key is found but has nothing to pick from, and with the last argument false the default
    // record is not used.
    EXPECT_EQ(DialogSpeakerPictures::PickRandomPictureForKey(records, "EMPTY", false), std::nullopt);
    // The message is announced before the call that logs it. The two spaces after "for" belong to
    // the expected text.
    log.Expect("replacing the dialogpicture for  NOBODY Should never happen");
    EXPECT_EQ(DialogSpeakerPictures::PickRandomPictureForKey(records, "NOBODY", true), "default-a");
    // Settles the first message before the same text is expected a second time.
    log.Verify();
    // Without a default record the fallback is tried once and gives nothing.
    const std::vector<DialogSpeakerPictures> noDefault = {records[0]};
    log.Expect("replacing the dialogpicture for  NOBODY Should never happen");
    EXPECT_EQ(DialogSpeakerPictures::PickRandomPictureForKey(noDefault, "NOBODY", true), std::nullopt);
}

TEST_F(DialogPiecesTest, APortraitIsTheSameForTheSamePictureAndDiffersBetweenPictures) {
    Engine::Scene& scene = NewScene();
    Engine::GameObject& canvas = NewCanvas(scene);
    auto& portrait = Child(canvas, "Portrait", {0, 0}, {0, 0}, {96, 96}).AddComponent<SpeakerPortrait>();
    // Every call redraws the same portrait, so equal lists also show that Draw replaces the
    // earlier polygons; if it added to them, the second list would be longer.
    const auto shapesOf = [&](const std::string& _picture) {
        portrait.Draw(_picture, "PIRATE.MALE");
        std::vector<std::vector<Engine::Vector2>> shapes;
        for (const auto& polygon : portrait.gameObject().GetComponent<UIShape>()->Polygons())
            shapes.push_back(polygon.points);
        return shapes;
    };
    const auto a = shapesOf("pirate-male-a");
    // Without this check, two empty drawings would pass as the same portrait.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(shapesOf("pirate-male-a"), a);
    EXPECT_NE(shapesOf("pirate-male-b"), a);
    EXPECT_TRUE(shapesOf("").empty());
    // Only red is compared, so a new colour for either faction has to keep their reds apart.
    EXPECT_NE(SpeakerPortrait::FactionColor("PIRATE.MALE").r, SpeakerPortrait::FactionColor("EMPIRE.MALE").r);
}

TEST(OutcomeSummaryPanelUI, AColumnIsOneResourceRowAndItsObjectRows) {
    using P = Outcomes::OutcomeSummaryPanelUI;
    // Both resources share one row of 50: 8 + 50 + 120 + 8 = 186, where the last 8 fits two gaps
    // of 4 between three object rows.
    EXPECT_FLOAT_EQ(P::HeightFor(2, 3, 50, 40), 8 + 50 + 3 * 40 + 2 * 4);
    EXPECT_FLOAT_EQ(P::HeightFor(0, 1, 50, 40), 48.0f);
    // Four resources still take one row, 8 + 50, and no object rows add nothing.
    EXPECT_FLOAT_EQ(P::HeightFor(4, 0, 50, 40), 58.0f);
    // An empty column drops the fixed 8 as well, so it takes no room at all.
    EXPECT_FLOAT_EQ(P::HeightFor(0, 0, 50, 40), 0.0f);
}

}  // namespace
}  // namespace Velmora::Dialogs

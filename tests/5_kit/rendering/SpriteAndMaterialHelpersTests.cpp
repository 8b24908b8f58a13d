/*
 * Builds small scenes, steps frames and reads back what colour replacements, skins, sprite layers
 * and gradient strips leave behind. Colours travel from replacement components through a replacer,
 * which packs them into the property block of a sprite or canvas image during a frame step, so
 * those tests change values, step, and only then read the block. The skin tests share one figure
 * builder and watch the part's material and its replacement's maximum colour. Game options and
 * stored settings are static state, which the fixture resets around each test. The gradient test
 * needs neither scene nor frames.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "5_kit/rendering/GradientTextureAnimation.h"
#include "5_kit/rendering/MaterialPropertyBlockGroup.h"
#include "5_kit/rendering/MultilayeredSpriteRenderer.h"
#include "5_kit/rendering/SkinMaterialSelector.h"
#include "5_kit/rendering/SpriteColorReplacement.h"
#include "5_kit/rendering/SpriteColorReplacer.h"
#include "5_kit/rendering/VadarSkinSelector.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/MaterialEffects.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UIImage.h"
#include "2_rules/options/GameOptions.h"
#include "2_rules/options/PlayerPrefsTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Rendering {
namespace {

using Engine::Color;
using Engine::MaterialEffects;

class SpriteHelpersTest : public Engine::Testing::EngineFixture {
protected:
    // The options and settings outlive a test because they are static, so they are reset here as
    // well as in TearDown: a test then starts from the defaults whatever ran before it.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::StoredSettings::Reset();
        PlayerStatus::GameOptions::Reset();
        scene = &Engine::SceneManager::CreateScene("Helpers");
    }
    // Undoes SetUp in reverse order, with the base fixture last.
    void TearDown() override {
        PlayerStatus::GameOptions::Reset();
        Engine::StoredSettings::Reset();
        EngineFixture::TearDown();
    }
    // An object with a sprite and `_count` replacements, the replacer last.
    Engine::GameObject& Replaced(int _count) {
        Engine::GameObject& object = scene->CreateGameObject("Replaced");
        object.AddComponent<Engine::SpriteRenderer>();
        // With a count of 0 the object has a replacer and nothing for it to pass on, which is a
        // case of its own below.
        for (int i = 0; i < _count; ++i) object.AddComponent<SpriteColorReplacement>();
        object.AddComponent<SpriteColorReplacer>();
        return object;
    }
    // Entry `_entry` of the reference and replacement pairs in a block, as a colour.
    static std::optional<Color> Pair(const Engine::MaterialPropertySet& _block, int _entry) {
        // Entries alternate: 2n is the reference colour of replacement n and 2n + 1 the colour put
        // in its place. Entry 1 is thus the first replacement's result and entry 3 the second's.
        const auto pairs = _block.GetVectorArray(MaterialEffects::REPLACEMENT_COLORS);
        // A block without the array, or with a shorter one, gives no colour instead of a read past
        // the end. The tests rely on this to tell "nothing written" from "black written".
        if (_entry >= static_cast<int>(pairs.size())) return std::nullopt;
        const Engine::Vector4 v = pairs[static_cast<std::size_t>(_entry)];
        return Color{v.x, v.y, v.z, v.w};
    }
    // The object must carry a SpriteRenderer, since the component is dereferenced without a check;
    // canvas images go through Pair directly.
    static std::optional<Color> Written(const Engine::GameObject& _object, int _entry) {
        return Pair(_object.GetComponent<Engine::SpriteRenderer>()->PropertyBlock(), _entry);
    }
    static std::optional<float> WrittenCount(const Engine::GameObject& _object) {
        return _object.GetComponent<Engine::SpriteRenderer>()->PropertyBlock().GetFloat(
            MaterialEffects::REPLACEMENT_COUNT);
    }

    // Points at the scene made in SetUp for the current test; the fixture does not delete it.
    Engine::Scene* scene = nullptr;
};

// At most ten replacements reach the shader, and every one of the object's is marked processed.
TEST_F(SpriteHelpersTest, ReplacerPassesAtMostTenAndMarksEveryReplacement) {
    struct CapCase {
        int replacements;
        std::optional<float> count;
    };
    // None, below the cap, exactly at it and beyond it. Without replacements the count is expected
    // to be absent from the block, not 0, and 12 replacements are expected to report 10.
    const CapCase cases[] = {{0, std::nullopt}, {3, 3.0f}, {10, 10.0f}, {12, 10.0f}};
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.replacements);
        Engine::GameObject& object = Replaced(c.replacements);
        StepFrames(1);
        EXPECT_EQ(WrittenCount(object), c.count);
        std::vector<SpriteColorReplacement*> all;
        object.GetComponents<SpriteColorReplacement>(all);
        // For 12 replacements this includes the two that were not passed on: they too must lose
        // their flag.
        for (const SpriteColorReplacement* replacement : all) EXPECT_FALSE(replacement->NeedsProcessing());
    }
}

// The block is written in the late step after a change, and only then.
TEST_F(SpriteHelpersTest, ReplacerRewritesOnlyAfterAChange) {
    Engine::GameObject& object = Replaced(12);
    std::vector<SpriteColorReplacement*> all;
    object.GetComponents<SpriteColorReplacement>(all);
    // Uses up the write that the new replacements cause, so that the "unchanged" case starts with
    // no change waiting.
    StepFrames(1);
    struct ChangeCase {
        const char* name;
        std::function<void()> change;
        std::optional<Color> written;  // entry 1 after the next step; none: nothing written
    };
    // The cases run in order on one object and build on each other. The first replacement blends
    // from black to white, so intensity 0.5 gives 0.5 in each colour channel, and 3 is held at 1,
    // which gives white.
    const ChangeCase cases[] = {
        {"unchanged", [] {}, std::nullopt},
        {"intensity to a half", [&] { all[0]->SetIntensity(0.5f); }, Color{0.5f, 0.5f, 0.5f, 1.0f}},
        {"intensity beyond one is clamped", [&] { all[0]->SetIntensity(3.0f); }, Color{1, 1, 1, 1}},
        {"minimum colour",
         [&] {
             // Intensity is still 1 from the case before, so the result is the maximum colour
             // whatever the minimum is. White here shows that the block was written again, not
             // that the colour moved.
             all[0]->SetMinColor({0, 0, 1, 1});
         },
         Color{1, 1, 1, 1}},
        {"the eleventh is not read", [&] { all[10]->SetIntensity(0.25f); }, std::nullopt},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::MaterialPropertySet cleared;
        // Emptying the block first means that a colour found at entry 1 can only come from this
        // case's step. Otherwise the value of an earlier case would still be there and a missing
        // write would go unnoticed.
        object.GetComponent<Engine::SpriteRenderer>()->SetPropertyBlock(cleared);
        c.change();
        StepFrames(1);
        EXPECT_EQ(Written(object, 1), c.written);
    }
}

TEST_F(SpriteHelpersTest, ReplacerWritesPairsAndThresholdsInShaderOrder) {
    Engine::GameObject& object = Replaced(2);
    std::vector<SpriteColorReplacement*> all;
    object.GetComponents<SpriteColorReplacement>(all);
    // Only the second replacement is changed; the first keeps its defaults, so entries 0 and 1
    // show those: magenta as the reference, black as the result.
    all[1]->referenceColor = {0, 1, 0, 1};
    all[1]->referenceThreshold = 0.2f;
    all[1]->SetMinColor({0.2f, 0.4f, 0.6f, 1});
    StepFrames(1);
    EXPECT_EQ(Written(object, 0), (Color{1, 0, 1, 1}));
    EXPECT_EQ(Written(object, 1), (Color{0, 0, 0, 1}));
    EXPECT_EQ(Written(object, 2), (Color{0, 1, 0, 1}));
    // The intensity was never set, and the minimum colour comes out unblended: a new replacement
    // stands at the low end of its range.
    EXPECT_EQ(Written(object, 3), (Color{0.2f, 0.4f, 0.6f, 1}));
    const auto& block = object.GetComponent<Engine::SpriteRenderer>()->PropertyBlock();
    // Both arrays have their full length although only two replacements exist: 10 thresholds, and
    // 20 colours at two per replacement. The number in use is told by the separate count. The size
    // is asserted first because the next check indexes the array.
    ASSERT_EQ(block.GetFloatArray(MaterialEffects::REPLACEMENT_THRESHOLDS).size(), 10u);
    EXPECT_EQ(block.GetFloatArray(MaterialEffects::REPLACEMENT_THRESHOLDS)[1], 0.2f);
    EXPECT_EQ(block.GetVectorArray(MaterialEffects::REPLACEMENT_COLORS).size(), 20u);
}

TEST_F(SpriteHelpersTest, ProxyReadsAndWritesItsElement) {
    Engine::GameObject& door = scene->CreateGameObject("Door");
    auto& target = door.AddComponent<SpriteColorReplacement>();
    Engine::GameObject& leaf = scene->CreateGameObject("Leaf");
    auto& proxy = leaf.AddComponent<SpriteColorReplacementProxy>();
    // The proxy has no colours of its own to fall back on here, so its element is set before the
    // first call through it.
    proxy.proxyElement = &target;
    proxy.SetMinColor({0.1f, 0.2f, 0.3f, 1});
    EXPECT_EQ(target.MinColor(), (Color{0.1f, 0.2f, 0.3f, 1}));
    target.SetIntensity(0.75f);
    EXPECT_EQ(proxy.Intensity(), 0.75f);
    // The processed flag is shared as well: marked through the proxy, it is raised again by a
    // change made directly on the target, which a replacer reading the proxy has to notice.
    proxy.MarkAsProcessed();
    EXPECT_FALSE(proxy.NeedsProcessing());
    target.SetMaxColor({0, 0, 0, 1});
    EXPECT_TRUE(proxy.NeedsProcessing());
}

// A canvas image carries its replacements in its own block, for the canvas pass.
TEST_F(SpriteHelpersTest, ReplacerOnACanvasImageFillsItsGraphicBlock) {
    Engine::GameObject& leaf = scene->CreateGameObject("Leaf");
    // The object gets its RectTransform before the image is added to it.
    leaf.UseTransform<Engine::RectTransform>();
    auto& image = leaf.AddComponent<Engine::UIImage>();
    leaf.AddComponent<SpriteColorReplacement>().SetMinColor({0.3f, 0.3f, 0.3f, 1});
    leaf.AddComponent<SpriteColorReplacer>();
    StepFrames(1);
    EXPECT_EQ(Pair(image.PropertyBlock(), 1), (Color{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(image.PropertyBlock().GetFloat(MaterialEffects::REPLACEMENT_COUNT), 1.0f);
}

// Driven by a group, a replacer writes the block the group's replacers fill, with the keyword
// on in its material; on its own it keeps writing only its own replacements.
TEST_F(SpriteHelpersTest, GroupDrivenReplacersShareTheGroupsReplacements) {
    Engine::GameObject& ship = scene->CreateGameObject("Ship");
    ship.AddComponent<SpriteColorReplacement>().SetMinColor({0.0f, 0.5f, 1.0f, 1});
    ship.AddComponent<SpriteColorReplacer>();
    auto& group = ship.AddComponent<MaterialPropertyBlockGroup>();
    const auto material = std::make_shared<Engine::Material>("Sprite/Replaced");
    // The part is laid out asleep, as a layout would: its group is set before it wakes.
    Engine::GameObject& hull = ship.CreateChild("Hull");
    // Registration with the group happens as the part wakes, so assigning the group to an already
    // active part would come too late.
    hull.SetActive(false);
    auto& hullSprite = hull.AddComponent<Engine::SpriteRenderer>();
    hullSprite.sharedMaterial = material;
    auto& hullReplacer = hull.AddComponent<SpriteColorReplacer>();
    hullReplacer.materialPropertyBlockGroup = &group;
    hull.SetActive(true);
    StepFrames(2);
    EXPECT_TRUE(hullReplacer.IsRegistered());
    // The hull has no replacement of its own, so this colour can only have come from the ship's
    // through the group.
    EXPECT_EQ(Pair(hullSprite.PropertyBlock(), 1), (Color{0.0f, 0.5f, 1.0f, 1}));
    EXPECT_TRUE(material->IsKeywordEnabled(SpriteColorReplacer::MATERIAL_KEYWORD));
    // The provider on the group's own object draws nothing and is not reported for it (the
    // fixture fails on the assertion).
    EXPECT_EQ(group.ProviderCount(), 1u);
}

// A figure with a skeleton whose part draws with the default material, and its colour replacement.
struct SkinnedFigure {
    Engine::GameObject* root = nullptr;
    SkinMaterialSelector* selector = nullptr;
    Engine::SpriteRenderer* part = nullptr;
    SpriteColorReplacement* replacement = nullptr;
};

// Builds root, skeleton and body, with the sprite and its replacement together on the body, two
// levels below the selector. The root's name matters: it is the character name in the unknown-skin
// message.
SkinnedFigure MakeSkinnedFigure(Engine::Scene& _scene) {
    SkinnedFigure figure;
    figure.root = &_scene.CreateGameObject("Vadar");
    figure.selector = &figure.root->AddComponent<SkinMaterialSelector>();
    figure.selector->defaultMaterial = std::make_shared<Engine::Material>("Figure/Default");
    // Each skin is an id, a material and a colour. The classic skin holds the same material
    // pointer as defaultMaterial, so wearing it leaves the part on the default, while the second
    // skin brings a material of its own.
    figure.selector->skins = {{"skin-vadar-classic", figure.selector->defaultMaterial, {0.24f, 0.65f, 1, 1}},
                              {"skin-vadar-grand-admiral",
                               std::make_shared<Engine::Material>("Figure/Admiral"),
                               {1, 0.69f, 0.13f, 1}}};
    Engine::GameObject& skeleton = figure.root->CreateChild("Skeleton");
    skeleton.AddComponent<Engine::SkeletalAnimation>();
    Engine::GameObject& body = skeleton.CreateChild("Body");
    figure.part = &body.AddComponent<Engine::SpriteRenderer>();
    figure.part->sharedMaterial = figure.selector->defaultMaterial;
    figure.replacement = &body.AddComponent<SpriteColorReplacement>();
    return figure;
}

TEST_F(SpriteHelpersTest, VadarWearsTheOverrideOrTheOptionsSkin) {
    struct SkinCase {
        const char* overrideSkin;
        bool emperorInOptions;
        const char* worn;
        const char* shader;
        Color replacement;
    };
    // The first two rows differ only in the option and follow it. The third turns the option on
    // and still expects the classic skin, so the override wins over the option.
    const SkinCase cases[] = {
        {"", false, "skin-vadar-classic", "Figure/Default", {0.24f, 0.65f, 1, 1}},
        {"", true, "skin-vadar-grand-admiral", "Figure/Admiral", {1, 0.69f, 0.13f, 1}},
        {"skin-vadar-classic", true, "skin-vadar-classic", "Figure/Default", {0.24f, 0.65f, 1, 1}},
    };
    for (const SkinCase& c : cases) {
        SCOPED_TRACE(c.worn);
        PlayerStatus::GameOptions::EnableVadarSkinEmperor(c.emperorInOptions);
        SkinnedFigure figure = MakeSkinnedFigure(*scene);
        auto& vadar = figure.root->AddComponent<VadarSkinSelector>();
        // Set after the component is added but before the first step, so the choice has to take
        // account of it by the end of that frame.
        vadar.overrideSkin = c.overrideSkin;
        StepFrames(1);
        EXPECT_EQ(vadar.skinId, c.worn);
        // The shader name given to each material when the figure is built tells which of them the
        // part draws with.
        EXPECT_EQ(figure.part->sharedMaterial->shader, c.shader);
        EXPECT_EQ(figure.replacement->MaxColor(), c.replacement);
    }
}

TEST_F(SpriteHelpersTest, VadarFollowsTheOptionsWhenTheyChange) {
    SkinnedFigure figure = MakeSkinnedFigure(*scene);
    auto& vadar = figure.root->AddComponent<VadarSkinSelector>();
    // Lets the selector settle on the default options first, so that what follows is a change it
    // has to pick up and not its first choice.
    StepFrames(1);
    PlayerStatus::GameOptions::EnableVadarSkinEmperor(true);
    StepFrames(1);
    EXPECT_EQ(vadar.skinId, "skin-vadar-grand-admiral");
    // Proves that an override was really in place. Without this, the null check at the end would
    // also pass if the option had never had an effect.
    ASSERT_NE(figure.selector->MaterialOverride(), nullptr);
    PlayerStatus::GameOptions::EnableVadarSkinEmperor(false);
    StepFrames(1);
    // Back to the default: the override is gone and the part draws with the default again.
    EXPECT_EQ(figure.selector->MaterialOverride(), nullptr);
    EXPECT_EQ(figure.part->sharedMaterial, figure.selector->defaultMaterial);
}

TEST_F(SpriteHelpersTest, AnUnknownSkinNamesTheCharacterAndChangesNothing) {
    SkinnedFigure figure = MakeSkinnedFigure(*scene);
    // Starting from the skin that is not the default separates "nothing changed" from "fell back
    // to the default". No frame is stepped: SetSkin takes effect at once.
    figure.selector->SetSkin("skin-vadar-grand-admiral");
    // The message is announced before the call that logs it.
    logCapture.Expect("Skin skin-vadar-pirate doesn't exist for character Vadar");
    figure.selector->SetSkin("skin-vadar-pirate");
    EXPECT_EQ(figure.part->sharedMaterial->shader, "Figure/Admiral");
    EXPECT_EQ(figure.replacement->MaxColor(), (Color{1, 0.69f, 0.13f, 1}));
}

TEST_F(SpriteHelpersTest, LayersStackAroundTheMiddleOne) {
    Engine::GameObject& object = scene->CreateGameObject("Layered");
    auto& layered = object.AddComponent<MultilayeredSpriteRenderer>();
    // Makes the container that the next line dereferences, so it has to come first.
    layered.FindOrCreateChildren();
    Engine::GameObject& layers = *layered.layersContainer.Get();
    for (int i = 0; i < 5; ++i) layers.CreateChild("Layer" + std::to_string(i));
    layered.zOffset = 0.1f;
    layered.middleLayerIndex = 2;
    // The object is turned so that the rotation check below means something: unturned, a layer
    // that ignored its parent would read the same.
    object.transform().SetRotation(Engine::Quaternion::Euler(0, 0, 30));
    StepFrames(1);
    // Layer i lies at (i - middleLayerIndex) * zOffset: layer 0 at (0 - 2) * 0.1 = -0.2, the
    // middle one at 0, layer 4 at 0.2.
    const float expected[] = {-0.2f, -0.1f, 0.0f, 0.1f, 0.2f};
    for (int i = 0; i < 5; ++i) {
        const Engine::Transform& layer = layers.GetChild(static_cast<std::size_t>(i))->transform();
        EXPECT_NEAR(layer.LocalPosition().z, expected[i], 1e-6f);
        EXPECT_NEAR(layer.Rotation().z, object.transform().Rotation().z, 1e-6f);
    }
}

TEST_F(SpriteHelpersTest, GradientLengthsAreClippedToTheStrip) {
    struct LengthCase {
        float opaque, tail, head;
        float opaqueAfter, tailAfter, headAfter;
    };
    // The strip has length 1, shared out in the order opaque, tail, head, each taking at most what
    // is left. In the first row 0.7 leaves 0.3, so the tail drops from 0.5 to 0.3 and the head to
    // 0. In the third, 0.5 and 0.3 leave 0.2 of the head's 0.4. The last row adds up to 0.6 and
    // stays as it is: lengths are cut, never stretched.
    const LengthCase cases[] = {
        {0.7f, 0.5f, 0.2f, 0.7f, 0.3f, 0.0f},
        {1.2f, 0.1f, 0.1f, 1.0f, 0.0f, 0.0f},
        {0.5f, 0.3f, 0.4f, 0.5f, 0.3f, 0.2f},
        {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f},
    };
    for (const LengthCase& c : cases) {
        GradientTextureAnimation strip;
        strip.opaquePartLength = c.opaque;
        strip.tailFadeLength = c.tail;
        strip.headFadeLength = c.head;
        strip.AdjustLengths();
        // Compared within a tolerance because a remainder such as 1 - 0.7 is not exactly 0.3 in
        // floating point.
        EXPECT_NEAR(strip.opaquePartLength, c.opaqueAfter, 1e-6f);
        EXPECT_NEAR(strip.tailFadeLength, c.tailAfter, 1e-6f);
        EXPECT_NEAR(strip.headFadeLength, c.headAfter, 1e-6f);
    }
}

}  // namespace
}  // namespace Velmora::Rendering

#include "5_kit/widgets/IconImage.h"
#include "5_kit/widgets/Palette.h"

#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/UIFixture.h"

#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/UIIcon.h"
#include "1_foundation/engine/VectorIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Widgets {
namespace {

constexpr int kGalleryWidth = 1280;
constexpr int kGalleryHeight = 720;
constexpr int kGalleryColumns = 8;
constexpr float kCellWidth = 152.0f;
constexpr float kCellHeight = 88.0f;

// Every icon of the content, by resource path, in name order.
std::vector<std::string> ContentIconPaths() {
    std::vector<std::string> paths;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VELMORA_CONTENT_DIR) / "icons")) {
        if (entry.path().extension() == ".json") paths.push_back("icons/" + entry.path().stem().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The icon set on panels, each icon at 64, 32 and 16 px: the player's colour, the enemy's and the
// text's, so that a picture that only reads large, or in one tint, shows.
class IconGalleryTest : public Engine::Testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Engine::Device::SetScreenSize(kGalleryWidth, kGalleryHeight);
    }
    void TearDown() override {
        Engine::VectorIcon::ClearCache();
        UIFixture::TearDown();
    }

    // A new page of the gallery, over the space colour; the page before it is put away.
    void NewPage(std::size_t _page) {
        if (canvas != nullptr) canvas->SetActive(false);
        Engine::Scene& scene = NewScene("IconGallery" + std::to_string(_page));
        canvas = &NewCanvas(scene);
        auto& scaler = canvas->AddComponent<Engine::CanvasScaler>();
        scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {1280, 720};
        Box(*canvas, "Space", {640, 360}, {1280, 720}, Palette::SPACE);
    }

    Engine::GameObject* canvas = nullptr;
};

// The gallery's pages: IconGallery.png, then IconGallery2.png, ... each as many icons as fit.
TEST_F(IconGalleryTest, TheIconSetAtThreeSizesMatchesItsReference) {
    const std::vector<std::string> paths = ContentIconPaths();
    const auto rowsPerPage = static_cast<std::size_t>((kGalleryHeight - 16.0f) / (kCellHeight + 2.0f));
    const std::size_t perPage = rowsPerPage * kGalleryColumns;
    for (std::size_t first = 0, page = 1; first < paths.size(); first += perPage, ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        NewPage(page);
        std::vector<Engine::UIIcon*> shown;
        const std::size_t last = std::min(paths.size(), first + perPage);
        for (std::size_t i = first; i < last; ++i) {
            const std::size_t at = i - first;
            const float left = 24.0f + static_cast<float>(at % kGalleryColumns) * (kCellWidth + 2.0f);
            const float top = static_cast<float>(kGalleryHeight) - 16.0f -
                              static_cast<float>(at / kGalleryColumns) * (kCellHeight + 2.0f);
            Box(*canvas, "Cell", {left + kCellWidth / 2.0f, top - kCellHeight / 2.0f},
                {kCellWidth, kCellHeight}, Palette::PANEL);
            struct Size {
                float side;
                Engine::Color color;
            };
            float x = left + 8.0f;
            for (const Size size :
                 {Size{64, Palette::ACCENT}, Size{32, Palette::ENEMY}, Size{16, Palette::TEXT}}) {
                Engine::GameObject& holder =
                    Child(*canvas, paths[i], {0, 0}, {0, 0}, {size.side, size.side},
                          {x + size.side / 2.0f, top - kCellHeight / 2.0f - (64.0f - size.side) / 2.0f});
                shown.push_back(&IconImage::On(holder, paths[i], size.color));
                x += size.side + 12.0f;
            }
        }
        Engine::SoftwareRenderBackend backend(kGalleryWidth, kGalleryHeight);
        Engine::RenderPass pass(backend);
        const Engine::Subscription render = pass.Install(loop);
        StepFrames(2);
        // Each icon is a picture of its own, drawn at the size it shows: never a stand-in.
        for (const Engine::UIIcon* icon : shown) {
            ASSERT_TRUE(icon->GetSprite()) << icon->gameObject().Name();
            EXPECT_FALSE(icon->GetSprite()->placeholder) << icon->gameObject().Name();
            EXPECT_TRUE(Engine::VectorIcon::IsDrawnFromIcon(*icon->GetSprite())) << icon->gameObject().Name();
        }
        EXPECT_TRUE(messages.empty());
        const std::string file =
            page == 1 ? "IconGallery.png" : "IconGallery" + std::to_string(page) + ".png";
        Engine::Testing::ExpectMatchesReference(backend.Target(),
                                                std::filesystem::path(VELMORA_TEST_DATA_DIR) / file, 0.002);
    }
}

// Every icon is drawn about the middle of its square, which cuts what lies past its edges: no shape
// reaches more than a tenth of the square beyond them (a shape placed by its corner where its centre
// is read lies mostly outside, cut off and off-centre).
TEST(IconShapes, EveryIconKeepsItsShapesInsideItsSquare) {
    constexpr float kIconOverhang = 0.2f;
    for (const std::string& path : ContentIconPaths()) {
        SCOPED_TRACE(path);
        std::string error;
        const std::optional<Engine::VectorIcon> icon = Engine::VectorIcon::ReadFile(
            std::filesystem::path(VELMORA_CONTENT_DIR) / (path + ".json"), &error);
        ASSERT_TRUE(icon.has_value()) << error;
        for (std::size_t i = 0; i < icon->shapes.size(); ++i) {
            const Engine::VectorShape& shape = icon->shapes[i];
            std::vector<Engine::Vector3> extent = shape.points;
            switch (shape.kind) {
                case Engine::VectorShapeKind::Rectangle:
                    for (const float sx : {-0.5f, 0.5f}) {
                        for (const float sy : {-0.5f, 0.5f})
                            extent.push_back({shape.center.x + sx * shape.width,
                                              shape.center.y + sy * shape.height, 0.0f});
                    }
                    break;
                case Engine::VectorShapeKind::Disc:
                case Engine::VectorShapeKind::Arc: {
                    // An arc reaches only as far as its sweep; a disc goes all the way round.
                    const bool disc = shape.kind == Engine::VectorShapeKind::Disc;
                    const float from = disc ? 0.0f : shape.startAngle;
                    const float to = disc ? 360.0f : shape.endAngle;
                    for (int step = 0; step <= 72; ++step) {
                        const float degrees = from + (to - from) * static_cast<float>(step) / 72.0f;
                        const float radians = degrees * 3.14159265f / 180.0f;
                        extent.push_back({shape.center.x + shape.radius * std::cos(radians),
                                          shape.center.y + shape.radius * std::sin(radians), 0.0f});
                    }
                    break;
                }
                case Engine::VectorShapeKind::Line:
                case Engine::VectorShapeKind::Polyline:
                    break;
            }
            for (const Engine::Vector3& point : extent) {
                EXPECT_LE(std::fabs(point.x), 1.0f + kIconOverhang) << "shape " << i << " at x " << point.x;
                EXPECT_LE(std::fabs(point.y), 1.0f + kIconOverhang) << "shape " << i << " at y " << point.y;
            }
        }
    }
}

}  // namespace
}  // namespace Velmora::Widgets

#pragma once

#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/TextSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// Rich text laid out in its rect transform by the text engine: the rect's size is the layout box
// (wrapping, overflow), the settings' alignment places the text in it. The picture is rasterised
// at the size the canvas draws it on screen and kept until the text, the settings, the rect's size
// or that scale change; the graphic's colour tints it. The last pictures drawn are kept too (up to
// a small budget of pixels), so a text that cycles through a few values (a reload countdown) is
// rasterised once per value instead of at every change.
class UIText : public ComponentOf<UIText, Graphic> {
public:
    UIText() { raycastTarget = false; }

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    const TextSettings& Settings() const { return settings_; }
    // The settings, to change in place; the picture is redrawn on next use.
    TextSettings& EditSettings();
    // How many times the picture has been rasterised.
    int RenderCount() const { return renders_; }

    void PopulateMesh(std::vector<RenderVertex>& out, const Rect& rect, Color tint) override;
    std::shared_ptr<const Image> MainTexture() override { return image_; }
    bool SnapsToPixels() const override { return true; }
    void Read(FieldReader& fields) override;

private:
    // One picture drawn earlier, with what it was drawn from.
    struct RecentRender {
        std::string text;
        TextSettings settings;
        std::shared_ptr<const Image> image;
        std::uint64_t lastUse = 0;
    };
    void Refresh(const Rect& rect);
    // The kept picture of the text in `renderSettings_`, or a new one (kept in turn).
    std::shared_ptr<const Image> RenderOrReuse();

    std::string text_;
    TextSettings settings_;
    std::shared_ptr<const Image> image_;
    TextSettings renderSettings_;  // the settings of the picture being drawn, kept to avoid a copy
    std::vector<RecentRender> recent_;
    std::uint64_t useClock_ = 0;
    Vector2 renderedSize_{-1.0f, -1.0f};
    float renderedScale_ = 1.0f;
    bool dirty_ = true;
    int renders_ = 0;
};

}  // namespace Velmora::Engine

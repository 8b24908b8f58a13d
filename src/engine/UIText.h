#pragma once

#include "engine/Graphic.h"
#include "engine/TextSettings.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// Rich text laid out in its rect transform by the text engine: the rect's size is the layout box
// (wrapping, overflow), the settings' alignment places the text in it. The picture is rasterised
// at the size the canvas draws it on screen and kept until the text, the settings, the rect's size
// or that scale change; the graphic's colour tints it.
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
    void Refresh(const Rect& rect);

    std::string text_;
    TextSettings settings_;
    std::shared_ptr<const Image> image_;
    Vector2 renderedSize_{-1.0f, -1.0f};
    float renderedScale_ = 1.0f;
    bool dirty_ = true;
    int renders_ = 0;
};

}  // namespace Velmora::Engine

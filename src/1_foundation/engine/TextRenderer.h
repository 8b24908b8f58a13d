#pragma once

#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/TextSettings.h"
#include "1_foundation/engine/Vector2.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// Draws a run of rich text on its object's transform: the text engine lays it out and rasterises
// it at the size it takes on screen, and the picture is kept until the text, its settings or that
// size change. `pixelsPerUnit` of the
// picture make one world unit; the settings' alignment also places the picture about the object
// (top-left text hangs down and right from it, centred text sits on it). The renderer's colour
// tints the picture.
class TextRenderer : public ComponentOf<TextRenderer, Renderer> {
public:
    float pixelsPerUnit = 100.0f;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    const TextSettings& Settings() const { return settings_; }
    void SetSettings(const TextSettings& settings);
    // The settings, to change in place; the picture is redrawn on next use.
    TextSettings& EditSettings();

    // The size the text takes, in pixels, as the text engine measures it.
    Vector2 Measure() const;
    // The picture drawn, rasterised now if the text or settings changed; empty for no text. It is
    // rasterised at the scale the text was last drawn on screen (see TextSettings::pixelScale).
    const std::shared_ptr<const Image>& RenderedImage();
    // How many times the picture has been rasterised: tells whether the cache works.
    int RenderCount() const { return renders_; }

    RenderKind Kind() const override { return RenderKind::Text; }
    void BuildGeometry(RenderGeometry& out) override;
    void Read(FieldReader& fields) override;

private:
    std::string text_;
    TextSettings settings_;
    std::shared_ptr<const Image> image_;
    float drawnScale_ = 1.0f;
    bool dirty_ = true;
    int renders_ = 0;
};

}  // namespace Velmora::Engine

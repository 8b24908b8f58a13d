/*
 * Draws rich text as one textured quad in the world. The text is rasterised lazily: setters and
 * Read only mark the image stale, and RenderedImage makes it again when next asked. BuildGeometry
 * then sizes and places the quad from that image, so moving or tinting the object costs no new
 * rasterising.
 */
#include "engine/TextRenderer.h"

#include "engine/FieldReader.h"
#include "engine/RenderFields.h"
#include "engine/RenderGeometry.h"
#include "engine/TextAlignmentNames.h"
#include "engine/TextEngine.h"

namespace Velmora::Engine {

void TextRenderer::SetText(std::string_view text) {
    // Setting the same text every frame keeps the cached image.
    if (text == text_) return;
    text_ = std::string(text);
    dirty_ = true;
}

void TextRenderer::SetSettings(const TextSettings& settings) {
    settings_ = settings;
    dirty_ = true;
}

// Marks the image stale at the time of the call, not of the edit. Changes made through a kept
// reference after the next render go unnoticed, so call this again for each round of edits.
TextSettings& TextRenderer::EditSettings() {
    dirty_ = true;
    return settings_;
}

Vector2 TextRenderer::Measure() const {
    return TextEngine::Measure(text_, settings_);
}

const std::shared_ptr<const Image>& TextRenderer::RenderedImage() {
    if (dirty_) {
        dirty_ = false;
        if (text_.empty()) {
            // Empty text has no image at all, which makes BuildGeometry stop early.
            image_.reset();
        } else {
            image_ = std::make_shared<const Image>(TextEngine::Render(text_, settings_));
            ++renders_;
        }
    }
    return image_;
}

void TextRenderer::BuildGeometry(RenderGeometry& out) {
    const std::shared_ptr<const Image>& image = RenderedImage();
    if (!image || image->Empty()) return;
    const Color tint = ResolvedColor();
    if (tint.a <= 0.0f) return;
    // Zero or a negative value falls back to 100, which keeps the divisions valid.
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    const float w = static_cast<float>(image->width) / ppu;
    const float h = static_cast<float>(image->height) / ppu;
    const Vector2 pivot = TextAlignmentNames::PointInBox(settings_.alignment);
    // The alignment picks the point of the box that sits on the object's origin. An image 200
    // pixels wide at 100 pixels per unit is 2 units wide, and a pivot x of 0.5 puts its left edge
    // at -1.
    const float left = -pivot.x * w;
    const float bottom = -pivot.y * h;
    const Placement place = WorldPlacement();
    const Vector3 corners[4] = {place.Apply({left, bottom, 0.0f}), place.Apply({left + w, bottom, 0.0f}),
                                place.Apply({left + w, bottom + h, 0.0f}),
                                place.Apply({left, bottom + h, 0.0f})};
    // The image's first row is its top while world y goes up, so the bottom corners take v = 1.
    const Vector2 uvs[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    out.SetTexture(image);
    out.AddWorldQuad(corners, uvs, tint);
}

void TextRenderer::Read(FieldReader& fields) {
    Renderer::Read(fields);
    fields.Read("pixelsPerUnit", pixelsPerUnit);
    fields.Read("text", text_);
    fields.Read("font", settings_.font);
    fields.Read("size", settings_.size);
    RenderFields::ReadColor(fields, "textColor", settings_.color);
    std::string alignment;
    if (fields.Read("alignment", alignment)) {
        // An unknown name is reported and the current alignment kept, so one bad field doesn't
        // stop the rest from being read. Overflow below works the same way.
        if (const auto parsed = TextAlignmentNames::ParseAlignment(alignment)) {
            settings_.alignment = *parsed;
        } else {
            fields.Report("field \"alignment\" has no alignment \"" + alignment + "\"");
        }
    }
    fields.Read("width", settings_.width);
    fields.Read("height", settings_.height);
    fields.Read("wrap", settings_.wrap);
    std::string overflow;
    if (fields.Read("overflow", overflow)) {
        if (const auto parsed = TextAlignmentNames::ParseOverflow(overflow)) {
            settings_.overflow = *parsed;
        } else {
            fields.Report("field \"overflow\" has no overflow mode \"" + overflow + "\"");
        }
    }
    fields.Read("lineSpacing", settings_.lineSpacing);
    fields.Read("bold", settings_.bold);
    fields.Read("italic", settings_.italic);
    fields.Read("upperCase", settings_.upperCase);
    fields.Read("iconFolder", settings_.iconFolder);
    // The fields above were written straight into the members, past the setters, so the image must
    // be marked stale here.
    dirty_ = true;
}

}  // namespace Velmora::Engine

/*
 * Turns rich text into a textured quad, keeping the rasterised picture between frames. Whatever
 * changes the text or settings only sets dirty_; the costly work waits until RenderedImage is next
 * called. BuildGeometry first works out how many screen pixels one text pixel covers, marks the
 * picture stale if that changed, then fetches it and places it about the object. The order
 * matters, because RenderedImage rasterises at the drawnScale_ that BuildGeometry has just stored.
 */
#include "1_foundation/engine/TextRenderer.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/RenderGeometry.h"
#include "1_foundation/engine/TextAlignmentNames.h"
#include "1_foundation/engine/TextEngine.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

void TextRenderer::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    dirty_ = true;
}

// Settings are not compared with the old ones, so each call costs a rasterisation at the next use,
// even with equal values.
void TextRenderer::SetSettings(const TextSettings& settings) {
    settings_ = settings;
    dirty_ = true;
}

// The picture is marked stale when this is called, not when the reference is written to. Changes
// made through a reference kept past the next RenderedImage go unnoticed, so call this again for
// each round of edits.
TextSettings& TextRenderer::EditSettings() {
    dirty_ = true;
    return settings_;
}

// Uses the settings as they stand, not drawnScale_, so the size does not change with the zoom on
// screen.
Vector2 TextRenderer::Measure() const {
    return TextEngine::Measure(text_, settings_);
}

const std::shared_ptr<const Image>& TextRenderer::RenderedImage() {
    if (dirty_) {
        dirty_ = false;
        if (text_.empty()) {
            image_.reset();
        } else {
            // A copy takes the screen scale, which leaves settings_ as authored and overrides any
            // pixelScale set there.
            TextSettings settings = settings_;
            settings.pixelScale = drawnScale_;
            // A new Image is made instead of repainting the old one, so holders of the earlier
            // pointer keep the picture they were given.
            image_ = std::make_shared<const Image>(TextEngine::Render(text_, settings));
            ++renders_;
        }
    }
    return image_;
}

namespace {

// Screen pixels to one text pixel: the longer of the text's two axes once projected (1 where it
// cannot be told).
// The arguments are the world points of the text's origin and one text pixel along
// each of its axes.
float ScreenScale(const RenderGeometry& out, Vector3 originWorld, Vector3 rightWorld, Vector3 upWorld) {
    Vector3 origin;
    Vector3 right;
    Vector3 up;
    if (!out.Project(originWorld, origin) || !out.Project(rightWorld, right) || !out.Project(upWorld, up)) {
        return 1.0f;
    }
    // With the origin at (100, 100) and the two axis points at (102, 100) and (100, 102), both
    // lengths are 2, so the text is rasterised at twice its size.
    const float sx = std::hypot(right.x - origin.x, right.y - origin.y);
    const float sy = std::hypot(up.x - origin.x, up.y - origin.y);
    const float scale = std::max(sx, sy);
    if (!std::isfinite(scale) || scale <= 0.0f) return 1.0f;
    // The limits keep extreme zooms from asking for a huge or vanishing picture.
    return std::clamp(scale, 1.0f / 32.0f, 32.0f);
}

}  // namespace

void TextRenderer::BuildGeometry(RenderGeometry& out) {
    if (text_.empty()) return;
    const Color tint = ResolvedColor();
    if (tint.a <= 0.0f) return;
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    const Placement place = WorldPlacement();
    const float scale =
        ScreenScale(out, place.Apply({0.0f, 0.0f, 0.0f}), place.Apply({1.0f / ppu, 0.0f, 0.0f}),
                    place.Apply({0.0f, 1.0f / ppu, 0.0f}));
    // Rounding noise in the projection does not rasterise the text again.
    if (std::fabs(scale - drawnScale_) > 1e-3f * drawnScale_) {
        drawnScale_ = scale;
        dirty_ = true;
    }
    const std::shared_ptr<const Image>& image = RenderedImage();
    if (!image || image->Empty()) return;
    // The picture holds `scale` pixels for each of the text's own, so it covers the same world box.
    const float w = static_cast<float>(image->width) / (ppu * scale);
    // At 100 pixels per unit and scale 2, a picture 200 pixels high is 1 world unit high, the same
    // as 100 pixels at scale 1.
    const float h = static_cast<float>(image->height) / (ppu * scale);
    const Vector2 pivot = TextAlignmentNames::PointInBox(settings_.alignment);
    const float left = -pivot.x * w;
    const float bottom = -pivot.y * h;
    const Vector3 corners[4] = {place.Apply({left, bottom, 0.0f}), place.Apply({left + w, bottom, 0.0f}),
                                place.Apply({left + w, bottom + h, 0.0f}),
                                place.Apply({left, bottom + h, 0.0f})};
    // Corners run bottom-left, bottom-right, top-right, top-left. The picture's rows start at the
    // top, so the bottom corners take v = 1.
    const Vector2 uvs[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    RenderVertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vector3 s;
        // One corner that cannot be projected drops the whole quad.
        if (!out.Project(corners[i], s)) return;
        v[i] = {{s.x, s.y}, uvs[i], tint};
    }
    // Upright text drawn pixel for pixel lands on whole pixels, so filtering leaves it sharp.
    const bool upright =
        std::fabs(v[0].position.y - v[1].position.y) < 1e-3f &&
        std::fabs(v[0].position.x - v[3].position.x) < 1e-3f &&
        std::fabs(v[1].position.x - v[0].position.x - static_cast<float>(image->width)) < 0.5f &&
        std::fabs(v[3].position.y - v[0].position.y - static_cast<float>(image->height)) < 0.5f;
    if (upright) {
        // All corners move by the same amount, so the size is kept: a top-left corner at (10.3,
        // 20.6) shifts everything by (-0.3, +0.4).
        const Vector2 shift{std::round(v[3].position.x) - v[3].position.x,
                            std::round(v[3].position.y) - v[3].position.y};
        for (RenderVertex& corner : v) corner.position = corner.position + shift;
    }
    out.SetTexture(image);
    out.AddQuad(v[0], v[1], v[2], v[3]);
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
        if (const auto parsed = TextAlignmentNames::ParseAlignment(alignment)) {
            settings_.alignment = *parsed;
        } else {
            // An unknown name is reported and the alignment stays as it was.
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
    // The fields above are written directly, past the setters, so the picture has to be marked
    // stale here.
    dirty_ = true;
}

}  // namespace Velmora::Engine

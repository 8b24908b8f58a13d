/*
 * Has the text engine render the text to an image and draws that image as one quad. Setters only
 * mark the picture stale; PopulateMesh redoes it, since the rect is known there. MainTexture
 * returns what the last refresh left, so it is current only after PopulateMesh.
 */
#include "engine/UIText.h"

#include "engine/FieldReader.h"
#include "engine/TextAlignmentNames.h"
#include "engine/TextEngine.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Velmora::Engine {

void UIText::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    dirty_ = true;
}

// The mark is set by this call, not by the write, so a reference kept past the next refresh must
// not be used for further changes.
TextSettings& UIText::EditSettings() {
    dirty_ = true;
    return settings_;
}

void UIText::Refresh(const Rect& rect) {
    float scale = PixelScale();
    // NaN, infinite, zero and negative scales become 1, so PopulateMesh can divide by the result.
    scale = std::isfinite(scale) && scale > 0.0f ? std::clamp(scale, 1.0f / 32.0f, 32.0f) : 1.0f;
    // Rounding noise in the canvas's placement does not rasterise the text again.
    const bool sameScale = std::fabs(scale - renderedScale_) <= 1e-3f * renderedScale_;
    // At a rendered scale of 2, a change of up to 0.002 keeps the picture.
    if (!dirty_ && renderedSize_.x == rect.width && renderedSize_.y == rect.height && sameScale) return;
    dirty_ = false;
    renderedSize_ = {rect.width, rect.height};
    renderedScale_ = scale;
    if (text_.empty()) {
        image_.reset();
        return;
    }
    TextSettings settings = settings_;
    settings.width = rect.width > 0.0f ? rect.width : 0.0f;
    settings.height = rect.height > 0.0f ? rect.height : 0.0f;
    settings.pixelScale = scale;
    image_ = std::make_shared<const Image>(TextEngine::Render(text_, settings));
    ++renders_;
}

void UIText::PopulateMesh(std::vector<RenderVertex>& out, const Rect& rect, Color tint) {
    Refresh(rect);
    if (image_ == nullptr || image_->Empty()) return;
    // The picture holds `scale` pixels for each unit of the rect.
    const float w = static_cast<float>(image_->width) / renderedScale_;
    const float h = static_cast<float>(image_->height) / renderedScale_;
    // The fractions share out the spare room: a picture 100 wide in a rect 300 wide at 0.5 starts
    // 100 in.
    const Vector2 place = TextAlignmentNames::PointInBox(settings_.alignment);
    const float x = rect.x + (rect.width - w) * place.x;
    const float y = rect.y + (rect.height - h) * place.y;
    AddQuad(out, {x, y, w, h}, {0.0f, 0.0f, 1.0f, 1.0f}, tint);
}

void UIText::Read(FieldReader& fields) {
    Graphic::Read(fields);
    std::string text;
    if (fields.Read("text", text)) SetText(text);
    fields.Read("font", settings_.font);
    fields.Read("fontSize", settings_.size);
    fields.Read("autoSize", settings_.autoSize);
    fields.Read("fontSizeMin", settings_.autoSizeMin);
    fields.Read("fontSizeMax", settings_.autoSizeMax);
    fields.Read("wrap", settings_.wrap);
    fields.Read("bold", settings_.bold);
    std::string alignment;
    if (fields.Read("alignment", alignment)) {
        if (const auto parsed = TextAlignmentNames::ParseAlignment(alignment)) {
            settings_.alignment = *parsed;
        } else {
            fields.Report("unknown alignment \"" + alignment + "\"; left TopLeft");
        }
    }
    // The fields above are written straight into the settings, past EditSettings, so the mark is
    // set here.
    dirty_ = true;
}

}  // namespace Velmora::Engine

#pragma once

#include "engine/Canvas.h"
#include "engine/CanvasGraphics.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/RenderFrame.h"
#include "engine/SoftwareRenderBackend.h"
#include "engine/TextEngine.h"
#include "engine/TextRenderer.h"
#include "engine/UIText.h"
#include "engine/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmora::Engine::Testing {

// Whether the texts of a drawn frame can be read as the art direction asks: every run of glyphs at
// least the small text size (14 px at 1280 x 720, scaled with the window) and at least 4.5 : 1
// against what lies under it. The frame's commands say where each text picture went and which
// text drew it; the text engine's layout gives each run's size and place in its picture; the
// pixels give the colours: the run drawn alone gives its own, the frame drawn without any text
// gives the background under it.
struct TextLegibilityFinding {
    std::string text;   // the run's glyphs
    float height = 0;   // the run's font size on screen, in pixels
    float minimum = 0;  // the smallest the window allows
    double contrast = 0;
    std::uint8_t textColor[3] = {0, 0, 0};
    std::uint8_t backgroundColor[3] = {0, 0, 0};
    int x = 0;  // the run's top-left pixel, rows from the top
    int y = 0;
};

struct TextLegibilityReport {
    int runsChecked = 0;
    std::vector<TextLegibilityFinding> findings;

    std::string Describe() const {
        std::ostringstream out;
        for (const TextLegibilityFinding& f : findings) {
            char colours[64];
            std::snprintf(colours, sizeof colours, "#%02X%02X%02X on #%02X%02X%02X", f.textColor[0], f.textColor[1],
                          f.textColor[2], f.backgroundColor[0], f.backgroundColor[1], f.backgroundColor[2]);
            out << "  \"" << f.text << "\" at (" << f.x << ", " << f.y << "): " << f.height << " px (at least "
                << f.minimum << "), contrast " << std::round(f.contrast * 100.0) / 100.0 << ":1 (at least 4.5), "
                << colours << "\n";
        }
        return out.str();
    }
};

namespace TextLegibilityDetail {

inline constexpr float kReferenceHeight = 720.0f;
inline constexpr float kReferenceWidth = 1280.0f;
inline constexpr float kSmallTextSize = 14.0f;
inline constexpr double kContrast = 4.5;

// A drawn text: the string and settings its picture was laid out from.
struct TextSource {
    std::string text;
    TextSettings settings;
};

inline double Luminance(const float rgb[3]) {
    double l[3];
    for (int c = 0; c < 3; ++c) {
        const double v = std::clamp(static_cast<double>(rgb[c]), 0.0, 1.0);
        l[c] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

inline double Contrast(const float a[3], const float b[3]) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pictures of the canvas texts now in the scenes, with what they were made from.
inline std::unordered_map<const Image*, TextSource> CanvasTexts() {
    std::unordered_map<const Image*, TextSource> out;
    std::vector<CanvasGraphic> graphics;
    for (Canvas* canvas : Canvas::AllCanvases()) {
        if (!canvas->IsRootCanvas()) continue;
        CanvasGraphics::Collect(*canvas, nullptr, graphics);
        for (const CanvasGraphic& entry : graphics) {
            auto* text = dynamic_cast<UIText*>(entry.graphic);
            if (text == nullptr || entry.rect == nullptr) continue;
            const std::shared_ptr<const Image> picture = text->MainTexture();
            if (picture == nullptr) continue;
            TextSource source{text->Text(), text->Settings()};
            const Rect rect = entry.rect->GetRect();
            source.settings.width = std::max(0.0f, rect.width);
            source.settings.height = std::max(0.0f, rect.height);
            out.emplace(picture.get(), std::move(source));
        }
    }
    return out;
}

}  // namespace TextLegibilityDetail

// Measures every text run `frame` drew into `image` (the software renderer's output of that frame,
// taken before the scenes change). Texts nothing can be seen of (fully transparent, or covered by
// what was drawn after them) are not judged.
inline TextLegibilityReport CheckTextLegibility(const RenderFrame& frame, const Image& image) {
    using namespace TextLegibilityDetail;
    TextLegibilityReport report;
    if (image.Empty()) return report;
    const std::unordered_map<const Image*, TextSource> canvasTexts = CanvasTexts();
    const auto sourceOf = [&](const RenderCommand& command, TextSource& out) {
        if (command.texture == nullptr) return false;
        if (command.kind == RenderKind::Text && command.renderer != nullptr) {
            const auto* text = static_cast<const TextRenderer*>(command.renderer);
            out = TextSource{text->Text(), text->Settings()};
            return true;
        }
        if (command.kind != RenderKind::Interface) return false;
        const auto found = canvasTexts.find(command.texture.get());
        if (found == canvasTexts.end()) return false;
        out = found->second;
        return true;
    };

    // The frame without its texts: the background every text is read against.
    RenderFrame bare = frame;
    for (RenderCommand& command : bare.commands) {
        TextSource ignored;
        if (sourceOf(command, ignored)) command.vertexCount = 0;
    }
    Image background(image.width, image.height);
    SoftwareRenderBackend::Draw(background, bare);

    const float windowScale =
        std::min(static_cast<float>(image.width) / kReferenceWidth, static_cast<float>(image.height) / kReferenceHeight);
    const float minimum = kSmallTextSize * windowScale;
    const float height = static_cast<float>(image.height);

    for (const RenderCommand& command : frame.commands) {
        TextSource source;
        if (!sourceOf(command, source) || command.vertexCount < 3) continue;
        const std::uint32_t end = std::min<std::uint32_t>(command.firstVertex + command.vertexCount,
                                                          static_cast<std::uint32_t>(frame.vertices.size()));
        if (command.firstVertex >= end) continue;
        // The picture's place on screen (text is drawn upright: the box of its corners).
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        float minU = 1e9f, maxU = -1e9f, minV = 1e9f, maxV = -1e9f;
        for (std::uint32_t i = command.firstVertex; i < end; ++i) {
            const RenderVertex& v = frame.vertices[i];
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
            minU = std::min(minU, v.uv.x);
            maxU = std::max(maxU, v.uv.x);
            minV = std::min(minV, v.uv.y);
            maxV = std::max(maxV, v.uv.y);
        }
        if (maxX - minX < 1.0f || maxY - minY < 1.0f || maxU - minU <= 0.0f || maxV - minV <= 0.0f) continue;
        // The text drawn alone, on a transparent picture of its box's size.
        const int left = std::clamp(static_cast<int>(std::floor(minX)), 0, image.width);
        const int right = std::clamp(static_cast<int>(std::ceil(maxX)), 0, image.width);
        const int top = std::clamp(static_cast<int>(std::floor(height - maxY)), 0, image.height);
        const int bottom = std::clamp(static_cast<int>(std::ceil(height - minY)), 0, image.height);
        if (left >= right || top >= bottom) continue;
        RenderFrame alone;
        alone.width = right - left;
        alone.height = bottom - top;
        alone.screenClear = {0.0f, 0.0f, 0.0f, 0.0f};
        for (std::uint32_t i = command.firstVertex; i < end; ++i) {
            RenderVertex v = frame.vertices[i];
            v.position.x -= static_cast<float>(left);
            v.position.y -= height - static_cast<float>(bottom);
            alone.vertices.push_back(v);
        }
        RenderCommand only = command;
        only.firstVertex = 0;
        only.vertexCount = static_cast<std::uint32_t>(alone.vertices.size());
        alone.commands.push_back(only);
        RenderView view;
        view.width = alone.width;
        view.height = alone.height;
        view.clear = false;
        view.commandCount = 1;
        alone.views.push_back(view);
        Image ink(alone.width, alone.height);
        SoftwareRenderBackend::Draw(ink, alone);

        // Each run's box, from the layout at the text's own size to screen pixels.
        TextSettings settings = source.settings;
        settings.pixelScale = 1.0f;
        const TextLayout layout = TextEngine::Layout(source.text, settings);
        if (layout.size.x <= 0.0f || layout.size.y <= 0.0f) continue;
        const float pxPerUnitX = (maxX - minX) / ((maxU - minU) * layout.size.x);
        const float pxPerUnitY = (maxY - minY) / ((maxV - minV) * layout.size.y);
        const float originX = minX - minU * layout.size.x * pxPerUnitX;
        const float originTop = (height - maxY) - minV * layout.size.y * pxPerUnitY;  // rows from the top
        for (const TextGlyphRun& run : layout.runs) {
            std::string glyphs;
            for (const TextGlyph& glyph : run.glyphs) Utf8::Append(glyphs, glyph.codePoint);
            if (glyphs.find_first_not_of(" \t") == std::string::npos) continue;
            float runWidth = run.width;
            if (runWidth <= 0.0f) {
                for (const TextGlyph& glyph : run.glyphs) runWidth += glyph.advance;
            }
            const int x0 = std::max(left, static_cast<int>(std::floor(originX + run.x * pxPerUnitX)));
            const int x1 = std::min(right, static_cast<int>(std::ceil(originX + (run.x + runWidth) * pxPerUnitX)));
            const int y0 =
                std::max(top, static_cast<int>(std::floor(originTop + (run.baseline - run.size) * pxPerUnitY)));
            const int y1 = std::min(
                bottom, static_cast<int>(std::ceil(originTop + (run.baseline + run.size * 0.3f) * pxPerUnitY)));
            // The glyphs' solid cores give the text's own colour (as the contrast rule means it, not
            // the soft edges' blends); thin strokes with no solid pixel fall back to their firmest ones.
            int solid = 0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) solid += ink.Pixel(x - left, y - top)[3] >= 230 ? 1 : 0;
            }
            const std::uint8_t core = solid >= 3 ? 230 : 153;
            std::vector<double> contrasts;
            int covered = 0;
            float textSum[3] = {0, 0, 0};
            float backSum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const std::uint8_t* t = ink.Pixel(x - left, y - top);
                    if (t[3] < core) continue;
                    const std::uint8_t* b = background.Pixel(x, y);
                    const std::uint8_t* f = image.Pixel(x, y);
                    const float a = static_cast<float>(t[3]) / 255.0f;
                    float seen[3];
                    float under[3];
                    int apart = 0;
                    for (int c = 0; c < 3; ++c) {
                        under[c] = static_cast<float>(b[c]) / 255.0f;
                        seen[c] = static_cast<float>(t[c]) / 255.0f * a + under[c] * (1.0f - a);
                        apart += std::abs(static_cast<int>(std::lround(seen[c] * 255.0f)) - static_cast<int>(f[c]));
                    }
                    // Something drawn after the text lies over this pixel.
                    if (apart > 60) {
                        ++covered;
                        continue;
                    }
                    contrasts.push_back(Contrast(seen, under));
                    for (int c = 0; c < 3; ++c) {
                        textSum[c] += seen[c];
                        backSum[c] += under[c];
                    }
                }
            }
            if (contrasts.empty() || covered > static_cast<int>(contrasts.size())) continue;
            ++report.runsChecked;
            std::nth_element(contrasts.begin(), contrasts.begin() + static_cast<std::ptrdiff_t>(contrasts.size() / 2),
                             contrasts.end());
            const double contrast = contrasts[contrasts.size() / 2];
            const float drawnSize = run.size * pxPerUnitY;
            if (drawnSize + 0.5f >= minimum && contrast >= kContrast) continue;
            TextLegibilityFinding finding;
            finding.text = glyphs;
            finding.height = std::round(drawnSize * 10.0f) / 10.0f;
            finding.minimum = std::round(minimum * 10.0f) / 10.0f;
            finding.contrast = contrast;
            const float n = static_cast<float>(contrasts.size());
            for (int c = 0; c < 3; ++c) {
                finding.textColor[c] = static_cast<std::uint8_t>(std::lround(textSum[c] / n * 255.0f));
                finding.backgroundColor[c] = static_cast<std::uint8_t>(std::lround(backSum[c] / n * 255.0f));
            }
            finding.x = x0;
            finding.y = y0;
            report.findings.push_back(std::move(finding));
        }
    }
    return report;
}

// One call per drawn frame: fails the test with every text run that is too small or too faint.
// `known` names runs (their exact glyphs) that a reference cannot pass yet; the caller says why.
inline TextLegibilityReport ExpectLegibleTexts(const RenderFrame& frame, const Image& image, std::string_view what,
                                               std::initializer_list<std::string_view> known = {}) {
    TextLegibilityReport report = CheckTextLegibility(frame, image);
    TextLegibilityReport failing;
    failing.runsChecked = report.runsChecked;
    for (const TextLegibilityFinding& finding : report.findings) {
        if (std::find(known.begin(), known.end(), finding.text) == known.end()) failing.findings.push_back(finding);
    }
    EXPECT_TRUE(failing.findings.empty()) << what << ": texts below the legible size or contrast:\n"
                                          << failing.Describe();
    return report;
}

}  // namespace Velmora::Engine::Testing

/*
 * Draws a label by finding an anchor point in its rectangle and placing the text against it. Plain
 * text goes to the painter in one call that handles alignment and wrapping. Rich text is parsed
 * into coloured runs, split into lines, and then measured and placed run by run here.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/ui/ColorMarkup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

TextAlign ToAlign(TextAnchor anchor) {
    // Relies on the anchors being declared row by row, three to a row: `LowerCenter` is 7, and 7 %
    // 3 = 1 gives the centre.
    switch (static_cast<int>(anchor) % 3) {
        case 0:
            return TextAlign::Left;
        case 1:
            return TextAlign::Center;
        default:
            return TextAlign::Right;
    }
}

// Lines of coloured runs, split at line breaks.
std::vector<std::vector<TextRun>> SplitLines(const std::vector<TextRun>& runs) {
    // Starts with one line, so there is a place for the first run before any break is met.
    std::vector<std::vector<TextRun>> lines(1);
    for (const TextRun& run : runs) {
        std::size_t start = 0;
        while (true) {
            const std::size_t end = run.text.find('\n', start);
            const std::string piece = run.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            // Empty pieces are dropped but their line is kept: two breaks in a row leave an empty
            // line that still takes up height.
            if (!piece.empty()) {
                lines.back().push_back({piece, run.color});
            }
            if (end == std::string::npos) {
                break;
            }
            lines.emplace_back();
            start = end + 1;
        }
    }
    return lines;
}

}  // namespace

void Text::DrawShape(UiPainter& painter, const ShapeStyle& style) const {
    if (text.empty()) {
        return;
    }
    const RectTransform& rect = Rect();
    const Affine2D toCanvas = rect.ToCanvas();
    // The length of the transformed vertical axis, so scaling changes the glyph size and rotation
    // alone does not.
    const float scaleY = Vector2{toCanvas.c, toCanvas.d}.Magnitude();
    const int pixelSize = static_cast<int>(std::lround(fontSize * scaleY * painter.Scale()));
    if (pixelSize < 1) {
        return;
    }
    const engine::Rect box = RectTransform::CanvasBounds(rect.LocalRect(), toCanvas);
    // The top edge is y plus height in canvas space, while target y grows downwards, as the line
    // steps below show.
    const Vector2 topLeft = painter.ToTarget(Vector2{box.x, box.y + box.height} + style.offset);
    const Vector2 bottomRight = painter.ToTarget(Vector2{box.x + box.width, box.y} + style.offset);
    const float fx = HorizontalFraction(alignment);
    // `VerticalFraction` counts from the bottom, so it is flipped: 0 for the upper row, 1 for the
    // lower.
    const float fy = 1.0f - VerticalFraction(alignment);
    const Vector2 anchorPoint{topLeft.x + (bottomRight.x - topLeft.x) * fx, topLeft.y + (bottomRight.y - topLeft.y) * fy};

    if (!richText) {
        TextDraw draw;
        draw.text = text;
        draw.pixelSize = pixelSize;
        draw.color = style.color;
        draw.position = anchorPoint;
        draw.pivot = {fx, fy};
        draw.align = ToAlign(alignment);
        draw.wrapWidth = wrap ? static_cast<int>(bottomRight.x - topLeft.x) : 0;
        painter.DrawText(draw);
        return;
    }

    std::vector<TextRun> runs = ColorMarkup::Parse(text, style.color);
    // A silhouette is one flat colour, so colours from the markup are replaced; the runs
    // themselves stay, which keeps the layout the same.
    if (style.silhouette) {
        for (TextRun& run : runs) {
            run.color = style.color;
        }
    }
    const auto lines = SplitLines(runs);
    // One height serves every line, so empty lines advance like the others.
    const float lineHeight = painter.MeasureText("A", pixelSize, 0).y;
    // Shifts the block up by its share of the total height: three lines of 20 with a fraction of
    // 0.5 start 30 above the anchor.
    float y = anchorPoint.y - lineHeight * static_cast<float>(lines.size()) * fy;
    for (const auto& line : lines) {
        std::vector<float> widths;
        float lineWidth = 0.0f;
        for (const TextRun& run : line) {
            widths.push_back(painter.MeasureText(run.text, pixelSize, 0).x);
            lineWidth += widths.back();
        }
        // Each line is aligned by its own width, which is why all its runs are measured before the
        // first is drawn.
        float x = anchorPoint.x - lineWidth * fx;
        for (std::size_t i = 0; i < line.size(); ++i) {
            TextDraw draw;
            draw.text = line[i].text;
            draw.pixelSize = pixelSize;
            draw.color = line[i].color;
            draw.position = {x, y};
            painter.DrawText(draw);
            x += widths[i];
        }
        y += lineHeight;
    }
}

}  // namespace engine

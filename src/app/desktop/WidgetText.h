#pragma once
// How a text widget is written on screen: its style from the widget and the person's text
// size, and the box its lines go in. One rule for the renderer and for the layout checks.
#include "app/desktop/TextRenderer.h"
#include "platform/Ui.h"

namespace td {

// A text written on its own backdrop (a dialogue box that is its own text widget) keeps off
// the backdrop's edges, as a label inside a box does.
inline constexpr Vec2 kTextOnBackdropPadding{24.0f, 12.0f};

inline TextStyle widgetTextStyle(const Text& text, float scale, float textScale) {
    TextStyle style;
    style.pixelSize = text.fontSize * scale * textScale;
    style.bold = text.bold;
    style.color = text.color;
    style.align = parseAlignment(text.alignment);
    return style;
}

inline PixelRect widgetTextBox(const PixelRect& widget, bool onBackdrop, float scale) {
    const Vec2 pad = onBackdrop ? kTextOnBackdropPadding * scale : Vec2{0.0f};
    return {widget.min + pad, widget.max - pad};
}

}  // namespace td

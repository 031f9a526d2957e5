/*
 * Maps the design calculation's named colours to QColors: fixed RGB values for most, the tool-tip
 * background and window text taken from a light palette built once. NamedColourOf reverses the
 * mapping by comparing RGB values, and SetBackground paints one palette role of a widget.
 */
#include "ui/window_colours.h"

#include <QPalette>
#include <QWidget>

#include "ui/light_palette.h"

namespace {

const QPalette& WindowPalette() {
    // Built on the first call and reused after that.
    static const QPalette palette = LightWindowPalette();
    return palette;
}

}  // namespace

QColor ToQColor(TColour colour) {
    switch (colour) {
        case TColour::clInfoBk:
            // The tool-tip background of the window's fixed light palette.
            return WindowPalette().color(QPalette::ToolTipBase);
        case TColour::clFuchsia: return QColor(255, 0, 255);
        case TColour::clRed: return QColor(255, 0, 0);
        case TColour::clYellow: return QColor(255, 255, 0);
        case TColour::clLime: return QColor(0, 255, 0);
        case TColour::clAqua: return QColor(0, 255, 255);
    }
    // Reached only for a value outside the enumerators; gives an invalid QColor.
    return {};
}

QColor ToQColor(TTextColour colour) {
    switch (colour) {
        case TTextColour::WindowText: return WindowPalette().color(QPalette::WindowText);
        case TTextColour::Blue: return QColor(0, 0, 255);
        case TTextColour::Red: return QColor(255, 0, 0);
        case TTextColour::Gray: return QColor(128, 128, 128);
    }
    return {};
}

std::optional<TColour> NamedColourOf(const QColor& colour) {
    for (TColour named : {TColour::clInfoBk, TColour::clFuchsia, TColour::clRed, TColour::clYellow, TColour::clLime,
                          TColour::clAqua})
        if (ToQColor(named).rgb() == colour.rgb()) return named;
    return std::nullopt;
}

void SetBackground(QWidget* widget, QPalette::ColorRole role, TColour colour) {
    // Starts from the widget's own palette so its other roles keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(colour));
    widget->setPalette(palette);
}

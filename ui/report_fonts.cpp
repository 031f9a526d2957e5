#include "ui/report_fonts.h"

QFont ReportFont(double points, bool bold) {
    // Liberation Sans carries Ω, µ, ±, ≥ and the minus sign; where it is
    // missing, fontconfig's sans-serif face stands in.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont ReportMonospaceFont(double points) {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}

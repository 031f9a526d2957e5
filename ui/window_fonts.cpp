#include "window_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The first installed family of the list; the last one is the fallback.
// Looked up in the list of installed families rather than with hasFamily(),
// which asks fontconfig to resolve each missing name as an alias: that
// took a third of the start-up time.
QString FirstInstalled(std::initializer_list<const char*> families) {
    static const QStringList installed = QFontDatabase::families();
    QString last;
    for (const char* family : families) {
        last = QString::fromLatin1(family);
        if (installed.contains(last, Qt::CaseInsensitive)) return last;
    }
    return last;
}

QString ResolveFamily(TFontFace face) {
    switch (face) {
        case TFontFace::Arial:
            // Liberation Sans has Arial's advance widths, so captions keep their sizes.
            return FirstInstalled({"Arial", "Liberation Sans"});
        case TFontFace::ArialRounded:
            return FirstInstalled({"Arial Rounded MT Bold", "Liberation Sans"});
        case TFontFace::WindowFont:
            break;
    }
    return FirstInstalled({"MS Sans Serif", "Liberation Sans"});
}

// Asking the font database is slow; each face is resolved once.
const QString& FamilyOf(TFontFace face) {
    static const QString families[] = {ResolveFamily(TFontFace::WindowFont), ResolveFamily(TFontFace::Arial),
                                       ResolveFamily(TFontFace::ArialRounded)};
    return families[static_cast<int>(face)];
}

}  // namespace

QFont WindowFont(const TFontSpec& choice) {
    QFont font(FamilyOf(choice.face));
    font.setPixelSize(choice.pixelSize);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    // Hinting is left to Qt: it drops it on scaled screens, so that text
    // scales with the window as one and captions keep their relative widths.
    return font;
}

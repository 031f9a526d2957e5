#pragma once
// The circuit picture: the SVG drawn unscaled at the control's top-left
// corner, rendered at the screen's device pixel ratio so that it stays
// sharp and lines up with the controls over it at any scale.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

class TCircuitPicture final : public QWidget {
public:
    TCircuitPicture(QWidget* parent, const QString& svgResource);

    // The picture's size in window pixels (96 dpi).
    QSize PictureSize() const { return pictureSize_; }
    // The last rendered image, at the device pixel ratio of the screen.
    const QImage& RenderedImage() const { return rendered_; }
    // The picture drawn as vectors into painter (a PDF page, say), its
    // top-left corner at origin, unscaled on white.
    void RenderVector(QPainter& painter, const QPointF& origin);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void RenderFor(qreal devicePixelRatio);

    QSvgRenderer svg_;
    QSize pictureSize_;
    QImage rendered_;
};

#include "ui/circuit_picture.h"

#include <QPainter>
#include <cmath>

TCircuitPicture::TCircuitPicture(QWidget* parent, const QString& svgResource)
    : QWidget(parent), svg_(svgResource), pictureSize_(svg_.defaultSize()) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TCircuitPicture::RenderFor(qreal dpr) {
    const QSize pixels(static_cast<int>(std::ceil(pictureSize_.width() * dpr)),
                       static_cast<int>(std::ceil(pictureSize_.height() * dpr)));
    rendered_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    rendered_.fill(Qt::white);
    QPainter painter(&rendered_);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scale exactly by the ratio so that picture pixel (x, y) lands on the
    // same device pixel as window pixel (x, y) plus the control's place.
    svg_.render(&painter, QRectF(QPointF(0, 0), QSizeF(pictureSize_) * dpr));
    painter.end();
    rendered_.setDevicePixelRatio(dpr);
}

void TCircuitPicture::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    if (rendered_.isNull() || rendered_.devicePixelRatio() != dpr) RenderFor(dpr);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), rendered_);
}

void TCircuitPicture::RenderVector(QPainter& painter, const QPointF& origin) {
    const QRectF target(origin, QSizeF(pictureSize_));
    painter.fillRect(target, Qt::white);
    svg_.render(&painter, target);
}

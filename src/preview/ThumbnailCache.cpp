#include "preview/ThumbnailCache.h"

#include <QPainter>

namespace vantorel {

struct ThumbnailCache::State {};

ThumbnailCache::ThumbnailCache(QObject *parent) : QObject(parent), m_state(std::make_unique<State>()) {}

ThumbnailCache::~ThumbnailCache() = default;

QImage ThumbnailCache::thumbnail(const QString &, int) { return {}; }

void ThumbnailCache::prioritize(const QStringList &, int) {}

QImage ThumbnailCache::placeholder(int devicePixels)
{
    QImage image(devicePixels, devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(128, 128, 128, 160), devicePixels / 16.0 + 0.5));
    painter.setBrush(QColor(128, 128, 128, 40));
    const qreal inset = devicePixels / 8.0;
    painter.drawEllipse(QRectF(inset, inset, devicePixels - 2 * inset, devicePixels - 2 * inset));
    return image;
}

} // namespace vantorel

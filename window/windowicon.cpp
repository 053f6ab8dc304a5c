#include "windowicon.h"

#include <QDirIterator>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cstring>

// Every raw rendering the build compiled in, whatever its size. Told apart
// by name rather than by a name filter, which would load a regular
// expression engine for the one comparison.
QIcon windowIcon()
{
    QIcon icon;
    QDirIterator renderings(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (renderings.hasNext()) {
        const QString path = renderings.next();
        if (!path.endsWith(QLatin1String("/kriblo.raw")))
            continue;
        const QResource raw(path);
        const auto *data = raw.data();
        if (!data || raw.size() < 8 || raw.compressionAlgorithm() != QResource::NoCompression)
            continue;
        qint32 dimensions[2];
        std::memcpy(dimensions, data, sizeof dimensions);
        if (raw.size() != 8 + qint64(dimensions[0]) * dimensions[1] * 4)
            continue;
        // Copied rather than wrapped: resource data need not be aligned for pixels.
        QImage image(dimensions[0], dimensions[1], QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(image.scanLine(y), data + 8 + qint64(y) * image.width() * 4, std::size_t(image.width()) * 4);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

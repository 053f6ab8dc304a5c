// Build-time helper: turns a PNG rendering of the icon into raw pixels, so
// the game shows its window icon without loading a PNG decoder at start-up.
//   kriblo_rawicon INPUT.png OUTPUT.raw
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT.png OUTPUT.raw\n", argv[0]);
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (image.isNull() || !output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot convert %s to %s\n", argv[1], argv[2]);
        return 1;
    }
    // Width and height as 32-bit numbers, then the rows, in this machine's byte order.
    const qint32 size[2] = {image.width(), image.height()};
    output.write(reinterpret_cast<const char *>(size), sizeof size);
    for (int y = 0; y < image.height(); ++y)
        output.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return output.error() == QFile::NoError ? 0 : 1;
}

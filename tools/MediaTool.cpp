// Paints the program's media for tools/make-media.sh, which encodes them with ffmpeg:
//   vardelo-media logo <dir> <frames>                 512 x 512 PNG frames of one logo loop
//   vardelo-media video <width> <height> <fps> <sec>  raw BGRA frames of the title card on stdout
//   vardelo-media icons <dir>                         program icon PNGs, the .ico and favicon.png
//   vardelo-media arrows <dir>                        the drop-down's arrow for the style sheet
#include "tools/IconFile.h"
#include "tools/LogoArt.h"
#include "tools/TitleCard.h"
#include "ui/style/Palette.h"
#include "ui/style/UiResources.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int kLogoSide = 512;

QImage logoFrame(int side, qreal phase)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintLogoTile(painter, QRectF(0, 0, side, side), 0, phase);
    return image;
}

QImage iconImage(int side)
{
    // Drawn large and scaled down so the small sizes keep their shape.
    const int art = std::max(256, side);
    QImage image(art, art, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintLogoTile(painter, QRectF(0, 0, art, art), art * 0.22, 0.1);
    painter.end();
    return side == art ? image
                       : image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int logo(const QString &dir, int frames)
{
    QDir().mkpath(dir);
    for (int i = 0; i < frames; ++i) {
        const QString name = QStringLiteral("%1/frame-%2.png").arg(dir).arg(i, 3, 10, QChar(u'0'));
        if (!logoFrame(kLogoSide, qreal(i) / frames).save(name)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}

int video(int width, int height, int fps, int seconds)
{
    const int frames = fps * seconds;
    for (int i = 0; i < frames; ++i) {
        const QImage frame = paintTitleCardFrame({width, height}, qreal(i) / fps, seconds);
        const auto bytes = size_t(frame.sizeInBytes());
        if (std::fwrite(frame.constBits(), 1, bytes, stdout) != bytes) {
            return 1;
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int icons(const QString &dir)
{
    QDir().mkpath(dir);
    // The sizes the program loads its icon in.
    const QList<int> &sizes = UiResources::iconSizes();
    QList<QByteArray> pngs;
    for (int side : sizes) {
        pngs.append(png(iconImage(side)));
        if (!writeFile(QStringLiteral("%1/vardelo-%2.png").arg(dir).arg(side), pngs.last())) {
            return 1;
        }
    }
    const bool ok = writeFile(dir + QStringLiteral("/vardelo.ico"), icoFromPngs(pngs, sizes)) &&
                    writeFile(dir + QStringLiteral("/../favicon.png"), png(iconImage(64)));
    return ok ? 0 : 1;
}

// A chevron pointing down, 10 x 6 px at the scale, in the muted text colour.
QImage arrowImage(int scale)
{
    QImage image(QSize(10, 6) * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    QPen pen(QColor::fromRgba(Palette::textMuted), 1.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPolyline(QPolygonF({{1, 1}, {5, 5}, {9, 1}}));
    return image;
}

int arrows(const QString &dir)
{
    QDir().mkpath(dir);
    // The plain image and the one Qt takes on screens of twice the density and more.
    const bool ok = writeFile(dir + QStringLiteral("/chevron-down.png"), png(arrowImage(1))) &&
                    writeFile(dir + QStringLiteral("/chevron-down@2x.png"), png(arrowImage(2)));
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString verb = args.value(0);
    if (verb == u"logo" && args.size() == 3) {
        return logo(args[1], args[2].toInt());
    }
    if (verb == u"video" && args.size() == 5) {
        return video(args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt());
    }
    if (verb == u"icons" && args.size() == 2) {
        return icons(args[1]);
    }
    if (verb == u"arrows" && args.size() == 2) {
        return arrows(args[1]);
    }
    std::fprintf(stderr,
                 "usage: vardelo-media logo <dir> <frames> | video <w> <h> <fps> <seconds> | "
                 "icons <dir> | arrows <dir>\n");
    return 2;
}

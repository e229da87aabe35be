/*
 * Writes the icon directory by hand in little-endian order, then appends the PNG data in the order
 * of the entries.
 */
#include "tools/IconFile.h"

#include <QDataStream>
#include <QIODevice>

QByteArray icoFromPngs(const QList<QByteArray> &pngs, const QList<int> &sizes)
{
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(pngs.size());
    // The 6-byte header and a 16-byte entry per image come first, so with three images the first
    // PNG starts at byte 54.
    quint32 offset = 6 + 16 * quint32(pngs.size());
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        const quint8 side = sizes[i] >= 256 ? 0 : quint8(sizes[i]); // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(pngs[i].size()) << offset;
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs) {
        out.writeRawData(png.constData(), int(png.size()));
    }
    return ico;
}

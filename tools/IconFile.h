#pragma once

#include <QByteArray>
#include <QList>

// A Windows .ico holding each PNG (square, 1 to 256 px) as its own image.
QByteArray icoFromPngs(const QList<QByteArray> &pngs, const QList<int> &sizes);

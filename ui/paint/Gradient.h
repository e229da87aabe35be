#pragma once

#include <QLinearGradient>
#include <QRectF>
#include <QRgb>

// A linear gradient running at a CSS angle (0° up, turning clockwise) across rect,
// with the colour stops at the corners the way style sheets place them.
QLinearGradient angledGradient(const QRectF &rect, qreal degrees, QRgb from, QRgb to);

#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

class QPainter;
class QWidget;

// Soft shadows the style sheet cannot draw. Blur follows the usual box-shadow reading:
// the blur length is twice the Gaussian's standard deviation.

// A Gaussian-like blur (three box passes) of an image, in place of its alpha and colours.
QImage blurredImage(const QImage &image, qreal blur);

// Shape painted at 1/scale into a transparent image of imageSize, then blurred (blur in full-size
// px): a large soft shadow made cheaply, to be drawn scale times larger.
QImage blurredShape(const QPainterPath &shape, const QColor &color, QSize imageSize, int scale,
                    qreal blur);

// Paints the shadow of shape, moved by offset and blurred, behind where shape will be painted.
void paintDropShadow(QPainter &painter, const QPainterPath &shape, QPointF offset, qreal blur,
                     const QColor &color);

// Paints an inset shadow inside shape (clipped to it).
void paintInsetShadow(QPainter &painter, const QPainterPath &shape, QPointF offset, qreal blur,
                      const QColor &color);

// A drop shadow drawn by the widget system for a whole widget (tiles, buttons, panels).
void addDropShadow(QWidget *widget, QPointF offset, qreal blur, const QColor &color);

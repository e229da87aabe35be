#pragma once

#include <QImage>

class QVideoFrame;

// A decoded video frame as an RGB32 image, converted here on the CPU. QVideoFrame::toImage()
// converts through a graphics context it creates for the purpose; where there is no graphics
// card that is the software renderer, which holds about 70 MB for as long as the program runs.
// The planar and semi-planar 4:2:0 formats decoders give (YUV420P, YV12, NV12, NV21) are
// converted with the frame's colour matrix (BT.601, BT.709 or BT.2020) and range; frames that are
// already RGB are copied. Anything else, or a rotated or mirrored frame, goes through toImage().
// `reuse` is written over when it has the frame's size and is not shared, so that playing a
// video allocates no image per frame.
QImage frameImage(const QVideoFrame &frame, QImage reuse = QImage());

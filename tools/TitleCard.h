#pragma once

#include <QImage>

// One frame of the welcome video's animated title card at time seconds of durationSeconds.
QImage paintTitleCardFrame(QSize size, qreal seconds, qreal durationSeconds);

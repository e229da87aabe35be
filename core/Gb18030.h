#pragma once

#include <QByteArray>
#include <QString>

// Bytes in GB18030 as text, the same on every system. A code no character has, a sequence cut
// off by the end of the bytes and a byte that starts no sequence each become one U+FFFD.
QString decodeGb18030(const QByteArray &bytes);

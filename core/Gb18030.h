#pragma once

#include <QByteArray>
#include <QString>

// Bytes in GB18030 as text; a byte that starts no whole sequence and a sequence the encoding
// leaves unassigned each become U+FFFD. Throws UserError when the system cannot decode GB18030.
QString decodeGb18030(const QByteArray &bytes);

#pragma once

#include <QByteArray>
#include <QString>

// The decompressed content of an embedded resource, by its path ("/data/dlt_history.csv"; a
// leading ":" is accepted too). Throws UserError when the resource is missing or unreadable.
QByteArray readResource(const QString &path);

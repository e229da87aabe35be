/*
 * Digests the UTF-8 form, so equal texts give equal results.
 */
#include "core/sync/SyncDigest.h"

#include <QCryptographicHash>

QString sha256Hex(const QString &text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

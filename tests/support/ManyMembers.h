#pragma once

#include <QByteArray>

// Members nobody asked for, "k0000000":0,"k0000001":1,… each followed by a comma, to put at the
// start of an object. 200 000 of them took a reader that looks every member up as it inserts it
// half a minute; a linear one reads them in milliseconds.
inline QByteArray manyMembers(int count = 200000)
{
    QByteArray members;
    members.reserve(qsizetype(count) * 16);
    for (int i = 0; i < count; ++i)
        members += "\"k" + QByteArray::number(i).rightJustified(7, '0') +
                   "\":" + QByteArray::number(i) + ',';
    return members;
}

#include "core/rules/Text.h"

bool isWhiteSpace(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 0x09 && u <= 0x0D) || u == 0x20) {
        return true;
    }
    if (u < 0xA0) {
        return false;
    }
    return u == 0xA0 || u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 ||
           u == 0x202F || u == 0x205F || u == 0x3000 || u == 0xFEFF;
}

QStringView trimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isWhiteSpace(text.at(begin))) {
        ++begin;
    }
    while (end > begin && isWhiteSpace(text.at(end - 1))) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

QString trimmed(const QString &text)
{
    const QStringView view = trimmedView(text);
    return view.size() == text.size() ? text : view.toString();
}

/*
 * Cuts white space from both ends by narrowing a view, so characters are copied only when
 * something was removed.
 */
#include "core/rules/Text.h"

QStringView trimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isWhiteSpace(text.at(begin))) {
        ++begin;
    }
    // In all-white text begin already equals end here, so the result is empty.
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

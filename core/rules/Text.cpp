/*
 * Trims text at both ends and spells out invisible characters for messages. Trimming narrows a
 * view and makes a new string only when something was cut off, while visibleText walks the text by
 * code point and asks showsAsNothing about each one.
 */
#include "core/rules/Text.h"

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

namespace {

bool showsAsNothing(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString visibleText(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        // Both halves of a surrogate pair are judged as one character; a half on its own falls
        // under Other_Surrogate and is spelled out.
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair)
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
        if (showsAsNothing(code))
            result += QStringLiteral("<U+%1>").arg(uint(code), 4, 16, QChar(u'0')).toUpper();
        else
            result += text.mid(i, pair ? 2 : 1);
        // Steps over the second half of a pair already written.
        i += pair ? 1 : 0;
    }
    return result;
}

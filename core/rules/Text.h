#pragma once

#include <QString>

#include <algorithm>

// The one white-space set used by every reader of outside text: tab, line feed, vertical tab,
// form feed, carriage return, space, U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029, U+202F,
// U+205F, U+3000 and U+FEFF (the byte-order mark counts as white space). Inline: the CSV readers
// ask it of nearly every character of a file.
inline bool isWhiteSpace(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0xA0)
        return (u >= 0x09 && u <= 0x0D) || u == 0x20;
    return u == 0xA0 || u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 ||
           u == 0x202F || u == 0x205F || u == 0x3000 || u == 0xFEFF;
}

// The text without white space (as above) at both ends.
QStringView trimmedView(QStringView text);
QString trimmed(const QString &text);

// Whether c is one of the ASCII digits 0-9 (full-width digits are not).
inline bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Whether every character of the text is an ASCII digit; true for empty text.
inline bool isAsciiDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

// The text with every character that shows as nothing or changes how the text around it shows
// (controls such as NUL, format characters such as U+200B and U+202E, lone surrogates, line and
// paragraph separators) written as "<U+202E>", for messages that quote what the user gave.
QString visibleText(QStringView text);

#include "ui/style/Palette.h"

#include <QColor>
#include <QRegularExpression>

namespace Palette {

namespace {

struct Token
{
    QStringView name;
    QRgb value;
};

// The names the style sheet may use.
constexpr Token kTokens[] = {
    {u"red", red}, {u"blue", blue}, {u"sidebar", sidebar}, {u"navy", navy}, {u"white", white},
};

QString cssColour(QRgb value)
{
    const QColor colour = QColor::fromRgba(value);
    if (colour.alpha() == 255) {
        return colour.name(QColor::HexRgb);
    }
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

} // namespace

QString substituteTokens(const QString &sheet)
{
    static const QRegularExpression token(QStringLiteral("\\$([a-zA-Z][a-zA-Z0-9-]*)"));
    QString out;
    out.reserve(sheet.size());
    qsizetype last = 0;
    for (const QRegularExpressionMatch &match : token.globalMatch(sheet)) {
        out += QStringView(sheet).mid(last, match.capturedStart() - last);
        const QStringView name = match.capturedView(1);
        const Token *found = nullptr;
        for (const Token &candidate : kTokens) {
            if (candidate.name == name) {
                found = &candidate;
            }
        }
        if (!found) {
            qFatal("style sheet names an unknown colour $%s", qPrintable(name.toString()));
        }
        out += cssColour(found->value);
        last = match.capturedEnd();
    }
    out += QStringView(sheet).mid(last);
    return out;
}

} // namespace Palette

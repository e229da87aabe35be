#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// How the shared delegate paints a cell. The display text of every cell stays plain text (numbers
// as "03 15 + 04 11", tags joined by spaces), so screen readers and copy read what is painted.
enum class CellKind {
    Text, // plain
    Strong, // bold
    Muted, // small, faint
    Balls, // small front and back balls (BallsRole)
    Badges, // flat front and back number badges (BallsRole)
    Tag, // one pill (the display text)
    Tags, // pills (TagsRole) in one line
};

// Front and back numbers of a ball cell.
struct BallCell
{
    QList<int> front;
    QList<int> back;
};
Q_DECLARE_METATYPE(BallCell)

namespace CellRole {
inline constexpr int Kind = Qt::UserRole + 1; // CellKind as int
inline constexpr int Balls = Qt::UserRole + 2; // BallCell
inline constexpr int Tags = Qt::UserRole + 3; // QStringList
inline constexpr int Tone = Qt::UserRole + 4; // tag tone: "", "red", "blue", "green", "amber"
} // namespace CellRole

// "03 15 19 27 34 + 04 11"
QString ballCellText(const BallCell &cell);

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The trend grid to a screen reader: a table whose rows are the chart's rows followed by the four
// footer rows, the issue column first; its column headers answer the press action by
// highlighting their column. Installed as an accessibility factory.
QAccessibleInterface *trendGridAccessible(const QString &className, QObject *object);

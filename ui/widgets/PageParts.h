#pragma once

#include <QString>

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// Small builders for the pieces every page repeats, each carrying its style role.

// A plain-text label with a role (text is never read as rich text).
QLabel *makeLabel(const QString &text, const QString &role, QWidget *parent = nullptr);

// The page heading: eyebrow, title and subtitle on the left, controls (may be null) on the right,
// vertically centred.
QWidget *makePageHeading(const QString &eyebrow, const QString &title, const QString &subtitle,
                         QWidget *controls = nullptr);

// A white rounded panel over its soft shadow; its layout is the panel's padded column.
QFrame *makePanel(QWidget *parent = nullptr);
// Makes an existing frame (a panel class of its own) such a panel.
void setUpPanel(QFrame *frame);
QVBoxLayout *panelLayout(QFrame *panel);

// The row at the top of a panel: caption over heading on the left, controls (may be null) on the
// right, aligned to the top.
QWidget *makePanelTitle(const QString &caption, const QString &heading,
                        QWidget *controls = nullptr);

// The white toolbar row (search fields, switches, drop-downs); its layout is the padded row.
QFrame *makeToolbar(QWidget *parent = nullptr);
QHBoxLayout *toolbarLayout(QFrame *toolbar);

// A pill such as "● 数据就绪"; tone is "ok" or "danger".
QLabel *makeStatusPill(const QString &text, const QString &tone);

// One item of a check-mark list: a bold "✓" and the text beside it, wrapping.
QWidget *makeCheckItem(const QString &text);

// A centred notice for nothing to show: a large faint sign, a heading and a line of text (may be
// empty). The large form has more room above and below.
QFrame *makeEmptyState(const QString &sign, const QString &heading, const QString &text,
                       bool large = false);

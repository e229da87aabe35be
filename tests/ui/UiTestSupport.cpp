#include "UiTestSupport.h"

#include "ui/style/Style.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

void UiTest::SetUp()
{
    static const bool installed = [] {
        Style::install(*qApp);
        return true;
    }();
    ASSERT_TRUE(installed);
}

QStringList labelTexts(const QWidget *root)
{
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        texts.append(label->text());
    }
    return texts;
}

QStringList visibleLabelTexts(const QWidget *root)
{
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isHidden()) {
            texts.append(label->text());
        }
    }
    return texts;
}

QImage paintedImage(QWidget &widget)
{
    widget.ensurePolished();
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool nearColour(const QColor &actual, const QColor &expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

QString testDataPath(const QString &name)
{
    return QStringLiteral(VARDELO_UI_TEST_DATA "/") + name;
}

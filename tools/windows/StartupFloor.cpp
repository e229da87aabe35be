// The least a Qt Widgets program does before its window shows: the floor that
// tools/windows/startup.sh measures the program's start against, the same way.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("startup-floor"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}

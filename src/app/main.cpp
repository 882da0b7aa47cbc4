// Plinthar: with batch options it works without a window; otherwise it is the editor.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plinthar"));
    window.resize(1280, 800);
    window.show();
    return app.exec();
}

#include <QApplication>
#include <QTimer>

#include <cstdio>

// The least that a Qt Widgets program takes to start: it prints a line once its event loop runs.
int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QTimer::singleShot(0, [] {
        std::puts("ready");
        std::fflush(stdout);
    });
    return QApplication::exec();
}

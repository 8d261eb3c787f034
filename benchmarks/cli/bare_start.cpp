// The baseline of the command line's start: a process that starts Qt's core application and ends.
#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return 0;
}

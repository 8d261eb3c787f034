// A file manager on the session bus for the tests: owns org.freedesktop.FileManager1 and writes
// every ShowItems call into the file named by its argument, one line per item, then "." after the
// call. Prints "ready" once it owns the name; runs until it is ended.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <cstdio>

class TFileManagerStub : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    explicit TFileManagerStub(QString record) : FRecord(std::move(record)) {}

public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString& startupId) {
        QFile file(FRecord);
        if (!file.open(QIODevice::Append))
            return;
        for (const QString& uri : uris)
            file.write(uri.toUtf8() + '\n');
        file.write("startup id [" + startupId.toUtf8() + "]\n.\n");
    }

private:
    QString FRecord;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: file_manager_stub RECORD\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    TFileManagerStub stub(QString::fromLocal8Bit(argv[1]));
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &stub,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.FileManager1"))) {
        std::fprintf(stderr, "file_manager_stub: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "file_manager_stub.moc"

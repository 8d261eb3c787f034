/*
 * Writes, checks and reads the JSON files by which virtual devices announce themselves. A
 * registration validates name and path, prepares the private folder and refuses a name a live
 * process holds. It then writes the file atomically with owner-only permissions and deletes it on
 * destruction. Read checks the file name, owner and size, then the JSON content, path and recorded
 * process, and builds a record only when all pass; otherwise it names the failed check.
 */
#include "device/discovery/mVirtualDevice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

const QString KindCP210x = QStringLiteral("cp210x");
const QString KindKestrel = QStringLiteral("kestrel");
// Files above 64 KiB are refused before being read into memory.
constexpr qint64 MaxFileSize = 64 * 1024;
constexpr int MaxDescription = 200;

bool ProcessAlive(qint64 pid) {
    // Signal 0 only tests that the process exists; EPERM means it exists under another user. The
    // bounds keep the cast to pid_t in range and exclude 0 and negatives, which kill treats
    // specially.
    return pid > 0 && pid <= INT32_MAX && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

bool OwnedByUser(const QFileInfo& info) {
    return info.exists() && info.ownerId() == ::getuid();
}

// A reader library is loaded into the program: only one that this user or the system installed,
// and that nobody else can change.
bool TrustedLibrary(const QString& path) {
    const QFileInfo info(path);
    // The owner must be this user or root.
    const bool owner = info.ownerId() == ::getuid() || info.ownerId() == 0;
    return owner && !info.permission(QFile::WriteGroup) && !info.permission(QFile::WriteOther);
}

QString PathKey(TVirtualDeviceKind kind) {
    return kind == TVirtualDeviceKind::vdCP210x ? QStringLiteral("device") : QStringLiteral("library");
}

// The path a registration may name: absolute, and present as a device or a file.
bool UsablePath(TVirtualDeviceKind kind, const QString& path) {
    QFileInfo info(path);
    if (path.isEmpty() || info.isRelative() || !info.exists())
        return false;
    // A cable path may be a device node, so only its existence counts; a reader library must be a
    // regular file.
    return kind == TVirtualDeviceKind::vdCP210x || info.isFile();
}

std::optional<TLinuxDevice> Fail(QString* reason, const QString& why) {
    if (reason)
        *reason = why;
    return std::nullopt;
}

} // namespace

QString TVirtualDeviceRegistry::DefaultFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : QDir(runtime).filePath(QStringLiteral("veltra-dms/devices"));
}

bool TVirtualDeviceRegistry::PrepareFolder(const QString& folder) {
    // mkpath also succeeds for an existing folder, hence the ownership check below.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    QFileInfo info(folder);
    if (!OwnedByUser(info) || !info.isDir())
        return false;
    // Narrows the folder to owner read, write and search, whatever it had before.
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool TVirtualDeviceRegistry::ValidName(const QString& name) {
    // A letter or digit, then up to 63 more: "meter-1.a" passes; ".hidden", "a/b" and an empty
    // name do not.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,63}$"));
    return re.match(name).hasMatch();
}

std::optional<TLinuxDevice> TVirtualDeviceRegistry::Read(const QString& fileName, QString* reason) {
    QFileInfo info(fileName);
    const QString name = info.completeBaseName();
    // completeBaseName drops only the last suffix, so "m.1.json" gives the name "m.1".
    if (info.suffix() != QLatin1String("json") || !ValidName(name))
        return Fail(reason, QStringLiteral("not a registration file name"));
    if (!OwnedByUser(info) || !info.isFile())
        return Fail(reason, QStringLiteral("not a file of this user"));
    if (info.size() > MaxFileSize)
        return Fail(reason, QStringLiteral("too large"));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(reason, file.errorString());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // Both a parse error and a top-level array fail here, with the parse message when there is
    // one.
    if (!doc.isObject())
        return Fail(reason, error.error != QJsonParseError::NoError ? error.errorString()
                                                                    : QStringLiteral("not a JSON object"));
    const QJsonObject o = doc.object();

    const QString kindText = o.value(QStringLiteral("kind")).toString();
    TVirtualDeviceKind kind;
    if (kindText == KindCP210x)
        kind = TVirtualDeviceKind::vdCP210x;
    else if (kindText == KindKestrel)
        kind = TVirtualDeviceKind::vdKestrel;
    else
        return Fail(reason, QStringLiteral("unknown kind \"%1\"").arg(kindText));
    const QString path = o.value(PathKey(kind)).toString();
    if (!UsablePath(kind, path))
        return Fail(reason, QStringLiteral("%1 \"%2\" is not there").arg(PathKey(kind), path));
    if (kind == TVirtualDeviceKind::vdKestrel && !TrustedLibrary(path))
        return Fail(reason,
                    QStringLiteral("library \"%1\" is not owned by this user or the system, or others "
                                   "may change it")
                        .arg(path));
    // A missing or non-numeric pid reads as 0 and so counts as ended.
    if (!ProcessAlive(qint64(o.value(QStringLiteral("pid")).toDouble())))
        return Fail(reason, QStringLiteral("its process has ended"));

    TLinuxDevice d;
    // The "virtual:" prefix keeps these keys apart from the syspath keys of udev devices.
    d.Key = KeyOf(name);
    d.Virtual = true;
    if (kind == TVirtualDeviceKind::vdCP210x) {
        d.Kind = dkPorts;
        d.DevNode = path;
        d.Driver = KindCP210x;
        d.Product = QStringLiteral("CP210x (virtual)");
    } else {
        d.Kind = dkUSB;
        d.LibraryPath = path;
        d.Product = QStringLiteral("Kestrel (virtual)");
    }
    // Whitespace is collapsed and the text cut to 200 characters. If nothing is left, the product
    // name stands in.
    d.Description = o.value(QStringLiteral("description")).toString().simplified().left(MaxDescription);
    if (d.Description.isEmpty())
        d.Description = d.Product;
    if (kind == TVirtualDeviceKind::vdCP210x)
        d.FriendlyName = QStringLiteral("%1 (%2)").arg(d.Description, d.DevNode);
    return d;
}

TVirtualDeviceRegistration::TVirtualDeviceRegistration(const QString& name, TVirtualDeviceKind kind,
                                                       const QString& path, const QString& description,
                                                       const QString& folder) {
    if (!TVirtualDeviceRegistry::ValidName(name))
        throw EVirtualDevice(name,
                             QStringLiteral("the name may hold only letters, digits, '.', '_' and '-'"));
    if (!UsablePath(kind, path))
        throw EVirtualDevice(name, QStringLiteral("\"%1\" is not an existing absolute path").arg(path));
    const QString dir = folder.isEmpty() ? TVirtualDeviceRegistry::DefaultFolder() : folder;
    if (!TVirtualDeviceRegistry::PrepareFolder(dir))
        throw EVirtualDevice(name, QStringLiteral("no private folder \"%1\"").arg(dir));
    const QString fileName = QDir(dir).filePath(name + QStringLiteral(".json"));
    // Read succeeds only for a live, valid registration, so a file left by an ended process is
    // overwritten.
    if (TVirtualDeviceRegistry::Read(fileName))
        throw EVirtualDevice(name, QStringLiteral("a running process has registered it already"));

    QJsonObject o;
    o.insert(QStringLiteral("kind"), kind == TVirtualDeviceKind::vdCP210x ? KindCP210x : KindKestrel);
    o.insert(PathKey(kind), QFileInfo(path).absoluteFilePath());
    o.insert(QStringLiteral("description"), description);
    o.insert(QStringLiteral("pid"), qint64(::getpid()));
    QSaveFile file(fileName);
    // QSaveFile renames its temporary file on commit, so no reader sees a half-written file.
    // Permissions are set before any content.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(QJsonDocument(o).toJson()) < 0 || !file.commit())
        throw EVirtualDevice(name, file.errorString());
    // Set only after the commit; a constructor that throws never runs the destructor.
    FFileName = fileName;
}

TVirtualDeviceRegistration::~TVirtualDeviceRegistration() {
    // A watching source reports the removal on its next rescan.
    QFile::remove(FFileName);
}

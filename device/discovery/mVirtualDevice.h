#pragma once

#include "core/base/mException.h"
#include "device/discovery/mDevice.Linux.h"

#include <optional>

// What a virtual device stands for: a meter on a CP210x cable, or the NFC reader.
enum class TVirtualDeviceKind { vdCP210x, vdKestrel };

class EVirtualDevice : public EDmsError {
public:
    EVirtualDevice(const QString& name, const QString& reason)
        : EDmsError(QStringLiteral("Virtual device %1 cannot be registered: %2").arg(name, reason)) {}
};

// Virtual meters and the simulated reader announce themselves with one small JSON file each,
// <name>.json in veltra-dms/devices under the user's runtime folder:
//   {"kind": "cp210x", "device": "/dev/pts/3", "description": "...", "pid": 1234}
//   {"kind": "kestrel", "library": "/path/to/reader.so", "description": "...", "pid": 1234}
// A file counts only while it belongs to this user, its process runs and its path exists, so a
// crashed simulator leaves nothing behind that discovery would offer.
class TVirtualDeviceRegistry {
public:
    // Empty when the user has no runtime folder.
    static QString DefaultFolder();
    // Creates the folder for this user only; false when that fails or someone else owns it.
    static bool PrepareFolder(const QString& folder);
    // The device a registration file stands for; nullopt (and why, in reason) for anything else.
    static std::optional<TLinuxDevice> Read(const QString& fileName, QString* reason = nullptr);
    static bool ValidName(const QString& name);
    static QString KeyOf(const QString& name) { return QStringLiteral("virtual:") + name; }
};

// Registers a virtual device for as long as the object lives: the file is written (atomically)
// in the constructor and removed in the destructor. path is the device node of a cable (for
// example the pseudo-terminal of a virtual meter) or the reader library of a simulated reader.
// Raises EVirtualDevice when the name, the path or the folder is not usable, or when a running
// process has already registered that name. An empty folder means the default one.
class TVirtualDeviceRegistration {
public:
    TVirtualDeviceRegistration(const QString& name, TVirtualDeviceKind kind, const QString& path,
                               const QString& description = {}, const QString& folder = {});
    ~TVirtualDeviceRegistration();
    TVirtualDeviceRegistration(const TVirtualDeviceRegistration&) = delete;
    TVirtualDeviceRegistration& operator=(const TVirtualDeviceRegistration&) = delete;

    QString FileName() const { return FFileName; }

private:
    QString FFileName;
};

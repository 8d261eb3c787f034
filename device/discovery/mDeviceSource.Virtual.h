#pragma once

#include "device/discovery/mDeviceSource.h"

#include <QString>
#include <map>
#include <memory>

class QFileSystemWatcher;

// The virtual devices registered in a folder (TVirtualDeviceRegistration); arrivals and removals
// come from a file system watcher on that folder.
class TVirtualDeviceSource : public IDeviceSource {
public:
    // An empty folder means the default one in the user's runtime folder.
    explicit TVirtualDeviceSource(const QString& folder = {});
    ~TVirtualDeviceSource() override;

    QString Folder() const { return FFolder; }

    std::vector<TLinuxDevice> Present() override;
    bool Watch(TDeviceEventHandler handler) override;
    void Unwatch() override;

private:
    void Rescan();

    QString FFolder;
    std::unique_ptr<QFileSystemWatcher> FWatcher;
    TDeviceEventHandler FHandler;
    std::map<QString, TLinuxDevice> FKnown; // by key, as last reported
};

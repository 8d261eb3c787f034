/*
 * Reports the registration files of one folder as devices. Present reads every valid *.json file
 * in name order. Watch puts the folder on a file system watcher whose directory signal runs
 * Rescan. FKnown holds the records last reported, by key, so Rescan can compare a fresh Present
 * against it and report only the differences.
 */
#include "device/discovery/mDeviceSource.Virtual.h"

#include "core/base/mProgram.h"
#include "device/discovery/mVirtualDevice.h"

#include <QDir>
#include <QFileSystemWatcher>

TVirtualDeviceSource::TVirtualDeviceSource(const QString& folder)
    : FFolder(folder.isEmpty() ? TVirtualDeviceRegistry::DefaultFolder() : folder) {}

TVirtualDeviceSource::~TVirtualDeviceSource() = default;

std::vector<TLinuxDevice> TVirtualDeviceSource::Present() {
    std::vector<TLinuxDevice> result;
    // No runtime folder means no virtual devices.
    if (FFolder.isEmpty())
        return result;
    const auto files = QDir(FFolder).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const auto& file : files) {
        QString reason;
        if (auto d = TVirtualDeviceRegistry::Read(file.filePath(), &reason))
            result.push_back(std::move(*d));
        else
            Log().Msg(QStringLiteral("Virtual device %1 ignored: %2").arg(file.fileName(), reason));
    }
    return result;
}

bool TVirtualDeviceSource::Watch(TDeviceEventHandler handler) {
    FHandler = std::move(handler);
    if (!TVirtualDeviceRegistry::PrepareFolder(FFolder))
        return false;
    if (!FWatcher) {
        FWatcher = std::make_unique<QFileSystemWatcher>();
        QObject::connect(FWatcher.get(), &QFileSystemWatcher::directoryChanged, FWatcher.get(),
                         [this] { Rescan(); });
    }
    // addPath is skipped when the folder is already watched, so repeated Watch calls do not fail.
    if (!FWatcher->directories().contains(FFolder) && !FWatcher->addPath(FFolder))
        return false;
    // The files present now become the baseline, so only later changes are reported.
    FKnown.clear();
    for (auto& d : Present())
        FKnown.emplace(d.Key, d);
    return true;
}

void TVirtualDeviceSource::Unwatch() {
    // The watcher stays (it may be inside its own signal); it only stops looking.
    if (FWatcher && !FWatcher->directories().isEmpty())
        FWatcher->removePaths(FWatcher->directories());
    FHandler = nullptr;
    FKnown.clear();
}

void TVirtualDeviceSource::Rescan() {
    std::map<QString, TLinuxDevice> now;
    for (auto& d : Present())
        now.emplace(d.Key, d);
    std::vector<TLinuxDevice> removed, arrived;
    for (const auto& [key, d] : FKnown) {
        auto it = now.find(key);
        // A record whose content changed counts as removed here and as arrived below.
        if (it == now.end() || !(it->second == d))
            removed.push_back(d);
    }
    for (const auto& [key, d] : now) {
        auto it = FKnown.find(key);
        if (it == FKnown.end() || !(it->second == d))
            arrived.push_back(d);
    }
    FKnown = std::move(now);
    // A handler may stop the watching; take it first.
    const TDeviceEventHandler handler = FHandler;
    if (!handler)
        return;
    // Removals go first, so a changed device leaves before its new record arrives.
    for (const auto& d : removed)
        handler(TDeviceAction::daRemoved, d);
    for (const auto& d : arrived)
        handler(TDeviceAction::daArrived, d);
}

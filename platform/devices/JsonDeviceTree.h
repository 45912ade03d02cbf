#pragma once
// A device tree read from JSON, for tests and scripted runs, with fault knobs
// and a record of every call. The file:
//   {"listUnavailable": false,
//    "devices": [{"class": "display"|"other", "description": "...",
//                 "hardwareId": "PCI\\VEN_10DE&DEV_2803", "instanceId": "...",
//                 "started": true, "problem": 0, "statusReadable": true,
//                 "enableFailures": 0, "disableFailures": 0,
//                 "driverKey": "{4d36e968-...}\\0001", "driverVersion": "31.0.101.5382"}]}
// A problem number other than 0 sets DN_HAS_PROBLEM. Enabling a device
// starts it and clears its problem; disabling stops it (problem 22).
// Made from a file, the tree takes its devices' driver versions from the file
// afresh at each enumeration, as an installer run meanwhile leaves them.

#include "devices/DeviceManager.h"

#include <QJsonObject>
#include <QMutex>
#include <QStringList>

#include <memory>

namespace vorn::devices {

class JsonDeviceTree final : public DeviceManager {
public:
    explicit JsonDeviceTree(const QJsonObject& tree = {});
    // An unreadable or malformed file gives an empty tree and a log line.
    static QJsonObject readFile(const QString& path);
    static std::unique_ptr<JsonDeviceTree> fromFile(const QString& path);

    std::optional<QList<DeviceInfo>> presentDevices(DeviceClass deviceClass) override;
    bool enableNode(const QString& instanceId) override;
    bool disableNode(const QString& instanceId) override;
    bool changeProperty(const QString& instanceId, const PropertyChange& change) override;
    QString driverVersion(const QString& driverKey) override;
    bool reenumerateDevices() override;

    // "list display", "list all", "enable ID", "disable ID",
    // "property ID function/state/scope/profile", "version KEY",
    // "reenumerate", in call order.
    QStringList calls() const;
    // The device's current state, for assertions.
    std::optional<DeviceInfo> device(const QString& instanceId) const;
    void setListUnavailable(bool unavailable);

private:
    struct Node {
        DeviceInfo info;
        bool display = false;
        int enableFailures = 0;
        int disableFailures = 0;
        QString driverVersion;
    };
    bool setStarted(const QString& instanceId, bool started, const QString& call);
    void readDriverVersions(const QJsonObject& tree);

    mutable QMutex m_mutex;
    bool m_listUnavailable = false;
    QList<Node> m_nodes;
    QStringList m_calls;
    QString m_file;
};

} // namespace vorn::devices

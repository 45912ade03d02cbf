/*
 * Simulates devices as a list of nodes, filled from JSON once and then changed by the calls made
 * on it. Enabling, disabling and well-formed property changes all meet in setStarted, which uses
 * up the configured failures before it changes a node. Each operation of the DeviceManager
 * interface is recorded under the mutex before its outcome is known, so failed calls show in the
 * record too. No node is added or removed after construction; a re-enumeration renews the driver
 * versions alone.
 */
#include "devices/JsonDeviceTree.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace vorn::devices {

namespace {

// The problem number of a disabled device.
constexpr int kDisabledProblem = 22;

} // namespace

JsonDeviceTree::JsonDeviceTree(const QJsonObject& tree)
    : m_listUnavailable(tree.value("listUnavailable").toBool())
{
    for (const QJsonValue& value : tree.value("devices").toArray()) {
        const QJsonObject object = value.toObject();
        Node node;
        node.display = object.value("class").toString() == QLatin1String("display");
        node.info.description = object.value("description").toString();
        node.info.hardwareId = object.value("hardwareId").toString();
        node.info.instanceId = object.value("instanceId").toString();
        node.info.statusReadable = object.value("statusReadable").toBool(true);
        node.info.problem = object.value("problem").toInt();
        // Both flags can stand together here: started with problem 10 gives 0x8 | 0x400 = 0x408.
        // After a change by setStarted exactly one of them is set.
        node.info.status = (object.value("started").toBool() ? DN_STARTED : 0u)
            | (node.info.problem != 0 ? DN_HAS_PROBLEM : 0u);
        node.enableFailures = object.value("enableFailures").toInt();
        node.disableFailures = object.value("disableFailures").toInt();
        node.info.driverKey = object.value("driverKey").toString();
        node.driverVersion = object.value("driverVersion").toString();
        m_nodes.append(node);
    }
}

std::unique_ptr<JsonDeviceTree> JsonDeviceTree::fromFile(const QString& path)
{
    auto tree = std::make_unique<JsonDeviceTree>(readFile(path));
    // Only a tree with m_file set reads its file again in reenumerateDevices; one built straight
    // from an object keeps its versions.
    tree->m_file = path;
    return tree;
}

// By instance ID; a device the file no longer names keeps its version.
void JsonDeviceTree::readDriverVersions(const QJsonObject& tree)
{
    // Runs with m_mutex held by reenumerateDevices. An entry without a driverVersion key empties
    // the version, and of two entries with the same ID the later one wins.
    for (const QJsonValue& value : tree.value("devices").toArray()) {
        const QJsonObject object = value.toObject();
        for (Node& node : m_nodes) {
            if (node.info.instanceId == object.value("instanceId").toString())
                node.driverVersion = object.value("driverVersion").toString();
        }
    }
}

QJsonObject JsonDeviceTree::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "device tree" << path << "not readable:" << file.errorString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Catches a parse error, which leaves a null document, and also valid JSON whose top level is
    // an array.
    if (!document.isObject()) {
        qWarning().noquote() << "device tree" << path << "is not a JSON object:" << error.errorString();
        return {};
    }
    return document.object();
}

std::optional<QList<DeviceInfo>> JsonDeviceTree::presentDevices(DeviceClass deviceClass)
{
    const QMutexLocker lock(&m_mutex);
    const bool displayOnly = deviceClass == DeviceClass::DisplayAdapters;
    m_calls.append(displayOnly ? QStringLiteral("list display") : QStringLiteral("list all"));
    if (m_listUnavailable)
        return std::nullopt;
    QList<DeviceInfo> devices;
    for (const Node& node : m_nodes) {
        if (node.display || !displayOnly)
            devices.append(node.info);
    }
    return devices;
}

bool JsonDeviceTree::setStarted(const QString& instanceId, bool started, const QString& call)
{
    const QMutexLocker lock(&m_mutex);
    m_calls.append(call);
    for (Node& node : m_nodes) {
        if (node.info.instanceId != instanceId)
            continue;
        // A reference, so that the countdown stays in the node: with enableFailures 2 the first
        // two enables fail and the third succeeds, while disableFailures is untouched.
        int& failures = started ? node.enableFailures : node.disableFailures;
        if (failures > 0) {
            --failures;
            return false;
        }
        node.info.status = started ? DN_STARTED : DN_HAS_PROBLEM;
        node.info.problem = started ? 0 : kDisabledProblem;
        return true;
    }
    return false;
}

bool JsonDeviceTree::enableNode(const QString& instanceId)
{
    return setStarted(instanceId, true, QStringLiteral("enable ") + instanceId);
}

bool JsonDeviceTree::disableNode(const QString& instanceId)
{
    return setStarted(instanceId, false, QStringLiteral("disable ") + instanceId);
}

bool JsonDeviceTree::changeProperty(const QString& instanceId, const PropertyChange& change)
{
    const QString call = QStringLiteral("property %1 %2/%3/%4/%5")
                             .arg(instanceId)
                             .arg(change.installFunction)
                             .arg(change.stateChange)
                             .arg(change.scope)
                             .arg(change.hwProfile);
    const bool wellFormed = change.installFunction == DIF_PROPERTYCHANGE && change.scope == DICS_FLAG_GLOBAL
        && (change.stateChange == DICS_ENABLE || change.stateChange == DICS_DISABLE);
    // Refused before a node is looked up, so no configured failure is used up. The lock is taken
    // in this branch only: setStarted locks the same mutex, which is not recursive, and would wait
    // for ever if it were already held here.
    if (!wellFormed) {
        const QMutexLocker lock(&m_mutex);
        m_calls.append(call);
        return false;
    }
    return setStarted(instanceId, change.stateChange == DICS_ENABLE, call);
}

QString JsonDeviceTree::driverVersion(const QString& driverKey)
{
    const QMutexLocker lock(&m_mutex);
    m_calls.append(QStringLiteral("version ") + driverKey);
    for (const Node& node : m_nodes) {
        // Devices without a driver have an empty key too, so an empty query must not match the
        // first of them.
        if (!driverKey.isEmpty() && node.info.driverKey == driverKey)
            return node.driverVersion;
    }
    return {};
}

bool JsonDeviceTree::reenumerateDevices()
{
    const QMutexLocker lock(&m_mutex);
    m_calls.append(QStringLiteral("reenumerate"));
    // The file is read under the lock. When it cannot be read, readFile gives an empty object, the
    // versions stay as they were and the answer is still true.
    if (!m_file.isEmpty())
        readDriverVersions(readFile(m_file));
    return true;
}

QStringList JsonDeviceTree::calls() const
{
    const QMutexLocker lock(&m_mutex);
    return m_calls;
}

std::optional<DeviceInfo> JsonDeviceTree::device(const QString& instanceId) const
{
    const QMutexLocker lock(&m_mutex);
    for (const Node& node : m_nodes) {
        if (node.info.instanceId == instanceId)
            return node.info;
    }
    return std::nullopt;
}

void JsonDeviceTree::setListUnavailable(bool unavailable)
{
    const QMutexLocker lock(&m_mutex);
    m_listUnavailable = unavailable;
}

} // namespace vorn::devices

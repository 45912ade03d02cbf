import QtQuick

// The device-information card of an accessory page: the product name and
// model number of its record (an InfoRecord), which holds them from the
// start.
InfoCardBase {
    id: card

    property InfoRecord record
    readonly property var mcuName: record.mcuName
    readonly property var mcuModel: record.mcuModel

    arrowX: 391
    labels: [langSetting.deviceName, langSetting.deviceModel]
    values: [mcuName, mcuModel]
}

import QtQuick

// The graphics-dock page's device information, for both generations of the
// dock: name, model and the graphics card inside, from its record.
AccessoryInfoCard {
    property GraphicsInfoRecord graphicsRecord
    readonly property var gpuModel: graphicsRecord.gpuModel

    record: graphicsRecord

    iconSource: "../Resources/inforgraphics.svg"
    labels: [langSetting.deviceName, langSetting.deviceModel, langSetting.gpuModel]
    values: [mcuName, mcuModel, gpuModel]
}

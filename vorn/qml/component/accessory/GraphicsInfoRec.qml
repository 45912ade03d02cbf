import QtQuick

// The graphics-dock page's device information, for both generations of the
// dock: name, model and the graphics card inside. While a dock is attached
// whose card name lacks its memory size, the name is asked for again every
// 2 s, a bounded number of times (each query can hold the interface for up
// to 30 s); the next attach starts the polls anew.
AccessoryInfoCard {
    id: graphicsInfo

    property var gpuModel
    // The generation whose built-in pair the card shows.
    property string generation: ""
    property int gpuPolls: 0
    readonly property int maxGpuPolls: 15
    property alias checkGpuModelTimer: checkGpuModelTimer

    iconSource: "../Resources/inforgraphics.svg"
    accessoryWord: "Graphics"
    labels: [langSetting.deviceName, langSetting.deviceModel, langSetting.gpuModel]
    values: [mcuName, mcuModel, gpuModel]

    function acceptsCode(code) {
        const link = pipeClient.getConnectModelLink()
        return (code === "2" && link === "graphics") || (code === "5" && link === "graphicscirra")
    }

    function showGeneration(link) {
        generation = link === "graphics" ? "graphics" : "graphicscirra"
        mcuName = generation === "graphics" ? "Vorn Graphics Ardo" : "Vorn Graphics Cirra"
        mcuModel = generation === "graphics" ? "D5301" : "D5303"
    }

    function hasMemorySize(name) {
        return name.indexOf("8GB") >= 0 || name.indexOf("16GB") >= 0
    }

    Component.onCompleted: {
        showGeneration(pipeClient.getConnectModelLink())
        gpuModel = deviceInfos.getGraphicsType()
    }

    Connections {
        target: pipeClient
        function onChangeAccessoryType(changeType) {
            if (changeType !== "graphics" && changeType !== "graphicscirra") {
                checkGpuModelTimer.stop()
                return
            }
            // The other generation is attached: its own built-in pair.
            if (changeType !== graphicsInfo.generation)
                graphicsInfo.showGeneration(changeType)
            graphicsInfo.gpuModel = deviceInfos.getGraphicsType()
            graphicsInfo.gpuPolls = 0
            if (graphicsInfo.hasMemorySize(graphicsInfo.gpuModel))
                checkGpuModelTimer.stop()
            else
                checkGpuModelTimer.start()
        }
    }

    Timer {
        id: checkGpuModelTimer
        interval: 2000
        repeat: true
        onTriggered: {
            graphicsInfo.gpuModel = deviceInfos.getGraphicsType()
            graphicsInfo.gpuPolls += 1
            if (graphicsInfo.hasMemorySize(graphicsInfo.gpuModel) || graphicsInfo.gpuPolls >= graphicsInfo.maxGpuPolls)
                stop()
        }
    }
}

import QtQml
import "attachedGraphics.js" as AttachedGraphics

// The graphics dock's device information, for both generations: name, model
// and the graphics card inside. While a dock is attached whose card name
// lacks its memory size, the name is asked for again every 2 s, a bounded
// number of times (each query can hold the interface for up to 30 s); the
// next attach starts the polls anew.
InfoRecord {
    id: record

    property var gpuModel
    // The generation whose built-in pair is shown.
    property string generation: ""
    property int gpuPolls: 0
    readonly property int maxGpuPolls: 15

    accessoryWord: "Graphics"

    function acceptsCode(code) {
        return AttachedGraphics.owns(code, pipeClient.getConnectModelLink())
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

    property Connections attach: Connections {
        target: pipeClient
        function onChangeAccessoryType(changeType) {
            if (changeType !== "graphics" && changeType !== "graphicscirra") {
                record.checkGpuModelTimer.stop()
                return
            }
            // The other generation is attached: its own built-in pair.
            if (changeType !== record.generation)
                record.showGeneration(changeType)
            record.gpuModel = deviceInfos.getGraphicsType()
            record.gpuPolls = 0
            if (record.hasMemorySize(record.gpuModel))
                record.checkGpuModelTimer.stop()
            else
                record.checkGpuModelTimer.start()
        }
    }

    property Timer checkGpuModelTimer: Timer {
        interval: 2000
        repeat: true
        onTriggered: {
            record.gpuModel = deviceInfos.getGraphicsType()
            record.gpuPolls += 1
            if (record.hasMemorySize(record.gpuModel) || record.gpuPolls >= record.maxGpuPolls)
                stop()
        }
    }
}

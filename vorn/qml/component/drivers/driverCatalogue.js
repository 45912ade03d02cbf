.pragma library
// The drivers that the maker supplies: for each its display name (the key of
// its entry), the text-table key of its type, its install code, and how
// Windows names its device. Which models and accessories list which drivers,
// and the maps between display names, codes and search texts.

const exact = "getDriverVersionThread"
const containing = "getVornDriverVersionThread"

const gpu4060 = "NVIDIA Geforce RTX 4060 Ti"
const gpu5060 = "NVIDIA Geforce RTX 5060 Ti"
const accessoryNames = ["Realtek Gaming 2.5GbE Family Controller", "ELAN WBF Fingerprint Sensor", "Realtek Card Reader"]

// In the order of the list. lookup(model) gives the request and its text.
const drivers = [
    { name: gpu4060, typeKey: "nvidiaGraphicsCardDriver", code: 16, lookup: () => [containing, gpu4060] },
    { name: gpu5060, typeKey: "nvidiaGraphicsCardDriver", code: 20, lookup: () => [containing, gpu5060] },
    { name: "Intel Graphics Driver", typeKey: "intelXeGraphicsCardDriver", code: 10,
      lookup: model => model === "P6201" || model === "P6202" ? [exact, "Intel(R) Iris(R) Xe Graphics"]
                     : model === "P6203" ? [exact, "Intel(R) Arc(TM) Graphics"] : [containing, "Intel(R) Arc(TM)"] },
    { name: "Intel(R) Chipset Device Software", typeKey: "intelChipsetDriver", code: 1,
      lookup: () => [containing, "Intel(R) SMBus"] },
    { name: "Intel(R) Serial IO", typeKey: "intelChipsetDriver", code: 2,
      lookup: model => [containing, model === "P6204" ? "Intel(R) Serial IO Generic GPIO Host Controller"
                                                       : "Intel(R) Serial IO GPIO Host Controller"] },
    { name: "Intel(R) Management Engine Interface", typeKey: "intelHardwareDriver", code: 3,
      lookup: () => [exact, "Intel(R) Management Engine Interface #1"] },
    { name: "Intel(R) Innovation Platform Framework Manager", typeKey: "intelHardwareDriver", code: 5,
      lookup: () => [exact, "Intel(R) Innovation Platform Framework Manager"] },
    { name: "Intel(R) GNA Scoring Accelerator module", typeKey: "intelSystemOptimizationDriver", code: 6,
      lookup: () => [exact, "Intel(R) GNA Scoring Accelerator module"] },
    { name: "Intel HID Event Filter", typeKey: "intelSystemOptimizationDriver", code: 7,
      lookup: () => [exact, "Intel(R) HID Event Filter"] },
    { name: "ISS Dynamic Bus Enumerator", typeKey: "intelSystemOptimizationDriver", code: 8,
      lookup: () => [exact, "Intel(R) Integrated Sensor Solution"] },
    { name: "Intel(R) AI Boost", typeKey: "intelNPUDriver", code: 17, lookup: () => [exact, "Intel(R) AI Boost"] },
    { name: "Intel(R) PPM Provisioning Driver", typeKey: "intelPowerManagDriver", code: 19,
      lookup: () => [containing, "Intel(R) PPM Provisioning Package"] },
    { name: "Intel(R) Platform Monitoring Technology Driver", typeKey: "intelPMTDriver", code: 18,
      lookup: () => [exact, "Intel(R) Platform Monitoring Technology (PMT) Driver"] },
    { name: "Intel(R) Wireless Bluetooth", typeKey: "intelBluetoothDriver", code: 9,
      lookup: () => [exact, "英特尔(R) 无线 Bluetooth(R)"] },
    { name: "Intel(R) WiFi 6E AX211 160Mhz", typeKey: "ax211WiFiDriver", code: 12,
      lookup: () => [exact, "Intel(R) Wi-Fi 6E AX211 160Mhz"] },
    { name: "Intel(R) Smart Sound Technology BUS", typeKey: "smartSoundDriver", code: 14,
      lookup: () => [exact, "英特尔® 智音技术总线"] },
    { name: accessoryNames[0], typeKey: "realtekEthernetDriver", code: 11,
      lookup: () => [exact, "Realtek Gaming USB 2.5GbE Family Controller"] },
    { name: accessoryNames[1], typeKey: "fingerprintReaderDriver", code: 13,
      lookup: () => [exact, "ELAN WBF Fingerprint Sensor"] },
    { name: accessoryNames[2], typeKey: "sdCardReaderDriver", code: 15,
      lookup: () => [exact, "Realtek USB 3.0 Card Reader"] },
]

// The drivers a model lacks, removed after the list is built, in this order.
function missingOn(model) {
    if (model === "P6203")
        return ["ISS Dynamic Bus Enumerator", "Intel(R) PPM Provisioning Driver"]
    if (model === "P6201" || model === "P6202")
        return ["Intel(R) AI Boost", "Intel(R) Platform Monitoring Technology Driver", "Intel(R) PPM Provisioning Driver"]
    if (model === "P6204")
        return ["Intel(R) GNA Scoring Accelerator module", "ISS Dynamic Bus Enumerator"]
    return []
}

// Every installed version is asked for in this order, listed or not.
const versionCheckList = [
    gpu4060, gpu5060, "Intel Graphics Driver", "Intel(R) Chipset Device Software", "Intel(R) Serial IO",
    "Intel(R) Management Engine Interface", "Intel(R) Innovation Platform Framework Manager",
    "Intel(R) GNA Scoring Accelerator module", "Intel HID Event Filter", "ISS Dynamic Bus Enumerator",
    "Intel(R) AI Boost", "Intel(R) Platform Monitoring Technology Driver", "Intel(R) Wireless Bluetooth",
    "Intel(R) WiFi 6E AX211 160Mhz", "Intel(R) Smart Sound Technology BUS", accessoryNames[0], accessoryNames[1],
    accessoryNames[2], "Intel(R) PPM Provisioning Driver"
]

// A second search text, asked when the first found nothing; with the log
// lines of the question and of its answer.
const fallbacks = [
    { name: accessoryNames[0], first: "Realtek Gaming USB 2.5GbE Family Controller",
      text: "Realtek USB 2.5GbE Family Controller",
      asking: "DriverComponent: check Realtek USB 2.5GbE Family Controller",
      answer: "DriverComponent: check Realtek USB 2.5GbE Family Controller, version is " },
    { name: "Intel(R) Wireless Bluetooth", first: "英特尔(R) 无线 Bluetooth(R)",
      text: "Intel(R) Wireless Bluetooth(R)",
      asking: "DriverComponent: check Intel(R) Wireless Bluetooth(R)",
      answer: "DriverComponent: check Intel(R) Wireless Bluetooth(R), version is " },
    { name: "Intel(R) Smart Sound Technology BUS", first: "英特尔® 智音技术总线",
      text: "Intel® Smart Sound Technology BUS",
      asking: "DriverComponent: check Intel® Smart Sound Technology BUS",
      answer: "DriverComponent: check Intel(R) Smart Sound Technology BUS, version is " },
]

function byName(name) {
    return drivers.find(d => d.name === name)
}

function byCode(code) {
    return drivers.find(d => d.code === code)
}

// The display name of a search text: every first text of every model, and
// the second texts of the Bluetooth and audio drivers.
function nameOfSearchText(text) {
    for (const driver of drivers) {
        for (const model of ["P6201", "P6203", "P6204", ""]) {
            if (driver.lookup(model)[1] === text)
                return driver.name
        }
    }
    const second = fallbacks.find(f => f.text === text && f.name !== accessoryNames[0])
    return second ? second.name : undefined
}

// The new-version line in each language: its prefix and the up-to-date sentence.
const newVersionTexts = {
    Chinese: { prefix: "新版本 ", upToDate: "已是最新" },
    English: { prefix: "New ", upToDate: "You're up to date" },
    Japanese: { prefix: "新バージョン ", upToDate: "既に最も新しい状態です" },
    Korean: { prefix: "신규 ", upToDate: "이미 최신 버전입니다" },
}

function languageOf(checkUpdateText) {
    return { "检查更新": "Chinese", "更新を確認": "Japanese", "업데이트 확인": "Korean" }[checkUpdateText] || "English"
}

// A new-version line rewritten into language; empty lines stay empty.
function rewriteNewVersion(text, language) {
    if (text === "")
        return text
    const target = newVersionTexts[language]
    const prefixOrder = language === "Chinese" ? ["English", "Japanese", "Korean", "Chinese"]
                                               : ["Chinese", "Japanese", "Korean", "English"]
    const prefix = prefixOrder.map(l => newVersionTexts[l].prefix).find(p => text.includes(p))
    if (prefix !== undefined)
        text = text.replace(prefix, () => target.prefix)
    const sentence = ["Chinese", "English", "Japanese", "Korean"].map(l => newVersionTexts[l].upToDate)
                         .find(s => text.includes(s))
    if (sentence !== undefined)
        text = text.replace(sentence, () => target.upToDate)
    return text
}

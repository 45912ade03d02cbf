.pragma library
// The battery glyph of a level: the first rung from the top that holds the
// level names the picture; the ranges in the names are labels only.

const rungs = [
    { from: 100, name: "100" },
    { from: 90, name: "90-99" },
    { from: 75, name: "75-90" },
    { from: 60, name: "60-75" },
    { from: 50, name: "50-60" },
    { from: 40, name: "40-50" },
    { from: 30, name: "30-40" },
    { from: 20, name: "20-30" },
    { from: 10, name: "10-20" },
    { from: 4, name: "3-10" },
    { from: 1, name: "0-3" },
]

// The picture for a level on the discharging (charging false) or charging
// set; empty for a level outside 1 to 100.
function picture(level, charging) {
    if (level > 100)
        return ""
    for (const rung of rungs) {
        if (level >= rung.from)
            return "../Resources/battery-" + (charging ? "c-" : "") + rung.name + ".svg"
    }
    return ""
}

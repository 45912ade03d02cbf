.pragma library
// Both graphics-dock generations share one page: product data of code "2"
// belong to the first generation, of code "5" to the second, and the page
// takes those of the generation attached.

function owns(code, link) {
    return (code === "2" && link === "graphics") || (code === "5" && link === "graphicscirra")
}

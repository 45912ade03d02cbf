.pragma library
// The font of every text that follows the language: Korean texts need their
// own family; the text table in force is told by its loading text.

function family(loadDate) {
    return loadDate === "데이터 로딩 중..." ? "Malgun Gothic" : "Microsoft YaHei"
}

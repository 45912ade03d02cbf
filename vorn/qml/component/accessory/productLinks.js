.pragma library
// The product pages opened before the web service has named one, as the
// deployment sets them: host and path, without scheme or trailing slash.

const familyPage = "www.talvex.example/vorn"
const zunoSite = "zuno.talvex.example"

import QtQuick
import Qt.labs.settings
import "startConfig.js" as StartConfig

// The maker's contact details shown before the web service has sent its own,
// and the product web sites opened when it sent no address (the PC's, the
// accessories' family page, the Zuno's site: host and path, without scheme
// or trailing slash): settings of the installation, group SupportData of the
// start configuration. An empty value shows empty and opens nothing.
Settings {
    fileName: StartConfig.path(dataPath, fileSourcePath)
    category: "SupportData"

    property string companyName: "Talvex"
    property string supportEmail: "service@talvex.com"
    property string websiteHost: "www.talvex.com"
    property string productWebsite: "www.talvex.com"
    property string familyPage: "www.talvex.example/vorn"
    property string zunoSite: "zuno.talvex.example"
}

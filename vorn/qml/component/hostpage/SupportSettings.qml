import QtQuick
import Qt.labs.settings
import "startConfig.js" as StartConfig

// The maker's contact details shown before the web service has sent its own,
// and the product web site opened when it sent no address: settings of the
// installation, group SupportData of the start configuration. An empty value
// shows empty and opens nothing.
Settings {
    fileName: StartConfig.path(dataPath, fileSourcePath)
    category: "SupportData"

    property string companyName: "Talvex"
    property string supportEmail: "service@talvex.com"
    property string websiteHost: "www.talvex.com"
    property string productWebsite: "www.talvex.com"
}

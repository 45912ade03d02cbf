import QtQuick
import "../component"
import "../component/fontRule.js" as FontRule

// The round account picture: signed out the outline picture given, signed in
// the downloaded picture or the user name's first letter in white on blue.
// Pictures are not cached, so a new download under the same name shows.
Rectangle {
    id: badge

    property bool signedIn: false
    property bool hasPicture: false
    property string picture: ""
    property string userName: ""
    property string signedOutPicture: "../Resources/user.svg"

    width: 36
    height: width
    radius: width / 2
    color: signedIn ? "#1E95D4" : "transparent"

    Image {
        objectName: "photo"
        anchors.fill: parent
        visible: badge.signedIn && badge.hasPicture
        source: badge.signedIn && badge.hasPicture ? badge.picture : ""
        cache: false
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: width
        sourceSize.height: height
        layer.enabled: true
        layer.effect: RoundMaskEffect {}
    }

    Text {
        objectName: "initial"
        anchors.centerIn: parent
        visible: badge.signedIn && !badge.hasPicture
        text: badge.userName.charAt(0).toUpperCase()
        textFormat: Text.PlainText
        color: "#FFFFFF"
        font.pixelSize: badge.width / 2
        font.family: FontRule.family(langSetting.loadDate)
    }

    Image {
        objectName: "outline"
        anchors.fill: parent
        visible: !badge.signedIn
        source: badge.signedOutPicture
        sourceSize.width: width
        sourceSize.height: height
    }
}

import QtQuick
import Tavrin.Platform
import Tavrin.Message

// A sender's round avatar: the picture from the avatar service while the avatar setting is on and
// there is one, otherwise the initials on a colour derived from the address.
Item {
    id: root

    required property string name
    required property string address
    required property real size
    // Follows the avatar setting.
    property bool gravatarEnabled: gravatarSetting.value === true

    readonly property color tint: AvatarStyle.colorFor(root.address)

    implicitWidth: root.size
    implicitHeight: root.size
    Accessible.ignored: true

    Setting {
        id: gravatarSetting
        key: "avatarGravatarEnabled"
        defaultValue: false
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        visible: !picture.hasImage
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.tint, 1.12) }
            GradientStop { position: 1; color: Qt.darker(root.tint, 1.12) }
        }
        Text {
            anchors.centerIn: parent
            text: AvatarStyle.initials(root.name, root.address)
            textFormat: Text.PlainText
            color: "white"
            font: AvatarStyle.initialsFont(root.size)
        }
    }
    AvatarImage {
        id: picture
        objectName: "avatarImage"
        anchors.fill: parent
        visible: picture.hasImage
        address: root.address
        gravatarEnabled: root.gravatarEnabled
    }
}

import QtQuick

// The chrome of a floating card: a rounded surface with a soft shadow around it. Fill it behind
// the card's content.
Item {
    id: root

    property real radius: 16
    // The shadow's opacity next to the card, its reach and its offset downwards, in points.
    property real shadowOpacity: 0.33
    property real shadowRadius: 20
    property real shadowOffsetY: 0

    // The shadow: rings of falling opacity around the surface.
    readonly property var rings: {
        const count = 8
        const step = root.shadowRadius / count
        let list = []
        for (let i = 0; i < count; ++i)
            list.push({ reach: (i + 1) * step, width: step + 0.5, radius: root.radius + (i + 1) * step,
                        offset: root.shadowOffsetY,
                        alpha: root.shadowOpacity * Math.pow(1 - i / count, 2) / 4.4 })
        return list
    }

    Repeater {
        model: root.rings
        Rectangle {
            required property var modelData
            anchors.fill: parent
            anchors.leftMargin: -modelData.reach
            anchors.rightMargin: -modelData.reach
            anchors.topMargin: -modelData.reach + modelData.offset
            anchors.bottomMargin: -modelData.reach - modelData.offset
            radius: modelData.radius
            color: "transparent"
            border.width: modelData.width
            border.color: Qt.rgba(0, 0, 0, modelData.alpha)
        }
    }
    SystemPalette { id: colors }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: colors.window
        border.color: colors.mid
        border.width: 1
    }
}

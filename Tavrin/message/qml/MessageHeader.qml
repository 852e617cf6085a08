import QtQuick
import QtQuick.Layouts
import Tavrin.Message

// The header of the message detail: subject, badges, sender, recipients, date and the pickers.
ColumnLayout {
    id: root

    required property MessageDetailController detail

    spacing: 6

    // At most two lines of the subject show; all of it can be selected and copied.
    SelectableText {
        objectName: "messageDetail.subject"
        Layout.fillWidth: true
        Layout.maximumHeight: subjectMetrics.lineSpacing * 2
        clip: true
        text: BidiText.isolated(root.detail.subject)
        color: root.palette.windowText
        font.pixelSize: 20
        font.weight: Font.DemiBold

        FontMetrics {
            id: subjectMetrics
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
    }
    BadgeRow {
        Layout.fillWidth: true
        visible: root.detail.hasBadges
        model: root.detail.badges
    }
    HeaderLine {
        objectName: "messageDetail.from"
        Layout.fillWidth: true
        symbol: "person"
        text: root.detail.fromLine
    }
    HeaderLine {
        objectName: "messageDetail.to"
        Layout.fillWidth: true
        symbol: "person.2"
        text: root.detail.toLine
    }
    HeaderLine {
        objectName: "messageDetail.cc"
        Layout.fillWidth: true
        visible: root.detail.hasCc
        symbol: "person.2.wave.2"
        text: root.detail.ccLine
    }
    HeaderLine {
        objectName: "messageDetail.date"
        Layout.fillWidth: true
        symbol: "calendar"
        text: root.detail.dateLine
        secondary: true
    }
    BodyPickers {
        visible: root.detail.hasHTMLBody
        detail: root.detail
    }
}

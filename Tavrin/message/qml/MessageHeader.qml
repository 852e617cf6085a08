import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Message
import Tavrin.Platform

// The header of the message detail: subject, badges, sender, recipients, date and the pickers.
ColumnLayout {
    id: root

    required property MessageDetailController detail
    // The most the address lines take before they scroll.
    property real maximumAddressHeight: 200

    spacing: 6

    // At most two lines of the subject show, ending in "…" when it is cut; all of it can be
    // selected and copied: a click puts the whole subject, selectable, in the cut one's place.
    SelectableText {
        id: subject
        objectName: "messageDetail.subject"
        Layout.fillWidth: true
        Layout.maximumHeight: subjectMetrics.lineSpacing * 2
        clip: true
        text: BidiText.isolated(root.detail.subject)
        horizontalAlignment: TextEdit.AlignLeft
        color: subject.activeFocus ? root.palette.windowText : "transparent"
        font.pixelSize: 20
        font.weight: Font.DemiBold

        Text {
            objectName: "messageDetail.subjectShown"
            anchors.fill: parent
            visible: !subject.activeFocus
            text: subject.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: root.palette.windowText
            font: subject.font
        }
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
    // Sender, recipients and copies: as high as they need, up to maximumAddressHeight; beyond that
    // they scroll on their own (wheel or scroll bar), so the date, the pickers and the body
    // below stay in the window however many addresses a message has.
    Flickable {
        id: addresses

        objectName: "messageDetail.addresses"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(addressLines.implicitHeight, root.maximumAddressHeight)
        contentWidth: width
        contentHeight: addressLines.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: addresses.contentHeight > addresses.height
        ScrollBar.vertical: ScrollBar {
            id: addressBar
            objectName: "messageDetail.addresses.scrollBar"
            policy: addresses.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: addressLines

            width: addresses.width - (addresses.interactive ? addressBar.width + 4 : 0)
            spacing: root.spacing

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
        }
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

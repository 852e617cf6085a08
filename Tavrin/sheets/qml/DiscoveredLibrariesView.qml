import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform
import Tavrin.Sheets

// The sheet "Available in iCloud": the libraries found among synced messages that this device
// has not added yet, one card each, or an empty state. It only reports the user's presses: Add
// through the model's requestAdoption(), Close through `dismissed`.
Pane {
    id: root

    required property DiscoveredLibrariesModel discovered

    signal dismissed()

    objectName: "discoveredLibrariesView"
    implicitWidth: 560
    implicitHeight: 600
    padding: 0

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            implicitHeight: 44
            Button {
                objectName: "discovered.close"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                //% "Close"
                //: Close button
                text: qsTrId("close_button")
                onClicked: root.dismissed()
            }
            Label {
                anchors.centerIn: parent
                //% "Available in iCloud"
                //: Discovered libraries sheet title
                text: qsTrId("discovered_libraries_title")
                font.bold: true
                font.pixelSize: 15
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: root.palette.mid
        }

        ColumnLayout {
            objectName: "discovered.empty"
            visible: root.discovered.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 24
            spacing: 8
            Item { Layout.fillHeight: true }
            ContentUnavailable {
                Layout.alignment: Qt.AlignHCenter
                //% "Nothing new in iCloud"
                //: Empty discovered libraries title
                text: qsTrId("discovered_libraries_empty_title")
                symbol: "icloud"
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                //% "Every library synced through iCloud is already on this device."
                //: Empty discovered libraries description
                text: qsTrId("discovered_libraries_empty_message")
                color: root.palette.placeholderText
            }
            Item { Layout.fillHeight: true }
        }

        ListView {
            id: cards
            objectName: "discovered.cards"
            visible: root.discovered.count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 14
            model: root.discovered
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

            header: Label {
                width: ListView.view.width
                leftPadding: 16
                rightPadding: 16
                topPadding: 8
                bottomPadding: 14
                wrapMode: Text.WordWrap
                //% "These libraries live in iCloud but have not been added to this device yet. Adopt them to make their messages browsable here."
                //: Discovered libraries intro
                text: qsTrId("discovered_libraries_intro")
                color: palette.placeholderText
            }
            footer: Item { implicitHeight: 24 }
            delegate: DiscoveredLibraryCard {
                id: card
                x: 16
                width: ListView.view.width - 32
                onAdoptRequested: ListView.view.model.requestAdoption(card.libraryID)
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Sheets

// The empty window's welcome: an invitation to import a first archive and, with cloud sync on,
// to restore from the cloud or add the libraries another device has synced. While a restore runs
// every button is disabled.
Rectangle {
    id: root

    required property bool isiCloudEnabled
    required property bool isRestoring
    required property int discoveredCount

    signal importRequested()
    signal restoreRequested()
    signal showDiscoveredRequested()

    objectName: "welcome.root"
    color: palette.window
    implicitWidth: 380
    implicitHeight: column.implicitHeight + 64
    Accessible.role: Accessible.Grouping

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.topMargin: 32
        anchors.bottomMargin: 32
        spacing: 28

        Item { Layout.fillHeight: true }
        SheetSymbol {
            Layout.alignment: Qt.AlignHCenter
            symbol: "tray.full.fill"
            size: 64
            color: palette.highlight
            Accessible.ignored: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            Label {
                Layout.fillWidth: true
                //% "Welcome to Tavrin"
                //: Empty-state welcome title
                text: qsTrId("welcome_title")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                //% "Import an MBOX file to get started, or wait for iCloud to bring your existing messages to this device."
                //: Empty-state welcome subtitle
                text: qsTrId("welcome_subtitle")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 12
                color: palette.placeholderText
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.maximumWidth: 360
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 12
            SymbolButton {
                objectName: "welcome.importButton"
                Layout.fillWidth: true
                //% "Import MBOX…"
                //: Toolbar import action
                text: qsTrId("import_mbox_button")
                symbol: "tray.and.arrow.down.fill"
                prominent: true
                enabled: !root.isRestoring
                onClicked: root.importRequested()
            }
            SymbolButton {
                objectName: "welcome.restoreButton"
                Layout.fillWidth: true
                visible: root.isiCloudEnabled
                //% "Restore from iCloud"
                //: Restore from iCloud button
                text: qsTrId("welcome_restore_icloud")
                symbol: "icloud.and.arrow.down"
                busy: root.isRestoring
                enabled: !root.isRestoring
                onClicked: root.restoreRequested()
            }
            SymbolButton {
                objectName: "welcome.discoveredButton"
                Layout.fillWidth: true
                visible: root.isiCloudEnabled && root.discoveredCount >= 1
                //% "%Ln library(ies) available in iCloud"
                //: Discovered libraries button
                text: qsTrId("welcome_discovered_libraries_button", root.discoveredCount)
                symbol: "sparkles"
                tint: SheetStyle.purple
                enabled: !root.isRestoring
                onClicked: root.showDiscoveredRequested()
            }
        }
        Label {
            objectName: "welcome.iCloudHint"
            Layout.fillWidth: true
            Layout.leftMargin: 32
            Layout.rightMargin: 32
            visible: root.isiCloudEnabled
            //% "Your data syncs through CloudKit's private database. It is not visible in iCloud Drive, only inside the app on devices signed in with the same Apple ID."
            //: Welcome screen iCloud privacy hint
            text: qsTrId("welcome_icloud_hint")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 11
            color: Qt.rgba(palette.placeholderText.r, palette.placeholderText.g, palette.placeholderText.b, 0.75)
        }
        Item { Layout.fillHeight: true }
    }
}

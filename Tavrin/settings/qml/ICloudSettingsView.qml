import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform
import Tavrin.Settings

// Settings: cloud sync. The switch only stores the setting (the store reads it at launch, so an
// alert asks for a restart); the status row follows the sync monitor live.
ScrollView {
    id: root

    property bool showingSyncRestart: false

    objectName: "settings.sync"
    implicitWidth: 600
    implicitHeight: 440
    contentWidth: availableWidth

    Setting {
        id: syncEnabled
        key: "iCloudSyncEnabled"
        defaultValue: true
    }
    SyncStatus { id: status }
    // Every change of the setting while the view is shown, from either side, asks for a restart.
    Connections {
        target: syncEnabled
        enabled: root.visible && root.Window.window !== null && root.Window.window.visible
        function onValueChanged() { root.showingSyncRestart = true }
    }

    ColumnLayout {
        width: root.availableWidth
        spacing: 18

        Label {
            Layout.topMargin: 16
            Layout.leftMargin: 20
            //% "iCloud Settings"
            //: iCloud settings title
            text: qsTrId("icloud_settings_title")
            font.bold: true
            font.pixelSize: 15
        }

        GroupedSection {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            //% "Sync Status"
            //: Sync status header
            title: qsTrId("icloud_sync_status_header")
            symbol: "icloud"
            //% "iCloud sync keeps your imported messages available on all Apple devices signed in with the same Apple ID."
            //: iCloud sync footer
            footer: qsTrId("icloud_sync_footer")

            Switch {
                objectName: "icloud.toggle"
                Layout.fillWidth: true
                //% "Sync with iCloud"
                //: iCloud sync toggle
                text: qsTrId("icloud_sync_toggle")
                checked: syncEnabled.value
                onToggled: syncEnabled.value = checked
            }
            RowLayout {
                objectName: "icloud.status"
                visible: syncEnabled.value
                Layout.fillWidth: true
                Layout.topMargin: 2
                Layout.bottomMargin: 2
                spacing: 12
                TintedSymbol {
                    symbol: status.phaseIcon
                    size: 22
                    color: status.phaseColor
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Label {
                        objectName: "icloud.phaseTitle"
                        Layout.fillWidth: true
                        text: status.phaseTitle
                        textFormat: Text.PlainText
                        font.weight: Font.DemiBold
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        objectName: "icloud.detail"
                        visible: status.statusDetail.length > 0
                        Layout.fillWidth: true
                        text: status.statusDetail
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                        color: root.palette.placeholderText
                    }
                }
            }
        }

        GroupedSection {
            objectName: "icloud.visibility"
            visible: syncEnabled.value
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            //% "Where are my files?"
            //: Visibility header
            title: qsTrId("icloud_visibility_header")
            symbol: "questionmark.folder"

            SettingsExplainer {
                Layout.fillWidth: true
                symbol: "info.circle"
                tint: status.systemColor("blue")
                //% "Not visible in iCloud Drive"
                //: Visibility explainer title
                title: qsTrId("icloud_visibility_title")
                //% "Your messages live in CloudKit's private database, not in iCloud Drive or the Files app. They are only accessible from inside Tavrin on devices signed in with the same Apple ID."
                //: Visibility explainer message
                message: qsTrId("icloud_visibility_message")
            }
        }

        GroupedSection {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.bottomMargin: 20
            //% "About iCloud Sync"
            //: About header
            title: qsTrId("icloud_about_header")
            symbol: "info.circle"

            SettingsExplainer {
                Layout.fillWidth: true
                symbol: "lock.fill"
                tint: status.systemColor("blue")
                //% "Private CloudKit database"
                //: Privacy title
                title: qsTrId("icloud_privacy_title")
                //% "Data is encrypted in transit and at rest. Only your Apple ID can access it."
                //: Privacy message
                message: qsTrId("icloud_privacy_message")
            }
            SettingsExplainer {
                Layout.fillWidth: true
                symbol: "bolt.fill"
                tint: status.systemColor("orange")
                //% "Automatic"
                //: Automatic title
                title: qsTrId("icloud_automatic_title")
                //% "Changes sync in the background whenever the device has connectivity."
                //: Automatic message
                message: qsTrId("icloud_automatic_message")
            }
            SettingsExplainer {
                Layout.fillWidth: true
                symbol: "arrow.triangle.2.circlepath"
                tint: status.systemColor("green")
                //% "Offline ready"
                //: Offline title
                title: qsTrId("icloud_offline_title")
                //% "Your data is also stored locally, so it stays available offline. Sync resumes once you reconnect."
                //: Offline message
                message: qsTrId("icloud_offline_message")
            }
        }
    }

    Dialog {
        objectName: "icloud.restartAlert"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        visible: root.showingSyncRestart
        //% "Restart Required"
        //: Restart required alert
        title: qsTrId("icloud_restart_required_title")
        onClosed: root.showingSyncRestart = false
        Label {
            //% "Quit and reopen Tavrin for the iCloud change to take effect."
            //: Restart required message
            text: qsTrId("icloud_restart_required_message")
        }
        footer: DialogButtonBox {
            Button {
                text: qsTrId("ok_button")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
            }
        }
    }
}

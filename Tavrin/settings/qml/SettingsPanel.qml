import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform

// The settings view: four tabs (their pages are drawn by the settings views), opened on General;
// a Close button only when shown as a sheet.
Pane {
    id: root

    property bool showsCloseButton: false
    property int selectedTab: SettingsTab.General
    signal closeRequested()

    objectName: "settings.root"
    implicitWidth: 600
    implicitHeight: 500
    padding: 0

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            TabBar {
                id: tabs
                currentIndex: root.selectedTab
                onCurrentIndexChanged: root.selectedTab = currentIndex
                Repeater {
                    model: [["General", "gear"], ["Sincronización", "icloud"], ["Spotlight", "magnifyingglass"],
                            ["Inteligencia", "sparkles"]]
                    TabButton {
                        required property var modelData
                        text: modelData[0]
                        icon.source: Symbols.source(modelData[1])
                        display: AbstractButton.TextUnderIcon
                        width: implicitWidth + 16
                    }
                }
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "settings.close"
                visible: root.showsCloseButton
                //% "Close"
                //: Close button
                text: qsTrId("close_button")
                onClicked: root.closeRequested()
            }
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.selectedTab
            GeneralSettingsTab {}
            ICloudSettingsView {}
            SpotlightSettingsTab {}
            IntelligenceSettingsTab {}
        }
    }
    Shortcut {
        enabled: root.showsCloseButton
        sequence: StandardKey.Cancel // qmllint disable unqualified
        onActivated: root.closeRequested()
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform
import Tavrin.Settings

// The settings view: four tabs, opened on General; a Close button only when shown as a sheet.
// `context` is what the window hands its tabs: the store and the services they reach.
Pane {
    id: root

    required property SettingsContext context
    property bool showsCloseButton: false
    property int selectedTab: SettingsTab.General
    signal closeRequested()

    // Shown anew: back on General, without the tabs' warnings and alerts of before.
    function reset() {
        selectedTab = SettingsTab.General
        spotlight.tabState.resetViewState()
    }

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
                    model: SettingsTab.allCases
                    // The labels are the tabs' raw values, looked up in the catalog.
                    TabButton {
                        required property int modelData
                        objectName: "settings.tab" + modelData
                        text: SettingsTab.label(modelData)
                        icon.source: Symbols.source(SettingsTab.symbolName(modelData))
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
            GeneralSettingsTab {
                context: root.context
            }
            ICloudSettingsView {}
            SpotlightSettingsTab {
                id: spotlight
                context: root.context
            }
            IntelligenceSettingsTab {
                context: root.context
            }
        }
    }
    // Only while the panel is shown: a closed sheet must leave Escape to the window.
    Shortcut {
        enabled: root.showsCloseButton && root.visible
        sequence: StandardKey.Cancel // qmllint disable unqualified
        onActivated: root.closeRequested()
    }
}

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

    // Whether the tabs' pages are made after the panel, each a little at a time between the
    // window's events, rather than with it: a panel made in the background then comes in several
    // short pieces. Turned off (finishPages()), the pages still being made are finished at once.
    property bool makesPagesAside: false
    // Whether a tab's page is still being made.
    readonly property bool preparing: general.status === Loader.Loading || sync.status === Loader.Loading
        || spotlight.status === Loader.Loading || intelligence.status === Loader.Loading

    // Shown anew: back on General, without the tabs' warnings and alerts of before.
    function reset() {
        selectedTab = SettingsTab.General
        const spotlightPage = spotlight.item as SpotlightSettingsTab
        spotlightPage?.tabState.resetViewState()
    }
    // Every page made, before the panel is shown.
    function finishPages() {
        makesPagesAside = false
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
                // At the end of the row: the right in a left-to-right interface, the left in a
                // right-to-left one (the row is mirrored there).
                Layout.rightMargin: 8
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
            // The pages' components reach the panel by its id.
            // qmllint disable unqualified
            Loader {
                id: general
                asynchronous: root.makesPagesAside
                sourceComponent: GeneralSettingsTab {
                    context: root.context
                }
            }
            Loader {
                id: sync
                asynchronous: root.makesPagesAside
                sourceComponent: ICloudSettingsView {}
            }
            Loader {
                id: spotlight
                asynchronous: root.makesPagesAside
                sourceComponent: SpotlightSettingsTab {
                    context: root.context
                }
            }
            Loader {
                id: intelligence
                asynchronous: root.makesPagesAside
                sourceComponent: IntelligenceSettingsTab {
                    context: root.context
                }
            }
            // qmllint enable unqualified
        }
    }
    // Only while the panel is shown: a closed sheet must leave Escape to the window.
    Shortcut {
        enabled: root.showsCloseButton && root.visible
        sequence: StandardKey.Cancel // qmllint disable unqualified
        onActivated: root.closeRequested()
    }
}

import QtQuick

// The advanced-search filters. Not built yet: it shows nothing.
Item {
    id: root

    signal closeRequested()

    objectName: "advancedSearchView"
    implicitWidth: 480
    implicitHeight: 520
}

import QtQuick

// The Manage Libraries sheet: the libraries with filter, rename and delete. Not built yet.
Item {
    id: root

    objectName: "manageLibrariesSheet"
    implicitWidth: 520
    implicitHeight: 360
}

import QtQuick

// The rename form of a library, shown above the Manage Libraries sheet. Not built yet.
Item {
    id: root

    objectName: "renameLibraryForm"
    implicitWidth: 360
    implicitHeight: 120
}

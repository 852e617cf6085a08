import QtQuick

// The sidebar: libraries, mailboxes, webmail categories, smart categories and the label tree.
// Not built yet: it shows nothing.
Item {
    id: root

    objectName: "sidebarView"
    implicitWidth: 240
    implicitHeight: 400
}

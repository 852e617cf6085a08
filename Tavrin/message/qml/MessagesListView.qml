import QtQuick

// The message list of the content column, with its search field. Not built yet: it shows
// nothing.
Item {
    id: root

    required property string searchText
    required property string activeLibraryTitle

    // The user typed in the search field.
    signal searchTextEdited(string text)

    objectName: "messagesListView"
    implicitWidth: 380
    implicitHeight: 400
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform
import Tavrin.Message

// The message list of the content column: a header with the title, the number of messages, the
// active library's title and the search field, then one row per message. It filters nothing: the
// window hands it the list, the search text and the selection, and hears what the user typed and
// which row they chose.
Item {
    id: root

    required property MessageListModel messages
    required property string searchText
    required property string activeLibraryTitle

    // The user typed in the search field.
    signal searchTextEdited(string text)
    // The user chose a row.
    signal messageSelected(string id)
    // While messageSelected is told: the row was chosen by a key that steps through the list.
    property bool steppingByKey: false

    function selectRow(row: int) {
        if (row >= 0 && row < root.messages.count)
            root.messageSelected(root.messages.messageID(row))
    }
    function stepToRow(row: int) {
        root.steppingByKey = true
        root.selectRow(row)
        root.steppingByKey = false
    }
    // The chosen row is scrolled into view whenever the choice changes, also when it was made in
    // the same turn as the rows themselves (an item opened from system search at start): once the
    // rows are laid out, the list is put on it.
    function showSelectedRow() {
        const row = root.messages.selectedRow
        if (row < 0 || row >= list.count)
            return
        if (!list.itemAtIndex(row))
            list.fillWhole()
        list.currentIndex = row
        list.positionViewAtIndex(row, ListView.Contain)
        // Rows differ in height and are measured only once made: a far jump lands on estimated
        // heights, so once the rows there are made the list is placed on the row again.
        placeAgain.row = row
        placeAgain.restart()
    }
    Timer {
        id: placeAgain
        property int row: -1
        interval: 0
        onTriggered: {
            if (row >= 0 && row < list.count && row === root.messages.selectedRow)
                list.positionViewAtIndex(row, ListView.Contain)
        }
    }
    readonly property int selectedRow: root.messages.selectedRow
    onSelectedRowChanged: showSelection.restart()
    // A new list is shown where it will be looked at before a row of it is drawn: at the chosen
    // row, or at its top without one, so that rows are made only there.
    readonly property int listGeneration: root.messages.listGeneration
    onListGenerationChanged: {
        const row = root.messages.selectedRow
        // Rows added to a list without a current row make the view take its first one: the
        // current row is put back on the chosen one, or none, and follows it again.
        list.currentIndex = Qt.binding(() => root.messages.selectedRow)
        if (row >= 0 && row < list.count) {
            list.fillWhole()
            list.positionViewAtIndex(row, ListView.Contain)
        } else {
            list.positionViewAtBeginning()
        }
    }
    // The list's first rows are made in two steps, each drawn before the next: the top half of the
    // view when the first messages come (before the view hears of the rows and makes them), the
    // rest in the next frame. A screenful of rows made in one turn holds up the window for longer
    // than a frame.
    readonly property int rowCount: root.messages.count
    onRowCountChanged: {
        if (root.rowCount > 0 && !list.madeRows)
            list.displayMarginEnd = -list.height / 2
        list.madeRows = list.madeRows || root.rowCount > 0
    }
    // The rest of the first rows are made in the frame after the one that draws the first ones:
    // the view is told once that frame is under way (a view told during a frame lays itself out
    // only when something else asks for a frame).
    Connections {
        target: root.Window.window
        enabled: list.displayMarginEnd < 0
        function onAfterAnimating() {
            fillAfterFrame.start()
        }
    }
    Timer {
        id: fillAfterFrame
        interval: 0
        onTriggered: list.fillWhole()
    }
    // One row is made ahead, hidden, while the list has none: the first row made pays for what
    // all rows share (the row's code readied, its icons read), in a turn of its own after a frame
    // rather than in the turn that makes the first screenful. It goes once the list has its rows.
    property Item rowAhead: null
    Connections {
        target: root.Window.window
        enabled: !list.madeRows && !root.rowAhead
        function onAfterAnimating() {
            makeRowAhead.start()
        }
    }
    Timer {
        id: makeRowAhead
        interval: 0
        onTriggered: {
            if (!list.madeRows && !root.rowAhead)
                root.rowAhead = rowAheadComponent.createObject(root)
        }
    }
    Component {
        id: rowAheadComponent
        // With no sender address, no avatar is looked up for it.
        MessageRowView {
            objectName: ""
            visible: false
            messageID: ""
            subject: ""
            sender: ""
            senderName: ""
            senderAddress: ""
            dateText: ""
            snippet: ""
            attachmentCount: 1
            conversationCount: 2
            conversationText: ""
            showsBadgeLine: true
        }
    }
    Timer {
        id: showSelection
        interval: 0
        onTriggered: root.showSelectedRow()
    }

    objectName: "messagesListView"
    implicitWidth: 380
    implicitHeight: 400

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Pane {
            Layout.fillWidth: true
            leftPadding: 16
            rightPadding: 16
            topPadding: 12
            bottomPadding: 12
            background: Rectangle { color: palette.window }

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.alignment: Qt.AlignBaseline
                        //% "Messages"
                        //: Messages list title
                        text: qsTrId("messages_title")
                        font.pixelSize: 20
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Item { Layout.fillWidth: true }
                    Label {
                        objectName: "messages.count"
                        Layout.alignment: Qt.AlignBaseline
                        text: Numbers.digits(root.messages.count)
                        font.pixelSize: 12
                        color: palette.placeholderText
                    }
                }
                Label {
                    objectName: "messages.activeLibraryTitle"
                    Layout.fillWidth: true
                    // A library's or a label's name: isolated, without the overrides it may carry,
                    // and on the leading side, since the isolate lends the line no direction.
                    text: BidiText.isolated(root.activeLibraryTitle)
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 12
                    color: palette.placeholderText
                    elide: Text.ElideRight
                }
                TextField {
                    objectName: "messages.searchField"
                    Layout.fillWidth: true
                    implicitHeight: 32
                    //% "Search by subject or content"
                    //: Search field placeholder
                    placeholderText: qsTrId("search_placeholder")
                    text: root.searchText
                    onTextEdited: root.searchTextEdited(text)
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: palette.mid
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: list
                objectName: "messages.list"
                anchors.fill: parent
                clip: true
                focus: true
                model: root.messages
                currentIndex: root.messages.selectedRow // kept on it by showSelectedRow() too
                keyNavigationEnabled: false
                // No rows are made ahead in the background: when the list is replaced while one of
                // those is on its way, Qt cancels it by a row number the new list may not have,
                // and warns.
                cacheBuffer: 0
                // Rows that scroll out are kept and filled with other messages, which costs less
                // than making rows anew when the list jumps or changes.
                reuseItems: true
                highlightMoveDuration: 0
                // Rows have been made for a list (the first ones are made in two steps).
                property bool madeRows: false
                Component.onCompleted: madeRows = count > 0
                // Rows are made over the whole view again.
                function fillWhole() {
                    displayMarginEnd = 0
                    if (root.rowAhead) {
                        root.rowAhead.destroy()
                        root.rowAhead = null
                    }
                }
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                delegate: MessageRowView {
                    width: ListView.view.width
                    highlighted: ListView.isCurrentItem
                }
                // A click on a row chooses it (the rows themselves only draw).
                TapHandler {
                    onTapped: point => {
                        list.forceActiveFocus()
                        root.selectRow(list.indexAt(point.position.x, point.position.y))
                    }
                }
                // Each key moves from the chosen row, which follows every choice at once; the view's
                // current row follows it only a turn later, so that keys read together (key repeat
                // while the window was busy) would each move from the same row.
                Keys.onUpPressed: root.stepToRow(Math.max(0, root.messages.selectedRow - 1))
                Keys.onDownPressed: root.stepToRow(root.messages.selectedRow + 1)
                Keys.onPressed: event => {
                    const page = Math.max(1, Math.floor(list.height / Math.max(1, list.currentItem ? list.currentItem.height : 60)))
                    const row = root.messages.selectedRow
                    if (event.key === Qt.Key_Home)
                        root.stepToRow(0)
                    else if (event.key === Qt.Key_End)
                        root.stepToRow(root.messages.count - 1)
                    else if (event.key === Qt.Key_PageUp)
                        root.stepToRow(Math.max(0, row - page))
                    else if (event.key === Qt.Key_PageDown)
                        root.stepToRow(Math.min(root.messages.count - 1, row + page))
                    else
                        return
                    event.accepted = true
                }
            }
            ContentUnavailable {
                objectName: "messages.placeholder"
                anchors.centerIn: parent
                visible: root.messages.count === 0
                //% "No messages"
                //: Empty list placeholder
                text: qsTrId("no_messages_placeholder")
                symbol: "envelope"
                description: BidiText.isolated(root.activeLibraryTitle)
            }
        }
    }
}

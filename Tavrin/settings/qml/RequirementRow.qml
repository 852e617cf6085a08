import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One system requirement with a green check when it is met and a red cross when it is not.
RowLayout {
    id: root

    required property string requirement
    required property bool isMet

    Layout.fillWidth: true

    SymbolIcon {
        objectName: "requirement.mark"
        symbol: root.isMet ? "checkmark.circle.fill" : "xmark.circle.fill"
        tint: root.isMet ? "#34c759" : "#ff3b30"
    }
    Label {
        Layout.fillWidth: true
        text: root.requirement
        textFormat: Text.PlainText
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform

// A switch bound two-way to one yes/no setting, with its text (and symbol) before it and a
// tooltip. `toggled` reports a switch by the user, after the value was stored.
RowLayout {
    id: root

    required property string key
    required property bool defaultValue
    required property string text
    property string symbol
    property string tip
    signal toggled(bool on)

    Layout.fillWidth: true

    Setting {
        id: setting
        key: root.key
        defaultValue: root.defaultValue
    }
    SymbolIcon {
        visible: root.symbol.length > 0
        symbol: root.symbol
    }
    Label {
        Layout.fillWidth: true
        text: root.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
    Switch {
        id: control
        objectName: root.key
        ToolTip.visible: hovered && root.tip.length > 0
        ToolTip.text: root.tip
        ToolTip.delay: 600
        onToggled: {
            setting.value = checked
            root.toggled(checked)
        }
    }
    // Kept in step with the stored value, whoever changes it.
    Binding {
        target: control
        property: "checked"
        value: setting.value
    }
}

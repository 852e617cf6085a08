import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Message
import Tavrin.Platform

// The body-mode picker (Text or HTML) and, while the HTML is shown, the background picker (Auto,
// Light, Dark). Each segment is a button drawn checked while its value is the chosen one.
RowLayout {
    id: root

    required property MessageDetailController detail

    spacing: 8

    Label {
        //% "Body"
        //: Body selector title
        text: qsTrId("body_picker_title")
    }
    Row {
        objectName: "messageDetail.bodyMode"
        Layout.maximumWidth: 220
        Button {
            objectName: "messageDetail.bodyMode.text"
            //% "Text"
            //: Text body mode
            text: qsTrId("body_mode_text")
            checked: root.detail.displayMode === "text"
            onClicked: root.detail.displayMode = "text"
        }
        Button {
            objectName: "messageDetail.bodyMode.html"
            //% "HTML"
            //: HTML body mode
            text: qsTrId("body_mode_html")
            checked: root.detail.displayMode === "html"
            onClicked: root.detail.displayMode = "html"
        }
    }
    Row {
        objectName: "messageDetail.background"
        visible: root.detail.displayMode === "html"
        //% "HTML Background"
        //: HTML background picker title
        Accessible.name: qsTrId("html_background_picker_title")
        //% "Change HTML reader background"
        //: Tooltip for HTML background selector
        Accessible.description: qsTrId("html_background_picker_help")

        BackgroundChoice {
            value: "auto"
            checked: root.detail.htmlBackgroundPreference === "auto"
            onClicked: root.detail.htmlBackgroundPreference = "auto"
            symbol: "circle.lefthalf.filled"
            //% "Auto"
            //: HTML background follows system appearance
            title: qsTrId("html_background_auto")
        }
        BackgroundChoice {
            value: "light"
            checked: root.detail.htmlBackgroundPreference === "light"
            onClicked: root.detail.htmlBackgroundPreference = "light"
            symbol: "sun.max"
            //% "Light"
            //: HTML background forced to light
            title: qsTrId("html_background_light")
        }
        BackgroundChoice {
            value: "dark"
            checked: root.detail.htmlBackgroundPreference === "dark"
            onClicked: root.detail.htmlBackgroundPreference = "dark"
            symbol: "moon"
            //% "Dark"
            //: HTML background forced to dark
            title: qsTrId("html_background_dark")
        }
    }

    component BackgroundChoice: ToolButton {
        id: choice

        required property string value
        required property string symbol
        required property string title

        objectName: "messageDetail.background." + value
        display: AbstractButton.IconOnly
        icon.source: Symbols.source(choice.symbol)
        icon.width: 16
        icon.height: 16
        ToolTip.visible: hovered
        ToolTip.text: choice.title
        ToolTip.delay: 600
        Accessible.name: choice.title
    }
}

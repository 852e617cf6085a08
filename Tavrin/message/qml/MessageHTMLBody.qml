import Tavrin.Message

// The message's HTML as the detail shows it: its prepared document, appearance and inversion.
HTMLView {
    id: root

    required property MessageDetailController detail

    objectName: "messageDetail.html"
    html: root.detail.htmlToDisplay
    appearance: root.detail.effectiveHTMLAppearance
    invertContent: root.detail.shouldInvertHTML
}

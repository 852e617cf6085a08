pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrin.Message

// The language-model toolbar of the detail: the sparkles and one chip per feature that is on
// (summary, category, tone, replies), with the summary and reply popovers under their chips.
// Chip titles are shown as written, in every interface language.
RowLayout {
    id: root

    required property MessageDetailController detail

    spacing: 8

    GradientSymbol {
        symbol: "sparkles"
        size: 15
    }
    IntelligenceChip {
        id: summaryChip
        objectName: "intelligence.summary"
        visible: root.detail.showsSummaryChip
        //% "Resumir"
        //: Language-model chip: summarizes the shown message
        title: qsTrId("Resumir")
        systemImage: "text.alignleft"
        isLoading: root.detail.isGeneratingSummary
        isActive: root.detail.hasSummary
        onClicked: root.detail.summaryChipClicked()

        IntelligencePopover {
            id: summaryPopover
            objectName: "intelligence.summaryPopover"
            shown: root.detail.showSummaryPopover
            //% "Resumen"
            title: qsTrId("Resumen")
            //% "Regenerar resumen"
            regenerateTip: qsTrId("Regenerar resumen")
            isRegenerating: root.detail.isGeneratingSummary
            maxBodyHeight: 260
            onRegenerateRequested: root.detail.regenerateSummary()
            onDismissed: root.detail.showSummaryPopover = false

            TextEdit {
                objectName: "intelligence.summaryText"
                width: summaryPopover.bodyWidth
                topPadding: 2
                bottomPadding: 2
                text: root.detail.generatedSummary
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                readOnly: true
                selectByMouse: true
                color: summaryChip.palette.text
                selectionColor: summaryChip.palette.highlight
                selectedTextColor: summaryChip.palette.highlightedText
                font.pixelSize: 12
            }
        }
    }
    IntelligenceChip {
        objectName: "intelligence.category"
        visible: root.detail.showsCategoryChip
        //% "Categoría"
        //: Language-model chip: detects the message's category
        title: qsTrId("Categoría")
        systemImage: "tag"
        isLoading: root.detail.isDetectingCategory
        isActive: root.detail.hasCategory
        onClicked: root.detail.categoryChipClicked()
    }
    IntelligenceChip {
        objectName: "intelligence.tone"
        visible: root.detail.showsToneChip
        //% "Tono"
        //: Language-model chip: analyzes the message's tone
        title: qsTrId("Tono")
        systemImage: "face.smiling"
        isLoading: root.detail.isAnalyzingSentiment
        isActive: root.detail.hasSentiment
        onClicked: root.detail.toneChipClicked()
    }
    IntelligenceChip {
        objectName: "intelligence.replies"
        visible: root.detail.showsRepliesChip
        //% "Respuestas"
        //: Language-model chip: suggests replies to the message
        title: qsTrId("Respuestas")
        systemImage: "arrowshape.turn.up.left"
        isLoading: root.detail.isGeneratingReplies
        isActive: root.detail.hasReplies
        onClicked: root.detail.repliesChipClicked()

        IntelligencePopover {
            id: repliesPopover
            objectName: "intelligence.repliesPopover"
            shown: root.detail.showRepliesPopover
            //% "Respuestas sugeridas"
            title: qsTrId("Respuestas sugeridas")
            //% "Regenerar respuestas"
            regenerateTip: qsTrId("Regenerar respuestas")
            isRegenerating: root.detail.isGeneratingReplies
            maxBodyHeight: 320
            onRegenerateRequested: root.detail.regenerateReplies()
            onDismissed: root.detail.showRepliesPopover = false

            Column {
                objectName: "intelligence.replyList"
                width: repliesPopover.bodyWidth
                topPadding: 2
                bottomPadding: 2
                spacing: 10
                Repeater {
                    model: root.detail.replySuggestions
                    SmartReplyPill {
                        width: repliesPopover.bodyWidth
                        suggestions: root.detail.replySuggestions
                    }
                }
            }
        }
    }
    Item { Layout.fillWidth: true }
}

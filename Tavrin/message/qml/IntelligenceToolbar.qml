pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrin.Message

// The language-model toolbar of the detail: the sparkles and one chip per feature that is on
// (summary, category, tone, replies), with the summary and reply popovers under their chips.
// Chip titles are shown as written, in every interface language.
RowLayout {
    id: root

    required property IntelligenceControls controls

    spacing: 8

    GradientSymbol {
        symbol: "sparkles"
        size: 15
    }
    IntelligenceChip {
        id: summaryChip
        objectName: "intelligence.summary"
        visible: root.controls.showsSummaryChip
        //% "Resumir"
        //: Language-model chip: summarizes the shown message
        title: qsTrId("Resumir")
        systemImage: "text.alignleft"
        isLoading: root.controls.isGeneratingSummary
        isActive: root.controls.hasSummary
        onClicked: root.controls.summaryChipClicked()

        IntelligencePopover {
            id: summaryPopover
            objectName: "intelligence.summaryPopover"
            shown: root.controls.showSummaryPopover
            //% "Resumen"
            title: qsTrId("Resumen")
            //% "Regenerar resumen"
            regenerateTip: qsTrId("Regenerar resumen")
            isRegenerating: root.controls.isGeneratingSummary
            maxBodyHeight: 260
            onRegenerateRequested: root.controls.regenerateSummary()
            onDismissed: root.controls.showSummaryPopover = false

            TextEdit {
                objectName: "intelligence.summaryText"
                width: summaryPopover.bodyWidth
                topPadding: 2
                bottomPadding: 2
                text: root.controls.generatedSummary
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
        visible: root.controls.showsCategoryChip
        //% "Categoría"
        //: Language-model chip: detects the message's category
        title: qsTrId("Categoría")
        systemImage: "tag"
        isLoading: root.controls.isDetectingCategory
        isActive: root.controls.hasCategory
        onClicked: root.controls.categoryChipClicked()
    }
    IntelligenceChip {
        objectName: "intelligence.tone"
        visible: root.controls.showsToneChip
        //% "Tono"
        //: Language-model chip: analyzes the message's tone
        title: qsTrId("Tono")
        systemImage: "face.smiling"
        isLoading: root.controls.isAnalyzingSentiment
        isActive: root.controls.hasSentiment
        onClicked: root.controls.toneChipClicked()
    }
    IntelligenceChip {
        objectName: "intelligence.replies"
        visible: root.controls.showsRepliesChip
        //% "Respuestas"
        //: Language-model chip: suggests replies to the message
        title: qsTrId("Respuestas")
        systemImage: "arrowshape.turn.up.left"
        isLoading: root.controls.isGeneratingReplies
        isActive: root.controls.hasReplies
        onClicked: root.controls.repliesChipClicked()

        IntelligencePopover {
            id: repliesPopover
            objectName: "intelligence.repliesPopover"
            shown: root.controls.showRepliesPopover
            //% "Respuestas sugeridas"
            title: qsTrId("Respuestas sugeridas")
            //% "Regenerar respuestas"
            regenerateTip: qsTrId("Regenerar respuestas")
            isRegenerating: root.controls.isGeneratingReplies
            maxBodyHeight: 320
            onRegenerateRequested: root.controls.regenerateReplies()
            onDismissed: root.controls.showRepliesPopover = false

            Column {
                objectName: "intelligence.replyList"
                width: repliesPopover.bodyWidth
                topPadding: 2
                bottomPadding: 2
                spacing: 10
                Repeater {
                    model: root.controls.replySuggestions
                    SmartReplyPill {
                        width: repliesPopover.bodyWidth
                        suggestions: root.controls.replySuggestions
                    }
                }
            }
        }
    }
    Item { Layout.fillWidth: true }
}

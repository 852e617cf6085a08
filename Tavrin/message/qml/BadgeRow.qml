import QtQuick
import Tavrin.Message

// The chips under the subject, wrapping onto as many lines as the width needs.
ChipFlowLayout {
    id: root

    required property MessageBadgeModel model

    objectName: "messageDetail.badges"
    mirrored: root.LayoutMirroring.enabled
    spacing: 6
    lineSpacing: 6

    Repeater {
        model: root.model
        delegate: BadgeChip {}
    }
}

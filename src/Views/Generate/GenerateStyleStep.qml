import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The six style directions, and the real rating and review that one of them needs.
ColumnLayout {
    id: step

    required property GenerateFlow flow

    spacing: 12

    SupportSummary { support: step.flow.support }

    GridLayout {
        columns: 3
        columnSpacing: 10
        rowSpacing: 10

        Repeater {
            model: step.flow.directions

            DirectionCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 10
                onClicked: step.flow.chooseDirection(entry.id)
            }
        }
    }

    FormCard {
        visible: step.flow.asksForProof

        FormRow {
            label: "Rating"

            FormField {
                placeholderText: "Your real App Store rating, e.g. 4.8"
                text: step.flow.rating
                onTextEdited: step.flow.rating = text
            }
        }

        FormRow {
            label: "Review"
            last: true

            FormField {
                placeholderText: "A real review, word for word"
                text: step.flow.review
                onTextEdited: step.flow.review = text
            }
        }
    }

    Caption {
        visible: step.flow.asksForProof
        text: "Only real ratings and reviews — made-up ones get screenshots rejected. "
              + "Leave these empty and honest feature badges are used instead."
        color: Colors.tertiary
        horizontalAlignment: Text.AlignHCenter
    }
}

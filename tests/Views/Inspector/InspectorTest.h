#pragma once

#include "State/Editor/EditorModel.h"
#include "support/window/WindowTest.h"

/// A test of the real window with the design inspector open on the iOS page "home", in English and German.
class InspectorTest : public WindowTest {
protected:
    /// Launches with these stored styles.
    void openInspector(const QJsonValue& styles = QJsonObject());

    /// A control, or a row by its label, inside a section of the panel on show.
    static ui::Target inSection(const QString& section, const QString& name);
    /// What the backend holds once the editor's saves are through.
    QJsonValue storedStyles();
    /// The next edit comes after a pause, and so begins an undo step.
    void pause() { m_now += std::chrono::seconds(1); }

    QString set = openSet({"home", "list"}, {"en", "de"});

private:
    EditBurst::Time m_now;
};

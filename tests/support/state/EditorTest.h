#pragma once

#include "State/Editor/EditorModel.h"
#include "State/Editor/EditorSession.h"
#include "support/state/StateTest.h"

/// A test with a loaded editor on the page "home" of a set with the pages "home" and "list", in English and German.
class EditorTest : public StateTest {
protected:
    EditorTest();

    /// Replace the set's stored document, and wait until the editor has it.
    void storeStyles(const QJsonValue& styles);
    void storeTexts(const QJsonValue& texts);

    /// What the backend holds once the editor's saves are through; of the first set unless another is named.
    QJsonValue storedStyles(const std::optional<QString>& setId = {});
    QJsonValue storedTexts(const std::optional<QString>& setId = {});

    /// Makes the page or the set active, and waits for the editor's loads.
    void showPage(const QString& page, const QString& locale = "en");
    void showSet(const QString& setId);
    /// Turns "home" into a built-in screen, and gives the key of its first in-screen text.
    QString showBuiltinPage();

    const QString set = openSet({"home", "list"}, {"en", "de"});
    EditorModel editor{app(), dialogs};
    EditorSession session{app(), editor};
};

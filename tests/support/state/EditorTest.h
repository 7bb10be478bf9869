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

    /// Starts `work` and runs it to its end, holding back each measurement of a page. While one is held and
    /// `editsAt` says so of its number (from 1), an edit is stored: a text layer more on "home", and its title's
    /// outline at 3. Gives the ids of those layers.
    QStringList editAtEachMeasurement(const std::function<QCoro::Task<>()>& work,
                                      const std::function<bool(int measurement)>& editsAt);
    /// The editor and the backend hold the same styles, with the layers and the outline of `editAtEachMeasurement`.
    void expectEditsKept(const QStringList& layers);

    const QString set = openSet({"home", "list"}, {"en", "de"});
    EditorModel editor{app(), dialogs};
    EditorSession session{app(), editor};
};

#pragma once

#include "Net/APIClient.h"
#include "Net/ImageStore.h"
#include "State/Library/AppModel.h"
#include "Support/Settings.h"
#include "support/BackendTest.h"
#include "support/InterceptingCarrier.h"
#include "support/state/ScriptedDialogs.h"

/// A test with an `AppModel` on the real client and backend. Each part is made on first use, so a test can change
/// `options` or `settings` before that, and a derived fixture can hand `app()` to its own members.
class StateTest : public BackendTest {
protected:
    explicit StateTest(HTMLRenderer::Options renderer = {}) { options.renderer = renderer; }

    /// Between the client and the backend: records, fails and holds back requests.
    InterceptingCarrier& wire();
    virtual APIClient& client();
    virtual ImageStore& images();
    /// Connected, with the pages of its active set loaded.
    virtual AppModel& app();

    /// Adds an app that is not on the store, and gives its id.
    QString makeApp(const QString& name = "Recipes", const QJsonObject& profile = {});
    /// Adds a set of upload pages, each labelled with its id, and gives its id. A new library has no set, so the
    /// first one becomes active.
    QString makeSet(const QStringList& pages = {"home", "list"}, const QStringList& locales = {"en"},
                    const std::optional<QString>& appId = {});
    /// As `makeSet`, and makes it active with its first page.
    QString openSet(const QStringList& pages = {"home", "list"}, const QStringList& locales = {"en"},
                    const std::optional<QString>& appId = {});

    /// Writes a file below the test's folder, with the folders above it, and gives its path.
    QString writeFile(const QString& name, const QByteArray& content);

    Settings settings{folder.filePath("settings.ini")};
    ScriptedDialogs dialogs;

private:
    std::optional<InterceptingCarrier> m_wire;
    std::optional<APIClient> m_client;
    std::optional<ImageStore> m_images;
    std::optional<AppModel> m_app;
};

#pragma once

#include "Local/Storage/Rows.h"
#include "support/BackendTest.h"

#include <QImage>

/// A backend whose set "s", in English and German, has a page of each source: "up", "drawn" and the built-in "home".
class PageTest : public BackendTest {
protected:
    void SetUp() override;

    /// Stores a set as it is, without the checks of the routes.
    void storeSet(const QString& id, const QList<PageRow>& pages, const QStringList& locales = {"en", "de"});

    /// Restarts the backend with one function of the core script replaced by this JavaScript function.
    void replaceInScript(const QString& name, const QString& function);

    /// Posts a picture, and gives the reply's JSON.
    QJsonValue upload(const QString& address, const QByteArray& picture, const QString& contentType = "image/png");
    /// The picture that a GET answers.
    QImage image(const QString& address);

    QStringList cachedFiles() const;
};

/// Checks for the JSON refusal with this status and message.
testing::AssertionResult isRefusal(const Response& reply, int status, const QString& message);

#pragma once

#include "Support/Completion.h"

#include <QJsonValue>
#include <QWebEnginePage>

class RenderProfile;

/// `text` as a JavaScript string literal.
QString jsString(const QString& text);

/// A web page that can wait for a script's promise and report its exception, and that stays where it was sent.
class ScriptPage : public QWebEnginePage {
public:
    ScriptPage(RenderProfile& profile, QObject* parent);

    /// Runs the body of an asynchronous function, out of the reach of the page's own scripts. One at a time.
    Completion<QJsonValue> call(const QString& body);

protected:
    bool acceptNavigationRequest(const QUrl& address, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;

private:
    const RenderProfile& m_profile;
    /// The engine hands back only what a script has at once, so the outcome comes as a console line with this prefix.
    QString m_token;
    Completion<QJsonValue> m_outcome;
};

#pragma once

#include "Support/Completion.h"

#include <QJsonValue>
#include <QWebEnginePage>

#include <functional>

class RenderProfile;

/// `text` as a JavaScript string literal.
QString jsString(const QString& text);

/// A web page that can wait for a script's promise and report its exception, and that stays where it was sent.
///
/// It asks nobody anything: a dialog, a file chooser, a permission or full screen that its scripts ask for is
/// refused at once, as there is nobody to answer, and a box of Qt's would wait for an answer in a nested event loop,
/// inside which the page's web view could be destroyed.
class ScriptPage : public QWebEnginePage {
public:
    ScriptPage(RenderProfile& profile, QObject* parent);

    /// Runs the body of an asynchronous function, out of the reach of the page's own scripts. One at a time.
    Completion<QJsonValue> call(const QString& body);

    /// Calls `changed` as soon as the page changes the host document shown now, or leaves its frame.
    void watchHost(std::function<void()> changed);

protected:
    bool acceptNavigationRequest(const QUrl& address, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;
    void javaScriptAlert(const QUrl& origin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& proposal,
                          QString* answer) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& chosen, const QStringList& types) override;

private:
    const RenderProfile& m_profile;
    /// The engine hands back only what a script has at once, so the outcome comes as a console line with this prefix.
    QString m_token;
    Completion<QJsonValue> m_outcome;
    /// The line that the host's watch writes.
    QString m_hostToken;
    std::function<void()> m_hostChanged;
};

#pragma once

#include "Support/Completion.h"

#include <QJsonValue>
#include <QUrl>
#include <QWebEnginePage>

#include <functional>

class RenderProfile;

/// `text` as a JavaScript string literal.
QString jsString(const QString& text);

/// The web page of a host document that shows one page in a frame: it can wait for a script's promise and report
/// its exception, and it stays where it was sent.
///
/// The page in the frame has an origin of its own, which reaches neither its host nor any storage of another page.
/// Our scripts reach it through an agent that runs in their own world in the frame, over a channel that the agent
/// hands to the host with this page's key before any script of the page runs. It asks nobody anything: a dialog, a file
/// chooser, a permission or full screen that its scripts ask for is refused at once, as there is nobody to answer, and
/// a box of Qt's would wait for an answer in a nested event loop, inside which the page's web view could be destroyed.
class ScriptPage : public QWebEnginePage {
public:
    /// `page` is where the one page that this host will show is published.
    ScriptPage(RenderProfile& profile, QUrl page);

    const QUrl& pageAddress() const { return m_pageAddress; }
    /// Readies the page for a host that shows the page at `page`, in the same process. Nothing of the host shown now
    /// is heard from again: its watch is forgotten, and its agent's key no longer opens anything.
    void readdress(QUrl page);

    /// Runs the body of an asynchronous function whose `window` and `document` are the page's, out of the reach of
    /// the page's own scripts. One at a time, with `callHost`.
    Completion<QJsonValue> call(const QString& body);
    /// Runs the body of an asynchronous function whose `host` is the window around the page's frame.
    Completion<QJsonValue> callHost(const QString& body);

    /// Calls `changed` as soon as the host document shown now changes, or the page leaves its document.
    void watchHost(std::function<void()> changed);
    /// Hears nothing more from the watch of the host shown now, which our own scripts are to change.
    void unwatchHost() { m_hostChanged = nullptr; }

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
    Completion<QJsonValue> start(const QString& script);
    void addAgent();

    const RenderProfile& m_profile;
    QUrl m_pageAddress;
    /// What the agent in the page's frame asks of a call.
    QString m_key;
    /// The engine hands back only what a script has at once, so the outcome comes as a console line with this prefix.
    QString m_token;
    Completion<QJsonValue> m_outcome;
    /// The line that the host's watch and the page's agent write.
    QString m_hostToken;
    std::function<void()> m_hostChanged;
};

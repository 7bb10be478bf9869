/*
 * Wires the models together, opens the QML window on them and gets unsaved edits out when the
 * process ends. References go down a chain, from the client to the models, and are gathered in the
 * services that QML receives. There are two ways out: shutDown is a coroutine that the caller must
 * wait for, while sendUnsentWithoutEventLoop blocks its caller and sends from a second thread.
 */
#include "App/Application.h"

#include "Local/Carrier.h"
#include "Local/Request.h"
#include "Support/Async.h"
#include "Support/Json.h"
#include "Support/JsonDecoding.h"

#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QThread>

Q_IMPORT_QML_PLUGIN(Drovik_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Drovik_ViewsPlugin)

using namespace std::chrono_literals;

// Members are initialised in the order the header declares them, whatever the order here. A model
// must therefore be declared after those it is handed, as m_editor comes after m_app and before
// m_chats.
Application::Application(const Surroundings& surroundings)
    : m_client(surroundings.carrier)
    , m_images(m_client)
    , m_fonts(m_client)
    , m_tools(surroundings.settings, surroundings.toolPlaces)
    , m_devices(surroundings.deviceTools)
    , m_updater(surroundings.settings, surroundings.updates)
    , m_app(m_client, m_images, surroundings.settings)
    , m_sheets(m_app)
    , m_gallery(m_app, surroundings.dialogs)
    , m_editor(m_app, surroundings.dialogs)
    , m_editorSession(m_app, m_editor)
    , m_generation(m_app, m_editor)
    , m_chats(m_app, m_editor, m_tools)
    , m_services({
          .backend = surroundings.backend,
          .carrier = surroundings.carrier,
          .settings = surroundings.settings,
          .dialogs = surroundings.dialogs,
          .client = m_client,
          .images = m_images,
          .fonts = m_fonts,
          .tools = m_tools,
          .devices = m_devices,
          .updater = m_updater,
          .sheets = m_sheets,
          .app = m_app,
          .gallery = m_gallery,
          .editor = m_editor,
          .generation = m_generation,
          .chats = m_chats,
      })
{
}

QQuickWindow* Application::openWindow()
{
    m_engine.addImportPath(":/qt/qml");
    m_quitting.attach(m_services);
    // Initial properties reach only root objects created afterwards, so they are set before the
    // load.
    m_engine.setInitialProperties(
        {{"services", QVariant::fromValue(&m_services)}, {"quitting", QVariant::fromValue(&m_quitting)}});
    m_engine.load(QUrl("qrc:/qt/qml/Drovik/Views/Shell/MainWindow.qml"));
    // After a failed load the list is empty, value(0) gives null and the cast keeps it null.
    return qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
}

QCoro::Task<> Application::shutDown()
{
    // Generation and chats both hold the editor, so they are stopped before its last edits are
    // flushed.
    m_generation.closeJob();
    m_chats.stopAll();
    co_await attempt(withTimeout(m_editor.flushSaves(), 10s, "Saving took too long."));
}

void Application::sendUnsentWithoutEventLoop()
{
    const auto request = [](const QString& path, const QString& set, const QJsonValue& document) {
        return Request{.method = "POST",
                       .path = path,
                       .query = {{"set", set}},
                       .body = json::serialize(document),
                       .contentType = "application/json"};
    };
    // The requests are built in full on the calling thread, and the sender captures its own copy,
    // so it does not read the editor.
    QList<Request> requests;
    const QMap<QString, TextsDocument> texts = m_editor.unsentTexts();
    for (auto unsent = texts.cbegin(); unsent != texts.cend(); ++unsent)
        requests.append(request("/api/texts", unsent.key(), json::encode(unsent.value())));
    const QMap<QString, StylesDocument> styles = m_editor.unsentStyles();
    for (auto unsent = styles.cbegin(); unsent != styles.cend(); ++unsent)
        requests.append(request("/api/styles", unsent.key(), json::encode(unsent.value())));
    if (requests.isEmpty())
        return;

    // The main thread waits here, so nothing else touches what the requests reach. A thread of Qt's own has timers.
    const std::chrono::milliseconds patience = 5s;
    Carrier& carrier = m_services.carrier;
    // The same patience bounds each request and the wait for them all: if the first takes 4 s, the
    // rest have 1 s before the caller goes on.
    QThread* const sender = QThread::create([requests, &carrier, patience] {
        for (const Request& request : requests)
            std::ignore = QCoro::waitFor(attempt(withTimeout(carrier.send(request), patience, "")));
    });
    sender->start();
    // Left to the end of the process if the library does not answer.
    sender->wait(QDeadlineTimer(patience));
}

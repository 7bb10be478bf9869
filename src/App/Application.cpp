#include "App/Application.h"

#include "Support/Async.h"

#include <QQmlExtensionPlugin>
#include <QQuickWindow>

Q_IMPORT_QML_PLUGIN(Drovik_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Drovik_ViewsPlugin)

using namespace std::chrono_literals;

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
    m_engine.setInitialProperties(
        {{"services", QVariant::fromValue(&m_services)}, {"quitting", QVariant::fromValue(&m_quitting)}});
    m_engine.load(QUrl("qrc:/qt/qml/Drovik/Views/Shell/MainWindow.qml"));
    return qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
}

QCoro::Task<> Application::shutDown()
{
    m_generation.closeJob();
    m_chats.stopAll();
    co_await attempt(withTimeout(m_editor.flushSaves(), 10s, "Saving took too long."));
}

#include "App/Application.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Drovik_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Drovik_ViewsPlugin)

Application::Application(LocalBackend::Options options)
    : m_backend(std::move(options))
{
    m_engine.addImportPath(":/qt/qml");
    m_engine.setInitialProperties({{"shell", QVariant::fromValue(&m_shell)}});
    m_engine.load(QUrl("qrc:/qt/qml/Drovik/Views/Shell/MainWindow.qml"));
}

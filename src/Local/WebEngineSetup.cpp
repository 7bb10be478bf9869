#include "Local/WebEngineSetup.h"

#include "Local/LocalBackend.h"

#include <QQuickWindow>
#include <QWebEngineUrlScheme>

#include <unistd.h>

void setUpWebEngine()
{
    QWebEngineUrlScheme scheme(LocalBackend::baseURL.scheme().toUtf8());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);

    // Chromium's sandbox refuses to start as root.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // Software drawing gives the same pixels on every machine, and far quicker captures where there is no GPU.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

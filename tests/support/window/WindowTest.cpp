/*
 * Builds the application on the first call of `services`, out of the test's own backend, settings
 * and dialogs, and opens its window on launch. `quit` closes the window, waits for the shutdown
 * and destroys the application, after which the next use of `services` builds a new one. `client`,
 * `images` and `app` follow this state: they give the application's objects while it exists, and
 * those of the base class before and after.
 */
#include "support/window/WindowTest.h"

#include "App/Application.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

WindowTest::WindowTest() = default;

WindowTest::~WindowTest()
{
    // Runs while the base class still exists, so the backend, settings and dialogs handed to the
    // application outlast its shutdown.
    quit();
}

Services& WindowTest::services()
{
    if (!m_application) {
        m_application = std::make_unique<Application>(Application::Surroundings{
            .backend = backend(),
            .carrier = wire(),
            .settings = settings,
            .dialogs = dialogs,
            .toolPlaces = {.folders = qEnvironmentVariable("DROVIK_AI_TOOLS_PATH").split(u':', Qt::SkipEmptyParts)},
            .deviceTools = {.xcrunFolders = {toolFolder}, .adbFolders = {toolFolder}},
            .updates = updates,
        });
    }
    return m_application->services();
}

QuitState& WindowTest::quitting()
{
    // Makes sure that the application exists before the pointer is followed.
    services();
    return m_application->quitting();
}

void WindowTest::launchWithoutWaiting()
{
    services();
    m_window = m_application->openWindow();
    if (!m_window || !QTest::qWaitForWindowActive(m_window, 30'000))
        throw std::runtime_error("The window did not open");
}

void WindowTest::launch()
{
    launchWithoutWaiting();
    if (!eventually([&] { return app().connection().phase != ConnectionState::Phase::connecting; }))
        throw std::runtime_error("The library is still being opened");
    await(editor().loaded());
}

void WindowTest::quit()
{
    if (!m_application)
        return;
    // The pointer is cleared before the window closes, so nothing that runs meanwhile finds it
    // through `m_window`.
    if (m_window)
        std::exchange(m_window, nullptr)->close();
    await(m_application->shutDown());
    m_application.reset();
}

QVariant WindowTest::evaluate(const QString& script)
{
    QQuickItem* const view = ui::item("preview");
    QJSEngine& engine = *qmlEngine(view);
    const QJSValue result = engine.newObject();
    // The answer comes later, through a callback that stores it on the `result` object shared with
    // this function. The property exists even if the script yields undefined, so the wait below
    // tells an empty answer from none.
    engine.evaluate("(view, script, result) => view.runJavaScript(script, value => result.value = value)")
        .call({engine.toScriptValue(view), script, result});
    EXPECT_TRUE(eventually([&] { return result.hasProperty("value"); }));
    return result.property("value").toVariant();
}

QQuickItem* WindowTest::addToWindow(const QByteArray& qml, QQuickItem* parent)
{
    QQmlComponent component(qmlEngine(m_window));
    component.setData("import QtQuick; import QtQuick.Layouts; import Drovik.Design; import Drovik.Views\n" + qml,
                      QUrl("qrc:/Added.qml"));
    auto* const item = qobject_cast<QQuickItem*>(component.beginCreate(qmlContext(m_window)));
    if (!item)
        throw std::runtime_error(component.errorString().toStdString());
    // Only an item that declares `services` is given it, and this happens before `completeCreate`,
    // so that its bindings and completion handlers can already use it.
    if (item->property("services").isValid())
        component.setInitialProperties(item, {{"services", QVariant::fromValue(&services())}});
    // The window owns the item from here on and deletes it with itself; the parent item set next
    // only decides where it is drawn.
    item->setParent(m_window);
    item->setParentItem(parent ? parent : m_window->property("contentItem").value<QQuickItem*>());
    item->setZ(100);
    component.completeCreate();
    return item;
}

APIClient& WindowTest::client()
{
    return m_application ? services().client : StateTest::client();
}

ImageStore& WindowTest::images()
{
    return m_application ? services().images : StateTest::images();
}

AppModel& WindowTest::app()
{
    return m_application ? services().app : StateTest::app();
}

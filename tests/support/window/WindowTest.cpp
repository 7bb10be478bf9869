#include "support/window/WindowTest.h"

#include "App/Application.h"

#include <QQuickWindow>
#include <QTest>

WindowTest::WindowTest() = default;

WindowTest::~WindowTest()
{
    quit();
}

Services& WindowTest::services()
{
    if (!m_application) {
        m_application = std::make_unique<Application>(
            Application::Surroundings{backend(), wire(), settings, dialogs, {.folders = {toolFolder}}});
    }
    return m_application->services();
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
    if (m_window)
        std::exchange(m_window, nullptr)->close();
    await(m_application->finishSaving());
    m_application.reset();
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

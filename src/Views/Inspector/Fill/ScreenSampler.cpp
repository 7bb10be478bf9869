#include "Views/Inspector/Fill/ScreenSampler.h"

#include "Views/Inspector/Fill/FrozenScreen.h"
#include "Views/Inspector/Fill/PortalColorRequest.h"

#include <QGuiApplication>

QCoro::Task<std::optional<QColor>> screenSampler::pickColor()
{
    const Completion<std::optional<QColor>> choice;

    // Wayland shows no program the others' windows, so there the desktop does the picking.
    if (QGuiApplication::platformName().startsWith(u"wayland")) {
        const PortalColorRequest request(choice);
        co_return co_await choice.wait();
    }

    std::vector<std::unique_ptr<FrozenScreen>> screens;
    for (QScreen* screen : QGuiApplication::screens())
        screens.push_back(std::make_unique<FrozenScreen>(*screen, choice));
    co_return co_await choice.wait();
}

/*
 * Keeps the 3D section's flag in the settings, and looks up the active page's source.
 */
#include "Views/Inspector/Panels/PhonePanelState.h"

#include "State/Library/AppModel.h"
#include "Support/Settings.h"

namespace {

const QString show3DKey = "inspector.phone3D";

} // namespace

void PhonePanelState::start()
{
    follow(app(), &AppModel::pagesChanged, &AppModel::activePageChanged);
}

bool PhonePanelState::show3D() const
{
    return services().settings.flag(show3DKey);
}

void PhonePanelState::setShow3D(bool isShown)
{
    services().settings.setFlag(show3DKey, isShown);
    // The flag lives in the settings, so its change is announced here.
    emit changed();
}

bool PhonePanelState::isBuiltin() const
{
    // Without an active page no id matches, and the answer is false.
    return std::ranges::any_of(app().pages(), [this](const SetPage& page) {
        return page.id == app().activePage() && page.source == PageSource::builtin;
    });
}

/*
 * Brings the state of the models to the preview page as one script call. Changes in the models or
 * in the box height start a timer, which gathers the state and sends it if it differs from what
 * was sent last. Nothing is sent until the page has reported that it is ready, and that report
 * sends the first state itself. In the other direction, the boxes that the page measures go into
 * the editor model.
 */
#include "Views/Canvas/Preview/PreviewCoordinator.h"

#include "Local/LocalBackend.h"
#include "Local/LocalSchemeHandler.h"
#include "Net/APIClient.h"
#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"
#include "Support/Files.h"
#include "Views/Canvas/Preview/PreviewHost.h"

#include <QQuickWebEngineProfile>
#include <QWebChannel>

namespace {

// The version is part of the address, so a changed picture gets a new address and is not taken
// from a cache.
QUrl pictureUrl(const QString& path, const PageTarget& target, int version)
{
    return APIClient::url(
        path,
        {{"set", target.set}, {"page", target.page}, {"os", rawValue(target.os)}, {"v", QString::number(version)}});
}

} // namespace

void PreviewCoordinator::start()
{
    follow(app(), &AppModel::activeSetChanged, &AppModel::activePageChanged, &AppModel::activeLocaleChanged,
           &AppModel::osChanged, &AppModel::themeChanged, &AppModel::renderVersionChanged);
    follow(editor(), &EditorModel::setLoaded, &EditorModel::stylesChanged, &EditorModel::titleChanged,
           &EditorModel::picturesChanged, &EditorModel::editingTextChanged);

    // With its default interval of zero the timer fires once the pending events are handled. Each
    // further change restarts it, so five signals from one edit end in one `apply`.
    m_applySoon.setSingleShot(true);
    m_applySoon.callOnTimeout(this, &PreviewCoordinator::apply);
    connect(this, &ViewState::changed, &m_applySoon, qOverload<>(&QTimer::start));
}

void PreviewCoordinator::serve(QObject* profile, QObject* channel)
{
    // Both arguments have to be of the types cast to here, as the results are used unchecked.
    qobject_cast<QQuickWebEngineProfile*>(profile)->installUrlSchemeHandler(
        LocalBackend::baseURL.scheme().toUtf8(), new LocalSchemeHandler(services().carrier, profile));

    const PreviewHost::Listener listener{
        .onReady =
            [this] {
                m_isReady = true;
                apply();
            },
        .onRects = [this](const CanvasRects& rects) { editor().setRects(rects); },
    };
    // The host is a child of this object, so the listener's captured `this` does not outlive it.
    // The page finds the host under the registered name.
    qobject_cast<QWebChannel*>(channel)->registerObject("host", new PreviewHost(services().client, listener, this));
}

void PreviewCoordinator::load()
{
    // A fresh page has received nothing. If the last state were kept, an equal one would be
    // skipped and the page would stay empty.
    m_isReady = false;
    m_applied.reset();
    if (const auto page = files::read(files::dataFolder() + "/assets/preview/index.html"))
        emit pageRequested(QString::fromUtf8(*page), LocalBackend::baseURL);
}

std::optional<PreviewState> PreviewCoordinator::currentState() const
{
    const std::optional<PageTarget> target = PageTarget::active(app());
    // Until another set has been read the last page stays, rather than a flash of the default style.
    const bool awaitsSet = editor().isLoading() && !editor().styles();
    if (!target || app().isShowingAppStore() || awaitsSet)
        return std::nullopt;

    // Pictures also change outside the editor, as by a drop on the gallery, and that raises only the render version.
    const int renderVersion = app().renderVersion();
    const PagePictures& pictures = editor().pictures();
    // The two counters are added so that a step in either gives a new value: 3 and 2 make 5, and a
    // new render makes 6.
    return PreviewState{
        .target = *target,
        .previewVersion = pictures.previewVersion + renderVersion,
        .style = editor().resolved(),
        .title = editor().title(),
        .hasBackground = pictures.hasBackground,
        .backgroundURL = pictureUrl("/api/background", *target, pictures.backgroundVersion),
        .hasOverlay = pictures.hasOverlay,
        .overlayURL = pictureUrl("/api/overlay", *target, pictures.overlayVersion),
        .boxHeight = m_boxHeight,
        .editing = editor().editingKey(),
    };
}

void PreviewCoordinator::apply()
{
    const std::optional<PreviewState> state = currentState();
    // Being called too early loses nothing, because `onReady` calls this again.
    if (!m_isReady || !state || state == m_applied)
        return;
    m_applied = state;
    // The script does nothing in a page that has not defined the object.
    emit scriptRequested("window.__drovik && window.__drovik.apply("
                         + QString::fromUtf8(json::serialize(state->jsonObject())) + ");");
}

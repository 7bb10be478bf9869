#pragma once

#include <QStringList>

#include <optional>

struct JobFolders;

/// One screen of the user's app.
struct FoundScreen {
    /// Unique within a job; it becomes the id of the screen's page.
    QString id;
    QString name;
    QString summary;
    /// The view's source file, as the tool wrote it.
    QString file;
    bool recommended = false;

    bool operator==(const FoundScreen&) const = default;
};

/// An image of the app that can serve as a sticker.
struct StickerAsset {
    QString name;
    QString path;

    bool operator==(const StickerAsset&) const = default;
};

/// The look that the tool proposes for an app's screenshots.
struct AppDesign {
    QString summary;
    QString mood;
    /// "solid" or "gradient".
    QString background;
    QStringList colors;
    QString titleColor;
    QString accentColor;
    /// "nunito" or "openrunde".
    QString font;
    QList<StickerAsset> stickerAssets;
    bool suggestsStickers = false;

    bool operator==(const AppDesign&) const = default;
};

/// The platforms and appearances that an app really has: at least one of each.
struct AppSupport {
    bool ios = true;
    bool android = false;
    bool light = true;
    bool dark = false;
    QString evidence;

    /// A sentence for the user on each platform and appearance for which nothing is made.
    QStringList notices() const;

    bool operator==(const AppSupport&) const = default;
};

/// Reading the reply of the run that studies an app's source code.
namespace discovery {

QList<FoundScreen> parseScreens(const QString& reply);
std::optional<AppDesign> parseDesign(const QString& reply, const JobFolders& folders);
std::optional<AppSupport> parseSupport(const QString& reply);

/// The ids to tick at first: five recommended screens, or the first five if none is recommended.
QSet<QString> firstChoice(const QList<FoundScreen>& screens);

} // namespace discovery

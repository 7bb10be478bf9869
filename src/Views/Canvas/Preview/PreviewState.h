#pragma once

#include "Net/Style/ResolvedStyle.h"
#include "State/Editor/PageTarget.h"

/// Everything that the preview page draws from.
struct PreviewState {
    PageTarget target;
    /// A new value makes the page load the phone's screen again.
    int previewVersion = 0;
    ResolvedStyle style;
    QString title;
    bool hasBackground = false;
    QUrl backgroundURL;
    bool hasOverlay = false;
    QUrl overlayURL;
    /// The preview's height in points, from which the page derives its scale.
    double boxHeight = 0;
    /// The object that the page hides because it is being typed into.
    std::optional<QString> editing;

    QJsonObject jsonObject() const;

    bool operator==(const PreviewState&) const = default;
};

#pragma once

#include "Net/KesmoText.h"
#include "Net/Replies.h"
#include "State/Editor/CanvasRects.h"
#include "State/Editor/StyleHistory.h"

/// Where style edits go: to the page in every language, or in the active one only.
enum class StyleScope { all, locale };

/// Which face of the inspector column is shown.
enum class InspectorMode { chat, design };

/// The editor's short message; an empty text means none.
struct StatusLine {
    QString text;
    bool isError = false;

    bool operator==(const StatusLine&) const = default;
};

/// Which pictures the open page has. A version only grows, and tells the views to fetch that picture again.
struct PagePictures {
    bool hasScreen = false;
    bool hasBackground = false;
    bool hasOverlay = false;
    int screenVersion = 0;
    int backgroundVersion = 0;
    int overlayVersion = 0;
    /// Of the preview's own page, which draws the phone's screen.
    int previewVersion = 0;

    bool operator==(const PagePictures&) const = default;
};

/// Everything that `EditorModel` shows, as one value, so that several fields can change before anyone is told.
struct EditorState {
    std::optional<TextsDocument> texts;
    std::optional<StylesDocument> styles;
    StyleHistory history;
    StyleScope styleScope = StyleScope::all;

    QString title;
    std::optional<ScreenTextsResponse> screenTexts;
    QMap<QString, QString> screenValues;
    PagePictures pictures;

    std::optional<CanvasSelection> selection;
    std::optional<CanvasSelection> editingText;
    CanvasRects rects;

    StatusLine status;
    InspectorMode inspectorMode = InspectorMode::chat;
    bool isDownloading = false;
    bool isShowingStickers = false;
    bool isImportingImage = false;
};

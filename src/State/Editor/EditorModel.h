#pragma once

#include "Net/Platform.h"
#include "Net/Style/ResolvedStyle.h"
#include "State/Editor/DocumentSaver.h"
#include "State/Editor/EditBurst.h"
#include "State/Editor/EditorState.h"
#include "State/Editor/LayerStack.h"
#include "State/Editor/PageTarget.h"

class APIClient;
class AppModel;
class FileDialogs;

/// The set and page being edited. Operations act on the application's active page and never throw: a failure that
/// the user must see goes to `status`. Each signal comes after all the fields of a change have their new values.
class EditorModel : public QObject {
    Q_OBJECT

public:
    enum class StyleTarget { page, locale, allPages };
    /// Nothing as a value clears the field, so that it falls back.
    using StyleChanges = QMap<StyleField, std::optional<JSONValue>>;

    EditorModel(AppModel& app, FileDialogs& dialogs, QObject* parent = nullptr);

    // Loading and saving. `EditorSession` starts the loads when the selection changes.
    QCoro::Task<> loadSet();
    QCoro::Task<> loadPage();
    /// Asks again whether the page has a screen, which an import or a generation may have given it.
    QCoro::Task<> checkScreen();
    bool isLoading() const { return m_isLoadingSet || m_isLoadingPage; }
    /// Waits until no load is under way.
    QCoro::Task<> loaded();
    QCoro::Task<> flushStyleSave() { return m_styleSaver.flush(); }
    QCoro::Task<> flushTextSave() { return m_textSaver.flush(); }
    /// Sends whatever still waits for its save: for quitting, and before the backend is asked about the page.
    QCoro::Task<> flushSaves();
    /// Whether an edit of texts or styles is not stored yet: it waits for its save, is on its way, or was refused.
    bool hasUnsentChanges() const { return m_textSaver.hasUnsent() || m_styleSaver.hasUnsent(); }
    /// What is not stored yet, by set: for a last send where the event loop can no longer run.
    QMap<QString, TextsDocument> unsentTexts() const { return m_textSaver.allUnsent(); }
    QMap<QString, StylesDocument> unsentStyles() const { return m_styleSaver.allUnsent(); }

    // Every other writer of a set's texts and styles (fitting, generation, the chat's follow-ups) goes through these,
    // so that neither it nor an edit undoes the other. `change` works on the newest version: the editor's own while it
    // holds the set, edits and all, else the one not yet stored, else the stored one. It tells whether it changed
    // anything; if so, the document is saved at once, in turn with the edits. Gives whether it changed anything, and
    // throws what kept the document from being read or stored; a change that was made stays for the next save.
    QCoro::Task<bool> changeStyles(QString set, std::function<bool(StylesDocument&)> change);
    QCoro::Task<bool> changeTexts(QString set, std::function<bool(TextsDocument&)> change);
    /// The newest version of a set's styles, as `changeStyles` would start from.
    QCoro::Task<StylesDocument> newestStyles(QString set);

    // Styles
    const std::optional<StylesDocument>& styles() const { return m_state.styles; }
    StyleScope styleScope() const { return m_state.styleScope; }
    void setStyleScope(StyleScope scope) { assign(m_state.styleScope, scope); }
    QString styleKey(const QString& page, const QString& locale) const;
    KesmoStyle pageStyle(const QString& page) const;
    KesmoStyle localeStyle(const QString& page, const QString& locale) const;
    ResolvedStyle resolved(const QString& page, const QString& locale) const;
    /// Of the active page in the active language.
    ResolvedStyle resolved() const;
    /// Writes in the current scope and saves after a pause. Takes no checkpoint.
    void setStyle(StyleField field, const std::optional<JSONValue>& value);
    /// Writes whatever the scope and saves at once. Takes no checkpoint.
    void setStyleFields(const StyleChanges& fields, StyleTarget target);
    /// Writes a field of a page that may no longer be on show, where `setStyle` wrote it while it was at that scope.
    QCoro::Task<> setStyleOf(PageTarget page, StyleScope scope, StyleField field, std::optional<JSONValue> value);
    /// Changes a layer of a page that may no longer be on show, as `updateLayer` did while it was at that scope. Both
    /// show a failure.
    QCoro::Task<> updateLayerOf(PageTarget page, StyleScope scope, QString id, std::function<void(KesmoLayer&)> change);
    void copyBackgroundToAllPages(const QString& sourcePage);

    // Undo covers styles and layers, not texts.
    const QList<StylesDocument>& undoStack() const { return m_state.history.undoStack(); }
    const QList<StylesDocument>& redoStack() const { return m_state.history.redoStack(); }
    void checkpoint();
    /// Takes a checkpoint only for the first of a run of edits, so that one drag is one undo step.
    void checkpointIfIdle();
    void setClock(EditBurst::Clock clock) { m_inspectorEdits.setClock(std::move(clock)); }
    void undo();
    void redo();

    // Texts
    const std::optional<TextsDocument>& texts() const { return m_state.texts; }
    /// The title of the active page in the active language, as typed.
    const QString& title() const { return m_state.title; }
    void setTitle(const QString& title);
    /// Another page's or language's title is saved at once; the active one like a typed title.
    QCoro::Task<> setTitle(QString title, QString page, QString locale);
    /// What was typed into the title or a text layer of a page that the editor no longer holds, as when another set
    /// was chosen in the middle of the typing. It is stored in that page, in turn with the other writers; each call
    /// stores the newest `typed`, so that the order in which the calls take their turns does not matter.
    QCoro::Task<> storeTypedText(PageTarget page, CanvasSelection object, std::shared_ptr<const QString> typed);
    const std::optional<ScreenTextsResponse>& screenTexts() const { return m_state.screenTexts; }
    const QMap<QString, QString>& screenValues() const { return m_state.screenValues; }
    void setScreenValue(const QString& key, const QString& value);
    void resetScreenTexts();
    void scheduleTextSave();

    // Layers. `setLayers`, `updateLayer` and `setStack` leave the checkpoint to the caller; the others take their own.
    QList<KesmoLayer> layers() const;
    std::optional<KesmoLayer> layer(const QString& id) const;
    std::optional<KesmoLayer> selectedLayer() const;
    void setLayers(const QList<KesmoLayer>& layers);
    void updateLayer(const QString& id, const std::function<void(KesmoLayer&)>& change);
    QString addTextLayer();
    void duplicateLayer(const QString& id);
    void deleteLayer(const QString& id);
    void renameLayer(const QString& id, const QString& name);
    QList<StackItem> stack() const { return layerStack::of(layers()); }
    void setStack(const QList<StackItem>& items);
    void arrange(const QString& id, ArrangeMove move);
    void place(const QString& asset, bool sticker, const std::optional<QString>& name);
    /// Uploads a picture in any format that can be imported, and places it.
    QCoro::Task<> addPicture(QByteArray data, bool sticker, std::optional<QString> name);
    /// Uploads a picture, and lets the layer show it instead of its own.
    QCoro::Task<> replacePicture(QString id, QByteArray data);
    QCoro::Task<> addPackSticker(QString pack, QString file);
    QCoro::Task<> addEmoji(QString emoji);

    // The page's pictures, in any format that can be imported.
    const PagePictures& pictures() const { return m_state.pictures; }
    QCoro::Task<> setScreen(QByteArray data, bool localeOnly = false, std::optional<ThemeName> appearance = {});
    /// Whichever page is open by now.
    QCoro::Task<> storeScreen(PageTarget target, QByteArray data, bool localeOnly, std::optional<ThemeName> appearance);
    QCoro::Task<> removeScreen(bool localeOnly = false);
    QCoro::Task<> setBackground(QByteArray data);
    QCoro::Task<> removeBackground();
    QCoro::Task<> downloadPNG();
    bool isDownloading() const { return m_state.isDownloading; }

    // Canvas
    const std::optional<CanvasSelection>& selection() const { return m_state.selection; }
    void setSelection(const std::optional<CanvasSelection>& object) { assign(m_state.selection, object); }
    const std::optional<CanvasSelection>& editingText() const { return m_state.editingText; }
    void setEditingText(const std::optional<CanvasSelection>& object) { assign(m_state.editingText, object); }
    /// How the preview page names the object that it must hide under the inline editor.
    std::optional<QString> editingKey() const;
    const CanvasRects& rects() const { return m_state.rects; }
    void setRects(const CanvasRects& rects) { assign(m_state.rects, rects); }

    // What the editor shows around the canvas
    const StatusLine& status() const { return m_state.status; }
    /// Belongs to the page on show and to the action that it reports. It stays until the next message, until
    /// `clearAfter` if given, or until the user moves on: to another page, to another action on the page's pictures or
    /// to an export, or to another set.
    void setStatus(const StatusLine& status, std::optional<std::chrono::milliseconds> clearAfter = {});
    InspectorMode inspectorMode() const { return m_state.inspectorMode; }
    void setInspectorMode(InspectorMode mode) { assign(m_state.inspectorMode, mode); }
    bool isShowingStickers() const { return m_state.isShowingStickers; }
    void setShowingStickers(bool isShowing) { assign(m_state.isShowingStickers, isShowing); }
    bool isImportingImage() const { return m_state.isImportingImage; }
    void setImportingImage(bool isImporting) { assign(m_state.isImportingImage, isImporting); }

signals:
    /// `storeTypedText` was called.
    void typedElsewhere();
    /// A load of the set has ended, whether or not it changed anything.
    void setLoaded();
    void stylesChanged();
    void styleScopeChanged();
    void historyChanged();
    void textsChanged();
    void titleChanged();
    void screenTextsChanged();
    void screenValuesChanged();
    /// The title or an in-screen text was edited, as opposed to loaded.
    void textEdited();
    void picturesChanged();
    void isDownloadingChanged();
    void selectionChanged();
    void editingTextChanged();
    void rectsChanged();
    void statusChanged();
    void inspectorModeChanged();
    void isShowingStickersChanged();
    void isImportingImageChanged();

private:
    /// Emits the signal of every field that differs from what the views were last told.
    void notify();

    template <typename T>
    void assign(T& field, const T& value)
    {
        field = value;
        notify();
    }

    void showError(const std::exception& error);
    /// The set and page that a message is about.
    std::pair<QString, std::optional<QString>> pageOnShow() const;
    /// A new action makes the message of an earlier one stale.
    void beginAction() { setStatus({}); }
    QSizeF canvasSize() const;

    bool holdsActiveStyles() const;
    bool canEditPage() const;
    void saveStylesNow();
    void restore(bool (StyleHistory::*step)(StylesDocument&));
    QCoro::Task<> sendStyles(QString set, StylesDocument styles);

    bool holdsActiveTexts() const;
    void adoptText();
    void noteTextEdit();
    QCoro::Task<> sendTexts(QString set, TextsDocument texts);
    void finishLoad();
    /// Waits until no load and no other change of a set's documents is under way, and takes the turn.
    QCoro::Task<Completion<>> changeTurn();
    template <typename Document>
    QCoro::Task<bool> changeDocument(QString set, std::function<bool(Document&)> change,
                                     std::optional<Document> EditorState::* held,
                                     DocumentSaver<Document> EditorModel::* saver,
                                     QCoro::Task<Document> (APIClient::*fetch)(QString));
    void noteDocumentChange();
    /// What a reader of a set that the editor does not hold must see.
    template <typename Document>
    QCoro::Task<Document> unheld(QString set, DocumentSaver<Document> EditorModel::* saver,
                                 QCoro::Task<Document> (APIClient::*fetch)(QString));

    void addLayer(const KesmoLayer& layer);
    QCoro::Task<> placeUploaded(QString set, QCoro::Task<QString> upload, bool sticker, std::optional<QString> name);
    QCoro::Task<QString> uploadLayerAsset(QString set, QByteArray data);

    void noteScreenChange(const PageTarget& target, bool exists);
    void noteBackgroundChange(const PageTarget& target, bool exists);

    AppModel& m_app;
    FileDialogs& m_dialogs;
    EditorState m_state;
    EditorState m_notified;

    /// The set that the documents and the history belong to.
    std::optional<QString> m_set;
    /// The page and language that `title` and `screenValues` belong to.
    std::optional<std::pair<QString, QString>> m_textOwner;
    /// Typed, but not yet written into `texts`.
    bool m_hasUnwrittenText = false;
    // What the next text save that succeeds has to bring about.
    bool m_announcesTextSave = false;
    bool m_reloadsPreview = false;

    int m_setToken = 0;
    int m_pageToken = 0;
    bool m_isLoadingSet = false;
    bool m_isLoadingPage = false;
    Completion<> m_loadFinished;
    /// Settled once the latest change of a set's documents by another writer is through.
    std::optional<Completion<>> m_lastChange;

    DocumentSaver<StylesDocument> m_styleSaver;
    DocumentSaver<TextsDocument> m_textSaver;
    EditBurst m_inspectorEdits;
    QTimer m_statusTimer;
    std::pair<QString, std::optional<QString>> m_statusPage;
};

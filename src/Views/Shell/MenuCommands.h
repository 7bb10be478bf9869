#pragma once

#include "State/Editor/LayerStack.h"
#include "Views/Common/ViewState.h"

/// What the items of the menu bar do, and when they can.
class MenuCommands : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    /// Whether a page is being edited; the two that follow hold only then.
    Q_PROPERTY(bool inEditor READ inEditor NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(bool hasLayer READ hasLayer NOTIFY changed)
    Q_PROPERTY(QString switchOsTitle READ switchOsTitle NOTIFY changed)
    Q_PROPERTY(QString switchThemeTitle READ switchThemeTitle NOTIFY changed)

public:
    bool inEditor() const;
    bool hasSelection() const;
    bool hasLayer() const { return selectedLayer().has_value(); }
    QString switchOsTitle() const;
    QString switchThemeTitle() const;

    Q_INVOKABLE void newSet();
    Q_INVOKABLE void switchOs();
    Q_INVOKABLE void switchTheme();

    // These step through the typing in a text that has the keyboard, and otherwise through the editor's history.
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    /// Sends keys such as "Ctrl+C" to whatever has the keyboard.
    Q_INVOKABLE void pressKeys(const QString& keys);

    Q_INVOKABLE void duplicateLayer();
    Q_INVOKABLE void deleteLayer();
    Q_INVOKABLE void deselect();
    Q_INVOKABLE void insertText();
    Q_INVOKABLE void insertSticker();
    Q_INVOKABLE void insertImage();
    Q_INVOKABLE void bringForward() { arrange(ArrangeMove::forward); }
    Q_INVOKABLE void sendBackward() { arrange(ArrangeMove::backward); }
    Q_INVOKABLE void bringToFront() { arrange(ArrangeMove::toFront); }
    Q_INVOKABLE void sendToBack() { arrange(ArrangeMove::toBack); }

private:
    void start() override;
    std::optional<QString> selectedLayer() const;
    void arrange(ArrangeMove move);
};

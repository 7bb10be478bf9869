#pragma once

#include "Net/Replies.h"
#include "Views/Common/ViewState.h"

#include <QCoro/QCoroTask>
#include <QVariantList>

/// The emoji and the library's sticker packs. Choosing a sticker closes the picker and places it on the page.
class StickerPickerState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    /// Each with a `value` for `tab` and a `label`.
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)
    /// A pack's id; empty for the emoji.
    Q_PROPERTY(QString tab READ tab WRITE chooseTab NOTIFY changed)
    Q_PROPERTY(QStringList emoji READ emoji CONSTANT)
    /// Of the pack on show, each with its `name`, `file` and `url`.
    Q_PROPERTY(QVariantList stickers READ stickers NOTIFY stickersChanged)
    Q_PROPERTY(bool isLoading MEMBER m_isLoading NOTIFY changed)
    Q_PROPERTY(QString error MEMBER m_error NOTIFY changed)
    /// The pack that `addToPack` adds to, which need not exist yet.
    Q_PROPERTY(QString targetPack READ targetPack NOTIFY changed)

public:
    QVariantList tabs() const;
    QString tab() const { return m_tab; }
    void chooseTab(const QString& pack);
    static QStringList emoji();
    QVariantList stickers() const;
    QString targetPack() const { return m_tab.isEmpty() ? "My Stickers" : m_tab; }

    Q_INVOKABLE void placeEmoji(const QString& emoji);
    Q_INVOKABLE void placeSticker(const QString& file);
    // Both ask for a picture file.
    Q_INVOKABLE void placeOwnPicture() { importOntoPage(); }
    Q_INVOKABLE void addToPack() { importIntoPack(targetPack()); }

signals:
    void tabsChanged();
    void stickersChanged();

private:
    void start() override { loadPacks(); }
    QCoro::Task<> loadPacks();
    QCoro::Task<> showTab(QString pack);
    QCoro::Task<> importOntoPage();
    QCoro::Task<> importIntoPack(QString pack);

    QList<StickerPack> m_packs;
    QString m_tab;
    QList<StickerItem> m_stickers;
    bool m_isLoading = false;
    QString m_error;
    int m_token = 0;
};

#pragma once

#include "Views/Common/ViewState.h"

#include <QCoro/QCoroTask>
#include <QUrl>

/// One picture of the library that an `ImageWell` shows, replaces and removes. Subclasses say which.
class ImageWellState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract")
    Q_PROPERTY(bool isSet READ isSet NOTIFY changed)
    Q_PROPERTY(bool canRemove READ canRemove NOTIFY changed)
    Q_PROPERTY(QUrl url READ url NOTIFY changed)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)

public:
    virtual bool isSet() const = 0;
    virtual bool canRemove() const { return isSet(); }
    virtual QUrl url() const = 0;
    bool isBusy() const { return m_running > 0; }

    Q_INVOKABLE void pick() { choose(); }
    Q_INVOKABLE void remove() { run(onRemove()); }

    /// The MIME type under which a drag holds a picture itself; empty when it holds none.
    Q_INVOKABLE static QString pictureFormat(const QStringList& formats);
    Q_INVOKABLE static bool isFile(const QList<QUrl>& urls) { return urls.value(0).isLocalFile(); }
    /// Takes the first file only.
    Q_INVOKABLE void dropFiles(const QList<QUrl>& urls) { upload(urls.value(0).toLocalFile()); }
    Q_INVOKABLE void dropData(const QByteArray& data) { run(onPick(data)); }

private:
    /// The editor refuses bytes that are no picture, says so in its status line, and keeps what is stored.
    virtual QCoro::Task<> onPick(QByteArray data) = 0;
    virtual QCoro::Task<> onRemove() = 0;

    QCoro::Task<> choose();
    void upload(const QString& path);
    QCoro::Task<> run(QCoro::Task<> work);

    int m_running = 0;
};

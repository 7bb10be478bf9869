#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

class APIClient;
struct CanvasRects;

/// All that the preview page can call through the web channel.
class PreviewHost : public QObject {
    Q_OBJECT

public:
    struct Listener {
        std::function<void()> onReady;
        std::function<void(const CanvasRects&)> onRects;
    };

    PreviewHost(APIClient& client, Listener listener, QObject* parent);

    /// "ready" once per load, and "rects" with the boxes as JSON text. Boxes that cannot be read are dropped.
    Q_INVOKABLE void post(const QString& name, const QString& body);
    /// Asks for the decorations on the page's behalf: a web view cannot POST to the private scheme.
    Q_INVOKABLE void decor(const QString& query, const QString& body, int requestId);

signals:
    void decorReady(int requestId, bool ok, const QString& reply);

private:
    QCoro::Task<> fetchDecor(QString query, QString body, int requestId);

    APIClient& m_client;
    Listener m_listener;
};

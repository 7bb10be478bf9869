#pragma once

#include <QWebEngineUrlSchemeHandler>

class Carrier;

/// Answers a web view's GETs on the private scheme. The web engine passes on neither request bodies nor statuses,
/// so any other method is denied, and a reply outside 2xx fails the load.
/// Install it only on a profile whose pages are our own: it opens the whole library to them.
class LocalSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    explicit LocalSchemeHandler(Carrier& carrier, QObject* parent = nullptr);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    Carrier& m_carrier;
};

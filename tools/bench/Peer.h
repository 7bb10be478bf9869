#pragma once

#include <QCoro/QCoroTask>
#include <QProcess>

#include "Support/Completion.h"

#include <memory>

#include <QJsonArray>
#include <QJsonObject>

/// The do-it-yourself way that Drovik is measured against: a warm Chromium under Playwright, which sets a plain page
/// with the screenshot inline and takes its picture at the size of a composite. Its script is bench/peer.mjs.
class Peer {
public:
    /// The one of this run, started on first use. Nothing when the browser or Node.js is missing, or the browser did
    /// not start; `reason()` says why.
    static QCoro::Task<Peer*> shared();
    static QString reason();
    /// Ends the browser, before the application ends.
    static void stop();

    ~Peer();

    /// Milliseconds from reading the PNG files to writing the picture. `stickers` are as bench/peer.mjs takes them.
    QCoro::Task<double> draw(QString screenshotFile, QString title, QJsonArray stickers = {});

private:
    Peer() = default;
    QCoro::Task<QJsonObject> nextAnswer();

    QProcess m_process;
    QString m_output;
    /// The end of what the peer wrote to its standard error, which is also passed on.
    QByteArray m_errors;
    std::optional<Completion<QJsonObject>> m_waiting;
};

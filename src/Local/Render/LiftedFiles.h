#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

/// A page of ours whose large inline pictures and fonts are lifted out into files of its own origin. A data URI of
/// megabytes costs every web process that loads the page tens of milliseconds to parse and decode, and one of a few
/// hundred kilobytes holds up the arrival of the rest of the page, where a file is read as it is. Each file's path is
/// named by its content, so that whatever tells pictures apart by their source, as the kept pictures of flattened
/// stickers do, tells them apart as before.
struct LiftedPage {
    struct File {
        QString path;
        QByteArray bytes;
        QByteArray type;
    };

    QByteArray html;
    QList<File> files;
};

/// `html` with every picture of an element's and every font face of a data URI of `least` Base64 characters or more
/// lifted out; a URI that is not sound Base64 stays as it is. Too slow for the main thread for a page of photographs.
LiftedPage liftFiles(const QByteArray& html, qsizetype least);

/// The same, on threads of its own when the page has such a URI, and at once when it has none.
QCoro::Task<LiftedPage> lifted(QByteArray html);

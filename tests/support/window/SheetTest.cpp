/*
 * Launches at the minimum window size, queues folders as dialog answers and reads back what was
 * sent to a route.
 */
#include "support/window/SheetTest.h"

#include "Support/Files.h"

#include <QQuickWindow>

void SheetTest::launchSmall()
{
    launch();
    window().resize(window().minimumSize());
}

QString SheetTest::offerFolder(const QString& name)
{
    const QString path = folder.filePath(name);
    files::makeFolder(path);
    dialogs.answers.append(path);
    return path;
}

QJsonValue SheetTest::lastBody(const QString& route)
{
    const QList<Request> requests = wire().requests(route);
    // Null means either no request or an unreadable body.
    return requests.isEmpty() ? QJsonValue() : json::parse(requests.last().body).value_or(QJsonValue());
}

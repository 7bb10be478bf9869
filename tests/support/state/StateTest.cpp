/*
 * Builds the client side of a test as a chain in which each part is made on first use from the one
 * before: carrier, client, images, app model. Asking for `app()` therefore creates all of them,
 * and settings or options must be changed before that. The `make` methods write through the client
 * and then refresh the app model, which doesn't make these changes itself.
 */
#include "support/state/StateTest.h"

#include "Support/Files.h"

InterceptingCarrier& StateTest::wire()
{
    // The carrier is asked for just once; later calls return the stored part.
    return m_wire ? *m_wire : m_wire.emplace(carrier());
}

APIClient& StateTest::client()
{
    return m_client ? *m_client : m_client.emplace(wire());
}

ImageStore& StateTest::images()
{
    return m_images ? *m_images : m_images.emplace(client());
}

AppModel& StateTest::app()
{
    if (!m_app) {
        // Connects on the first use only. A failed connection marks the test as failed but still
        // returns the model.
        await(m_app.emplace(client(), images(), settings).reconnect());
        EXPECT_TRUE(m_app->connection().isOnline()) << m_app->connection().message.toStdString();
    }
    return *m_app;
}

QString StateTest::makeApp(const QString& name, const QJsonObject& profile)
{
    const QString id = await(client().addUnlistedApp(name, "", profile));
    await(app().refreshConfig());
    return id;
}

QString StateTest::makeSet(const QStringList& pages, const QStringList& locales, const std::optional<QString>& appId)
{
    const QString id = await(client().createSet("Launch", appId, locales)).id;
    QList<SetPage> list;
    for (const QString& page : pages)
        list.append({page, page, PageSource::upload});
    // The pages are saved before the refresh, so the model learns of the set when it is complete.
    await(client().savePages(id, list));
    await(app().refreshConfig());
    return id;
}

QString StateTest::openSet(const QStringList& pages, const QStringList& locales, const std::optional<QString>& appId)
{
    const QString id = makeSet(pages, locales, appId);
    app().setActiveSet(id);
    await(app().loadPages());
    // Needs at least one page in `pages`.
    app().setActivePage(pages.first());
    return id;
}

QString StateTest::writeFile(const QString& name, const QByteArray& content)
{
    const QString path = folder.filePath(name);
    // `name` may contain folders, which have to exist before the file can be written.
    files::makeFolder(QFileInfo(path).path());
    files::write(path, content);
    return path;
}

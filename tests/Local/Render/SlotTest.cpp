#include "Local/Render/Slot.h"
#include "Local/Render/MemoryGuard.h"
#include "Local/Render/RenderProfile.h"
#include "Local/Render/ScriptPage.h"
#include "support/Testing.h"

#include <QJsonObject>

using namespace std::chrono_literals;

namespace {

/// Stores a little of every kind, and `records` values of a megabyte in a database that it holds open through any
/// attempt to delete it, then marks its body.
QByteArray storingPage(int records)
{
    return QString(R"(<body><script>
      localStorage.setItem("theme", "dark");
      sessionStorage.setItem("tab", "inbox");
      const opening = indexedDB.open("notes");
      opening.onupgradeneeded = () => opening.result.createObjectStore("notes");
      opening.onsuccess = () => {
        const writing = opening.result.transaction("notes", "readwrite");
        writing.objectStore("notes").put("Five dinners", "title");
        for (let i = 0; i < %1; ++i) writing.objectStore("notes").put(new Uint8Array(1 << 20).fill(i), i);
        writing.oncomplete = () => caches.open("notes").then(() => (document.body.dataset.stored = "yes"));
      };
    </script>)")
        .arg(records)
        .toUtf8();
}

/// What a document of ours at the origin of the page shown last finds there, shown in the slot's own web page, which
/// also holds the session storage of the pages that it showed.
QJsonObject storedAt(Slot& slot, const QString& origin)
{
    ScriptPage& page = slot.page();
    const QUrl probe(origin + "/probe");
    static_cast<RenderProfile*>(page.profile())->publish(probe, "<!doctype html>");
    bool loaded = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, &page, [&](bool ok) { loaded = ok; });
    page.load(probe);
    EXPECT_TRUE(eventually([&] { return loaded; }, 20s));
    return await(page.callHost(R"(
        return {
          local: host.localStorage.length,
          session: host.sessionStorage.length,
          databases: (await host.indexedDB.databases()).length,
          caches: (await host.caches.keys()).length,
          megabytes: Math.floor((await host.navigator.storage.estimate()).usage / (1 << 20)),
        };)")
                     .wait())
        .toObject();
}

} // namespace

TEST(Slot, WhatAWrittenPageStoredGoesWithIt)
{
    const QJsonObject nothing{{"local", 0}, {"session", 0}, {"databases", 0}, {"caches", 0}, {"megabytes", 0}};
    // A page that stores little keeps the slot's process; one that stores much, of which the engine would keep the
    // bytes after they have been deleted, takes it along.
    for (const auto& [records, keepsProcess] : {std::pair{0, true}, std::pair{20, false}}) {
        MemoryGuard memory(qint64(2) << 30);
        Slot slot(memory, 30s);
        await(slot.load(storingPage(records), {20, 20}, 1, PageAuthor::aiTool));
        const QString origin = await(slot.run(R"(
            while (!document.body.dataset.stored) await new Promise((resume) => setTimeout(resume, 5));
            return location.origin;)"))
                                   .toString();
        ASSERT_FALSE(origin.isEmpty());
        await(slot.capture({0, 0, 20, 20}));
        const qint64 process = slot.processId();

        await(slot.clear());
        EXPECT_FALSE(slot.isBroken());
        EXPECT_EQ(slot.processId() == process, keepsProcess) << records;
        EXPECT_EQ(storedAt(slot, origin), nothing) << records;
    }
}

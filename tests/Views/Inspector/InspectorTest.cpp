/*
 * Brings the app to the open inspector with the given styles stored beforehand, and reads styles
 * back only after pending saves.
 */
#include "InspectorTest.h"

void InspectorTest::openInspector(const QJsonValue& styles)
{
    ASSERT_TRUE(post("/api/styles?set=" + set, styles).isSuccess());
    launch();
    app().setOs(DeviceOS::ios);
    app().setWorkspace(Workspace::editor);
    await(editor().loaded());
    // Time moves only in pause(), so a slow run can't split one undo step in two.
    editor().setClock([this] { return m_now; });
    ui::click("Design");
}

ui::Target InspectorTest::inSection(const QString& section, const QString& name)
{
    return {name, ui::item({section, ui::item("designPanel")})};
}

QJsonValue InspectorTest::storedStyles()
{
    await(editor().flushSaves());
    return jsonOf(get("/api/styles?set=" + set));
}

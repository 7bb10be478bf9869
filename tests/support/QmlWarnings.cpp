#include "support/QmlWarnings.h"

bool isAboutQml(const QMessageLogContext& context, const QString& message)
{
    // Qt 6.4 says this of three of its own types when QtWebEngine is first imported.
    if (message.startsWith(u"QWebEngine") && message.endsWith(u"You should not use it as a QML type."))
        return false;
    return QByteArrayView(context.file).endsWith(".qml") || QByteArrayView(context.category) == "qml"
        || message.contains(u".qml") || message.contains(u"QML");
}

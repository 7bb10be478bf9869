#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickTextDocument>

class QSyntaxHighlighter;

/// Draws whole the emoji of a `TextEdit` that begin with a character of plain text, such as keycaps.
class EmojiLettering : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)

public:
    using QObject::QObject;

    QQuickTextDocument* document() const { return m_document; }
    void setDocument(QQuickTextDocument* document);

signals:
    void documentChanged();

private:
    QPointer<QQuickTextDocument> m_document;
    QPointer<QSyntaxHighlighter> m_highlighter;
};

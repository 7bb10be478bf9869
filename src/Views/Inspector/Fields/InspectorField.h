#pragma once

#include <QJsonValue>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class EditorModel;

/// One property of the page or of a layer, as a control of the inspector reads and changes it.
class InspectorField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("StyleFields and LayerFields make them")
    Q_PROPERTY(QVariant value READ value NOTIFY changed)
    /// Whether `reset` has something to take back.
    Q_PROPERTY(bool isOverridden READ isOverridden NOTIFY changed)
    /// Whether edits go to every language while the one on show keeps a value of its own, so that they cannot be seen.
    Q_PROPERTY(bool isMasked READ isMasked NOTIFY changed)

public:
    InspectorField(EditorModel& editor, QObject* parent);

    QVariant value() const { return read().toVariant(); }
    virtual bool isOverridden() const = 0;
    virtual bool isMasked() const { return false; }

    /// One of a run of edits, such as a drag, which is one undo step as a whole.
    Q_INVOKABLE void adjust(const QVariant& value);
    /// An undo step of its own.
    Q_INVOKABLE void choose(const QVariant& value);
    Q_INVOKABLE void reset();

signals:
    void changed();
    /// The field now stands for another page, language, scope or layer: a number half typed belongs to the last one.
    void retargeted();

protected:
    EditorModel& editor() const { return m_editor; }

    virtual bool exists() const { return true; }
    virtual QJsonValue read() const = 0;
    virtual void write(const QJsonValue& value) = 0;
    virtual void clear() = 0;

private:
    EditorModel& m_editor;
};

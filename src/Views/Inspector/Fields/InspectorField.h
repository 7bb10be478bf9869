#pragma once

#include "State/Editor/EditorState.h"
#include "State/Editor/PageTarget.h"

#include <QJsonValue>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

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
    ~InspectorField() override;

    QVariant value() const { return read().toVariant(); }
    virtual bool isOverridden() const = 0;
    virtual bool isMasked() const { return false; }

    /// One of a run of edits, such as a drag, which is one undo step as a whole.
    Q_INVOKABLE void adjust(const QVariant& value);
    /// An undo step of its own.
    Q_INVOKABLE void choose(const QVariant& value);
    Q_INVOKABLE void reset();

    /// Notes a number being typed, or nothing for a text that is none, and where the field writes now. Should the
    /// field come to stand for something else, or go, before it is confirmed, the number is stored where it was typed.
    Q_INVOKABLE void holdTyped(const QVariant& value);
    /// The typing was confirmed or taken back.
    Q_INVOKABLE void dropTyped();
    /// Stores what `holdTyped` holds, where it was typed.
    void storeTyped();

signals:
    void changed();
    /// The field now stands for another page, language, scope or layer: a number half typed belongs to the last one.
    void retargeted();

protected:
    /// Where the field writes: the page on show, and the scope and layer of the moment.
    struct Target {
        PageTarget page;
        StyleScope scope = StyleScope::all;
        QString layer;
        bool operator==(const Target&) const = default;
    };

    EditorModel& editor() const { return m_editor; }

    virtual bool exists() const { return true; }
    virtual QJsonValue read() const = 0;
    virtual void write(const QJsonValue& value) = 0;
    virtual void clear() = 0;
    /// Nothing while no page is on show.
    virtual std::optional<Target> target() const = 0;
    /// Writes there, also once the field has moved on, and once it has gone.
    virtual std::function<void(const QJsonValue&)> writerTo(const Target& target) const = 0;

private:
    EditorModel& m_editor;
    struct Typed {
        Target target;
        std::function<void(const QJsonValue&)> write;
        std::optional<QJsonValue> value;
    };
    std::optional<Typed> m_typed;
};

#pragma once

#include "Views/Common/Services.h"

#include <QQmlParserStatus>

/// The base of a view's C++ state. The view makes it in QML and hands it `services`.
class ViewState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(Services* services MEMBER m_services REQUIRED)

public:
    using QObject::QObject;

    /// Does what QML does, for a state that is made in C++.
    void attach(Services& services);

signals:
    /// For every property that needs no signal of its own.
    void changed();

protected:
    /// Called once, when all properties have their first values: the place to `follow` models and to begin work.
    virtual void start() { }

    /// Usable in every getter, also before `start`, but not in the constructor or the destructor.
    Services& services() const;
    AppModel& app() const { return services().app; }
    EditorModel& editor() const { return services().editor; }

    /// Emits `changed` on each of these signals of `model`.
    template <typename Model, typename... Signals>
    void follow(const Model& model, Signals... modelSignals)
    {
        (connect(&model, modelSignals, this, &ViewState::changed), ...);
    }

    /// Assigns, and emits `changed` if that made a difference.
    template <typename T>
    void change(T& member, const std::type_identity_t<T>& value)
    {
        if (member == value)
            return;
        member = value;
        emit changed();
    }

private:
    void classBegin() override { }
    void componentComplete() override;

    Services* m_services = nullptr;
};

#pragma once

#include "State/Generation/Agent/AITool.h"
#include "Views/Common/ViewState.h"

#include <QCoro/QCoroTask>

/// What the settings window shows: the library's folder, and the AI tools to choose from.
class SettingsState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString libraryPath READ libraryPath CONSTANT)
    Q_PROPERTY(bool isLooking READ isLooking NOTIFY changed)
    /// Each { value, label, enabled }.
    Q_PROPERTY(QVariantList toolOptions READ toolOptions NOTIFY changed)
    /// The stored text, which need not name a tool; empty when none is remembered.
    Q_PROPERTY(QString savedAI READ savedAI WRITE setSavedAI NOTIFY changed)
    /// Empty unless the remembered tool is gone.
    Q_PROPERTY(QString missingToolWarning READ missingToolWarning NOTIFY changed)

public:
    QString libraryPath() const;
    bool isLooking() const { return m_isLooking; }
    QVariantList toolOptions() const;
    QString savedAI() const;
    void setSavedAI(const QString& rawValue);
    QString missingToolWarning() const;

    Q_INVOKABLE void revealLibrary();
    Q_INVOKABLE void lookForTools() { detect(); }

private:
    void start() override;
    QCoro::Task<> detect();

    QList<DetectedTool> m_tools;
    bool m_isLooking = true;
    int m_token = 0;
};

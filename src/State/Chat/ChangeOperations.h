#pragma once

#include "Net/Style/KesmoLayer.h"
#include "State/Chat/ChatChanges.h"

#include <QSet>

/// Carries out the operations of one reply on the editor, with a single undo step for all of them. An operation that
/// is unknown or lacks what it needs is skipped without a word.
class ChangeOperations {
public:
    /// Notes in `result` what takes effect.
    ChangeOperations(const ChatFocus& focus, ChatChanges::Result& result);

    QCoro::Task<> apply(QJsonObject change);

    /// The layers to which the reply gave a position or a width of their own.
    const QSet<QString>& placed() const { return m_placed; }

private:
    QCoro::Task<> setTitle(QJsonObject change);
    void setStyle(const QJsonObject& change);
    void addText(const QJsonObject& change);
    void updateLayer(const QJsonObject& change);
    void removeLayer(const QJsonObject& change);
    QCoro::Task<> makeLayer(QJsonObject change);
    void setScreenText(const QJsonObject& change);

    std::optional<KesmoLayer> namedLayer(const QJsonObject& change) const;
    void append(const KesmoLayer& layer);
    void checkpointOnce();

    const ChatFocus& m_focus;
    EditorModel& m_editor;
    ChatChanges::Result& m_result;
    QSet<QString> m_placed;
    bool m_hasCheckpoint = false;
};

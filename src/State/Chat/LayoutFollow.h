#pragma once

#include "Net/Style/KesmoLayer.h"
#include "Net/Style/StyleField.h"
#include "Net/TextFitReport.h"
#include "State/Editor/PageTarget.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QSet>

class APIClient;
class EditorModel;

/// Keeps the layers that sit on the phone attached to it when it moves or is scaled.
namespace LayoutFollow {

/// The boxes of one measurement, in composite pixels.
struct Snapshot {
    QRectF phone;
    QMap<QString, QRectF> layers;

    /// Whether the middle of the box lies on the phone, or just beside it.
    bool isOnPhone(const QRectF& box) const;
};

bool movesPhone(StyleField field);

/// Nothing without a phone's box.
std::optional<Snapshot> snapshot(const std::optional<TextFit::Report>& report);
QCoro::Task<std::optional<Snapshot>> measure(APIClient& client, PageTarget target);

/// Maps the layers that sat on the old phone to the new one, but for those in `skip`, and gives their number.
int carry(QList<KesmoLayer>& layers, const Snapshot& before, const QRectF& phone, const QSet<QString>& skip);

/// Measures again and carries the layers along, through the editor. Gives a note for the chat if it stored a change.
QCoro::Task<std::optional<QString>> follow(APIClient& client, EditorModel& documents, PageTarget target,
                                           Snapshot before, QSet<QString> skip);

} // namespace LayoutFollow

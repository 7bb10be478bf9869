#pragma once

#include "Net/TextFitReport.h"

class AppModel;
class EditorModel;

/// The active page as one JSON object for the AI tool: its place in the set, its styles and texts, and what `fit`
/// measured.
QString stateJSON(const AppModel& app, const EditorModel& editor, const QString& page,
                  const std::optional<TextFit::Report>& fit);

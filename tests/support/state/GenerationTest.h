#pragma once

#include "State/Editor/EditorModel.h"
#include "State/Generation/GenerationModel.h"
#include "support/state/StandInTool.h"
#include "support/state/StateTest.h"

/// A test in which the sample app is active with a set in English and German, and the stand-in tool plays the sample.
class GenerationTest : public StateTest {
protected:
    explicit GenerationTest(HTMLRenderer::Options renderer = {});

    ScreenshotGenerator& job() { return *generation.generator(); }

    /// Opens a job and lets it discover the screens; of them, `chosen` are then selected.
    void discover(const QSet<QString>& chosen, AITool tool = AITool::claude);
    /// Starts drawing the chosen screens.
    void startRender(AITool tool = AITool::claude);
    /// Waits until the job is no longer discovering or drawing.
    void settle();

    /// The texts of the job's log, or of its lines with this symbol.
    QStringList log(const QString& symbol = {});

    StandInTool tools;
    const QString appId = makeApp("Sprout", {{"about", "Plans a week of dinners"}, {"audience", ""}});
    const QString set = makeSet({"blank"}, {"en", "de"}, appId);
    EditorModel editor{app(), dialogs};
    GenerationModel generation{app(), editor};
};

#include "support/state/GenerationTest.h"

GenerationTest::GenerationTest(HTMLRenderer::Options renderer)
    : StateTest(renderer)
{
    tools.playSample();
    app().setCodeFolder(appId, StandInTool::sampleFolder());
    app().setActiveApp(appId);
    app().setActiveSet(set);
    app().setOs(DeviceOS::ios);
    await(app().loadPages());
}

void GenerationTest::discover(const QSet<QString>& chosen, AITool tool)
{
    generation.openGenerate();
    job().discover(tools.detected(tool));
    settle();
    // Selecting has to wait until `settle` has seen the discovery end.
    job().setSelected(chosen);
}

void GenerationTest::startRender(AITool tool)
{
    await(generation.startRender(tools.detected(tool)));
}

void GenerationTest::settle()
{
    const auto isSettled
        = [&] { return job().phase() != JobPhase::discovering && job().phase() != JobPhase::rendering; };
    // A failed `ASSERT_TRUE` leaves this method but not its caller, so the test goes on after a
    // timeout.
    ASSERT_TRUE(eventually(isSettled, std::chrono::minutes(4)));
}

QStringList GenerationTest::log(const QString& symbol)
{
    QStringList texts;
    for (const JobStep& step : job().steps()) {
        if (symbol.isEmpty() || step.symbol == symbol)
            texts.append(step.text);
    }
    return texts;
}

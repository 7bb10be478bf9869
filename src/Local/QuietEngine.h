#pragma once

/// Keeps off the terminal what Qt and its web engine say about their own set-up at every start, which users read as
/// errors. `QT_LOGGING_RULES="drovik.engine.setup=true"` lets it through again. Call it before the application object
/// exists.
void quietEngineSetUp();

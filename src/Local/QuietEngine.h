#pragma once

/// Keeps off the terminal what Qt and its web engine say about their own set-up at every start, which users read as
/// errors, and Qt's note on each face that cannot shape a script that it draws in another. The logging rules
/// `drovik.engine.setup=true` and `drovik.text.fallback=true` let them through again. Call it before the application
/// object exists.
void quietEngineSetUp();

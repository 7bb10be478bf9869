#pragma once

/// Registers the private scheme, chooses the scene graph and adds the engine's switches to the application's own
/// arguments. Call it before the application object exists, and give that object `argc` and `argv` as they are then.
///
/// The switches follow `--webEngineArgs`, after whatever the user gave there or in `QTWEBENGINE_CHROMIUM_FLAGS`, so no
/// text of theirs can undo them, and no child process inherits them: a child gets the environment that the user gave.
void setUpWebEngine(int& argc, char**& argv);

/// Gives the environment back as the user gave it, once the engine has read it. Call it wherever the engine may have
/// started; only the first call after it did does anything.
void webEngineStarted();

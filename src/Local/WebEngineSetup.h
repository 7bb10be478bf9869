#pragma once

#include <QApplication>

/// Registers the private scheme, chooses the scene graph and adds the engine's switches to the application's own
/// arguments. Call it before the application object exists, and give that object `argc` and `argv` as they are then;
/// `WebEngineApplication` does both.
///
/// The switches follow `--webEngineArgs`, after those of the user's own that leave them standing, from there or from
/// `QTWEBENGINE_CHROMIUM_FLAGS`; one that would undo them is left out, with a line on the terminal that says why. No
/// child process inherits them.
void setUpWebEngine(int& argc, char**& argv);

/// The application object of a program that shows web pages, with the engine set up as above.
///
/// The engine would read the user's variable in place of the arguments, so it is taken away until the engine has
/// started, which it does here when the user set one: every child, the first included, gets the environment that the
/// user gave.
class WebEngineApplication : public QApplication {
public:
    WebEngineApplication(int& argc, char**& argv);

private:
    /// Sets the engine up before the base class sees the arguments.
    struct SetUp {
        SetUp(int& argc, char**& argv);
    };
    WebEngineApplication(SetUp, int& argc, char**& argv);
};

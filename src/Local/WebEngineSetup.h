#pragma once

#include <QApplication>

/// The application object of a program that shows web pages.
///
/// Before the base class sees the arguments, it keeps the allocator to a few arenas, registers the private scheme,
/// chooses the scene graph and adds the engine's switches to them. The switches follow `--webEngineArgs`, after those
/// of the user's own that leave them standing, from there or from `QTWEBENGINE_CHROMIUM_FLAGS`; one that would undo
/// them is left out, with a line on the terminal that says why. No child process inherits them. The engine would read
/// the user's variable in place of the arguments, so it is taken away until the engine has started, which it does here
/// when the user set one: every child, the first included, gets the environment that the user gave.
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

#pragma once

#include "Local/LocalBackend.h"
#include "Views/Shell/ShellState.h"

#include <QQmlApplicationEngine>

/// Builds the application's objects, hands each its collaborators and opens the main window.
class Application {
public:
    explicit Application(LocalBackend::Options options);

private:
    LocalBackend m_backend;
    ShellState m_shell;
    QQmlApplicationEngine m_engine;
};

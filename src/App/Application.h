#pragma once

#include "Net/APIClient.h"
#include "Net/ImageStore.h"
#include "State/Editor/EditorModel.h"
#include "State/Editor/EditorSession.h"
#include "State/Generation/Agent/AIToolFinder.h"
#include "State/Library/AppModel.h"
#include "State/Library/DeviceCapture.h"
#include "State/Library/GalleryModel.h"
#include "State/Library/Updater.h"
#include "Views/Common/Services.h"

#include <QQmlApplicationEngine>

class QQuickWindow;

/// Builds the models, hands each its collaborators and opens the main window. Destroying it ends the child processes.
class Application {
public:
    /// What lies around the application, and what a test replaces.
    struct Surroundings {
        LocalBackend& backend;
        Carrier& carrier;
        Settings& settings;
        FileDialogs& dialogs;
        AIToolFinder::Places toolPlaces = AIToolFinder::Places::standard();
        DeviceCapture::Options deviceTools = DeviceCapture::Options::standard();
        Updater::Options updates = Updater::Options::standard();
    };

    explicit Application(const Surroundings& surroundings);

    Services& services() { return m_services; }

    /// Shows the main window, which opens the library. Null if its QML cannot be loaded.
    QQuickWindow* openWindow();
    /// Sends the edits that still wait for their save. For quitting: it gives up after a few seconds.
    QCoro::Task<> finishSaving();

private:
    APIClient m_client;
    ImageStore m_images;
    AIToolFinder m_tools;
    DeviceCapture m_devices;
    Updater m_updater;
    AppModel m_app;
    GalleryModel m_gallery;
    EditorModel m_editor;
    EditorSession m_editorSession;
    Services m_services;
    // Last, so that the views go first.
    QQmlApplicationEngine m_engine;
};
